#pragma once

#include <functional>
#include <map>
#include <string>

#include "comp/queltyxo2/data/YXOIdentifier.h"
#include "runtime/base/interfaces/IDaten.h"

namespace quelt::yxo2 {

/// A text for each field occurrence.
using FeldMap = std::map<YXOIdentifier, std::string, std::less<>>;

/// Walks a part of a field map, for the rule runtime or the print engine. The map must stay as it is meanwhile.
class YXODatenIterator final : public rules::IDatenIterator, public iface::IPrintDatenIterator {
 public:
  YXODatenIterator(FeldMap::const_iterator position, FeldMap::const_iterator end) : position_(position), end_(end) {}

  bool hasNext() const override { return position_ != end_; }
  void next() override { ++position_; }
  const YXOIdentifier& getIdentifier() const override { return position_->first; }
  std::string getWert() const override { return position_->second; }

 private:
  FeldMap::const_iterator position_;
  FeldMap::const_iterator end_;
};

}  // namespace quelt::yxo2
