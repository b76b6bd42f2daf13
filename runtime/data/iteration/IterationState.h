#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace torvelrules_46_0 {

/// The combination of occurrences at which a rule is evaluated. Layer 0 is the form copy (Usb); the further layers
/// are the repetition levels of a path, outermost first.
class IterationState {
 public:
  IterationState() = default;
  /// The parent is borrowed and must outlive this state and its copies.
  explicit IterationState(std::vector<int> indices, std::string semanticValue = {},
                          const IterationState* parent = nullptr)
      : indices_(std::move(indices)), semanticValue_(std::move(semanticValue)), parent_(parent) {}

  const std::vector<int>& getIndices() const { return indices_; }
  /// These two throw `std::runtime_error` when the state has no such layer.
  int getIndex(int layer) const {
    if (static_cast<std::size_t>(layer) >= indices_.size()) throwMissingLayer(layer);
    return indices_[layer];
  }
  int getLastIndex() const { return getIndex(static_cast<int>(indices_.size()) - 1); }
  /// The key value that the layer `kSemantischeEbene` stands at; empty without such a layer.
  const std::string& getSemanticValue() const { return semanticValue_; }
  const IterationState* getParent() const { return parent_; }
  bool isEmpty() const { return indices_.empty() && semanticValue_.empty(); }

  void setIndex(int layer, int index) { indices_.at(layer) = index; }
  void swap(IterationState& other) noexcept { std::swap(*this, other); }

 private:
  [[noreturn]] static void throwMissingLayer(int layer);

  std::vector<int> indices_;
  std::string semanticValue_;
  const IterationState* parent_ = nullptr;
};

}  // namespace torvelrules_46_0
