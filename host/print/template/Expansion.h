#pragma once

#include <string>
#include <string_view>

#include "host/api/print/Variables.h"

namespace quelt::host::print {

/// Replaces each `${name}` by the variable's value, or by nothing when it is not set. Values are not searched again, so
/// a document's text cannot name a variable.
std::string expandVariables(std::string_view text, const print2::SimplyTypedMap& variables);

}  // namespace quelt::host::print
