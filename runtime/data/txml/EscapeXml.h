#pragma once

#include <string>
#include <string_view>

namespace torvelrules_46_0 {

/// The text with `&`, `<`, `>` and both quotes replaced by their entities; other bytes are copied.
std::string escapeXml(std::string_view text);

}  // namespace torvelrules_46_0
