#include "comp/queltyxo2/data/UnreadOccurrences.h"

namespace quelt::yxo2 {

bool UnreadOccurrences::add(const rules::IIdentifier& identifier) {
  requireIndizes(identifier);
  if (OccurrenceTrees* trees = trees_.get()) return trees->add(identifier);
  if (!few_.add(identifier)) return false;
  if (few_.bytes() > kFewBytes) moveIntoTrees();
  return true;
}

bool UnreadOccurrences::contains(const rules::IIdentifier& identifier) const {
  requireIndizes(identifier);
  const OccurrenceTrees* trees = trees_.get();
  return trees != nullptr ? trees->contains(identifier) : few_.contains(identifier);
}

bool UnreadOccurrences::hasBelowRoot(std::string_view name) const {
  if (const OccurrenceTrees* trees = trees_.get()) return trees->hasBelowRoot(name);
  // A path starts with a slash, before the top-level element.
  bool below = false;
  few_.forEach([&](const FewOccurrences::Occurrence& occurrence) {
    if (!occurrence.pfad.starts_with('/')) return;
    const std::string_view top = occurrence.pfad.substr(1);
    const std::size_t end = top.find('/');
    below = below || (end != std::string_view::npos && top.substr(0, end) == name);
  });
  return below;
}

void UnreadOccurrences::shrinkToFit() {
  few_.shrinkToFit();
  if (OccurrenceTrees* trees = trees_.get()) trees->shrinkToFit();
}

void UnreadOccurrences::moveIntoTrees() {
  OccurrenceTrees& trees = trees_.make();
  for (FewOccurrences::Cursor known = few_.walk(); !known.atEnd(); known.next()) trees.add(known.get());
  few_.clear();
}

UnreadOccurrences::Cursor UnreadOccurrences::walk() const {
  if (const OccurrenceTrees* trees = trees_.get()) return Cursor(trees->walk());
  return Cursor(few_.walk());
}

bool UnreadOccurrences::operator==(const UnreadOccurrences& other) const {
  if (size() != other.size()) return false;
  for (Cursor own = walk(), theirs = other.walk(); !own.atEnd(); own.next(), theirs.next()) {
    if (!(own.get() == theirs.get())) return false;
  }
  return true;
}

}  // namespace quelt::yxo2
