/*
 * Keeps one hash set per key length and enters each key with all its prefixes, so that a question
 * is a single lookup, with wildcard copies added when a layer is first asked for.
 */
#include "runtime/data/store/IndexVektorRegister.h"

namespace torvelrules_46_0 {

void IndexVektorRegister::eintragen(const RtInternalIdentifier& identifier) {
  std::vector<int> schluessel = identifier.getUsbAndIndices();
  if (ebenen_.size() < schluessel.size()) ebenen_.resize(schluessel.size());
  // A key that is there already has brought its prefixes along.
  while (!schluessel.empty() && ebenen_[schluessel.size() - 1].insert(schluessel).second) schluessel.pop_back();
}

bool IndexVektorRegister::enthaelt(std::vector<int> schluessel, int ebene) const {
  if (ebene >= 0) {
    const std::size_t position = static_cast<std::size_t>(ebene) + 1;
    // With `ebene` 1, the key {1, 2, 3, 4} has its 3 replaced, while {1, 2, 3} ends on that layer
    // and keeps it.
    if (position + 1 < schluessel.size()) schluessel[position] = kSemantischerIndex;
    if (erweitert_.insert(position).second) erweitere(position);
  }
  return !schluessel.empty() && schluessel.size() <= ebenen_.size() &&
         ebenen_[schluessel.size() - 1].contains(schluessel);
}

void IndexVektorRegister::erweitere(std::size_t position) const {
  for (std::size_t ebene = position; ebene < ebenen_.size(); ++ebene) {
    // Copied first, because inserting may rehash the set and invalidate its iterators.
    std::vector<std::vector<int>> kopien(ebenen_[ebene].begin(), ebenen_[ebene].end());
    for (std::vector<int>& kopie : kopien) {
      kopie[position] = kSemantischerIndex;
      ebenen_[ebene].insert(std::move(kopie));
    }
  }
}

}  // namespace torvelrules_46_0
