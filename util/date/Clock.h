#pragma once

#include <cstdint>
#include <ctime>

namespace quelt::util {

/// The time since 1970.
struct UnixTime {
  std::int64_t seconds;
  std::int32_t microseconds;
};

struct LocalTime {
  std::tm calendar;
  std::int32_t milliseconds;
};

struct TimeZone {
  std::int32_t minutesWest;  ///< Of universal time, in winter.
  bool hasDaylightSaving;
};

UnixTime unixTimeNow();

/// All of it comes from one reading of the clock.
LocalTime localTimeNow();

/// As it was at the first call.
TimeZone localTimeZone();

}  // namespace quelt::util
