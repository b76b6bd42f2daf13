#include "util/date/QueltDate.h"

#include <cstdio>
#include <cstdlib>

#include <boost/numeric/conversion/cast.hpp>

#include "util/Strings.h"
#include "util/date/Calendar.h"

namespace quelt::util {
namespace {

SimpleTime timeAfterDate(std::string_view text) {
  std::string date;
  std::string time;
  splitOnce(" ", text, date, time);
  return time.empty() ? SimpleTime(0, 0, 0) : SimpleTime(time);
}

}  // namespace

QueltDate::QueltDate(std::string_view text) : SimpleDate(substringBefore(text, " ")), SimpleTime(timeAfterDate(text)) {}

std::int64_t QueltDate::getMillis() const { return SimpleDate::getMillis() + getMillisOfDay(); }

void QueltDate::add(const TimeSpan& span) {
  SimpleDate::add(span.years, span.months, span.days);
  addDays(SimpleTime::add(span.hours, span.minutes, span.seconds, span.milliseconds));
}

void QueltDate::subtract(const TimeSpan& span) {
  SimpleDate::subtract(span.years, span.months, span.days);
  addDays(SimpleTime::subtract(span.hours, span.minutes, span.seconds, span.milliseconds));
}

TimeDifference QueltDate::difference(const QueltDate& other) const {
  const std::int64_t millis = getMillis() - other.getMillis();
  TimeDifference difference{.negative = millis < 0,
                            .days = boost::numeric_cast<std::int32_t>(std::abs(millis) / kMillisPerDay),
                            .rest = SimpleTime(0, 0, 0)};
  difference.rest.setMillisOfDay(std::abs(millis) % kMillisPerDay);
  return difference;
}

std::string QueltDate::format(std::string_view pattern) const {
  return SimpleDate::format(SimpleTime::format(replaceAll(pattern, "%c", "%F %T")));
}

std::string QueltDate::toString() const { return format("%c"); }

bool parseQueltDate(std::string_view text, QueltDate& date) {
  constexpr int kFieldCount = 6;
  int year = 0, month = 0, day = 0, hours = 0, minutes = 0, seconds = 0;
  const int fields =
      std::sscanf(std::string(text).c_str(), "%4d%2d%2d%2d%2d%2d", &year, &month, &day, &hours, &minutes, &seconds);
  date = QueltDate(SimpleDate(year, month, day), SimpleTime(hours, minutes, seconds));
  return fields == kFieldCount;
}

}  // namespace quelt::util
