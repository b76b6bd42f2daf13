#pragma once

#include <span>
#include <utility>
#include <vector>

namespace torvelrules_46_0 {

/// The first and the last index of one layer, or one of the reserved indexes in both.
using LayerSpec = std::pair<int, int>;

/// Fixes every layer that starts with `kIndexAusZustand` to the iteration state's index of that layer. Throws
/// `std::invalid_argument` when the state has none.
std::vector<LayerSpec> resolveLayerSpecs(std::vector<LayerSpec> specs, std::span<const int> stateIndices);

}  // namespace torvelrules_46_0
