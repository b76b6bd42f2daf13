#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "comp/queltyxo2/data/YXOIdentifier.h"
#include "runtime/base/interfaces/IDaten.h"

namespace quelt::yxo2 {

/// A text for each field occurrence.
using FeldMap = std::map<YXOIdentifier, std::string, std::less<>>;
/// Runs of occurrences that are kept without their texts: the first of each, and how many there are with the last
/// index counting up from it.
using Folgen = std::map<YXOIdentifier, int, std::less<>>;

/// Walks a part of a field map, for the rule runtime or the print engine, and for the rule runtime also the runs
/// among its entries, in one order. Map and runs must stay as they are meanwhile. An occurrence of a run is built
/// when it is reached, and lives until `next`.
class YXODatenIterator final : public rules::IDatenIterator, public iface::IPrintDatenIterator {
 public:
  YXODatenIterator(FeldMap::const_iterator position, FeldMap::const_iterator end);
  YXODatenIterator(const FeldMap& felder, const Folgen& folgen);

  bool hasNext() const override { return position_ != end_ || folge_ != folgenEnde_; }
  void next() override;
  const YXOIdentifier& getIdentifier() const override { return inFolge_ ? *folgenElement_ : position_->first; }
  /// Empty in a run.
  std::string getWert() const override { return inFolge_ ? std::string() : position_->second; }

 private:
  void baueFolgenElement();
  /// Whichever of the two comes first in the order of identifiers.
  void waehle();

  FeldMap::const_iterator position_;
  FeldMap::const_iterator end_;
  Folgen::const_iterator folge_;
  Folgen::const_iterator folgenEnde_;
  /// Where the walk stands in the current run.
  int schritt_ = 0;
  std::optional<YXOIdentifier> folgenElement_;
  /// Whether the run's occurrence comes before the map's entry.
  bool inFolge_ = false;
};

}  // namespace quelt::yxo2
