#include "util/date/Calendar.h"

#include <algorithm>

namespace quelt::util {
namespace {

constexpr int kMonthLengths[kMonthsPerYear] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int kFebruary = 2;
constexpr std::int64_t kDaysPerCommonYear = 365;
constexpr std::int64_t kDaysPer400Years = 146'097;

std::int64_t daysBeforeYear(std::int64_t year) {
  const std::int64_t past = year - 1;
  return kDaysPerCommonYear * past + past / 4 - past / 100 + past / 400;
}

}  // namespace

int daysInMonth(int year, int month) {
  if (month < 1 || month > kMonthsPerYear) return 0;
  return kMonthLengths[month - 1] + (month == kFebruary && isLeapYear(year) ? 1 : 0);
}

int daysBeforeMonth(int year, int month) {
  int days = 0;
  for (int earlier = 1; earlier < std::min(month, kMonthsPerYear + 1); ++earlier) days += daysInMonth(year, earlier);
  return days;
}

int monthOfDayOfYear(int year, int dayOfYear) {
  int month = kMonthsPerYear;
  while (month > 1 && daysBeforeMonth(year, month) >= dayOfYear) --month;
  return month;
}

std::int64_t dayNumber(int year, int month, int day) {
  return daysBeforeYear(year) + daysBeforeMonth(year, month) + day;
}

int yearOfDayNumber(std::int64_t number) {
  std::int64_t year = number * 400 / kDaysPer400Years + 2;  // Never too early.
  while (daysBeforeYear(year) >= number) --year;
  return static_cast<int>(year);
}

}  // namespace quelt::util
