#include "util/date/SimpleTime.h"

#include "util/Conversions.h"
#include "util/Strings.h"
#include "util/date/Calendar.h"
#include "util/date/Placeholders.h"

namespace quelt::util {
namespace {

constexpr int kMillisPerSecond = 1000;
constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;
constexpr int kHoursPerDay = 24;
constexpr int kNoon = 12;

std::int64_t toMillis(std::int64_t hours, int minutes, int seconds, int milliseconds) {
  return ((hours * kMinutesPerHour + minutes) * kSecondsPerMinute + seconds) * kMillisPerSecond + milliseconds;
}

int zeroUnlessBelow(int value, int limit) { return value < limit ? value : 0; }

int onTwelveHourClock(int hours) {
  if (hours == 0) return kNoon;
  return hours > kNoon ? hours - kNoon : hours;
}

}  // namespace

SimpleTime::SimpleTime(const LocalTime& time)
    : SimpleTime(time.calendar.tm_hour, time.calendar.tm_min, time.calendar.tm_sec, time.milliseconds) {}

SimpleTime::SimpleTime(std::string_view text) {
  std::string rest(text);
  seconds_ = parseInt(popLastToken(rest, ":"));
  minutes_ = parseInt(popLastToken(rest, ":"));
  hours_ = parseInt(takeRight(rest, 2));
}

std::int64_t SimpleTime::getMillisOfDay() const {
  return toMillis(zeroUnlessBelow(hours_, kHoursPerDay), zeroUnlessBelow(minutes_, kMinutesPerHour),
                  zeroUnlessBelow(seconds_, kSecondsPerMinute), milliseconds_);
}

void SimpleTime::setMillisOfDay(std::int64_t millis) {
  int rest = millis >= 0 && millis < kMillisPerDay ? static_cast<int>(millis) : 0;
  milliseconds_ = rest % kMillisPerSecond;
  rest /= kMillisPerSecond;
  seconds_ = rest % kSecondsPerMinute;
  rest /= kSecondsPerMinute;
  minutes_ = rest % kMinutesPerHour;
  hours_ = rest / kMinutesPerHour;
}

int SimpleTime::add(int hours, int minutes, int seconds, int milliseconds) {
  return shift(toMillis(hours, minutes, seconds, milliseconds));
}

int SimpleTime::subtract(int hours, int minutes, int seconds, int milliseconds) {
  return shift(-toMillis(hours, minutes, seconds, milliseconds));
}

int SimpleTime::shift(std::int64_t millis) {
  const std::int64_t sum = getMillisOfDay() + millis;
  const std::int64_t days = floorDivide(sum, kMillisPerDay);
  setMillisOfDay(sum - days * kMillisPerDay);
  return static_cast<int>(days);
}

std::string SimpleTime::format(std::string_view pattern) const {
  return replacePlaceholders(pattern, {
                                          {"%r", "%I:%M:%S %p"},
                                          {"%R", "%H:%M"},
                                          {"%T", "%H:%M:%S"},
                                          {"%H", zeroPadded(hours_, 2)},
                                          {"%I", zeroPadded(onTwelveHourClock(hours_), 2)},
                                          {"%M", zeroPadded(minutes_, 2)},
                                          {"%p", hours_ >= 0 && hours_ < kNoon ? "am" : "pm"},
                                          {"%S", zeroPadded(seconds_, 2)},
                                          {"%X", zeroPadded(milliseconds_, 3)},
                                      });
}

}  // namespace quelt::util
