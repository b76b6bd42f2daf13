#include <algorithm>
#include <random>
#include <set>

#include <gtest/gtest.h>
#include <malloc.h>

#include "comp/queltyxo2/data/UnreadOccurrences.h"
#include "runtime/base/identifiers/RtExternalIdentifier.h"

namespace quelt::test {
namespace {

using yxo2::UnreadOccurrences;
using yxo2::YXOIdentifier;

std::vector<YXOIdentifier> walked(const UnreadOccurrences& occurrences) {
  std::vector<YXOIdentifier> identifiers;
  for (auto cursor = occurrences.walk(); !cursor.atEnd(); cursor.next()) identifiers.push_back(cursor.get());
  return identifiers;
}

// The order of texts puts "-" and "." before "/", and a shorter list of indexes before those that continue it. A few
// lie in one vector, and more in trees, which the rows of a path that sorts last bring about.
TEST(UnreadOccurrencesTest, WalksInTheOrderOfIdentifiers) {
  const std::vector<YXOIdentifier> ascending = {
      {"", {1}},         {"/A", {1}},        {"/A", {1, 2}},   {"/A", {1, 2, 5}}, {"/A", {1, 3}},
      {"/A", {2}},       {"/A", {1}, 0},     {"/A-B", {1, 1}}, {"/A.B", {1, 1}},  {"/A/B", {1, 1}},
      {"/A/B/", {1, 1}}, {"/A/B/C", {1, 1}}, {"/AB", {1, 1}},  {"/B", {1, 1}},    {"A", {1}},
  };
  for (const int lastRows : {0, 40}) {
    std::vector<YXOIdentifier> expected = ascending;
    for (int row = 1; row <= lastRows; ++row) expected.emplace_back("Z", std::vector{row});
    UnreadOccurrences occurrences;
    for (auto identifier = expected.rbegin(); identifier != expected.rend(); ++identifier) {
      EXPECT_TRUE(occurrences.add(*identifier));
    }
    EXPECT_EQ(walked(occurrences), expected);
    EXPECT_EQ(occurrences.size(), expected.size());
    EXPECT_FALSE(occurrences.add(YXOIdentifier("/A", {1, 2, 5})));
    EXPECT_TRUE(occurrences.contains(YXOIdentifier("/A/B/", {1, 1})));
    EXPECT_FALSE(occurrences.contains(YXOIdentifier("/A/B", {1, 2})));
    EXPECT_FALSE(occurrences.contains(YXOIdentifier("/A/X", {1, 1})));
    EXPECT_TRUE(occurrences.hasBelowRoot("A"));
    EXPECT_FALSE(occurrences.hasBelowRoot("B"));
    EXPECT_FALSE(occurrences.hasBelowRoot("A/B"));
    EXPECT_THROW(occurrences.add(rules::RtExternalIdentifier("/A", {}, rules::kKeinUsb)), std::invalid_argument);
  }
}

// Beyond a few dozen names or rows, they are found by their hashes.
TEST(UnreadOccurrencesTest, FindsOccurrencesAmongManyNamesAndRows) {
  std::vector<YXOIdentifier> identifiers;
  for (int i = 0; i < 300; ++i) identifiers.emplace_back("/N" + std::to_string(i % 150), std::vector{1 + i, i % 3});
  std::ranges::shuffle(identifiers, std::mt19937(7));
  UnreadOccurrences occurrences;
  for (const YXOIdentifier& identifier : identifiers) ASSERT_TRUE(occurrences.add(identifier));
  occurrences.shrinkToFit();
  for (const YXOIdentifier& identifier : identifiers) {
    EXPECT_FALSE(occurrences.add(identifier));
    EXPECT_TRUE(occurrences.contains(identifier));
    EXPECT_FALSE(occurrences.contains(identifier.withLastIndex(3)));
  }
  EXPECT_FALSE(occurrences.contains(YXOIdentifier("/N150", {1, 0})));
  const std::set<YXOIdentifier, std::less<>> expected(identifiers.begin(), identifiers.end());
  EXPECT_EQ(walked(occurrences), std::vector(expected.begin(), expected.end()));
}

// A block of a few bytes keeps its few occurrences in about the room of their paths and indexes.
TEST(UnreadOccurrencesTest, KeepsAFewInLittleRoom) {
  constexpr std::size_t kBlocks = 1000;
  std::vector<UnreadOccurrences> blocks(kBlocks);
  const std::size_t before = mallinfo2().uordblks;
  for (UnreadOccurrences& occurrences : blocks) {
    occurrences.add(YXOIdentifier("/Unbekannt", {1, 1}));
    occurrences.add(YXOIdentifier("/Unbekannt/Feld", {1, 1, 2}));
    occurrences.shrinkToFit();
  }
  EXPECT_LT((mallinfo2().uordblks - before) / kBlocks, 96);
}

// Against a map of identifiers, with paths and indexes that share much or little, in any order, also after giving
// back the room kept for more.
TEST(UnreadOccurrencesTest, AgreesWithAnOrderedSet) {
  const std::vector<std::string> segments = {"", "A", "A-B", "A.B", "AB", "B", "Ä", "Ebene-mit-langem-Namen"};
  std::mt19937 random(20231);
  const auto pick = [&](int count) { return std::uniform_int_distribution(0, count - 1)(random); };
  const auto someIdentifier = [&] {
    std::string pfad = pick(8) == 0 ? "" : "/";
    for (int level = pick(4); level >= 0; --level) {
      pfad += segments[static_cast<std::size_t>(pick(static_cast<int>(segments.size())))];
      if (level > 0) pfad += '/';
    }
    std::vector<int> indizes(static_cast<std::size_t>(1 + pick(4)));
    for (int& index : indizes) index = 1 + pick(3);
    const int usbs[] = {rules::kKeinUsb, 0, 1};
    return YXOIdentifier(pfad, indizes, usbs[pick(3)]);
  };

  // A few, and more than a few.
  for (int round = 0; round < 80; ++round) {
    UnreadOccurrences occurrences;
    std::set<YXOIdentifier, std::less<>> expected;
    for (int step = 0; step < (round < 40 ? 1 + round / 2 : 300); ++step) {
      const YXOIdentifier identifier = someIdentifier();
      ASSERT_EQ(occurrences.add(identifier), expected.insert(identifier).second) << identifier.getPfad();
      const YXOIdentifier probe = someIdentifier();
      ASSERT_EQ(occurrences.contains(probe), expected.contains(probe)) << probe.getPfad();
      // As a block does once it is read, and then perhaps gets more.
      if (pick(100) == 0) occurrences.shrinkToFit();
    }
    ASSERT_EQ(walked(occurrences), std::vector(expected.begin(), expected.end()));
    for (const std::string& name : segments) {
      const bool below = std::ranges::any_of(
          expected, [&](const auto& identifier) { return identifier.getPfad().starts_with("/" + name + "/"); });
      ASSERT_EQ(occurrences.hasBelowRoot(name), below) << name;
    }
  }
}

}  // namespace
}  // namespace quelt::test
