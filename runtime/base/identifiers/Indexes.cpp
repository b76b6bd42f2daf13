/*
 * Searches, slices and hashes index vectors.
 */
#include "runtime/base/identifiers/Indexes.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace torvelrules_46_0 {

int indexOf(const std::vector<int>& indizes, int wert) {
  const auto found = std::ranges::find(indizes, wert);
  return found == indizes.end() ? -1 : static_cast<int>(found - indizes.begin());
}

std::vector<int> subVector(const std::vector<int>& source, std::size_t from, std::size_t to) {
  if (from > source.size() || to < from) {
    throw std::invalid_argument("Value for params i_from (" + std::to_string(from) + "), i_to (" + std::to_string(to) +
                                ") and the size of input vector i_source (" + std::to_string(source.size()) +
                                ") are incompatible.");
  }
  // This holds whatever `to` is: from {1, 2}, positions 2 to 5 give an empty vector, not three
  // zeros.
  if (from == source.size()) return {};
  // The slice starts out as zeros and only existing entries are copied: from {1, 2}, positions 1
  // to 4 give {2, 0, 0}.
  std::vector<int> slice(to - from);
  for (std::size_t i = from; i < std::min(to, source.size()); ++i) slice[i - from] = source[i];
  return slice;
}

std::size_t IndexVektorHash::operator()(const std::vector<int>& indizes) const noexcept {
  std::size_t hash = 0;
  // The order of the entries counts, and a zero changes the hash too, so {} and {0} differ.
  // Negative index values wrap to large unsigned ones, which is well defined.
  for (const int index : indizes) hash = combineHash(hash, static_cast<std::size_t>(index));
  return hash;
}

}  // namespace torvelrules_46_0
