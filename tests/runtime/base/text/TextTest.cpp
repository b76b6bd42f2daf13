/*
 * Pins down what the text helpers return at the edges of their input, for byte strings,
 * slash-separated paths and UTF-8 text. The cases share no state, and each compares the result of
 * direct calls with literals. Empty, overflowing or malformed input mostly has a defined result
 * here, while the comma list parser throws instead.
 */
#include <climits>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gmock/gmock.h>

#include "runtime/base/text/Paths.h"
#include "runtime/base/text/Strings.h"
#include "runtime/base/text/Utf8.h"

namespace torvelrules_46_0 {
namespace {

using testing::ElementsAre;

TEST(Strings, OnlyTrimRightNeverEmptiesAText) {
  EXPECT_EQ(trim(" \tx y \r\n\v\f"), "x y");
  EXPECT_EQ(trim("   "), "");
  EXPECT_EQ(trimLeft("   ", " "), "");
  EXPECT_EQ(trimRight("   ", " "), "   ");
  EXPECT_EQ(trimRight("01200", "0"), "012");
}

TEST(Strings, BlankIsTrimmedOneKindOfCharacterAtATime) {
  for (const char* blank : {"", "  ", " \t\n\r\n\t "}) EXPECT_TRUE(isBlank(blank)) << blank;
  // The order of blanks matters: a space between two tabs fails, though tabs and line ends
  // enclosed by spaces pass. A vertical tab does not count as blank here, yet trim removes it.
  for (const char* other : {"\t \t", " x ", "\v"}) EXPECT_FALSE(isBlank(other)) << other;
}

TEST(Strings, SplitAndJoinKeepEmptyPieces) {
  std::vector<std::string> pieces = {"kept"};
  // This overload appends, so the entry already in the vector stays in front.
  split("a,,b,", ',', pieces);
  EXPECT_THAT(pieces, ElementsAre("kept", "a", "", "b", ""));
  EXPECT_THAT(split("", ','), ElementsAre(""));
  EXPECT_EQ(join(split(",a,", ','), "--"), "--a--");
  EXPECT_EQ(join({}, ','), "");
}

TEST(Strings, ReplacementsAreNotSearchedAgain) {
  // The text is consumed as aa, aa, a and gives three letters; searching the result again would
  // shrink it further.
  EXPECT_EQ(replaceAll("aaaaa", "aa", "a"), "aaa");
  EXPECT_EQ(replaceAll("d.d", "d", "dd"), "dd.dd");
  EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
  // The replacement contains both searched characters, so a second pass would corrupt it.
  EXPECT_EQ(replaceChars("a.b(c", ".(", "(.)"), "a(.)b(.)c");
  EXPECT_EQ(replaceChar("1,2,3", ',', '.'), "1.2.3");
}

TEST(Strings, WorkOnBytes) {
  // @ and [ are the ASCII neighbours of A and Z and mark the ends of the converted range; the
  // bytes of Ä stay as they are.
  EXPECT_EQ(toLower("@AZ[Ä"), "@az[Ä");
  EXPECT_EQ(stripFirstAndLast("\"ab\""), "ab");
  EXPECT_EQ(stripFirstAndLast("a"), "");
}

TEST(Strings, ToIntReadsTheLeadingNumber) {
  // 4294967297 is 2^32 + 1 and would wrap to 1 in 32 bits; toInt clamps to the limits of int
  // instead.
  const std::pair<const char*, int> cases[] = {
      {" 42abc", 42},          {"abc", 0}, {"", 0}, {"+7", 7}, {"-08", -8}, {"+-7", 0}, {"4294967297", INT_MAX},
      {"-4294967297", INT_MIN}};
  for (const auto& [text, number] : cases) EXPECT_EQ(toInt(text), number) << text;
}

TEST(Strings, CommaListHoldsOnlyIntegers) {
  EXPECT_THAT(parseCommaList("3,-2,+4"), ElementsAre(3, -2, 4));
  // The number that toInt clamps is refused here, as is trailing text.
  for (const char* list : {"", "3,,4", "3,4x", "4294967297"}) {
    EXPECT_THROW(parseCommaList(list), boost::bad_lexical_cast) << list;
  }
}

TEST(Paths, AreCutAtTheirElements) {
  // Depth counts the separators after the leading one, and the prefix index starts at zero, so
  // index 1 keeps two elements.
  EXPECT_EQ(pathDepth("/A/B/C"), 2);
  EXPECT_EQ(pathPrefix("/A/B/C", 1), "/A/B");
  EXPECT_EQ(pathPrefix("/A", 3), "/A");
  EXPECT_EQ(firstPathElement("/Ab/C"), "Ab");
  // The first character is dropped even when it is no slash.
  EXPECT_EQ(firstPathElement("xyz"), "yz");
  EXPECT_EQ(firstPathElement(""), "");
}

TEST(Utf8, LengthFallsBackToBytesForInvalidText) {
  // One bad sequence switches the whole text to bytes. A four-byte character does so too: ä and
  // U+1F600 count 2 + 4 = 6.
  const std::pair<const char*, int> cases[] = {{"", 0},          {"aä€", 3},    {"ä\U0001F600", 6},  {"ä\x80", 3},
                                               {"ä\xE2\x82", 4}, {"ä\xC3(", 4}, {"ä\xEF\xBF\xBF", 5}};
  for (const auto& [text, length] : cases) EXPECT_EQ(utf8Length(text), length) << text;
}

TEST(Utf8, SubstringCutsAsLengthCounts) {
  EXPECT_EQ(utf8Substring("aä€b", 1, 2), "ä€");
  EXPECT_EQ(utf8Substring("aä€b", 2, SIZE_MAX), "€b");
  EXPECT_EQ(utf8Substring("aä€b", 9, 1), "");
  // Positions are bytes here: a takes one and U+1F600 four, so b is at 5.
  EXPECT_EQ(utf8Substring("a\U0001F600bc", 5, SIZE_MAX), "bc");
  EXPECT_EQ(utf8Substring("a\x80", 9, 1), "");
}

}  // namespace
}  // namespace torvelrules_46_0
