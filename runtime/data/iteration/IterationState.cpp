/*
 * Builds the message for a layer that a state lacks and throws it.
 */
#include "runtime/data/iteration/IterationState.h"

#include <stdexcept>

namespace torvelrules_46_0 {

void IterationState::throwMissingLayer(int layer) {
  throw std::runtime_error("The iteration state has no layer " + std::to_string(layer) + ".");
}

}  // namespace torvelrules_46_0
