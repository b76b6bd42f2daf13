#pragma once

#include <string>
#include <vector>

#include "runtime/data/iteration/IndexSpaceIterator.h"
#include "runtime/data/iteration/IterationState.h"

namespace torvelrules_46_0 {

class FeldWerteSpeicher;
class IndexVektorRegister;

/// Has the last word on whether a combination belongs to a space.
class IndexFilter {
 public:
  virtual ~IndexFilter() = default;

  virtual bool akzeptiert(const IterationState& state) const = 0;
};

/// All combinations of one index range per layer, both ends included. The first layer that starts at
/// `kSemantischeEbene` runs over key values instead of numbers.
///
/// Pointers are borrowed and may be null. The constructors throw `std::invalid_argument` unless there are as many
/// starts as ends. Walking changes nothing in the space, so threads may share one that refers to no run.
class IndexSpace {
 public:
  IndexSpace(std::vector<int> starts, std::vector<int> ends);
  /// Skips what the register does not know; on `pruefEbene` (counted without the Usb; -1 for none) any index will do.
  IndexSpace(std::vector<int> starts, std::vector<int> ends, const IndexVektorRegister* indexRegister, int pruefEbene);
  /// The semantic layer runs over the index-field values that the store holds for the containers `feldNamen`.
  IndexSpace(std::vector<int> starts, std::vector<int> ends, std::vector<std::string> feldNamen,
             const FeldWerteSpeicher* speicher, const IndexVektorRegister* indexRegister = nullptr);
  /// The filter sees each combination as a child of `parentState`.
  IndexSpace(std::vector<int> starts, std::vector<int> ends, const IndexFilter* filter,
             const IterationState* parentState);

  /// Stands on the first combination; valid while the space lives and is not moved.
  IndexSpaceIterator iterator() const { return IndexSpaceIterator(*this); }

  /// Calls `visit(const IterationState&)` for each combination. Allocates nothing when every layer is fixed.
  template <typename Visitor>
  void forEachState(Visitor&& visit) const {
    if (isSingleState()) {
      visit(starts_);
      return;
    }
    for (IndexSpaceIterator states = iterator(); states.hasNext();) visit(states.next());
  }

  /// The first combination. For a space without any: the starts, with 1 on the semantic layer.
  IterationState firstState() const;

  int layerCount() const { return static_cast<int>(ends_.size()); }
  /// The product of the ranges' sizes, at most the greatest `int`, whatever filter and register say.
  int combinationCount() const;

  const std::vector<int>& getStarts() const { return starts_.getIndices(); }
  const std::vector<int>& getEnds() const { return ends_; }
  int getFirstStart() const { return getStarts().at(0); }
  int getFirstEnd() const { return ends_.at(0); }
  int getPruefEbene() const { return pruefEbene_; }

  void setStart(int layer, int value) { starts_.setIndex(layer, value); }
  void setEnd(int layer, int value) { ends_.at(layer) = value; }
  /// Unless it is empty, the only value of the semantic layer.
  void setSemanticFixValue(std::string value) { semanticFixValue_ = std::move(value); }

  /// Lowers the end of an open layer to `max`, but not below its start. False when there was nothing to lower.
  bool beschraenkeEnde(int layer, int max);
  /// From now on skips what the register does not know, if the space is large enough for that to pay.
  bool aktiviereExistenzpruefung(const IndexVektorRegister& indexRegister);

 private:
  friend class IndexSpaceIterator;

  bool isSingleState() const { return semanticLayer_ < 0 && filter_ == nullptr && getStarts() == ends_; }

  // Kept as a state, because that is all there is to a space of fixed layers.
  IterationState starts_;
  std::vector<int> ends_;
  int pruefEbene_ = -1;
  int semanticLayer_;
  std::vector<std::string> feldNamen_;
  const FeldWerteSpeicher* speicher_ = nullptr;
  const IndexVektorRegister* register_ = nullptr;
  std::string semanticFixValue_;
  const IndexFilter* filter_ = nullptr;
  const IterationState* parentState_ = nullptr;
};

}  // namespace torvelrules_46_0
