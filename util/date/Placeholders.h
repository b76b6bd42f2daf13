#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "util/NumberTexts.h"
#include "util/Strings.h"

// What the format() operations of dates and times share.

namespace quelt::util {

struct Placeholder {
  std::string_view name;
  std::string text;
};

inline std::string zeroPadded(int number, std::size_t width) { return zeroPadSigned(std::to_string(number), width); }

/// One after the other: a text may contain the placeholders that follow it.
inline std::string replacePlaceholders(std::string_view pattern, std::initializer_list<Placeholder> placeholders) {
  std::string result(pattern);
  for (const auto& [name, text] : placeholders) result = replaceAll(result, name, text);
  return result;
}

}  // namespace quelt::util
