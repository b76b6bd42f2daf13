#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "comp/queltyxo2/data/YXODaten.h"

namespace quelt::yxo2 {

/// The blocks of one transfer document, in order.
class YXONutzdatenListe final : public iface::INutzdaten {
 public:
  /// The request's blocks; null when it has none, or another module's.
  static YXONutzdatenListe* of(iface::IRequest& request);

  /// The list keeps its blocks for the whole request, so each gives back the room that it kept for growing.
  void add(std::unique_ptr<YXODaten> block) {
    block->shrinkToFit();
    blocks_.push_back(std::move(block));
  }

  std::size_t size() const { return blocks_.size(); }
  bool empty() const { return blocks_.empty(); }

  /// Both throw `std::out_of_range` past the end.
  YXODaten& at(std::size_t index) { return block(index); }
  const YXODaten& at(std::size_t index) const { return block(index); }

  void dump() const override;

 private:
  YXODaten& block(std::size_t index) const;

  std::vector<std::unique_ptr<YXODaten>> blocks_;
};

}  // namespace quelt::yxo2
