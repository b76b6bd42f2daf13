#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/base/dates/DatumMitFormat.h"
#include "runtime/base/dates/Zeitpunkt.h"

// Reading and writing dates. Each format is analysed once and kept; any thread may call.

namespace torvelrules_46_0 {

class Pattern;

/// The numbers of a date text, not yet tested for range. A part that the format lacks is absent.
struct DateParts {
  std::optional<int> day;
  std::optional<int> month;
  std::optional<int> year;
  std::optional<int> hour;
  std::optional<int> minute;
  std::optional<int> second;
};

/// The expression for a format, with one group per token and per separator.
const Pattern& datumsMuster(std::string_view format);

/// Nothing when the value does not have the shape of its format.
std::optional<DateParts> readDateParts(const DatumMitFormat& datum);
inline bool hasDateParts(const DatumMitFormat& datum) { return readDateParts(datum).has_value(); }

/// Throws `std::runtime_error` when the value does not have the shape of its format.
DateParts requireDateParts(const DatumMitFormat& datum);

/// Missing parts are those of 01.01.1970 00:00:00, and an hour above 23 runs into the next day. Throws
/// `std::out_of_range` when there is no such day.
Zeitpunkt toZeitpunkt(const DateParts& parts);

/// Throws like `requireDateParts` and `toZeitpunkt`.
Zeitpunkt parseDate(const DatumMitFormat& datum);

/// Like `parseDate`, but tests the range of every part. Every failure is a `std::runtime_error`.
Zeitpunkt parseDateStrict(const DatumMitFormat& datum);
/// Like `parseDateStrict`, but answers nothing instead of throwing.
std::optional<Zeitpunkt> tryParseDateStrict(const DatumMitFormat& datum);

/// Day and month always get two digits. Throws `std::out_of_range` for not-a-date-time.
std::string formatDateTime(Zeitpunkt t, std::string_view format);

}  // namespace torvelrules_46_0
