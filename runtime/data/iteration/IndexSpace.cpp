/*
 * Holds one index range per layer and answers questions about size and first combination, while
 * `IndexSpaceIterator` does the walking. The longer constructors build on the first, which checks
 * the layer counts, and add what narrows the walk: register, store or filter. The ranges may be
 * tightened later, before a walk begins.
 */
#include "runtime/data/iteration/IndexSpace.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "runtime/base/identifiers/Indexes.h"
#include "runtime/data/iteration/LayerSpecs.h"

namespace torvelrules_46_0 {
namespace {

/// Up to this many combinations, walking them all is cheaper than asking the register.
constexpr int kMaxCombinationsWithoutRegister = 100;

/// The product of the sizes of the ranges that are not empty, at most the greatest `int`.
int productOfSpans(const std::vector<int>& starts, const std::vector<int>& ends) {
  constexpr std::int64_t kLimit = std::numeric_limits<int>::max();
  std::int64_t product = 1;
  for (std::size_t layer = 0; layer < starts.size(); ++layer) {
    // Taken in 64 bits, since the difference of two `int` values may not fit in one.
    const std::int64_t span = std::int64_t{ends[layer]} - starts[layer] + 1;
    // An empty range counts as 1: 2 to 4 and 5 to 4 give 3. Capping both factors keeps the product
    // within 64 bits.
    product = std::min(product * std::clamp<std::int64_t>(span, 1, kLimit), kLimit);
  }
  return static_cast<int>(product);
}

}  // namespace

// `semanticLayer_` is read from `starts_`, which must therefore be declared before it.
IndexSpace::IndexSpace(std::vector<int> starts, std::vector<int> ends)
    : starts_(std::move(starts)), ends_(std::move(ends)), semanticLayer_(indexOf(getStarts(), kSemantischeEbene)) {
  requireSameLayerCount(getStarts(), ends_);
}

IndexSpace::IndexSpace(std::vector<int> starts, std::vector<int> ends, const IndexVektorRegister* indexRegister,
                       int pruefEbene)
    : IndexSpace(std::move(starts), std::move(ends)) {
  register_ = indexRegister;
  pruefEbene_ = pruefEbene;
}

IndexSpace::IndexSpace(std::vector<int> starts, std::vector<int> ends, std::vector<std::string> feldNamen,
                       const FeldWerteSpeicher* speicher, const IndexVektorRegister* indexRegister)
    : IndexSpace(std::move(starts), std::move(ends)) {
  feldNamen_ = std::move(feldNamen);
  speicher_ = speicher;
  register_ = indexRegister;
}

IndexSpace::IndexSpace(std::vector<int> starts, std::vector<int> ends, const IndexFilter* filter,
                       const IterationState* parentState)
    : IndexSpace(std::move(starts), std::move(ends)) {
  filter_ = filter;
  parentState_ = parentState;
}

IterationState IndexSpace::firstState() const {
  if (IndexSpaceIterator states = iterator(); states.hasNext()) return states.next();
  IterationState fallback = starts_;
  // Replaces the marker `kSemantischeEbene`, which is no index.
  if (semanticLayer_ >= 0) fallback.setIndex(semanticLayer_, 1);
  return fallback;
}

int IndexSpace::combinationCount() const {
  // `productOfSpans` passes over empty ranges, so they are caught here and make the count 0.
  const bool noLayerEmpty = std::ranges::equal(getStarts(), ends_, std::less_equal<>());
  return noLayerEmpty ? productOfSpans(getStarts(), ends_) : 0;
}

bool IndexSpace::beschraenkeEnde(int layer, int max) {
  // `at` rejects a wrong layer before the unchecked access below.
  const int start = getStarts().at(layer);
  int& end = ends_[layer];
  // With a range of 1 to 10, a `max` of 4 gives 1 to 4, and 0 gives 1 to 1.
  if (start == end || max >= end) return false;
  end = std::max(max, start);
  return true;
}

bool IndexSpace::aktiviereExistenzpruefung(const IndexVektorRegister& indexRegister) {
  // Ten by ten combinations, exactly 100, still go without the register.
  if (productOfSpans(getStarts(), ends_) <= kMaxCombinationsWithoutRegister) return false;
  register_ = &indexRegister;
  return true;
}

}  // namespace torvelrules_46_0
