#pragma once

#include <vector>

namespace torvelrules_46_0 {

/// The layers on which a partial validation sees every occurrence. Bit 0 is the form copy (Usb), bit n an
/// identifier's index n - 1. Empty, as in a full validation, it restricts nothing.
class RelevantLayerBits {
 public:
  RelevantLayerBits() = default;
  /// `count` bits, all set.
  explicit RelevantLayerBits(int count) : bits_(count, true) {}

  bool isEmpty() const { return bits_.empty(); }
  bool isRestricted() const { return !isEmpty(); }
  int size() const { return static_cast<int>(bits_.size()); }

  /// The last layer and all beyond it always count here, whatever the last bit says.
  bool isLayerRelevant(int layer) const { return layer >= size() - 1 || bits_.at(layer); }
  bool isLastLayerRelevant() const { return isEmpty() || bits_.back(); }

  /// These two throw `std::out_of_range` for a bit that the set does not have.
  bool test(int bit) const { return bits_.at(bit); }
  void clear(int bit) { bits_.at(bit) = false; }

 private:
  std::vector<bool> bits_;
};

}  // namespace torvelrules_46_0
