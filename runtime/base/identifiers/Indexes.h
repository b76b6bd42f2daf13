#pragma once

#include <cstddef>
#include <vector>

namespace torvelrules_46_0 {

// Occurrences count from 1. The other values of an index or form-copy number (Usb) have fixed meanings.

/// In a pattern: any occurrence, any form copy.
inline constexpr int kJederIndex = 0;
/// In a layer specification: take the index from the enclosing iteration state.
inline constexpr int kIndexAusZustand = -1;
/// No form-copy number, or every copy.
inline constexpr int kKeinUsb = -2;
/// The occurrence that the identifier's semantic index selects, still unresolved.
inline constexpr int kSemantischerIndex = -4;
/// The semantic index selects no occurrence.
inline constexpr int kKeinTreffer = -5;
/// In an iteration state or layer specification: the layer that a semantic index selects.
inline constexpr int kSemantischeEbene = -6;

/// The position of the first entry equal to `wert`, or -1.
int indexOf(const std::vector<int>& indizes, int wert);

/// The entries from position `from` up to, not including, `to`, with zeros for those that `source` lacks. Empty when
/// `from` is the size of `source`; throws `std::invalid_argument` when it lies beyond that, or beyond `to`.
std::vector<int> subVector(const std::vector<int>& source, std::size_t from, std::size_t to);

/// Mixes a further value into a hash, well enough that the rows of nested groups do not collide.
constexpr std::size_t combineHash(std::size_t seed, std::size_t value) {
  constexpr std::size_t kGoldenRatio = 0x9E3779B97F4A7C15;
  const std::size_t mixed = (seed + value + 1) * kGoldenRatio;
  return mixed ^ (mixed >> 32);
}

/// For hash containers keyed by an index vector.
struct IndexVektorHash {
  std::size_t operator()(const std::vector<int>& indizes) const noexcept;
};

}  // namespace torvelrules_46_0
