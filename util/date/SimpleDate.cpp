#include "util/date/SimpleDate.h"

#include <algorithm>

#include "util/Conversions.h"
#include "util/Strings.h"
#include "util/date/Calendar.h"
#include "util/date/Placeholders.h"

namespace quelt::util {
namespace {

constexpr int kFirstYearOfTm = 1900;

}  // namespace

SimpleDate::SimpleDate(const LocalTime& time)
    : SimpleDate(time.calendar.tm_year + kFirstYearOfTm, time.calendar.tm_mon + 1, time.calendar.tm_mday) {}

SimpleDate::SimpleDate(std::string_view text) {
  std::string rest(text);
  day_ = parseInt(popToken(rest, "."));
  month_ = parseInt(popToken(rest, "."));
  year_ = parseInt(rest);
}

std::int64_t SimpleDate::getDayNumber() const { return dayNumber(year_, month_, day_); }

std::int64_t SimpleDate::getMillis() const { return getDayNumber() * kMillisPerDay; }

void SimpleDate::addDays(std::int64_t days) {
  const std::int64_t number = getDayNumber() + days;
  year_ = yearOfDayNumber(number);
  const int dayOfYear = static_cast<int>(number - dayNumber(year_, 1, 0));
  month_ = monthOfDayOfYear(year_, dayOfYear);
  day_ = dayOfYear - daysBeforeMonth(year_, month_);
}

void SimpleDate::shift(int years, int months, int days, std::int64_t sign) {
  if (years != 0 || months != 0) {
    const std::int64_t monthIndex = (year_ + sign * years) * kMonthsPerYear + month_ + sign * months - 1;
    const std::int64_t year = floorDivide(monthIndex, kMonthsPerYear);
    year_ = static_cast<int>(year);
    month_ = static_cast<int>(monthIndex - year * kMonthsPerYear) + 1;
    day_ = std::min(day_, daysInMonth(year_, month_));
  }
  addDays(sign * days);
}

std::string SimpleDate::format(std::string_view pattern) const {
  return replacePlaceholders(pattern, {
                                          {"%D", "%d.%m.%y"},
                                          {"%F", "%d.%m.%Y"},
                                          {"%C", zeroPadded(year_ / 100, 2)},
                                          {"%d", zeroPadded(day_, 2)},
                                          {"%e", toString(month_)},
                                          {"%m", zeroPadded(month_, 2)},
                                          {"%y", zeroPadded(year_ % 100, 2)},
                                          {"%Y", zeroPadded(year_, 4)},
                                      });
}

}  // namespace quelt::util
