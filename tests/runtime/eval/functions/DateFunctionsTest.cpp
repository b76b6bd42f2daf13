/*
 * Checks the functions that split, shift, measure and build dates, with inputs and results written
 * in the same text notation. Most tests walk a table of function pointers, so a new case is one
 * more row. Missing and excluded marks must pass from the operands into the result, and a date
 * that cannot exist comes out blank, which prints as an empty string.
 */
#include <gtest/gtest.h>

#include "runtime/base/Exceptions.h"
#include "runtime/eval/functions/DateFunctions.h"
#include "tests/runtime/eval/values/ValueNotation.h"

namespace torvelrules_46_0 {
namespace {

using namespace notation;

TEST(DateFunctions, TakeADateApart) {
  // The quarter rows sit on the edges, the last day of the first and the first day of the fourth.
  // A missing date gives a zero that may move either way, a blank one a plain zero, and exclusion
  // wins over missing when both marks are set.
  const struct {
    YXORationalNumber (*part)(const YXODate&);
    const char *date, *expected;
  } cases[] = {
      {getYear, "15.11.2023 13:14:59", "2023"},
      {getMonth, "15.11.2023 13:14:59", "11"},
      {getDay, "15.11.2023 13:14:59", "15"},
      {getHour, "15.11.2023 13:14:59", "13"},
      {getMinute, "15.11.2023 13:14:59", "14"},
      {getSecond, "15.11.2023 13:14:59", "59"},
      {getQuarter, "31.03.2023", "1"},
      {getQuarter, "01.10.2023", "4"},
      {getQuarter, "|e", "0|+-"},
      {getYear, "", "0"},
      {getYear, "15.11.2023|xe", "0|x"},
  };
  for (const auto& [part, from, expected] : cases) EXPECT_EQ(print(part(date(from))), expected) << from;

  // Cutting off the time keeps the missing mark, and a bare time of day is placed on 01.01.1970.
  EXPECT_EQ(print(dateOnly(date("15.11.2023 13:14:59|e"))), "15.11.2023|e");
  EXPECT_EQ(print(timeOfDay(date("15.11.2023 13:14:59"))), "01.01.1970 13:14:59");
  EXPECT_EQ(print(timeOfDay(date("|e"))), "|e");
}

TEST(DateFunctions, AddTheIntegerPartOfAnAmount) {
  // A day that the target month lacks falls back to its last day, and 1.9 months count as 1. An
  // omission in the amount marks the resulting date as missing. Adding 8000 years to 2023 would
  // reach 10023, which gives a blank date.
  const struct {
    YXODate (*add)(const YXODate&, const YXORationalNumber&);
    const char *date, *amount, *expected;
  } cases[] = {
      {addYears, "29.02.2024", "1", "28.02.2025"},
      {addMonths, "31.01.2023", "1.9", "28.02.2023"},
      {addDays, "01.01.2023", "-1|+", "31.12.2022|e"},
      {addHours, "01.01.2023", "25", "02.01.2023 01:00:00"},
      {addMinutes, "01.01.2023", "61", "01.01.2023 01:01:00"},
      {addSeconds, "01.01.2023", "61", "01.01.2023 00:01:01"},
      {addDays, "|e", "1", "|e"},
      {addDays, "01.01.2023", "0|x", "|x"},
      {addDays, "01.01.2023", "invalid", ""},
      {addDays, "01.01.2023", "4294967297", ""},  // 1 when narrowed to 32 bits
      {addYears, "01.01.2023", "8000", ""},
  };
  for (const auto& [add, to, amount, expected] : cases) {
    EXPECT_EQ(print(add(date(to), number(amount))), expected) << to << " + " << amount;
  }
}

TEST(DateFunctions, CountOnlyFullUnitsBetweenTwoDates) {
  // Counts are cut towards zero in both directions: 25 hours back is -1 day, 23 hours back is 0.
  // The end of a shorter month completes the unit, so 31.01. to 28.02. is one month. The century
  // in seconds, 36524 days times 86400, exceeds a signed 32-bit integer. Exclusion again outranks
  // a missing operand.
  const struct {
    YXORationalNumber (*between)(const YXODate&, const YXODate&);
    const char *from, *to, *expected;
  } cases[] = {
      {yearsBetween, "29.02.2020", "28.02.2021", "1"},
      {yearsBetween, "01.03.2020", "28.02.2021", "0"},
      {yearsBetween, "01.03.2023", "02.03.2020", "-2"},
      {monthsBetween, "31.01.2023", "28.02.2023", "1"},
      {monthsBetween, "15.01.2020", "14.03.2023", "37"},
      {monthsBetween, "01.01.9999", "31.12.9999", "11"},
      {daysBetween, "02.01.2023 10:00:00", "01.01.2023 11:00:00", "0"},
      {daysBetween, "02.01.2023 10:00:00", "01.01.2023 09:00:00", "-1"},
      {hoursBetween, "01.01.2023", "02.01.2023 01:59:59", "25"},
      {minutesBetween, "01.01.2023|e", "01.01.2023 01:00:59", "60|+-"},
      {secondsBetween, "01.01.1900", "01.01.2000", "3155673600"},
      {daysBetween, "01.01.2023", "|e", "0|+-"},
      {daysBetween, "|x", "|e", "0|x"},
  };
  for (const auto& [between, from, to, expected] : cases) {
    EXPECT_EQ(print(between(date(from), date(to))), expected) << from << " to " << to;
  }
}

TEST(DateFunctions, BuildOnlyDatesThatExist) {
  // The order of the parts is day, month, year. An invalid number throws here, whereas addDays
  // turns it into a blank date.
  const auto fromParts = [](auto... parts) { return print(dateFromParts(number(parts)...)); };
  EXPECT_EQ(fromParts("30", "4", "2023"), "30.04.2023");
  EXPECT_EQ(fromParts("31", "4", "2023"), "");
  EXPECT_EQ(fromParts("1", "1", "67559"), "");  // 2023 when narrowed to 16 bits
  EXPECT_EQ(fromParts("0|+e", "4", "2023"), "|e");
  EXPECT_EQ(fromParts("1", "4|x", "2023"), "|x");
  EXPECT_THROW(fromParts("invalid", "4", "2023"), DivisionByZero);

  // Day 1 and month 2 are fixed, so the calls vary just the century and the year within it. 0 and
  // 2023 must give a blank date although 0 * 100 + 2023 would be a usable year.
  const auto fromCentury = [](auto... parts) {
    return print(dateFromCenturyParts(number("1"), number("2"), number(parts)...));
  };
  EXPECT_EQ(fromCentury("20", "0"), "01.02.2000");
  EXPECT_EQ(fromCentury("20", "0|+e"), "|e");
  EXPECT_EQ(fromCentury("0", "2023"), "");
  EXPECT_EQ(fromCentury("4611686018427387924", "23"), "");  // 2023 when the product wraps

  // Returns the value unprinted because combineDateAndTime needs it. That function replaces the
  // 01:00:00 of the date and keeps its missing mark, and hour 24 is refused.
  const auto time = [](auto... parts) { return timeFromParts(number(parts)...); };
  EXPECT_EQ(print(time("24", "0", "0")), "");
  EXPECT_EQ(print(time("12", "0|+e", "0")), "|e");
  EXPECT_EQ(print(combineDateAndTime(date("24.12.2023 01:00:00|e"), time("18", "30", "0"))), "24.12.2023 18:30:00|e");
}

}  // namespace
}  // namespace torvelrules_46_0
