#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quelt::util {

struct Inflated {
  /// Empty after a failure.
  std::string text;
  /// zlib's code for the failure, else 0.
  int error = 0;
};

/// The content of a zlib stream. It fails if the stream is damaged, or holds more than `maxSize` bytes.
Inflated inflate(std::string_view compressed, std::size_t maxSize);

}  // namespace quelt::util
