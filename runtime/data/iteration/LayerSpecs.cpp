/*
 * Converts layer bounds between two parallel vectors and one vector of pairs, and replaces the
 * bounds that depend on an iteration state. Position in the vector is the layer number throughout,
 * so order and length carry over unchanged.
 */
#include "runtime/data/iteration/LayerSpecs.h"

#include <stdexcept>

#include "runtime/base/identifiers/Indexes.h"

namespace torvelrules_46_0 {

void requireSameLayerCount(const std::vector<int>& starts, const std::vector<int>& ends) {
  if (starts.size() != ends.size()) {
    throw std::invalid_argument(
        "Internal error: the method startEndIndicesToLayerSpecs() must not be called with indices with different "
        "sizes!");
  }
}

LayerSpecs startEndIndicesToLayerSpecs(const std::vector<int>& starts, const std::vector<int>& ends) {
  // Has to come first, because the loop indexes `ends` by the size of `starts`.
  requireSameLayerCount(starts, ends);
  LayerSpecs specs;
  specs.reserve(starts.size());
  for (std::size_t layer = 0; layer < starts.size(); ++layer) specs.emplace_back(starts[layer], ends[layer]);
  return specs;
}

StartEndIndices layerSpecsToStartEndIndices(const LayerSpecs& specs) {
  StartEndIndices bounds;
  bounds.starts.reserve(specs.size());
  bounds.ends.reserve(specs.size());
  for (const auto& [start, end] : specs) {
    bounds.starts.push_back(start);
    bounds.ends.push_back(end);
  }
  return bounds;
}

LayerSpecs resolveLayerSpecs(LayerSpecs specs, const std::vector<int>& stateIndices) {
  for (std::size_t layer = 0; layer < specs.size(); ++layer) {
    // Only the start decides, and the end is overwritten with it. With state {4}, the specs
    // {kIndexAusZustand,7},{1,3} become {4,4},{1,3}; layer 1 needs no state index, so the short
    // state suffices.
    if (specs[layer].first != kIndexAusZustand) continue;
    if (layer >= stateIndices.size()) {
      throw std::invalid_argument(
          "given iteration state is insufficient to resolve all iterations in given layer spec");
    }
    specs[layer] = {stateIndices[layer], stateIndices[layer]};
  }
  return specs;
}

}  // namespace torvelrules_46_0
