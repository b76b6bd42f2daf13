#pragma once

#include <string>
#include <string_view>

// A date format is made of the tokens dd or d (day), MM or M (month), yyyy (year), HH (hour), mm (minute) and ss
// (second). Every other character is a separator; a T is written in single quotes.

namespace torvelrules_46_0 {

/// The character after the leading run of M, d and y; empty when there is none. Points into `format`.
std::string_view dateSeparator(std::string_view format);

/// All separators, in order.
std::string separatorZeichen(std::string_view format);

/// The letters of the tokens, in order: "dMy" for "dd.MM.yyyy".
std::string datumTeilReihenfolge(std::string_view format);

constexpr std::string_view monthToken(bool isShort) { return isShort ? "M" : "MM"; }
constexpr std::string_view dayToken(bool isShort) { return isShort ? "d" : "dd"; }

/// "dd.MM.yyyy" becomes "d.M.yyyy".
std::string shortenDayMonthTokens(std::string_view format);
/// "d.M.yyyy" becomes "dd.MM.yyyy".
std::string widenDayMonthTokens(std::string_view format);

/// The length of the format without the quotes around a T.
int lengthWithoutQuotes(std::string_view format);

/// Whether the format has a day and a month, but no year.
bool isDayMonthFormat(std::string_view format);

/// The position of "dd", "MM", "yy" or "yyyy"; -1 when absent. Throws `std::invalid_argument` for another token.
int tokenPosition(std::string_view format, std::string_view token);

/// Whether day, month and year (also as "yy"), read at the positions of their tokens, are plausible. Separators are
/// not looked at.
bool matchesDateFormat(std::string_view value, std::string_view format);

}  // namespace torvelrules_46_0
