/*
 * Does date and time arithmetic on Boost time points and answers with a default-constructed,
 * special Zeitpunkt when a part or a result is out of range. Units of fixed length are added as
 * seconds, while months and years go through a month count that has to settle the day. Both ways
 * return a special input unchanged, so a failure early in a chain of calls survives to its end.
 */
#include "runtime/base/dates/Calendar.h"

#include <algorithm>

namespace torvelrules_46_0 {
namespace {

using boost::gregorian::date;
using boost::posix_time::time_duration;

/// More of any unit leaves the calendar from wherever it starts; this much overflows nothing.
constexpr std::int64_t kMaxAmount = kSecondsPerDay * 366 * kLetztesJahr;

constexpr bool isBetween(std::int64_t n, std::int64_t first, std::int64_t last) { return n >= first && n <= last; }
constexpr bool isSaneAmount(std::int64_t n) { return isBetween(n, -kMaxAmount, kMaxAmount); }

Zeitpunkt addSeconds(Zeitpunkt t, std::int64_t n, std::int64_t secondsPerUnit) {
  if (t.is_special()) return t;
  // The order matters: n is bounded first, so the product is only formed from a limited amount.
  if (!isSaneAmount(n) || !isSaneAmount(n * secondsPerUnit)) return {};
  static const Zeitpunkt kBegin(date(kErstesJahr, 1, 1));
  // The last day plus the hours of a full day, hence an exclusive bound: every time on the last
  // day still passes the test below.
  static const Zeitpunkt kEnd(date(kLetztesJahr, 12, 31), boost::posix_time::hours(kHoursPerDay));
  const Zeitpunkt result = t + boost::posix_time::seconds(n * secondsPerUnit);
  return result >= kBegin && result < kEnd ? result : Zeitpunkt();
}

enum class MonthEnd { kStaysMonthEnd, kKeepsItsDay };

// Counts in months since year 0, so the carry into the year comes from a division. November 2023
// plus 3 months is 2023 * 12 + 10 + 3 = 24289; divided by 12 that is 2024, remainder 1, so
// February 2024.
Zeitpunkt addMonths(Zeitpunkt t, std::int64_t n, int monthsPerUnit, MonthEnd monthEnd) {
  if (t.is_special()) return t;
  if (!isSaneAmount(n)) return {};
  const auto from = t.date().year_month_day();
  const std::int64_t months = from.year * kMonthsPerYear + (from.month - 1) + n * monthsPerUnit;
  if (!isBetween(months / kMonthsPerYear, kErstesJahr, kLetztesJahr)) return {};

  const auto year = static_cast<int>(months / kMonthsPerYear);
  const auto month = static_cast<int>(months % kMonthsPerYear) + 1;
  const int lastDay = tageImMonat(year, month);
  // 30 April plus one month becomes 31 May with kStaysMonthEnd and 30 May with kKeepsItsDay. 31
  // January plus one month ends on the last day of February either way, because the day is capped.
  // The time of day is kept.
  const bool toLastDay = monthEnd == MonthEnd::kStaysMonthEnd && from.day == tageImMonat(from.year, from.month);
  return kombiniere(datumAus(year, month, toLastDay ? lastDay : std::min<int>(from.day, lastDay)), t);
}

}  // namespace

// An invalid month has 0 days, so no day can be valid in it. Century years need a multiple of 400:
// February has 28 days in 1900 and 29 in 2000.
int tageImMonat(int jahr, int monat) {
  constexpr int kDays[kMonthsPerYear] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (!isBetween(monat, 1, kMonthsPerYear)) return 0;
  const bool leapYear = jahr % 4 == 0 && (jahr % 100 != 0 || jahr % 400 == 0);
  return kDays[monat - 1] + (monat == boost::gregorian::Feb && leapYear ? 1 : 0);
}

date letzterTagDesMonats(date datum) { return datum.is_special() ? datum : datum.end_of_month(); }

Zeitpunkt datumAus(std::int64_t jahr, std::int64_t monat, std::int64_t tag) {
  // Ranges are tested on the wide integers before narrowing; a month of 65537 would otherwise wrap
  // to 1 and pass.
  if (!isBetween(jahr, kErstesJahr, kLetztesJahr) || !isBetween(monat, 1, kMonthsPerYear)) return {};
  const auto year = static_cast<std::uint16_t>(jahr);
  const auto month = static_cast<std::uint16_t>(monat);
  if (!isBetween(tag, 1, tageImMonat(year, month))) return {};
  return Zeitpunkt(date(year, month, static_cast<std::uint16_t>(tag)));
}

Zeitpunkt zeitAus(std::int64_t stunde, std::int64_t minute, std::int64_t sekunde) {
  if (!isBetween(stunde, 0, kHoursPerDay - 1) || !isBetween(minute, 0, kMinutesPerHour - 1) ||
      !isBetween(sekunde, 0, kSecondsPerMinute - 1)) {
    return {};
  }
  // A time point needs some date, so a fixed one stands in; kombiniere() takes only the time of
  // day from it.
  return {date(kStandardJahr, 1, 1), time_duration(stunde, minute, sekunde)};
}

Zeitpunkt kombiniere(Zeitpunkt datum, Zeitpunkt zeit) {
  if (datum.is_special() || zeit.is_special()) return {};
  return {datum.date(), zeit.time_of_day()};
}

Zeitpunkt plusTage(Zeitpunkt t, std::int64_t n) { return addSeconds(t, n, kSecondsPerDay); }

// Negates the unit, not n, because the smallest 64-bit value has no positive counterpart.
Zeitpunkt minusTage(Zeitpunkt t, std::int64_t n) { return addSeconds(t, n, -kSecondsPerDay); }

Zeitpunkt plusMonate(Zeitpunkt t, std::int64_t n) { return addMonths(t, n, 1, MonthEnd::kStaysMonthEnd); }

Zeitpunkt plusJahre(Zeitpunkt t, std::int64_t n) { return addMonths(t, n, kMonthsPerYear, MonthEnd::kStaysMonthEnd); }

Zeitpunkt addiereEinheit(Zeitpunkt t, std::int64_t n, Zeiteinheit einheit) {
  switch (einheit) {
    case Zeiteinheit::kJahre:
      return plusJahre(t, n);
    case Zeiteinheit::kMonate:
      // Unlike plusMonate(), this does not move a month's last day to the last day of a longer
      // month.
      return addMonths(t, n, 1, MonthEnd::kKeepsItsDay);
    case Zeiteinheit::kTage:
      return plusTage(t, n);
    case Zeiteinheit::kStunden:
      return addSeconds(t, n, kSecondsPerHour);
    case Zeiteinheit::kMinuten:
      return addSeconds(t, n, kSecondsPerMinute);
    default:
      return addSeconds(t, n, 1);
  }
}

// Positive when t1 is the later of the two.
time_duration differenz(Zeitpunkt t1, Zeitpunkt t2) { return t1 - t2; }

}  // namespace torvelrules_46_0
