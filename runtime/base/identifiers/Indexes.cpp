#include "runtime/base/identifiers/Indexes.h"

#include <algorithm>

namespace torvelrules_46_0 {

int indexOf(const std::vector<int>& indizes, int wert) {
  const auto found = std::ranges::find(indizes, wert);
  return found == indizes.end() ? -1 : static_cast<int>(found - indizes.begin());
}

std::size_t IndexVektorHash::operator()(const std::vector<int>& indizes) const noexcept {
  std::size_t hash = 0;
  for (const int index : indizes) hash = combineHash(hash, static_cast<std::size_t>(index));
  return hash;
}

}  // namespace torvelrules_46_0
