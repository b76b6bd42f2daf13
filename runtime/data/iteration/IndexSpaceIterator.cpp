/*
 * Steps through the combinations of an `IndexSpace` by recursion, one layer per call depth. `next`
 * hands out the combination found beforehand and at once searches for its successor, so `hasNext_`
 * is settled before the caller asks. `advance` tries the deepest layer first and falls back to the
 * layer above when that is used up; the layers share `current_` and `currentSemantic_`, which they
 * overwrite in place.
 */
#include "runtime/data/iteration/IndexSpaceIterator.h"

#include <cstdint>
#include <stdexcept>

#include "runtime/data/iteration/IndexSpace.h"
#include "runtime/data/store/FeldWerteSpeicher.h"

namespace torvelrules_46_0 {

IndexSpaceIterator::IndexSpaceIterator(const IndexSpace& space) : space_(&space), current_(space.getStarts()) {
  hasNext_ = advance(0, Step::kRestart);
}

IterationState IndexSpaceIterator::next() {
  if (!hasNext_) throw std::runtime_error("NoSuchElement");
  // Taken before `advance`, which overwrites both members.
  IterationState state(current_, currentSemantic_);
  hasNext_ = advance(0, Step::kMoveOn);
  return state;
}

bool IndexSpaceIterator::advance(int layer, Step step) {
  if (layer == space_->layerCount()) {
    // Below the last layer there is one combination, and nothing to move on to.
    if (step == Step::kMoveOn) return false;
    const IndexFilter* filter = space_->filter_;
    // A rejected combination counts as not reached, so the layer above simply tries its next
    // value.
    return filter == nullptr || filter->akzeptiert(IterationState(current_, currentSemantic_, space_->parentState_));
  }
  if (step == Step::kMoveOn && advance(layer + 1, Step::kMoveOn)) return true;
  // With starts {1,1} and ends {2,2}, moving on from (1,2) exhausts layer 1; layer 0 then goes to
  // 2 and restarts layer 1, giving (2,1).
  return layer == space_->semanticLayer_ ? advanceSemantic(layer, step) : advanceCounting(layer, step);
}

bool IndexSpaceIterator::advanceCounting(int layer, Step step) {
  // Counts in 64 bits, so that a layer may end at the greatest `int`.
  std::int64_t index = step == Step::kRestart ? space_->getStarts()[layer] : std::int64_t{current_[layer]} + 1;
  for (; index <= space_->getEnds()[layer]; ++index) {
    current_[layer] = static_cast<int>(index);
    // A missing index is skipped and does not end the layer, since higher ones may exist.
    if (step == Step::kMoveOn && !prefixExists(layer)) continue;
    if (advance(layer + 1, Step::kRestart)) return true;
  }
  return false;
}

bool IndexSpaceIterator::advanceSemantic(int layer, Step step) {
  if (step == Step::kRestart) {
    semanticValues_ = findSemanticValues();
    nextSemantic_ = 0;
  }
  while (nextSemantic_ < semanticValues_.size()) {
    currentSemantic_ = semanticValues_[nextSemantic_++];
    if (advance(layer + 1, Step::kRestart)) return true;
  }
  return false;
}

bool IndexSpaceIterator::prefixExists(int layer) const {
  if (space_->register_ == nullptr) return true;
  std::vector<int> prefix(current_.begin(), current_.begin() + layer + 1);
  const int semanticLayer = space_->semanticLayer_;
  if (semanticLayer < 0 || semanticLayer > layer) {
    return space_->register_->enthaelt(std::move(prefix), space_->pruefEbene_);
  }
  // The register is asked with a placeholder at the semantic layer: with that layer at 1, {2,1,3}
  // is looked up as {2,kSemantischerIndex,3} on level 0.
  prefix[semanticLayer] = kSemantischerIndex;
  return space_->register_->enthaelt(std::move(prefix), semanticLayer - 1);
}

std::vector<std::string> IndexSpaceIterator::findSemanticValues() const {
  if (!space_->semanticFixValue_.empty()) return {space_->semanticFixValue_};
  if (space_->speicher_ == nullptr) return {};
  const std::set<std::string> values = space_->speicher_->getIndexfeldWerte(space_->feldNamen_, current_);
  return {values.begin(), values.end()};
}

}  // namespace torvelrules_46_0
