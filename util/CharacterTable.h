#pragma once

#include <cstdint>

#include "util/Utf8.h"

namespace quelt::util {

enum class CharacterGroup : std::uint8_t {
  kControl = 0,
  kNumber = 2,
  kPunctuation = 4,
  kLetter = 5,
  kSymbol = 8,
  kSpace = 14,
  kNotPermitted = 20,
};

enum class CharacterKind : std::uint8_t {
  kOther = 0,
  kControl = 1,
  kDecimalDigit = 3,
  kUpperCase = 6,
  kLowerCase = 7,
  kModifier = 9,
  kMathematical = 10,
  kOpeningQuote = 11,
  kClosingQuote = 12,
  kCurrency = 13,
  kSpace = 15,
  kOpeningBracket = 16,
  kClosingBracket = 17,
  kDash = 18,
  kConnector = 19,
  kNotPermitted = 20,
};

/// What is known of a character. The defaults stand for one that a declaration may not contain.
struct CharacterEntry {
  char16_t code = kNoCharacter;
  CharacterGroup group = CharacterGroup::kNotPermitted;
  CharacterKind kind = CharacterKind::kNotPermitted;
  std::uint8_t singleByteCode = 0;  ///< In ISO 8859-15; 0 for none.
  bool inPrintSet = false;
  char16_t casePartner = 0;  ///< The letter in the other case; 0 for none.

  constexpr bool isPermitted() const { return code != kNoCharacter; }
};

const CharacterEntry& lookupCharacter(char16_t code);

/// A development aid: lists the permitted code points on the standard output, sixteen to a line.
void printCharacterTable();

}  // namespace quelt::util
