/*
 * Changes and compares the case of UTF-8 text and checks which characters it contains, decoding
 * one character at a time and asking the character table about it. The letter ǰ is handled apart
 * from the table, because its capital is written as J followed by a combining caron.
 */
#include "util/Characters.h"

#include <iterator>

#include "util/CharacterTable.h"
#include "util/Utf8.h"

namespace quelt::util {
namespace {

// The one permitted letter whose capital has no code point of its own.
constexpr char16_t kSmallJWithCaron = 0x01F0;

// kNoCharacter for bytes that are none: these are copied, not mapped.
char16_t codeOf(std::string_view character) {
  int position = 0;
  return decodeUtf8At(position, character);
}

void appendInOtherCase(std::string& text, std::string_view character, CharacterKind from) {
  const CharacterEntry& entry = lookupCharacter(codeOf(character));
  // Letters without a partner, such as ß or İ, are copied unchanged, as is anything not of the
  // kind `from`.
  if (entry.kind == from && entry.casePartner != 0) {
    appendUtf8(text, entry.casePartner);
  } else {
    text += character;
  }
}

bool combinesWith(char16_t letter, char16_t mark) {
  if (mark == kCombiningCaron) return letter == 'J';
  return mark == kCombiningCircumflex && std::u16string_view(u"DLMNdlmn").find(letter) != std::u16string_view::npos;
}

}  // namespace

std::string toLower(std::string_view text) {
  std::string lower;
  while (!text.empty()) {
    const std::string_view character = popCharacter(text);
    // The J before the caron has already been appended as j, so it is taken back and replaced by
    // the single letter ǰ.
    if (lower.ends_with('j') && codeOf(character) == kCombiningCaron) {
      lower.pop_back();
      appendUtf8(lower, kSmallJWithCaron);
    } else {
      appendInOtherCase(lower, character, CharacterKind::kUpperCase);
    }
  }
  return lower;
}

std::string toUpper(std::string_view text) {
  std::string upper;
  while (!text.empty()) {
    const std::string_view character = popCharacter(text);
    // Has to come before the table lookup, where ǰ is a small letter without a partner and would
    // be copied as it is.
    if (codeOf(character) == kSmallJWithCaron) {
      upper += 'J';
      appendUtf8(upper, kCombiningCaron);
    } else {
      appendInOtherCase(upper, character, CharacterKind::kLowerCase);
    }
  }
  return upper;
}

// Compares the bytes of the lowered texts, so ä sorts after z, and ẞ equals ß but not ss.
int compareIgnoreCase(std::string_view left, std::string_view right) { return toLower(left).compare(toLower(right)); }

bool isTrueWord(std::string_view text) {
  const std::string word = toLower(text);
  return word == "true" || word == "yes" || word == "ja" || word == "ok" || word == "1";
}

bool hasOnlyPermittedCharacters(std::string_view text, bool printSetOnly, int* failedAt) {
  int failure = kNoPosition;
  char16_t previous = kNoCharacter;
  for (int position = 0; position < std::ssize(text) && failure == kNoPosition;) {
    const int start = position;
    const char16_t code = decodeUtf8At(position, text);
    // An accepted mark is not looked up on its own. With `printSetOnly` no combination is
    // accepted, and the mark has to pass by itself.
    if (!printSetOnly && combinesWith(previous, code)) continue;
    const CharacterEntry& entry = lookupCharacter(code);
    if (!(printSetOnly ? entry.inPrintSet : entry.isPermitted())) failure = start;
    previous = code;
  }
  if (failedAt != nullptr) *failedAt = failure;
  return failure == kNoPosition;
}

int firstOutsidePrintSet(std::string_view text, bool tolerateTabsAndLineEnds) {
  for (int position = 0; position < std::ssize(text);) {
    const CharacterEntry& entry = lookupCharacter(decodeUtf8At(position, text));
    // Tab, LF and CR are the only entries of kind kControl; other control characters are not
    // permitted and so are not tolerated.
    if (!entry.inPrintSet && !(tolerateTabsAndLineEnds && entry.kind == CharacterKind::kControl)) return position;
  }
  return kNoPosition;
}

}  // namespace quelt::util
