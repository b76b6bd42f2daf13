/*
 * Tests the walk over index combinations and the helpers that derive its bounds. A space is given
 * by a start and an end per layer and is read either through a callback or through an iterator,
 * both of which must yield the same states in the same order. A register of known indexes, a
 * filter or a semantic layer changes which states appear. The states are turned into short texts
 * so that whole walks can be compared.
 */
#include <climits>

#include <gmock/gmock.h>

#include "runtime/data/iteration/IndexSpace.h"
#include "runtime/data/iteration/LayerSpecs.h"
#include "tests/runtime/data/CheckedBlock.h"

namespace torvelrules_46_0 {
namespace {

using quelt::test::CheckedBlock;
using quelt::test::id;
using testing::ElementsAre;
using testing::IsEmpty;

/// "1 2 W" for the indexes 1 and 2 at the semantic value "W".
std::string describe(const IterationState& state) {
  std::string text;
  for (const int index : state.getIndices()) text += (text.empty() ? "" : " ") + std::to_string(index);
  return state.getSemanticValue().empty() ? text : text + " " + state.getSemanticValue();
}

// Collects texts rather than the states themselves, so nothing refers to a state after the
// callback has returned.
std::vector<std::string> walk(const IndexSpace& space) {
  std::vector<std::string> states;
  space.forEachState([&](const IterationState& state) { states.push_back(describe(state)); });
  return states;
}

// The last layer moves fastest. One layer whose start lies above its end empties the whole space,
// but a space without layers has exactly one state, the empty one. The case ending at INT_MAX
// requires the walk to stop without counting beyond the end.
TEST(IndexSpace, WalksLikeAnOdometer) {
  const struct {
    std::vector<int> starts, ends;
    std::vector<std::string> states;
  } cases[] = {
      {{-2, 1, 1}, {-2, 1, 1}, {"-2 1 1"}},
      {{1, 1}, {2, 3}, {"1 1", "1 2", "1 3", "2 1", "2 2", "2 3"}},
      {{1, 3}, {2, 1}, {}},
      {{3, 3}, {1, 1}, {}},
      {{}, {}, {""}},
      {{INT_MAX - 1}, {INT_MAX}, {"2147483646", "2147483647"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.starts));
    const IndexSpace space(c.starts, c.ends);
    EXPECT_EQ(walk(space), c.states);
    EXPECT_EQ(space.combinationCount(), std::ssize(c.states));

    IndexSpaceIterator states = space.iterator();
    for (const std::string& state : c.states) EXPECT_EQ(describe(states.next()), state);
    EXPECT_FALSE(states.hasNext());
    EXPECT_THAT([&] { states.next(); }, testing::ThrowsMessage<std::runtime_error>(testing::StrEq("NoSuchElement")));
  }
}

// The first product, about 10^15, overflows an int. In the second, a single layer already has 2^32
// values and the product of 2^64 exceeds even 64 bits, so the limit has to be applied while
// multiplying.
TEST(IndexSpace, CountSaturates) {
  EXPECT_EQ(IndexSpace({1, 1, 1}, {99'999, 99'999, 99'999}).combinationCount(), INT_MAX);
  EXPECT_EQ(IndexSpace({INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}).combinationCount(), INT_MAX);
}

// The register knows only 2 3. The start of a layer is taken without asking, which is why 1 1 and
// 2 1 appear. Moving on asks: 1 2, 1 3 and 2 2 are unknown, and row 3 is skipped as a whole.
TEST(IndexSpace, AsksTheRegisterOnlyWhenALayerMovesOn) {
  IndexVektorRegister known;
  known.eintragen(id("Feld", {3}, 2));
  EXPECT_THAT(walk(IndexSpace({1, 1}, {3, 3}, &known, -1)), ElementsAre("1 1", "2 1", "2 3"));

  IndexSpace small({1, 1}, {10, 10});
  // 100 combinations are too few for the test of existence to be switched on, 110 are enough.
  EXPECT_FALSE(small.aktiviereExistenzpruefung(known));
  EXPECT_EQ(walk(small).size(), 100U);
  IndexSpace large({1, 1}, {10, 11});
  EXPECT_TRUE(large.aktiviereExistenzpruefung(known));
  EXPECT_THAT(walk(large), ElementsAre("1 1", "2 1", "2 3"));
}

// The filter compares with the parent's last index, 1, and so drops -2 1. The second walk shows
// that the first state is filtered too, even if nothing remains.
TEST(IndexSpace, FilterSeesEachCombinationUnderTheParent) {
  struct NotTheParentsRow : IndexFilter {
    bool akzeptiert(const IterationState& state) const override {
      return state.getLastIndex() != state.getParent()->getLastIndex();
    }
  } const filter;
  const IterationState parent({-2, 1});
  EXPECT_THAT(walk(IndexSpace({-2, 1}, {-2, 3}, &filter, &parent)), ElementsAre("-2 2", "-2 3"));
  EXPECT_THAT(walk(IndexSpace({-2, 1}, {-2, 1}, &filter, &parent)), IsEmpty());
}

// The layer marked -6 runs over the values found in the index field, sorted by value and not by
// row: K from row 2 comes before W from row 1. A fixed value replaces them all, even "R", which no
// row holds.
TEST(IndexSpace, SemanticLayerRunsOverIndexValues) {
  CheckedBlock block({{"/Hof/Lager[1]/Frucht", "W"}, {"/Hof/Lager[2]/Frucht", "K"}});
  const FeldWerteSpeicher& speicher = block.check();

  IndexSpace space({-2, 1, -6, 1}, {-2, 1, -6, 2}, {"/Hof/Lager"}, &speicher);
  EXPECT_THAT(walk(space), ElementsAre("-2 1 -6 1 K", "-2 1 -6 2 K", "-2 1 -6 1 W", "-2 1 -6 2 W"));
  space.setSemanticFixValue("R");
  EXPECT_THAT(walk(space), ElementsAre("-2 1 -6 1 R", "-2 1 -6 2 R"));
  EXPECT_EQ(describe(space.firstState()), "-2 1 -6 1 R");

  // Below the semantic layer, an index counts as existing when any row has it.
  block.speicher.setWert(id("Bestand", {1, 2, 3}), "1", "1");
  // Index 3 was stored in row 2, the row of K, yet it also appears under W. Index 2 is unknown and
  // skipped, while 1 is the start and not asked for.
  const IndexSpace checked({-2, 1, -6, 1}, {-2, 1, -6, 3}, {"/Hof/Lager"}, &speicher,
                           &speicher.getIndexVektorRegister());
  EXPECT_THAT(walk(checked), ElementsAre("-2 1 -6 1 K", "-2 1 -6 3 K", "-2 1 -6 1 W", "-2 1 -6 3 W"));

  // Without values the walk is empty, but firstState still delivers a state, with 1 in place of
  // the mark.
  const IndexSpace withoutValues({-2, -6}, {-2, -6});
  EXPECT_THAT(walk(withoutValues), IsEmpty());
  EXPECT_EQ(describe(withoutValues.firstState()), "-2 1");
}

// The result tells whether the end was lowered. Layer 0 has a single index and 9 is no lower than
// the present end, so both calls return false. For layer 2 the wanted end 0 is raised to the
// start, 2.
TEST(IndexSpace, LowersOnlyOpenLayersAndNeverBelowTheirStart) {
  IndexSpace space({5, 1, 2}, {5, 9, 9});
  EXPECT_FALSE(space.beschraenkeEnde(0, 1));
  EXPECT_FALSE(space.beschraenkeEnde(1, 9));
  EXPECT_TRUE(space.beschraenkeEnde(1, 4));
  EXPECT_TRUE(space.beschraenkeEnde(2, 0));
  EXPECT_THAT(space.getEnds(), ElementsAre(5, 4, 2));
}

// A layer marked -1 takes the index at the same position of the state, here 8 from {7, 8}, and -2
// passes through unchanged. With {7} that position is absent, which is an error.
TEST(LayerSpecs, TakeMarkedLayersFromTheState) {
  const LayerSpecs specs = startEndIndicesToLayerSpecs({-2, -1, 1}, {-2, -1, 5});
  const StartEndIndices bounds = layerSpecsToStartEndIndices(resolveLayerSpecs(specs, {7, 8}));
  EXPECT_THAT(bounds.starts, ElementsAre(-2, 8, 1));
  EXPECT_THAT(bounds.ends, ElementsAre(-2, 8, 5));

  EXPECT_THROW(resolveLayerSpecs(specs, {7}), std::invalid_argument);
  EXPECT_THROW(startEndIndicesToLayerSpecs({1}, {1, 2}), std::invalid_argument);
  EXPECT_THROW(IndexSpace({1}, {1, 2}), std::invalid_argument);
  EXPECT_THROW(IterationState().getLastIndex(), std::runtime_error);
}

// The range is half open: 1 to 5 asks for four elements, of which two exist and two are filled
// with 0. A start equal to the size gives an empty result without padding, and a start beyond the
// size or behind the end throws.
TEST(SubVector, PadsWithZerosUnlessItStartsAtTheEnd) {
  EXPECT_THAT(subVector({5, 6, 7}, 1, 5), ElementsAre(6, 7, 0, 0));
  EXPECT_THAT(subVector({5, 6, 7}, 3, 5), IsEmpty());
  EXPECT_THROW(subVector({5, 6, 7}, 4, 5), std::invalid_argument);
  EXPECT_THROW(subVector({5, 6, 7}, 2, 1), std::invalid_argument);
}

}  // namespace
}  // namespace torvelrules_46_0
