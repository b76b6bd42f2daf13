/*
 * Cuts the text of a range in two and completes both halves to dates with a format. A range
 * without years may cross New Year; parseDateRange then moves one bound by a year, as the
 * Jahreswechsel asks.
 */
#include "runtime/base/dates/DateRanges.h"

#include <cstddef>
#include <optional>

#include "runtime/base/dates/DateParsing.h"

namespace torvelrules_46_0 {

std::array<std::string_view, 2> splitRange(std::string_view text, std::string_view separator) {
  // "01120131" gives "0112" and "0131".
  if (separator.empty()) return {text.substr(0, text.size() / 2), text.substr(text.size() / 2)};
  const std::size_t position = text.find(separator);
  if (position == std::string_view::npos) return {text, text};
  return {text.substr(0, position), text.substr(position + 1)};
}

std::array<DatumMitFormat, 2> parseDateRange(std::string_view text, std::string_view separator, std::string_view format,
                                             bool align, Jahreswechsel jahreswechsel, int year) {
  const std::array<std::string_view, 2> bounds = splitRange(text, separator);
  const auto inYear = [&](std::string_view bound, int boundYear) {
    DatumMitFormat datum(bound, format);
    completeDateValue(datum, format, align, boundYear);
    return datum;
  };
  const auto isReversed = [&] {
    // Both bounds are compared in the same leap year, so that 29.02. is a date there. A bound that
    // cannot be read counts as not reversed.
    constexpr int kLeapYear = 2000;
    const std::optional<Zeitpunkt> start = tryParseDateStrict(inYear(bounds[0], kLeapYear));
    const std::optional<Zeitpunkt> end = tryParseDateStrict(inYear(bounds[1], kLeapYear));
    return start && end && *end < *start;
  };

  // "01.12.-31.01." is reversed. For the year 2023 it starts in 2022 with kBeginnImVorjahr, or
  // ends in 2024 with kEndeImFolgejahr.
  const int startYear = jahreswechsel == Jahreswechsel::kBeginnImVorjahr && isReversed() ? year - 1 : year;
  const int endYear = jahreswechsel == Jahreswechsel::kEndeImFolgejahr && isReversed() ? year + 1 : year;
  return {inYear(bounds[0], startYear), inYear(bounds[1], endYear)};
}

}  // namespace torvelrules_46_0
