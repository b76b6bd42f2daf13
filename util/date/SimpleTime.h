#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "util/date/Clock.h"

namespace quelt::util {

/// A time of day. Its parts are stored as given, also when they are out of range.
class SimpleTime {
 public:
  /// Now, in local time.
  SimpleTime() : SimpleTime(localTimeNow()) {}
  explicit SimpleTime(const LocalTime& time);
  SimpleTime(int hours, int minutes, int seconds, int milliseconds = 0)
      : hours_(hours), minutes_(minutes), seconds_(seconds), milliseconds_(milliseconds) {}

  /// From "hours:minutes:seconds". Throws boost::bad_lexical_cast when a part is no integer.
  explicit SimpleTime(std::string_view text);

  int getHours() const { return hours_; }
  int getMinutes() const { return minutes_; }
  int getSeconds() const { return seconds_; }
  int getMilliseconds() const { return milliseconds_; }

  /// Hours from 24 on count as 0, and so do minutes and seconds from 60 on.
  std::int64_t getMillisOfDay() const;

  /// A value outside the day is midnight.
  void setMillisOfDay(std::int64_t millis);

  bool operator==(const SimpleTime& other) const { return getMillisOfDay() == other.getMillisOfDay(); }
  std::strong_ordering operator<=>(const SimpleTime& other) const {
    return getMillisOfDay() <=> other.getMillisOfDay();
  }

  /// The time wraps into the day. Answers the days carried: negative when it went back past midnight.
  int add(int hours, int minutes, int seconds, int milliseconds);
  int subtract(int hours, int minutes, int seconds, int milliseconds);

  /// Replaces %H (hours), %I (hours of the 12-hour clock), %p (am or pm), %M (minutes), %S (seconds),
  /// %X (milliseconds), %T (%H:%M:%S), %R (%H:%M) and %r (%I:%M:%S %p).
  std::string format(std::string_view pattern) const;

 private:
  int shift(std::int64_t millis);

  int hours_ = 0;
  int minutes_ = 0;
  int seconds_ = 0;
  int milliseconds_ = 0;
};

}  // namespace quelt::util
