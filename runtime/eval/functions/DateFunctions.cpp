/*
 * Takes dates apart, puts them together, shifts them and measures the time between them. The
 * calculation itself runs on bare time points and integers, and the flags of the operands are put
 * on the result at the end by `dateComputedFrom` or `numberComputedFrom`. `dateOnly` and
 * `timeOfDay` have a single operand and pass its flags on directly. The functions named after one
 * unit only fix the unit for `addiereZeit` or `timeDifference`.
 */
#include "runtime/eval/functions/DateFunctions.h"

#include "runtime/eval/functions/Comparisons.h"

namespace torvelrules_46_0 {
namespace {

using enum Zeiteinheit;

constexpr int kMonthsPerQuarter = 3;

/// The date that was computed from these operands, with the flags that they give it.
template <typename... Values>
YXODate dateComputedFrom(Zeitpunkt zeitpunkt, const Values&... operands) {
  // One excluded operand outweighs all uncertain ones, and the computed time point is then
  // dropped.
  if ((operands.isExcluded() || ...)) return YXODate::EXCLUDED;
  return YXODate(zeitpunkt, {.empty = (operands.isUncertain() || ...)});
}

// An uncertain operand keeps the computed number and only marks it, whereas an excluded one
// replaces it with an excluded 0.
template <typename... Values>
YXORationalNumber numberComputedFrom(std::int64_t number, const Values&... operands) {
  if ((operands.isExcluded() || ...)) return YXORationalNumber::EXCLUDED_ZERO;
  return YXORationalNumber(RationalNumber(number), NumberFlags::uncertainIf((operands.isUncertain() || ...)));
}

/// 0 unless the time point is a real one.
std::int64_t partOf(Zeitpunkt zeitpunkt, Zeiteinheit unit) {
  // Covers infinities as well as not-a-date-time, neither of which has parts to read.
  if (zeitpunkt.is_special()) return 0;
  switch (unit) {
    case kJahre:
      return zeitpunkt.date().year();
    case kMonate:
      return zeitpunkt.date().month();
    case kTage:
      return zeitpunkt.date().day();
    case kStunden:
      return zeitpunkt.time_of_day().hours();
    case kMinuten:
      return zeitpunkt.time_of_day().minutes();
    default:
      return zeitpunkt.time_of_day().seconds();
  }
}

/// Whether that many units after `from` is still not past `to`. Beyond the calendar's last year, it is past everything.
bool fitsBetween(Zeitpunkt from, Zeitpunkt to, std::int64_t count, Zeiteinheit unit) {
  const Zeitpunkt reached = addiereEinheit(from, count, unit);
  return !reached.is_special() && reached <= to;
}

// Expects `from` not to be after `to`. The difference of the year numbers is at most one too high:
// from 15 June 2020 to 1 March 2023 it is 3, but three years on is 15 June 2023, past the end, so
// the result is 2.
std::int64_t fullYears(Zeitpunkt from, Zeitpunkt to) {
  const std::int64_t years = partOf(to, kJahre) - partOf(from, kJahre);
  return fitsBetween(from, to, years, kJahre) ? years : years - 1;
}

std::int64_t fullMonths(Zeitpunkt from, Zeitpunkt to) {
  // Starts from the full years and tries further months one by one. From 15 June 2020 to 1 March
  // 2023 it begins at 24 and stops at 32, as 33 months would reach 15 March 2023. Each try counts
  // from `from` again and not from the date reached last.
  std::int64_t months = kMonthsPerYear * fullYears(from, to);
  while (fitsBetween(from, to, months + 1, kMonate)) ++months;
  return months;
}

/// 0 unless both time points are real ones.
std::int64_t differenceByUnit(Zeitpunkt from, Zeitpunkt to, Zeiteinheit unit) {
  if (from.is_special() || to.is_special()) return 0;
  // Swapping the two means that the code below sees only ordered time points. It also makes
  // results symmetric: 2 full years one way are -2 the other way.
  if (to < from) return -differenceByUnit(to, from, unit);
  // The fixed units follow from the seconds by integer division, which drops what has begun but is
  // not full: 36 hours are 1 day. Years and months vary in length and need the calendar.
  const std::int64_t seconds = differenz(to, from).total_seconds();
  switch (unit) {
    case kJahre:
      return fullYears(from, to);
    case kMonate:
      return fullMonths(from, to);
    case kTage:
      return seconds / kSecondsPerDay;
    case kStunden:
      return seconds / kSecondsPerHour;
    case kMinuten:
      return seconds / kSecondsPerMinute;
    default:
      return seconds;
  }
}

}  // namespace

YXORationalNumber getDatePart(const YXODate& date, Zeiteinheit unit) {
  return numberComputedFrom(partOf(date.getZeitpunkt(), unit), date);
}

YXORationalNumber getQuarter(const YXODate& date) {
  const std::int64_t month = partOf(date.getZeitpunkt(), kMonate);
  // May gives (5 - 1) / 3 + 1 = 2 and December 11 / 3 + 1 = 4. Month 0 means that there is no date
  // and needs its own case, since integer division would turn it into quarter 1.
  return numberComputedFrom(month == 0 ? 0 : (month - 1) / kMonthsPerQuarter + 1, date);
}

YXODate addiereZeit(const YXODate& date, const YXORationalNumber& amount, Zeiteinheit unit) {
  // An invalid amount has no whole number to add, so the sum becomes not-a-date-time. The flags of
  // both operands still reach the result.
  const Zeitpunkt sum = amount.isInvalid() ? Zeitpunkt() : addiereEinheit(date.getZeitpunkt(), amount.ganzzahl(), unit);
  return dateComputedFrom(sum, date, amount);
}

YXODate addYears(const YXODate& date, const YXORationalNumber& amount) { return addiereZeit(date, amount, kJahre); }
YXODate addMonths(const YXODate& date, const YXORationalNumber& amount) { return addiereZeit(date, amount, kMonate); }
YXODate addDays(const YXODate& date, const YXORationalNumber& amount) { return addiereZeit(date, amount, kTage); }
YXODate addHours(const YXODate& date, const YXORationalNumber& amount) { return addiereZeit(date, amount, kStunden); }
YXODate addMinutes(const YXODate& date, const YXORationalNumber& amount) { return addiereZeit(date, amount, kMinuten); }
YXODate addSeconds(const YXODate& date, const YXORationalNumber& amount) {
  return addiereZeit(date, amount, kSekunden);
}

YXORationalNumber timeDifference(const YXODate& from, const YXODate& to, Zeiteinheit unit) {
  // The result is positive when `to` is the later date: from 1 March to 4 March are 3 days, the
  // other way round -3.
  return numberComputedFrom(differenceByUnit(from.getZeitpunkt(), to.getZeitpunkt(), unit), from, to);
}

YXORationalNumber yearsBetween(const YXODate& from, const YXODate& to) { return timeDifference(from, to, kJahre); }
YXORationalNumber monthsBetween(const YXODate& from, const YXODate& to) { return timeDifference(from, to, kMonate); }
YXORationalNumber daysBetween(const YXODate& from, const YXODate& to) { return timeDifference(from, to, kTage); }
YXORationalNumber hoursBetween(const YXODate& from, const YXODate& to) { return timeDifference(from, to, kStunden); }
YXORationalNumber minutesBetween(const YXODate& from, const YXODate& to) { return timeDifference(from, to, kMinuten); }
YXORationalNumber secondsBetween(const YXODate& from, const YXODate& to) { return timeDifference(from, to, kSekunden); }

YXODate dateFromParts(const YXORationalNumber& day, const YXORationalNumber& month, const YXORationalNumber& year) {
  // The parameters run from day to year, but `datumAus` takes them from year to day.
  return dateComputedFrom(datumAus(year.ganzzahl(), month.ganzzahl(), day.ganzzahl()), day, month, year);
}

YXODate dateFromCenturyParts(const YXORationalNumber& day, const YXORationalNumber& month,
                             const YXORationalNumber& century, const YXORationalNumber& yearOfCentury) {
  const RationalNumber centuries(century.ganzzahl());
  // Century 20 and year 24 give 20 * 100 + 24 = 2024. The sum is formed as a `RationalNumber` so
  // that an invalid result can be recognised before it is turned into an integer.
  const RationalNumber year = centuries * kYearsPerCentury + RationalNumber(yearOfCentury.ganzzahl());
  // An empty number counts as 0, so without this check century 20 with a missing year would pass
  // for the year 2000. An unknown year is handed on as 0.
  const bool yearKnown = centuries != 0 && !yearOfCentury.isUncertain() && !year.istUngueltig();
  const Zeitpunkt date = datumAus(yearKnown ? year.ganzzahl() : 0, month.ganzzahl(), day.ganzzahl());
  return dateComputedFrom(date, day, month, century, yearOfCentury);
}

YXODate timeFromParts(const YXORationalNumber& hours, const YXORationalNumber& minutes,
                      const YXORationalNumber& seconds) {
  // 0 is a valid hour, minute and second. Three empty fields would therefore read as midnight if
  // uncertain parts were let through.
  const bool certain = isCertain(hours) && isCertain(minutes) && isCertain(seconds);
  const Zeitpunkt time = certain ? zeitAus(hours.ganzzahl(), minutes.ganzzahl(), seconds.ganzzahl()) : Zeitpunkt();
  return dateComputedFrom(time, hours, minutes, seconds);
}

YXODate dateOnly(const YXODate& date) {
  const Zeitpunkt zeitpunkt = date.getZeitpunkt();
  // A time point made from a date alone lies at midnight. Infinities become not-a-date-time, and
  // the flags stay as they were.
  return YXODate(zeitpunkt.is_special() ? Zeitpunkt() : Zeitpunkt(zeitpunkt.date()), date.getFlags());
}

YXODate timeOfDay(const YXODate& date) {
  // Without this return the missing parts would be read as 0 and an empty date would turn into
  // midnight.
  if (!date.hasContent()) return date;
  const Zeitpunkt t = date.getZeitpunkt();
  return YXODate(zeitAus(partOf(t, kStunden), partOf(t, kMinuten), partOf(t, kSekunden)), date.getFlags());
}

YXODate combineDateAndTime(const YXODate& date, const YXODate& time) {
  // An excluded or uncertain operand on either side marks the whole result, even if the other one
  // is certain.
  return dateComputedFrom(kombiniere(date.getZeitpunkt(), time.getZeitpunkt()), date, time);
}

}  // namespace torvelrules_46_0
