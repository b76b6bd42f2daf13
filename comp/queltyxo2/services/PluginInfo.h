#pragma once

#include <string>
#include <string_view>

#include "comp/queltyxo2/Vocabulary.h"
#include "host/api/Plugin.h"
#include "runtime/base/interfaces/ITRValidator.h"

// What a module tells the host about itself.

namespace quelt::yxo2 {

/// The rule set's data type and versions, as far as it names them.
iface::PluginInfoMap createPluginInfoMap(const rules::ITRValidator& validator);

/// "name*version".
std::string makeDruckvorlageInformation(std::string_view templateName, std::string_view version);

/// The properties of a released module: "isBetaVersion" is "false" and comes first.
iface::ProcessingProperties makeProcessingProperties(iface::ProcessingProperties properties);

}  // namespace quelt::yxo2
