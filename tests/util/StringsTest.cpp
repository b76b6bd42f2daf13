/*
 * Checks text functions that take and return byte offsets but treat UTF-8 characters as units. The
 * first tests cover decoding, counting and stepping, which the searching, cutting, splitting and
 * trimming tests then use with characters of several bytes. The tables mix in four-byte characters
 * and stray bytes, because the functions must move on and lose nothing there. Several calls
 * shorten their argument in place and return the piece removed, so both values are compared.
 */
#include <sstream>
#include <tuple>

#include <gmock/gmock.h>

#include "util/Strings.h"
#include "util/Utf8.h"

namespace quelt::util {
namespace {

using testing::ElementsAre;

TEST(Utf8, DecodesOneToThreeBytesAndStepsOverAnythingElse) {
  // The last column is the position after the call. A result fits into one char16_t, so a
  // four-byte character is not decoded and only its first byte is skipped, as with a broken
  // sequence. At the end of the text the position becomes kNoPosition, which ends a loop.
  const std::tuple<std::string_view, char16_t, int> cases[] = {
      {"a", u'a', 1},
      {"ä", 0xE4, 2},
      {"€", 0x20AC, 3},
      {"\xC0\xAF", u'/', 2},
      {"\xC3", kNoCharacter, 1},
      {"\xE2\x82z", kNoCharacter, 1},
      {"\x80", kNoCharacter, 1},
      {"😀", kNoCharacter, 1},
      {"", kNoCharacter, kNoPosition},
  };
  for (const auto& [text, code, next] : cases) {
    SCOPED_TRACE(text);
    int position = 0;
    EXPECT_EQ(decodeUtf8At(position, text), code);
    EXPECT_EQ(position, next);
  }
}

TEST(Utf8, CountsBytesWhenTheTextIsNotValid) {
  // A four-byte character makes the text invalid here, so the length falls back to bytes: 2 + 4 =
  // 6 for the last case.
  const std::tuple<std::string_view, bool, std::size_t> cases[] = {
      {"", true, 0}, {"Straße €", true, 8}, {"ä\x80", false, 3}, {"ä\xC3", false, 3}, {"ä😀", false, 6},
  };
  for (const auto& [text, valid, length] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(isValidUtf8(text), valid);
    EXPECT_EQ(utf8Length(text), length);
  }
}

TEST(Utf8, WritesAndStepsByCharacters) {
  std::ostringstream stream;
  for (const char16_t character : {u'a', u'ä', u'€'}) writeUtf8(stream, character);
  const std::string text = stream.str();
  ASSERT_EQ(text, "aä€");

  // The characters take one, two and three bytes, so they begin at 0, 1 and 3 and the text ends at
  // 6.
  const std::pair<int, int> steps[] = {{0, 1}, {1, 3}, {3, 6}};
  for (const auto& [start, end] : steps) {
    EXPECT_EQ(nextCharIndex(start, text), end);
    EXPECT_EQ(prevCharIndex(end, text), start);
  }
  EXPECT_EQ(nextCharIndex(6, text), kNoPosition);
  EXPECT_EQ(prevCharIndex(0, text), kNoPosition);
  // Without a position, the step back starts at the end of the text.
  EXPECT_EQ(prevCharIndex(kNoPosition, text), 3);
  EXPECT_EQ(prevCharIndex(kNoPosition, "\x80"), 0);
}

TEST(Utf8, CutsWithoutChangingBytes) {
  struct Case {
    std::string_view text;
    std::size_t count;
    std::string_view left, afterLeft, beforeRight, right;
  };
  const Case cases[] = {
      {"Äpfel€", 2, "Äp", "fel€", "Äpfe", "l€"},
      {"Äp", 9, "Äp", "", "", "Äp"},
      {"Äp", 0, "", "Äp", "Äp", ""},
      {"1212", 2, "12", "12", "12", "12"},
      {"😀x\xFF", 1, "😀", "x\xFF", "😀x", "\xFF"},
  };
  // Unlike decodeUtf8At, cutting keeps a four-byte character whole and counts a stray byte as one
  // character. The two take functions change their argument, so the text is restored between them.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(utf8DropLeft(c.text, c.count), c.afterLeft);
    EXPECT_EQ(utf8DropRight(c.text, c.count), c.beforeRight);
    std::string text(c.text);
    EXPECT_EQ(takeLeft(text, c.count), c.left);
    EXPECT_EQ(text, c.afterLeft);
    text = c.text;
    EXPECT_EQ(takeRight(text, c.count), c.right);
    EXPECT_EQ(text, c.beforeRight);
  }
}

TEST(Utf8, ReversesAndPadsByCharacters) {
  // A combining mark stays behind its base letter when the order is reversed; without a base it
  // moves on its own.
  EXPECT_EQ(utf8Reverse("äD\u0302😀"), "😀D\u0302ä");
  EXPECT_EQ(utf8Reverse("\u030Cx"), "x\u030C");
  EXPECT_EQ(padLeft("ä", 3, '0'), "00ä");
  EXPECT_EQ(padLeft("1234", 3, '0'), "1234");
  EXPECT_EQ(padRight("7", 3, u'€'), "7€€");
}

TEST(Strings, FindsCharactersOfASet) {
  struct Case {
    std::string_view text, set;
    int start, firstOf, firstNotOf, lastOf, lastNotOf;
  };
  // Results are byte offsets: in aäböc, ä starts at 1, b at 3 and ö at 4. A broken set or a start
  // past the end finds nothing. A hit at the start itself does not count for findLastOf, so :30
  // gives -1; popLastToken likewise returns :30 whole.
  const Case cases[] = {
      {"aäböc", "öä", 0, 1, 0, 4, 6}, {"aäböc", "öä", 3, 4, 3, 4, 6},     {":30", ":", 0, 0, 1, -1, 2},
      {"abc", "x", 1, -1, 1, -1, 2},  {"aaa", "a", 1, 1, -1, 2, 1},       {"aä", "", 1, -1, 0, -1, 1},
      {"a😀 ", " ", 0, 5, 0, 5, 1},    {"ab", "a\xFF", 0, -1, -1, -1, -1}, {"ab", "a", 5, -1, -1, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text << " from " << c.start);
    EXPECT_EQ(findFirstOf(c.text, c.set, c.start), c.firstOf);
    EXPECT_EQ(findFirstNotOf(c.text, c.set, c.start), c.firstNotOf);
    EXPECT_EQ(findLastOf(c.text, c.set, c.start), c.lastOf);
    EXPECT_EQ(findLastNotOf(c.text, c.set, c.start), c.lastNotOf);
  }
}

TEST(Strings, FindsTextsAndTakesWhatSurroundsThem) {
  const auto around = [](std::string_view text, std::string_view search) {
    return std::vector{substringBefore(text, search), substringFrom(text, search), substringBeforeLast(text, search),
                       substringAfterLast(text, search)};
  };
  EXPECT_THAT(around("a::b::c", "::"), ElementsAre("a", "::b::c", "a::b", "c"));
  // If the search text does not occur, all four functions return the whole text.
  EXPECT_THAT(around("abc", "::"), testing::Each("abc"));
  // The limit counts characters while the result counts bytes: ö is the second character and
  // begins at byte 2.
  EXPECT_EQ(findWithinFirst("äöü", "ö", 2), 2);
  EXPECT_EQ(findWithinFirst("äöü", "ü", 2), kNoPosition);
  // A text that consists of the suffix alone does not count as ending with it.
  EXPECT_FALSE(endsWithProper(".pdf", ".pdf"));
  EXPECT_EQ(ensureSuffix(ensurePrefix("/a", "/"), "/"), "/a/");
  EXPECT_EQ(ensureSuffix(ensurePrefix("a/", "/"), "/"), "/a/");
}

TEST(Strings, SplitsAtEveryCharacterOfTheSet) {
  EXPECT_THAT(split("a;b€;c", ";€"), ElementsAre("a", "b", "", "c"));
  EXPECT_THAT(split("😀;", ";"), ElementsAre("😀", ""));
  EXPECT_THAT(split("", ";"), ElementsAre(""));
}

TEST(Strings, SplitsIntoNoMorePiecesThanAskedAndLeavesTheRestWhole) {
  EXPECT_THAT(splitAtMost("a;b€;c", ";€", 3), ElementsAre("a", "b", ";c"));
  EXPECT_THAT(splitAtMost("a;b", ";", 3), ElementsAre("a", "b"));
  EXPECT_THAT(splitAtMost("a;b", ";", 1), ElementsAre("a;b"));
  EXPECT_THAT(splitAtMost("", ";", 0), ElementsAre(""));
  // However many separators follow, they are not taken apart.
  const std::string separators(1'000'000, ';');
  // The first separator ends the 1 and five more end the empty pieces. The seventh piece keeps the
  // remaining 999,995.
  EXPECT_THAT(splitAtMost("1;" + separators, ";", 7), ElementsAre("1", "", "", "", "", "", separators.substr(5)));
}

TEST(Strings, TakesTokensOffEitherEnd) {
  struct Case {
    std::string (*pop)(std::string&, std::string_view);
    std::string text;
    std::string_view separator, token, rest;
  };
  // Only one separator is removed per call, so 1€-2 leaves -2. Without a separator the whole text
  // is the token and the rest is empty.
  Case cases[] = {
      {popToken, "12*34*5", "*", "12", "34*5"}, {popToken, "1234", "*", "1234", ""},
      {popToken, "1€-2", "€-", "1", "-2"},      {popLastToken, "10:20€30", ":€", "30", "10:20"},
      {popLastToken, ":30", ":", ":30", ""},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.pop(c.text, c.separator), c.token);
    EXPECT_EQ(c.text, c.rest);
  }

