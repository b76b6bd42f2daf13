#pragma once

#include <cstdint>

#include "runtime/base/dates/Calendar.h"
#include "runtime/eval/values/YXODate.h"
#include "runtime/eval/values/YXORationalNumber.h"

// What rules compute with dates. An excluded operand gives an excluded result and an uncertain one an uncertain result.
// An impossible date is no error: it is a date without content.

namespace torvelrules_46_0 {

// The parts of a date; 0 for a date without content.

YXORationalNumber getDatePart(const YXODate& date, Zeiteinheit unit);
inline YXORationalNumber getYear(const YXODate& date) { return getDatePart(date, Zeiteinheit::kJahre); }
inline YXORationalNumber getMonth(const YXODate& date) { return getDatePart(date, Zeiteinheit::kMonate); }
inline YXORationalNumber getDay(const YXODate& date) { return getDatePart(date, Zeiteinheit::kTage); }
inline YXORationalNumber getHour(const YXODate& date) { return getDatePart(date, Zeiteinheit::kStunden); }
inline YXORationalNumber getMinute(const YXODate& date) { return getDatePart(date, Zeiteinheit::kMinuten); }
inline YXORationalNumber getSecond(const YXODate& date) { return getDatePart(date, Zeiteinheit::kSekunden); }
YXORationalNumber getQuarter(const YXODate& date);

// Adding the integer part of an amount, as `addiereEinheit` does. An invalid amount gives a date without content.

YXODate addiereZeit(const YXODate& date, const YXORationalNumber& amount, Zeiteinheit unit);
YXODate addYears(const YXODate& date, const YXORationalNumber& amount);
YXODate addMonths(const YXODate& date, const YXORationalNumber& amount);
YXODate addDays(const YXODate& date, const YXORationalNumber& amount);
YXODate addHours(const YXODate& date, const YXORationalNumber& amount);
YXODate addMinutes(const YXODate& date, const YXORationalNumber& amount);
YXODate addSeconds(const YXODate& date, const YXORationalNumber& amount);

// The full units from one date to another, negative when `to` is the earlier; 0 unless both have content.

YXORationalNumber timeDifference(const YXODate& from, const YXODate& to, Zeiteinheit unit);
YXORationalNumber yearsBetween(const YXODate& from, const YXODate& to);
YXORationalNumber monthsBetween(const YXODate& from, const YXODate& to);
YXORationalNumber daysBetween(const YXODate& from, const YXODate& to);
YXORationalNumber hoursBetween(const YXODate& from, const YXODate& to);
YXORationalNumber minutesBetween(const YXODate& from, const YXODate& to);
YXORationalNumber secondsBetween(const YXODate& from, const YXODate& to);

// Dates from the integer parts of numbers. These three throw `DivisionByZero` for an invalid number.

YXODate dateFromParts(const YXORationalNumber& day, const YXORationalNumber& month, const YXORationalNumber& year);
/// The year of the century may be 0, so it counts only when it is not uncertain.
YXODate dateFromCenturyParts(const YXORationalNumber& day, const YXORationalNumber& month,
                             const YXORationalNumber& century, const YXORationalNumber& yearOfCentury);
/// That time on 1 January 1970, when all three are certain.
YXODate timeFromParts(const YXORationalNumber& hours, const YXORationalNumber& minutes,
                      const YXORationalNumber& seconds);

/// Midnight of the same day.
YXODate dateOnly(const YXODate& date);
/// The same time, to the second, on 1 January 1970.
YXODate timeOfDay(const YXODate& date);
/// The day of `date` at the time of day of `time`.
YXODate combineDateAndTime(const YXODate& date, const YXODate& time);

}  // namespace torvelrules_46_0
