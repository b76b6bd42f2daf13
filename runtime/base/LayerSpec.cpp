/*
 * Replaces placeholder layers by the iteration state's index at the same position and leaves the
 * other layers alone.
 */
#include "runtime/base/LayerSpec.h"

#include <cstddef>
#include <stdexcept>

#include "runtime/base/identifiers/Indexes.h"

namespace torvelrules_46_0 {

std::vector<LayerSpec> resolveLayerSpecs(std::vector<LayerSpec> specs, std::span<const int> stateIndices) {
  for (std::size_t layer = 0; layer < specs.size(); ++layer) {
    // Tested before the state's size, so a state with fewer indexes suffices if the remaining
    // layers are fixed.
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
