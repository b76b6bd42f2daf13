/*
 * Checks that ElementPath numbers an element among the siblings of the same name under the same
 * parent instance. It does so with literal examples, with 50,000 random steps compared against a
 * plain count, and by running time. `walk` turns a string of tags into `enter` and `leave` calls
 * and notes `current()` after each `enter`, while the other tests make these calls themselves. The
 * calls must nest like the tags do: children come between the `enter` and the `leave` of their
 * parent.
 */
#include <chrono>
#include <map>
#include <random>

#include <gmock/gmock.h>

#include "runtime/base/text/Strings.h"
#include "runtime/data/txml/ElementPath.h"

namespace quelt::test {
namespace {

using torvelrules_46_0::ElementPath;
using Texts = std::vector<std::string>;

// Gives the path once, followed by one index per level, so the second B inside the first A becomes
// "/A/B[1,2]".
std::string describe(const torvelrules_46_0::TXMLIdentifierImpl& element) {
  std::vector<std::string> numbers;
  for (const int index : element.indizes) numbers.push_back(std::to_string(index));
  return element.pfad + '[' + torvelrules_46_0::join(numbers, ',') + ']';
}

/// Walks the tags of `tags` ("<A><B/></A>") and tells where each element stands as it is entered.
Texts walk(std::string_view tags) {
  ElementPath path;
  Texts entered;
  for (std::size_t open = tags.find('<'); open != std::string_view::npos; open = tags.find('<', open + 1)) {
    // The text between the brackets decides the call: "B" enters, "B/" enters and leaves, "/A"
    // leaves. An attribute would end up in the name, so the examples have none.
    const std::string_view tag = tags.substr(open + 1, tags.find('>', open) - open - 1);
    if (tag.starts_with('/')) {
      path.leave();
      continue;
    }
    const bool empty = tag.ends_with('/');
    path.enter(empty ? tag.substr(0, tag.size() - 1) : tag);
    entered.push_back(describe(path.current()));
    // No closing tag follows an empty one. Without this call the next sibling would be entered as
    // a child of this element.
    if (empty) path.leave();
  }
  EXPECT_TRUE(path.empty()) << tags;
  return entered;
}

TEST(ElementPath, CountsEachNameAmongTheSiblingsOfItsParentInstance) {
  // A second G starts the count of its B again, hence "/A/G/B[1,2,1]". The names ab, a and abc
  // share their beginnings, so a comparison by prefix would show up as a wrong index.
  const std::pair<std::string_view, Texts> cases[] = {
      {"<A><B/><C/><B/></A>", {"/A[1]", "/A/B[1,1]", "/A/C[1,1]", "/A/B[1,2]"}},
      {"<A/><A/><B/>", {"/A[1]", "/A[2]", "/B[1]"}},
      {"<A><G><B/></G><G><B/><B/></G></A>",
       {"/A[1]", "/A/G[1,1]", "/A/G/B[1,1,1]", "/A/G[1,2]", "/A/G/B[1,2,1]", "/A/G/B[1,2,2]"}},
      {"<A><c/><b/><a/><b/><c/><a/><c/></A>",
       {"/A[1]", "/A/c[1,1]", "/A/b[1,1]", "/A/a[1,1]", "/A/b[1,2]", "/A/c[1,2]", "/A/a[1,2]", "/A/c[1,3]"}},
      {"<A><ab/><a/><abc/><a/><ab/></A>",
       {"/A[1]", "/A/ab[1,1]", "/A/a[1,1]", "/A/abc[1,1]", "/A/a[1,2]", "/A/ab[1,2]"}},
      {"<A><A><A/></A><A/></A>", {"/A[1]", "/A/A[1,1]", "/A/A/A[1,1,1]", "/A/A[1,2]"}},
      {"<A><P><x/><y/><z/></P><Q><z/></Q><P><y/></P></A>",
       {"/A[1]", "/A/P[1,1]", "/A/P/x[1,1,1]", "/A/P/y[1,1,1]", "/A/P/z[1,1,1]", "/A/Q[1,1]", "/A/Q/z[1,1,1]",
        "/A/P[1,2]", "/A/P/y[1,2,1]"}},
  };
  for (const auto& [tags, entered] : cases) EXPECT_EQ(walk(tags), entered) << tags;
}

TEST(ElementPath, AgreesWithCountingEachPathUntilItsParentEnds) {
  // The plain way: a count for each path met, dropped with the parent element.
  std::map<std::string, int> counts;
  // The first entry stands for the document. Its empty path makes a root named a come out as "/a",
  // and it is never popped.
  std::vector<std::string> open{""};
  ElementPath path;
  std::mt19937 random(46);
  std::vector<std::string> names{"a", "ab", "b", "ba", "c"};
  for (int number = 0; number < 300; ++number) names.push_back("x" + std::to_string(number));
  for (int step = 0; step < 50'000; ++step) {
    // At most four elements are open, since a size of 5 includes the document and forces a step
    // out. With one to three open, about one step in three leaves.
    if (open.size() > 1 && (open.size() > 4 || random() % 3 == 0)) {
      // The paths below it: from its own followed by '/' up to its own followed by '0', the next character.
      counts.erase(counts.lower_bound(open.back() + '/'), counts.lower_bound(open.back() + '0'));
      open.pop_back();
      path.leave();
      continue;
    }
    const std::string& name = names[random() % names.size()];
    open.push_back(open.back() + '/' + name);
    path.enter(name);
    ASSERT_EQ(path.current().pfad, open.back());
    // A path not in the map starts at 0, so its first occurrence is expected to have index 1.
    ASSERT_EQ(path.current().indizes.back(), ++counts[open.back()]) << "step " << step;
  }
}

TEST(ElementPath, NamesInAnyOrderCostAboutAsMuchAsNamesInOrder) {
  constexpr int kNames = 10'000;
  constexpr int kSameWidth = 100'000;
  Texts ascending;
  // All numbers from 100000 to 109999 have six digits, so the order of the texts is the order of
  // the numbers.
  for (int number = 0; number < kNames; ++number) ascending.push_back("n" + std::to_string(kSameWidth + number));
  const Texts descending(ascending.rbegin(), ascending.rend());
  Texts fromBothEnds;
  for (int i = 0; i < kNames / 2; ++i) {
    fromBothEnds.push_back(ascending[i]);
    fromBothEnds.push_back(ascending[kNames - 1 - i]);
  }

  // The least of a few runs, which leaves out what a busy machine adds.
  const auto cost = [](const Texts& names) {
    auto least = std::chrono::steady_clock::duration::max();
    for (int run = 0; run < 3; ++run) {
      const auto start = std::chrono::steady_clock::now();
      ElementPath path;
      path.enter("A");
      for (const std::string& name : names) {
        path.enter(name);
        path.leave();
      }
      // Entering the first name once more must give index 2, which shows that its count survived
      // all the names entered after it.
      path.enter(names.front());
      least = std::min(least, std::chrono::steady_clock::now() - start);
      EXPECT_EQ(path.current().indizes, (std::vector<int>{1, 2}));
    }
    return least;
  };
  // The limit is a multiple of a run on the same machine, so it does not depend on how fast that
  // machine is.
  const auto inOrder = cost(ascending);
  // Keeping the names in order by moving the later ones costs hundreds of times as much.
  EXPECT_LT(cost(descending), 10 * inOrder);
  EXPECT_LT(cost(fromBothEnds), 10 * inOrder);
}

}  // namespace
}  // namespace quelt::test
