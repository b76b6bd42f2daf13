/*
 * Checks that open layers are filled in from the iteration state and that the last relevance bit
 * stays out of the ordinary layer query.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "runtime/base/LayerSpec.h"
#include "runtime/base/RelevantLayerBits.h"

namespace torvelrules_46_0 {
namespace {

TEST(LayerSpec, TakesOpenLayersFromTheIterationState) {
  const std::vector state = {7, 8};
  // The pair of -1 at position 1 takes state[1], which is 8, while -2 is kept as it is.
  EXPECT_THAT(resolveLayerSpecs({{-2, -2}, {-1, -1}, {1, 5}}, state),
              testing::ElementsAre(LayerSpec(-2, -2), LayerSpec(8, 8), LayerSpec(1, 5)));
  EXPECT_THROW(resolveLayerSpecs({{1, 1}, {1, 1}, {-1, -1}}, state), std::invalid_argument);
}

TEST(RelevantLayerBits, OnlyItsOwnQuerySeesTheLastBit) {
  EXPECT_TRUE(RelevantLayerBits().isLayerRelevant(0));
  EXPECT_TRUE(RelevantLayerBits().isLastLayerRelevant());

  RelevantLayerBits bits(3);
  bits.reset(1);
  bits.reset(2);
  EXPECT_TRUE(bits.isLayerRelevant(0));
  EXPECT_FALSE(bits.isLayerRelevant(1));
  EXPECT_TRUE(bits.isLayerRelevant(2));
  // Of three bits, bit 2 is the last, so its reset shows here and not in isLayerRelevant(2).
  EXPECT_FALSE(bits.isLastLayerRelevant());
}

}  // namespace
}  // namespace torvelrules_46_0
