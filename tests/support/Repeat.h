#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quelt::test {

inline std::string repeat(std::string_view text, std::size_t count) {
  std::string repeated;
  while (count-- > 0) repeated += text;
  return repeated;
}

/// The same with a running number from 0 between two texts: "<a0/><a1/>".
inline std::string repeatNumbered(std::string_view before, std::string_view after, std::size_t count) {
  std::string repeated;
  for (std::size_t number = 0; number < count; ++number)
    repeated.append(before).append(std::to_string(number)) += after;
  return repeated;
}

}  // namespace quelt::test
