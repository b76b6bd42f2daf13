#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quelt::util {

/// A fixed number of texts, all in one string. Each costs four bytes beside its characters, where a string of its own
/// would take 32 even when empty: for objects that carry many texts, mostly short or empty, and are many.
template <std::size_t kCount>
class PackedTexts {
 public:
  /// Valid until the next `set`.
  std::string_view operator[](std::size_t index) const {
    const std::uint32_t start = index == 0 ? 0 : ends_[index - 1];
    return std::string_view(texts_).substr(start, ends_[index] - start);
  }

  /// Throws `std::length_error` when all texts together would reach 4 GiB.
  void set(std::size_t index, std::string_view text) {
    const std::string_view old = (*this)[index];
    if (texts_.size() - old.size() + text.size() > kMaxSize) throw std::length_error("Texte zu lang");
    const auto start = static_cast<std::size_t>(old.data() - texts_.data());
    texts_.replace(start, old.size(), text);
    const auto delta = static_cast<std::uint32_t>(text.size() - old.size());
    for (std::size_t later = index; later < kCount; ++later) ends_[later] += delta;
  }

  /// Gives back the room that the texts kept for growing.
  void shrinkToFit() { texts_.shrink_to_fit(); }

  bool operator==(const PackedTexts&) const = default;

 private:
  static constexpr std::size_t kMaxSize = std::numeric_limits<std::uint32_t>::max();

  std::string texts_;
  /// Where each text ends in `texts_`.
  std::array<std::uint32_t, kCount> ends_{};
};

}  // namespace quelt::util
