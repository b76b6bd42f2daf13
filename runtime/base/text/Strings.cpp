/*
 * Trims, splits, joins, replaces and converts byte strings. Trimming narrows a view of the
 * caller's text, while splitting, joining and replacing build new strings. The number functions
 * share one reader on top of `std::from_chars` and differ in what they do with its result: `toInt`
 * takes what it can get, `tryParseInt` insists on the whole text, and `parseInt` turns a refusal
 * into an exception, which `parseCommaList` passes on.
 */
#include "runtime/base/text/Strings.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <limits>

#include <boost/lexical_cast/bad_lexical_cast.hpp>

namespace torvelrules_46_0 {
namespace {

constexpr std::size_t kNone = std::string_view::npos;

/// `std::from_chars` that also takes a plus sign.
std::from_chars_result readInt(std::string_view text, int& value) {
  // `std::from_chars` knows only the minus sign. The digit check keeps "+-5" from being read as
  // -5.
  if (text.size() > 1 && text[0] == '+' && isDigit(text[1])) text.remove_prefix(1);
  return std::from_chars(text.data(), text.data() + text.size(), value);
}

}  // namespace

bool isDigits(std::string_view text) { return !text.empty() && std::ranges::all_of(text, isDigit); }

std::string_view trim(std::string_view text, std::string_view characters) {
  // A text made up of `characters` only passes `trimRight` whole; `trimLeft` then empties it.
  return trimLeft(trimRight(text, characters), characters);
}

std::string_view trimLeft(std::string_view text, std::string_view characters) {
  // When nothing but `characters` is found, the position is `npos`, for which `substr` would
  // throw; the minimum turns it into the end of the text.
  return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view trimRight(std::string_view text, std::string_view characters) {
  const std::size_t last = text.find_last_not_of(characters);
  return last == kNone ? text : text.substr(0, last + 1);
}

bool isBlank(std::string_view text) {
  // Each character gets one turn, in this order, so "\n \n" keeps its blank and does not count as
  // blank.
  for (const std::string_view character : {" ", "\t", "\n", "\r"}) text = trim(text, character);
  return text.empty();
}

void split(std::string_view text, char separator, std::vector<std::string>& pieces) {
  for (std::size_t end = text.find(separator); end != kNone; end = text.find(separator)) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  // What follows the last separator is a piece too: "a," gives "a" and "".
  pieces.emplace_back(text);
}

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  split(text, separator, pieces);
  return pieces;
}

std::string join(std::span<const std::string> pieces, std::string_view separator) {
  std::string result;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) result += separator;
    result += pieces[i];
  }
  return result;
}

std::string join(std::span<const std::string> pieces, char separator) {
  return join(pieces, std::string_view(&separator, 1));
}

std::string replaceAll(std::string_view text, std::string_view search, std::string_view replacement) {
  // An empty search text would be found at position 0 for ever.
  if (search.empty()) return std::string(text);
  std::string result;
  for (std::size_t found = text.find(search); found != kNone; found = text.find(search)) {
    result.append(text.substr(0, found)).append(replacement);
    // The search goes on behind the match and never looks at inserted text: "aaa" with "aa"
    // replaced by "b" gives "ba".
    text.remove_prefix(found + search.size());
  }
  result += text;
  return result;
}

std::string replaceChar(std::string_view text, char search, char replacement) {
  std::string result(text);
  std::ranges::replace(result, search, replacement);
  return result;
}

std::string replaceChars(std::string_view text, std::string_view characters, std::string_view replacement) {
  std::string result;
  for (const char c : text) {
    if (contains(characters, c)) {
      result += replacement;
    } else {
      result += c;
    }
  }
  return result;
}

std::string_view stripFirstAndLast(std::string_view text) {
  // The size check comes first because `size() - 2` would wrap around for shorter texts.
  return text.size() > 1 ? text.substr(1, text.size() - 2) : std::string_view();
}

std::string toLower(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return result;
}

int toInt(std::string_view text) {
  text = trimLeft(text, kWhitespace);
  int value = 0;
  // Without a number `value` is still 0, and text behind the digits is ignored: "12a" gives 12.
  if (readInt(text, value).ec != std::errc::result_out_of_range) return value;
  // On overflow `std::from_chars` leaves `value` untouched, so the sign picks the limit.
  return text.starts_with('-') ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
}

std::optional<int> tryParseInt(std::string_view text) {
  int value = 0;
  const auto [end, error] = readInt(text, value);
  // The end must be reached as well, which refuses "12a"; leading white space already fails in
  // `readInt`.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

int parseInt(std::string_view text) {
  if (const std::optional<int> value = tryParseInt(text)) return *value;
  throw boost::bad_lexical_cast(typeid(std::string), typeid(int));
}

std::vector<int> parseCommaList(std::string_view text) {
  std::vector<int> numbers;
  for (const std::string& piece : split(text, ',')) numbers.push_back(parseInt(piece));
  return numbers;
}

}  // namespace torvelrules_46_0
