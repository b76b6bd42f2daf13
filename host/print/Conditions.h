#pragma once

#include "host/api/print/ObjectFactory.h"

namespace quelt::host::print {

/// Adds the conditions that the engine itself offers to every template.
void registerConditions(print2::ObjectFactory& factory);

}  // namespace quelt::host::print
