#pragma once

#include <string>
#include <string_view>

#include "host/api/print/DataField.h"
#include "host/api/print/Variables.h"

// Short ways to what the print engine hands the module's classes.

namespace quelt::print2 {

/// Empty when the variable is missing.
std::string textOf(const SimplyTypedMap& variables, std::string_view name);

/// Null, with an error in the log, when the field has none.
const AbstractDataItem* findDataItem(const DataField& field);

}  // namespace quelt::print2
