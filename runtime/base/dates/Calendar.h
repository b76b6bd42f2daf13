#pragma once

#include <cstdint>

#include "runtime/base/dates/Zeitpunkt.h"

// Calendar arithmetic. Nothing here throws or wraps: a result outside the years 1400 to 9999 is not-a-date-time, and
// not-a-date-time stays what it is. Amounts and parts are 64 bits wide so that callers need not narrow them.

namespace torvelrules_46_0 {

inline constexpr int kErstesJahr = 1400;
inline constexpr int kLetztesJahr = 9999;
/// The year of a time point that was given without one.
inline constexpr int kStandardJahr = 1970;

inline constexpr int kYearsPerCentury = 100;
inline constexpr int kMonthsPerYear = 12;
inline constexpr std::int64_t kHoursPerDay = 24;
inline constexpr std::int64_t kMinutesPerHour = 60;
inline constexpr std::int64_t kSecondsPerMinute = 60;
inline constexpr std::int64_t kSecondsPerHour = kMinutesPerHour * kSecondsPerMinute;
inline constexpr std::int64_t kSecondsPerDay = kHoursPerDay * kSecondsPerHour;

/// The codes are shared with the generated rule sets. Any other code counts as seconds.
enum class Zeiteinheit { kJahre = 1, kMonate = 2, kTage = 5, kStunden = 11, kMinuten = 12, kSekunden = 13 };

/// The number of days of the month; 0 for a month outside 1 to 12.
int tageImMonat(int jahr, int monat);
boost::gregorian::date letzterTagDesMonats(boost::gregorian::date datum);

/// Midnight of that day; not-a-date-time when there is no such day.
Zeitpunkt datumAus(std::int64_t jahr, std::int64_t monat, std::int64_t tag);
/// That time on 1 January 1970; not-a-date-time when there is no such time.
Zeitpunkt zeitAus(std::int64_t stunde, std::int64_t minute, std::int64_t sekunde);
/// The day of `datum` at the time of day of `zeit`.
Zeitpunkt kombiniere(Zeitpunkt datum, Zeitpunkt zeit);

Zeitpunkt plusTage(Zeitpunkt t, std::int64_t n);
Zeitpunkt minusTage(Zeitpunkt t, std::int64_t n);
/// The last day of a month lands on the last day of the target month; other days are clamped to its length.
Zeitpunkt plusMonate(Zeitpunkt t, std::int64_t n);
/// Like twelve times as many months: 28.02.2023 plus one year is 29.02.2024.
Zeitpunkt plusJahre(Zeitpunkt t, std::int64_t n);

/// Unlike in `plusMonate`, months keep the day and only clamp it: 28 February plus one month is 28 March.
Zeitpunkt addiereEinheit(Zeitpunkt t, std::int64_t n, Zeiteinheit einheit);

/// `t1` minus `t2`.
boost::posix_time::time_duration differenz(Zeitpunkt t1, Zeitpunkt t2);

}  // namespace torvelrules_46_0
