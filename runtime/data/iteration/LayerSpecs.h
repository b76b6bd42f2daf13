#pragma once

#include <utility>
#include <vector>

namespace torvelrules_46_0 {

/// The first and the last index of one layer. Equal values fix the layer, be it to one of the reserved indexes.
using LayerSpec = std::pair<int, int>;
using LayerSpecs = std::vector<LayerSpec>;

struct StartEndIndices {
  std::vector<int> starts;
  std::vector<int> ends;
};

/// Throws `std::invalid_argument` unless there are as many starts as ends.
void requireSameLayerCount(const std::vector<int>& starts, const std::vector<int>& ends);

/// Throws as `requireSameLayerCount` does.
LayerSpecs startEndIndicesToLayerSpecs(const std::vector<int>& starts, const std::vector<int>& ends);
StartEndIndices layerSpecsToStartEndIndices(const LayerSpecs& specs);

/// Fixes every layer that starts at `kIndexAusZustand` to the state's index on that layer. Throws
/// `std::invalid_argument` when the state has none there.
LayerSpecs resolveLayerSpecs(LayerSpecs specs, const std::vector<int>& stateIndices);

}  // namespace torvelrules_46_0
