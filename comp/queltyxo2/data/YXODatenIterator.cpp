/*
 * Merges two sequences with one sort order, the map's entries and the occurrences without text, by
 * comparing their fronts after each step.
 */
#include "comp/queltyxo2/data/YXODatenIterator.h"

namespace quelt::yxo2 {

YXODatenIterator::YXODatenIterator(FeldMap::const_iterator position, FeldMap::const_iterator end)
    : position_(position), end_(end) {}

YXODatenIterator::YXODatenIterator(const FeldMap& felder, const UnreadOccurrences& unread)
    : position_(felder.begin()), end_(felder.end()), unread_(unread.walk()) {
  choose();
}

void YXODatenIterator::next() {
  if (atUnread_) {
    unread_.next();
  } else {
    ++position_;
  }
  choose();
}

void YXODatenIterator::choose() {
  // The test for the map's end must come before the comparison, which dereferences `position_`. On
  // a tie the map's entry goes first.
  atUnread_ = !unread_.atEnd() && (position_ == end_ || unread_.get() < position_->first);
}

}  // namespace quelt::yxo2
