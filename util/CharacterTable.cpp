/*
 * Builds, at compile time, a sorted table of the characters a declaration may contain, and looks
 * characters up in it by binary search. The permitted ranges are first expanded into one entry per
 * code point with its ISO 8859-15 byte; then the class lists set group and kind, and the case
 * rules link capitals with small letters. A static assertion rejects a table in which some entry
 * was reached by neither. At run time the table is only read.
 */
#include "util/CharacterTable.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <string_view>

#include "util/Conversions.h"

namespace quelt::util {
namespace {

using Group = CharacterGroup;
using Kind = CharacterKind;

struct Range {
  char16_t first;
  char16_t last = first;
};

// Must be ascending and free of overlaps: the table takes over this order, and the binary search
// in findEntry relies on it.
constexpr Range kPermitted[] = {
    {0x0009, 0x000A}, {0x000D},         {0x0020, 0x007E}, {0x00A1, 0x00AC}, {0x00AE, 0x0107}, {0x010A, 0x011B},
    {0x011E, 0x0123}, {0x0126, 0x0131}, {0x0134, 0x015B}, {0x015E, 0x016B}, {0x016E, 0x017E}, {0x018F},
    {0x01A0, 0x01A1}, {0x01AF, 0x01B0}, {0x01B7},         {0x01CD, 0x01D4}, {0x01DE, 0x01DF}, {0x01E4, 0x01F0},
    {0x01F4, 0x01F5}, {0x01FA, 0x01FF}, {0x0218, 0x021B}, {0x021E, 0x021F}, {0x022A, 0x022B}, {0x022E, 0x0233},
    {0x0259},         {0x0292},         {0x1E02, 0x1E03}, {0x1E0A, 0x1E0B}, {0x1E10, 0x1E11}, {0x1E1E, 0x1E21},
    {0x1E24, 0x1E27}, {0x1E30, 0x1E31}, {0x1E40, 0x1E41}, {0x1E44, 0x1E45}, {0x1E56, 0x1E57}, {0x1E60, 0x1E63},
    {0x1E6A, 0x1E6B}, {0x1E80, 0x1E85}, {0x1E8C, 0x1E93}, {0x1E9E},         {0x1EA0, 0x1EA7}, {0x1EAA, 0x1EAC},
    {0x1EAE, 0x1EC1}, {0x1EC4, 0x1ED3}, {0x1ED6, 0x1EDD}, {0x1EE4, 0x1EF9}, {0x20AC},
};

struct CharacterClass {
  std::u16string_view characters;
  Group group;
  Kind kind;
};

// Every permitted character that is not listed here is a letter with a partner in the other case.
constexpr CharacterClass kClasses[] = {
    {u"\t\n\r", Group::kControl, Kind::kControl},
    {u" ", Group::kSpace, Kind::kSpace},
    {u"0123456789", Group::kNumber, Kind::kDecimalDigit},
    {u"²³¹¼½¾", Group::kNumber, Kind::kOther},
    {u"!\"#%&'*,./:;?@\\¡·¿", Group::kPunctuation, Kind::kOther},
    {u"«", Group::kPunctuation, Kind::kOpeningQuote},
    {u"»", Group::kPunctuation, Kind::kClosingQuote},
    {u"([{", Group::kPunctuation, Kind::kOpeningBracket},
    {u")]}", Group::kPunctuation, Kind::kClosingBracket},
    {u"-", Group::kPunctuation, Kind::kDash},
    {u"_", Group::kPunctuation, Kind::kConnector},
    {u"¦§©®°¶", Group::kSymbol, Kind::kOther},
    {u"^`¨¯´¸", Group::kSymbol, Kind::kModifier},
    {u"+<=>|~¬±×÷", Group::kSymbol, Kind::kMathematical},
    {u"$¢£¤¥€", Group::kSymbol, Kind::kCurrency},
    {u"ªºµßĸŉıǰ", Group::kLetter, Kind::kLowerCase},
    {u"İẬẞ", Group::kLetter, Kind::kUpperCase},
};

// Capitals whose small letters follow each other in the same order, from `firstSmall` on.
struct CaseBlock {
  // A letter keeps its distance from the start of the block: Ö (U+00D6) is 0x16 after À (U+00C0),
  // so its partner is U+00E0 + 0x16 = U+00F6, ö.
  Range capitals;
  char16_t firstSmall;
};

constexpr CaseBlock kCaseBlocks[] = {
    {{u'A', u'Z'}, u'a'}, {{u'À', u'Ö'}, u'à'}, {{u'Ø', u'Þ'}, u'ø'}, {{u'Ÿ'}, u'ÿ'}, {{u'Ə'}, u'ə'}, {{u'Ʒ'}, u'ʒ'},
};

// Each capital is followed by its small letter.
constexpr Range kAlternatingCase[] = {
    {0x0100, 0x012F}, {0x0134, 0x0137}, {0x0139, 0x0148}, {0x014A, 0x0177}, {0x0179, 0x017E}, {0x01A0, 0x01A1},
    {0x01AF, 0x01B0}, {0x01CD, 0x01D4}, {0x01DE, 0x01EF}, {0x01F4, 0x0233}, {0x1E02, 0x1E93}, {0x1EA0, 0x1EF9},
};

// ISO 8859-15 agrees with the first 256 code points but for these.
constexpr std::u16string_view kOnlyInLatin9 = u"€ŠšŽžŒœŸ";
// Paired by position with kOnlyInLatin9: € comes first there and ¤ first here, so € gets the byte
// 0xA4 and ¤ itself gets none.
constexpr std::u16string_view kReplacedInLatin9 = u"¤¦¨´¸¼½¾";
constexpr char16_t kLastSingleByte = 0xFF;

constexpr std::u16string_view kSingleBytesNotPrinted = u"\t\n\r©¶·";

constexpr std::size_t kPermittedCount = [] {
  std::size_t count = 0;
  // Both ends belong to a range, hence the 1: 0x0009 to 0x000A counts as two.
  for (const Range& range : kPermitted) count += range.last - range.first + 1;
  return count;
}();

using Table = std::array<CharacterEntry, kPermittedCount>;

// Null for a character that is not permitted.
constexpr auto* findEntry(auto& table, int code) {
  // Taking the table as `auto&` yields a writable entry while the table is being built and a
  // constant one afterwards.
  const auto entry = std::ranges::lower_bound(table, code, {}, &CharacterEntry::code);
  return entry != table.end() && entry->code == code ? &*entry : nullptr;
}

constexpr std::uint8_t singleByteCodeOf(char16_t code) {
  if (const std::size_t index = kOnlyInLatin9.find(code); index != std::u16string_view::npos) {
    return static_cast<std::uint8_t>(kReplacedInLatin9[index]);
  }
  const bool same = code <= kLastSingleByte && kReplacedInLatin9.find(code) == std::u16string_view::npos;
  return same ? static_cast<std::uint8_t>(code) : 0;
}

constexpr void makePartners(Table& table, int capitalCode, int smallCode) {
  CharacterEntry* capital = findEntry(table, capitalCode);
  CharacterEntry* small = findEntry(table, smallCode);
  // The case ranges also span characters that are not permitted, such as U+0108 and U+0109; such
  // pairs are skipped. A pair is linked in both directions or not at all.
  if (capital == nullptr || small == nullptr) return;
  capital->kind = Kind::kUpperCase;
  capital->casePartner = small->code;
  small->kind = Kind::kLowerCase;
  small->casePartner = capital->code;
}

constexpr Table kTable = [] {
  Table table{};
  auto next = table.begin();
  for (const Range& range : kPermitted) {
    // The counter is a char16_t, so a range ending at 0xFFFF would never finish.
    for (char16_t code = range.first; code <= range.last; ++code) {
      const std::uint8_t byte = singleByteCodeOf(code);
      const bool printed = byte != 0 && kSingleBytesNotPrinted.find(code) == std::u16string_view::npos;
      *next++ = {.code = code, .group = Group::kLetter, .singleByteCode = byte, .inPrintSet = printed};
    }
  }
  for (const CharacterClass& characterClass : kClasses) {
    for (const char16_t code : characterClass.characters) {
      // There is no null check: a listed character missing from kPermitted makes this constant
      // evaluation fail, and the build with it.
      findEntry(table, code)->group = characterClass.group;
      findEntry(table, code)->kind = characterClass.kind;
    }
  }
  for (const auto& [capitals, firstSmall] : kCaseBlocks) {
    for (int i = 0; i <= capitals.last - capitals.first; ++i) makePartners(table, capitals.first + i, firstSmall + i);
  }
  for (const Range& range : kAlternatingCase) {
    // Steps from capital to capital, so a range has to start on one. U+0139 starts a new range
    // because U+0138, ĸ, has no partner and would shift the pairing by one.
    for (int code = range.first; code < range.last; code += 2) makePartners(table, code, code + 1);
  }
  // ẞ becomes ß in lower case, but ß keeps no partner and so stays as it is in upper case.
  findEntry(table, u'ẞ')->casePartner = u'ß';  // One way only.
  return table;
}();

// Entries start out with the default kind, so a permitted character that neither a class nor a
// case pair covers is caught here.
static_assert(std::ranges::count(kTable, Kind::kNotPermitted, &CharacterEntry::kind) == 0, "a character has no class");

}  // namespace

const CharacterEntry& lookupCharacter(char16_t code) {
  static constexpr CharacterEntry kNotPermitted;
  const CharacterEntry* entry = findEntry(kTable, code);
  // Both results have static storage, so callers may keep the reference.
  return entry != nullptr ? *entry : kNotPermitted;
}

void printCharacterTable() {
  constexpr std::size_t kPerLine = 16;
  for (std::size_t count = 1; count <= kTable.size(); ++count) {
    const bool endsLine = count % kPerLine == 0 || count == kTable.size();
    std::cout << "0x" << toHexString(std::uint16_t{kTable[count - 1].code}, true) << (endsLine ? ",\n" : ", ");
  }
}

}  // namespace quelt::util
