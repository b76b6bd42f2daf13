#pragma once

#include "runtime/base/interfaces/IMetaDataValidierung.h"
#include "runtime/data/check/FormalErrorReporter.h"

// Whether a delivered identifier fits the element it names. Each test reports the first fault it finds.

namespace torvelrules_46_0 {

/// One index per layer, each between 1 and the layer's maximum.
bool pruefeIndizes(const IIdentifier& identifier, const ElementInfo& element, const FormalErrorReporter& reporter);

/// A Usb between 1 and the maximum on a form with copies, and none elsewhere.
bool pruefeUsb(const IIdentifier& identifier, const ElementInfo& element, const FormalErrorReporter& reporter);

}  // namespace torvelrules_46_0