  std::string before;
  std::string after = "a::b::c";
  for (const auto& [head, tail] : {std::pair{"a", "b::c"}, {"b", "c"}, {"c", ""}}) {
    // The same string is source and target, so the tail must be taken before it is overwritten.
    // After the last token it is empty.
    splitOnce("::", after, before, after);
    EXPECT_EQ(before, head);
    EXPECT_EQ(after, tail);
  }
}

TEST(Strings, Joins) {
  EXPECT_EQ(joinAlternatives({}), "{ leer! }");
  EXPECT_EQ(joinAlternatives({"A"}), "A");
  EXPECT_EQ(joinAlternatives({"A", "B"}), "A oder B");
  EXPECT_EQ(joinAlternatives({"A", "B", "C"}), "A, B oder C");
  // The pieces come out sorted, each followed by the separator, the last one too.
  EXPECT_EQ(joinWithSeparator({"b", "a"}, ";"), "a;b;");
}

TEST(Strings, TrimsWholeCharacters) {
  EXPECT_EQ(trim(" \t\r\nx ä \n"), "x ä");
  EXPECT_EQ(trim("   "), "");
  EXPECT_EQ(trim(" Müller 😀 "), "Müller 😀");
  EXPECT_EQ(trim(" a\xFF "), "a\xFF");
  // ä and ö share their first byte, C3. Trimming by bytes would tear the ö apart.
  EXPECT_EQ(trim("äöä", "ä"), "ö");
  EXPECT_EQ(trimRight("   ", " "), " ");
}

TEST(Strings, ReplacesAndFilters) {
  // Inserted text is not searched again, otherwise this replacement would never end.
  EXPECT_EQ(replaceAll("aaa", "a", "aa"), "aaaaaa");
  EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
  // Removal repeats until nothing is found: taking ab out of xaabby leaves xaby, which contains it
  // again.
  EXPECT_EQ(removeAll("xaabby", "ab"), "xy");
  EXPECT_EQ(removeAll("abc", ""), "abc");
  EXPECT_EQ(removeCodePoint("1€2€", u'€'), "12");
  EXPECT_EQ(removeChars("aäö😀b", "äb"), "aö😀");
  EXPECT_EQ(digitsOnly("VZ 2023²"), "2023");
  EXPECT_EQ(keepLettersAndDigits("Größe-1é"), "Gre1");
  EXPECT_EQ(keepLettersDigitsUmlauts("Größe-1é"), "Größe1");
  EXPECT_EQ(digitSum("1a2-9"), 12);
}

}  // namespace
}  // namespace quelt::util
