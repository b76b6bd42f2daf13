#include <tuple>

#include <gmock/gmock.h>

#include "util/CharacterTable.h"
#include "util/Characters.h"

namespace quelt::util {
namespace {

TEST(Characters, TableHasThePermittedSetAndThePrintSet) {
  int permitted = 0;
  int printed = 0;
  for (char16_t code = 0; code < kNoCharacter; ++code) {
    permitted += lookupCharacter(code).isPermitted();
    printed += lookupCharacter(code).inPrintSet;
  }
  EXPECT_EQ(permitted, 481);
  EXPECT_EQ(printed, 186);
  EXPECT_EQ(lookupCharacter(u'€').singleByteCode, 0xA4);
  EXPECT_EQ(lookupCharacter(u'©').singleByteCode, 0xA9);
  EXPECT_EQ(lookupCharacter(u'¤').singleByteCode, 0);

  testing::internal::CaptureStdout();
  printCharacterTable();
  const std::string listing = testing::internal::GetCapturedStdout();
  EXPECT_THAT(listing, testing::StartsWith("0x0009, 0x000A, 0x000D, 0x0020, "));
  EXPECT_THAT(listing, testing::EndsWith("0x1EF9,\n0x20AC,\n"));
}

TEST(Characters, MapsCaseBetweenPermittedPartners) {
  const std::tuple<std::string_view, std::string_view, std::string_view> cases[] = {
      {"Straße 1×÷", "straße 1×÷", "STRAßE 1×÷"},
      {"ÄþŸəƷĺŊžȘỹ", "äþÿəʒĺŋžșỹ", "ÄÞŸƏƷĹŊŽȘỸ"},
      {"ẞ", "ß", "ẞ"},
      {"İıµẬΩω", "İıµẬΩω", "İıµẬΩω"},
      {"J\u030C", "\u01F0", "J\u030C"},
      {"\u01F0\u030C", "\u01F0\u030C", "J\u030C\u030C"},
      {"a😀\xFFZ", "a😀\xFFz", "A😀\xFFZ"},
  };
  for (const auto& [text, lower, upper] : cases) {
    EXPECT_EQ(toLower(text), lower);
    EXPECT_EQ(toUpper(text), upper);
  }
  EXPECT_EQ(compareIgnoreCase("Äb", "äB"), 0);
  EXPECT_LT(compareIgnoreCase("a", "B"), 0);
}

TEST(Characters, ReportsTheFirstCharacterThatIsNotPermitted) {
  struct Case {
    std::string_view text;
    int inDeclaration, inPrint;
  };
  const Case cases[] = {
      {"", -1, -1},
      {"Müller €", -1, -1},
      {"ä©", -1, 2},
      {"a\tb", -1, 1},
      {"D\u0302\u0302J\u030C", -1, 1},
      {"A\u0302", 1, 1},
      {"j\u030C", 1, 1},
      {"\u1EAC\u1EAD", 3, 0},
      {"a\u00A0", 1, 1},
      {"a😀", 1, 1},
      {"a\xC3", 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    for (const auto& [printSetOnly, expected] : {std::pair{false, c.inDeclaration}, {true, c.inPrint}}) {
      int position = 99;
      EXPECT_EQ(hasOnlyPermittedCharacters(c.text, printSetOnly, &position), expected == kNoPosition);
      EXPECT_EQ(position, expected);
    }
  }
  EXPECT_EQ(firstOutsidePrintSet("a\t©b", false), 2);
  EXPECT_EQ(firstOutsidePrintSet("a\t©b", true), 4);
  EXPECT_EQ(firstOutsidePrintSet("a\n€", true), kNoPosition);
}

}  // namespace
}  // namespace quelt::util
