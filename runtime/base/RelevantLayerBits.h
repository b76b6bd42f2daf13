#pragma once

#include <cstddef>
#include <vector>

namespace torvelrules_46_0 {

/// The index layers that matter to a partial validation: bit 0 for the form copy (Usb), bit n for the n-th repetition
/// layer. The empty set restricts nothing.
class RelevantLayerBits {
 public:
  RelevantLayerBits() = default;
  /// That many layers, all relevant.
  explicit RelevantLayerBits(std::size_t layers) : bits_(layers, true) {}

  std::size_t size() const { return bits_.size(); }
  bool isEmpty() const { return bits_.empty(); }
  bool isRestricted() const { return !isEmpty(); }

  /// The bit as it stands. Both throw `std::out_of_range` beyond the last.
  bool test(std::size_t layer) const { return bits_.at(layer); }
  void reset(std::size_t layer) { bits_.at(layer) = false; }

  /// The last layer, and any beyond it, always counts as relevant here.
  bool isLayerRelevant(std::size_t layer) const { return layer + 1 >= bits_.size() || bits_[layer]; }
  bool isLastLayerRelevant() const { return bits_.empty() || bits_.back(); }

 private:
  std::vector<bool> bits_;
};

}  // namespace torvelrules_46_0
