#include "util/date/Clock.h"

#include <chrono>
#include <ctime>

namespace quelt::util {

UnixTime unixTimeNow() {
  using std::chrono::floor;
  const auto now = floor<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch());
  const auto seconds = floor<std::chrono::seconds>(now);
  return {.seconds = seconds.count(), .microseconds = static_cast<std::int32_t>((now - seconds).count())};
}

LocalTime localTimeNow() {
  const UnixTime now = unixTimeNow();
  const std::time_t seconds = now.seconds;
  LocalTime local{.calendar = {}, .milliseconds = now.microseconds / 1000};
  localtime_r(&seconds, &local.calendar);
  return local;
}

TimeZone localTimeZone() {
  static const TimeZone kZone = [] {
    tzset();
    return TimeZone{.minutesWest = static_cast<std::int32_t>(timezone / 60), .hasDaylightSaving = daylight != 0};
  }();
  return kZone;
}

}  // namespace quelt::util
