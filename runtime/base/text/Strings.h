#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// These functions work on bytes and ignore the locale. A `std::string_view` result points into the argument.

namespace torvelrules_46_0 {

inline constexpr std::string_view kWhitespace = " \t\n\v\f\r";

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }
/// Whether the text consists of one or more ASCII digits.
bool isDigits(std::string_view text);

std::string_view trim(std::string_view text, std::string_view characters = kWhitespace);
std::string_view trimLeft(std::string_view text, std::string_view characters);
/// Never empties a text: one that consists of `characters` only is returned whole.
std::string_view trimRight(std::string_view text, std::string_view characters);

/// Whether nothing remains after trimming blanks, then tabs, then line feeds, then carriage returns.
bool isBlank(std::string_view text);
/// Whether the text is empty or "null".
constexpr bool isNullOrEmpty(std::string_view text) { return text.empty() || text == "null"; }

constexpr bool contains(std::string_view text, char c) { return text.find(c) != std::string_view::npos; }
constexpr bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}
constexpr bool startsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
constexpr bool endsWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }
/// A tab counts as a blank.
constexpr bool startsWithBlank(std::string_view text) { return text.starts_with(' ') || text.starts_with('\t'); }
constexpr bool endsWithBlank(std::string_view text) { return text.ends_with(' ') || text.ends_with('\t'); }

/// Appends the pieces between separators, empty ones included; an empty text is one empty piece.
void split(std::string_view text, char separator, std::vector<std::string>& pieces);
std::vector<std::string> split(std::string_view text, char separator);

std::string join(std::span<const std::string> pieces, std::string_view separator);
std::string join(std::span<const std::string> pieces, char separator);

/// Replaces from left to right, without overlap. An empty `search` replaces nothing.
std::string replaceAll(std::string_view text, std::string_view search, std::string_view replacement);
std::string replaceChar(std::string_view text, char search, char replacement);
/// Replaces every character that occurs in `characters`.
std::string replaceChars(std::string_view text, std::string_view characters, std::string_view replacement);

/// The text without its first and last byte; empty when it has fewer than two.
std::string_view stripFirstAndLast(std::string_view text);
/// Lowers the ASCII letters.
std::string toLower(std::string_view text);

/// The leading decimal integer, after optional white space and a sign; 0 without one. Saturates.
int toInt(std::string_view text);
/// The integer that is the whole text, with an optional sign.
std::optional<int> tryParseInt(std::string_view text);
/// The same, but throws `boost::bad_lexical_cast` for any other text.
int parseInt(std::string_view text);
/// The integers of a text such as "3,4". Throws as `parseInt` for a piece that is none, even an empty one.
std::vector<int> parseCommaList(std::string_view text);

}  // namespace torvelrules_46_0
