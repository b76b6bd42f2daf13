#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "util/Utf8.h"

// Searching, splitting, trimming and filtering UTF-8 texts. A `set` is a text whose characters form the set.
// Positions are byte indexes, kNoPosition for none.

namespace quelt::util {

inline constexpr std::string_view kBlanks = " \t\r\n";

constexpr bool isDigit(char32_t code) { return code >= '0' && code <= '9'; }
constexpr bool isAsciiLetter(char32_t code) { return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z'); }
constexpr bool isAsciiLetterOrDigit(char32_t code) { return isAsciiLetter(code) || isDigit(code); }

// Searching for characters, from `start` on. A set that fails isValidUtf8() finds nothing.

int findFirstOf(std::string_view text, std::string_view set, int start = 0);

/// 0 for an empty set.
int findFirstNotOf(std::string_view text, std::string_view set, int start = 0);

/// A character at position 0 is not found.
int findLastOf(std::string_view text, std::string_view set, int start = 0);

/// `start` itself when all characters from there on are in the set.
int findLastNotOf(std::string_view text, std::string_view set, int start = 0);

// Searching for texts, byte by byte.

constexpr bool startsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
constexpr bool endsWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }

/// Whether something stands before the suffix.
constexpr bool endsWithProper(std::string_view text, std::string_view suffix) {
  return text.size() > suffix.size() && text.ends_with(suffix);
}

constexpr bool contains(std::string_view text, std::string_view search) {
  return text.find(search) != std::string_view::npos;
}

std::size_t countOf(std::string_view text, char byte);
/// How many bytes the two have in common at their start. Quick for texts of a kilobyte.
std::size_t commonPrefixLength(std::string_view left, std::string_view right);
int findLast(std::string_view text, std::string_view search);

/// Looks only at the first `count` characters.
int findWithinFirst(std::string_view text, std::string_view search, std::size_t count);

/// These answer the whole text when `search` does not occur.
std::string substringBefore(std::string_view text, std::string_view search);
std::string substringFrom(std::string_view text, std::string_view search);
std::string substringBeforeLast(std::string_view text, std::string_view search);
std::string substringAfterLast(std::string_view text, std::string_view search);

// Taking apart and putting together.

/// The pieces between the characters of the set, empty ones included: always at least one.
std::vector<std::string> split(std::string_view text, std::string_view set);

/// The first pieces of split(), but no more than `count`: the last one is the rest of the text, separators and all. So
/// one piece more than the caller wants tells whether there are more, however many separators the rest holds. The
/// pieces look into the text.
std::vector<std::string_view> splitAtMost(std::string_view text, std::string_view set, std::size_t count);

/// Splits at the first `separator`; without one, all of the text is `before`.
void splitOnce(std::string_view separator, std::string_view text, std::string& before, std::string& after);

/// Answers what stands before the first `separator`, and removes it and one more character from the text.
std::string popToken(std::string& text, std::string_view separator);

/// Answers what stands after findLastOf(), and removes it and that character; without one, takes the whole text.
std::string popLastToken(std::string& text, std::string_view set);

/// "A, B oder C"; "{ leer! }" for none.
std::string joinAlternatives(const std::vector<std::string>& alternatives);

/// Each element followed by the separator.
std::string joinWithSeparator(const std::set<std::string>& elements, std::string_view separator);

std::string ensurePrefix(std::string_view text, std::string_view prefix);
std::string ensureSuffix(std::string_view text, std::string_view suffix);

// Trimming, replacing and filtering.

std::string trim(std::string_view text, std::string_view set = kBlanks);
std::string trimLeft(std::string_view text, std::string_view set = kBlanks);

/// Keeps the first character of a text that has only characters of the set.
std::string trimRight(std::string_view text, std::string_view set = kBlanks);

/// From left to right; a replacement is not searched again. An empty `search` changes nothing.
std::string replaceAll(std::string_view text, std::string_view search, std::string_view replacement);

/// Also removes the occurrences that removing forms.
std::string removeAll(std::string_view text, std::string_view unwanted);
std::string removeCodePoint(std::string_view text, char16_t character);
std::string removeChars(std::string_view text, std::string_view set);

std::string digitsOnly(std::string_view text);
std::string keepLettersAndDigits(std::string_view text);
std::string keepLettersDigitsUmlauts(std::string_view text);

/// The sum of the text's decimal digits.
int digitSum(std::string_view text);

}  // namespace quelt::util
