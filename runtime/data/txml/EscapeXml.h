#pragma once

#include <string>
#include <string_view>

namespace torvelrules_46_0 {

/// The text with `&`, `<`, `>` and both quotes replaced by their entities, and CR by a character reference, so that a
/// reader gets it back; other bytes are copied.
std::string escapeXml(std::string_view text);

/// ` name="value"`, with the leading blank and the value escaped as text, and tab and LF as character references too.
std::string xmlAttribute(std::string_view name, std::string_view value);

}  // namespace torvelrules_46_0
