/*
 * Keeps the entries in one vector sorted by key and then by qualifier, with at most one entry for
 * each pair. Writing finds its place by binary search and overwrites or inserts there; reading a
 * value and testing for one share the same lookup, so they agree on what is present.
 */
#include "runtime/base/DarstellungsInformation.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace torvelrules_46_0 {

void DarstellungsInformation::setWert(std::string_view key, std::string_view qualifier, std::string_view value) {
  // Copied first: the arguments may point into an entry that is about to move.
  Entry entry{std::string(key), std::string(qualifier), std::string(value)};
  if (key.empty()) {
    throw std::runtime_error("Ungueltiger (leerer) Schluessel fuer Darstellungsinformation (Schluessel = '', Wert = '" +
                             entry.value + "')");
  }
  // Ties references instead of copying the strings; the same pair serves for ordering and for the
  // equality test.
  const auto keyPair = [](const Entry& e) { return std::tie(e.key, e.qualifier); };
  const auto position = std::ranges::lower_bound(entries_, keyPair(entry), {}, keyPair);
  if (position != entries_.end() && keyPair(*position) == keyPair(entry)) {
    *position = std::move(entry);
  } else {
    // Inserting at the lower bound keeps the order: with keys A and C stored, B lands before C.
    entries_.insert(position, std::move(entry));
  }
}

const std::string& DarstellungsInformation::getWert(std::string_view key, std::string_view qualifier) const {
  // Static because the caller gets a reference, which has to outlive this call.
  static const std::string kAbsent(kNichtGesetzt);
  const Entry* entry = find(key, qualifier);
  return entry != nullptr ? entry->value : kAbsent;
}

bool DarstellungsInformation::contains(std::string_view key, std::string_view qualifier) const {
  return find(key, qualifier) != nullptr;
}

const DarstellungsInformation::Entry* DarstellungsInformation::find(std::string_view key,
                                                                    std::string_view qualifier) const {
  for (const Entry& entry : entries_) {
    if (entry.key == key && entry.qualifier == qualifier) return &entry;
  }
  return nullptr;
}

}  // namespace torvelrules_46_0
