#pragma once

#include <functional>
#include <map>
#include <string>

#include "comp/queltyxo2/data/UnreadOccurrences.h"
#include "comp/queltyxo2/data/YXOIdentifier.h"
#include "runtime/base/interfaces/IDaten.h"

namespace quelt::yxo2 {

/// A text for each field occurrence.
using FeldMap = std::map<YXOIdentifier, std::string, std::less<>>;

/// Walks a part of a field map, for the rule runtime or the print engine, and for the rule runtime also the
/// occurrences kept without their texts, in one order. Both must stay as they are meanwhile. An occurrence without
/// its text is built when it is reached, and lives until `next`.
class YXODatenIterator final : public rules::IDatenIterator, public iface::IPrintDatenIterator {
 public:
  YXODatenIterator(FeldMap::const_iterator position, FeldMap::const_iterator end);
  YXODatenIterator(const FeldMap& felder, const UnreadOccurrences& unread);

  bool hasNext() const override { return position_ != end_ || !unread_.atEnd(); }
  void next() override;
  const YXOIdentifier& getIdentifier() const override { return atUnread_ ? unread_.get() : position_->first; }
  /// Empty for an occurrence without its text.
  std::string getWert() const override { return atUnread_ ? std::string() : position_->second; }
  /// Whether the occurrence is kept with its text.
  bool hasValue() const { return !atUnread_; }

 private:
  /// Whichever of the two comes first in the order of identifiers.
  void choose();

  FeldMap::const_iterator position_;
  FeldMap::const_iterator end_;
  UnreadOccurrences::Cursor unread_;
  /// Whether the occurrence without its text comes before the map's entry.
  bool atUnread_ = false;
};

}  // namespace quelt::yxo2
