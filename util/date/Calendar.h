#pragma once

#include <cstdint>

// The Gregorian calendar, continued backwards. No function minds a month or day outside its range.

namespace quelt::util {

inline constexpr int kMonthsPerYear = 12;
inline constexpr std::int64_t kMillisPerDay = 86'400'000;

/// Years below 1 never are.
constexpr bool isLeapYear(int year) { return year >= 1 && year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

/// 0 for a month that does not exist.
int daysInMonth(int year, int month);
int daysBeforeMonth(int year, int month);

/// The days of a year count from 1.
int monthOfDayOfYear(int year, int dayOfYear);

/// 1 January of the year 1 is day 1.
std::int64_t dayNumber(int year, int month, int day);
int yearOfDayNumber(std::int64_t number);

/// Rounds towards the past, where the operator rounds towards 0. The divisor is positive.
constexpr std::int64_t floorDivide(std::int64_t value, std::int64_t divisor) {
  return value / divisor - (value % divisor < 0 ? 1 : 0);
}

}  // namespace quelt::util
