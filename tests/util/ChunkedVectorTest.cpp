#include <gtest/gtest.h>

#include "util/ChunkedVector.h"

namespace quelt::util {
namespace {

// Across the small chunks at the start and the largest ones after them.
TEST(ChunkedVectorTest, KeepsEachElementInItsPlaceAsItGrows) {
  ChunkedVector<int> values;
  EXPECT_TRUE(values.empty());
  std::vector<const int*> places;
  for (int value = 0; value < 300'000; ++value) places.push_back(&values.push_back(value));
  ASSERT_EQ(values.size(), 300'000U);
  for (std::size_t index = 0; index < places.size(); ++index) {
    ASSERT_EQ(&values[index], places[index]) << index;
    ASSERT_EQ(values[index], static_cast<int>(index));
  }
}

// A chunk that was shrunk moves, grows back to its size, and is followed by the next as before.
TEST(ChunkedVectorTest, KeepsItsElementsWhenItShrinksAndGrowsAgain) {
  for (const int count : {1, 15, 16, 17, 40, 5000}) {
    SCOPED_TRACE(count);
    ChunkedVector<int> values;
    for (int value = 0; value < count; ++value) values.push_back(value);
    values.shrinkToFit();
    for (int value = count; value < 2 * count + 20; ++value) values.push_back(value);
    ASSERT_EQ(values.size(), static_cast<std::size_t>(2 * count + 20));
    for (std::size_t index = 0; index < values.size(); ++index) ASSERT_EQ(values[index], static_cast<int>(index));
  }
}

}  // namespace
}  // namespace quelt::util
