/*
 * Answers questions about a date format from its characters alone: which separators it has, which
 * tokens, and where they stand. Formats are searched as plain text and case counts, which keeps MM
 * (month) apart from mm (minute). Only matchesDateFormat also reads a value; it finds the digits
 * through tokenPosition and takes the month lengths from tageImMonat.
 */
#include "runtime/base/dates/DateFormats.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <stdexcept>

#include "runtime/base/dates/Calendar.h"
#include "runtime/base/dates/GermanTime.h"
#include "runtime/base/text/Strings.h"

namespace torvelrules_46_0 {
namespace {

constexpr std::size_t kAbsent = std::string_view::npos;

}  // namespace

std::string_view dateSeparator(std::string_view format) { return trimLeft(format, "Mdy").substr(0, 1); }

std::string separatorZeichen(std::string_view format) {
  return replaceChars(replaceAll(format, "'T'", "T"), "ydMHms", "");
}

std::string datumTeilReihenfolge(std::string_view format) {
  // Sorted by position, so the order in which the tokens are looked up does not matter. A token
  // counts once, where it first occurs.
  std::map<std::size_t, char> letters;
  for (const std::string_view token : {"dd", "MM", "yyyy", "HH", "mm", "ss"}) {
    const char letter = token.front();
    std::size_t position = format.find(token);
    // Only day and month have a short form: "d.M.yyyy" has no "dd", so the single d at position 0
    // is taken.
    if (position == kAbsent && (letter == 'd' || letter == 'M')) position = format.find(letter);
    if (position != kAbsent) letters.emplace(position, letter);
  }
  std::string order;
  for (const auto& [position, letter] : letters) order += letter;
  return order;
}

std::string shortenDayMonthTokens(std::string_view format) {
  return replaceAll(replaceAll(format, "dd", "d"), "MM", "M");
}

std::string widenDayMonthTokens(std::string_view format) {
  std::string result(format);
  // Without this test "dd" would become "dddd".
  if (!contains(result, "dd")) result = replaceAll(result, "d", "dd");
  if (!contains(result, "MM")) result = replaceAll(result, "M", "MM");
  return result;
}

int lengthWithoutQuotes(std::string_view format) {
  // "yyyy-MM-dd'T'HH:mm:ss" has 21 characters, two of them quotes, which gives 19.
  return static_cast<int>(std::ssize(format) - std::ranges::count(format, '\''));
}

bool isDayMonthFormat(std::string_view format) {
  return contains(format, 'd') && contains(format, 'M') && !contains(format, 'y');
}

int tokenPosition(std::string_view format, std::string_view token) {
  if (token != "dd" && token != "MM" && token != "yy" && token != "yyyy") {
    throw std::invalid_argument("Unbekannter Datumsbestandteil '" + std::string(token) + "'.");
  }
  const std::size_t position = format.find(token);
  return position == kAbsent ? -1 : static_cast<int>(position);
}

bool matchesDateFormat(std::string_view value, std::string_view format) {
  if (value.size() != format.size()) return false;

  bool readable = true;
  const auto read = [&](std::string_view token) -> std::optional<int> {
    const int position = tokenPosition(format, token);
    if (position < 0) return std::nullopt;
    // Both texts have the same size, so a token found in the format lies inside the value too.
    const std::string_view digits = value.substr(static_cast<std::size_t>(position), token.size());
    readable = readable && isDigits(digits);
    return toInt(digits);
  };
  const std::optional<int> day = read("dd");
  const std::optional<int> month = read("MM");
  std::optional<int> year = read("yyyy");
  // "yy" is also found inside "yyyy", so it counts only when there is no full year.
  if (const std::optional<int> yy = read("yy"); yy && !year) year = zweistelligesJahr(*yy);

  if (!readable) return false;
  if (!month) return year && !day;
  const int dayToTest = day.value_or(1);
  // Month 13 has 0 days, so no day passes. Without a year the month is that of 1970, so "29.02."
  // does not match "dd.MM.".
  return dayToTest >= 1 && dayToTest <= tageImMonat(year.value_or(kStandardJahr), *month);
}

}  // namespace torvelrules_46_0
