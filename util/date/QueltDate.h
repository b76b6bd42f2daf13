#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "util/date/SimpleDate.h"
#include "util/date/SimpleTime.h"

namespace quelt::util {

struct TimeSpan {
  int years = 0;
  int months = 0;
  int days = 0;
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  int milliseconds = 0;
};

struct TimeDifference {
  bool negative;
  std::int32_t days;
  SimpleTime rest;
};

/// A date with a time of day.
class QueltDate : public SimpleDate, public SimpleTime {
 public:
  /// Now, in local time.
  QueltDate() : QueltDate(localTimeNow()) {}
  explicit QueltDate(const LocalTime& time) : SimpleDate(time), SimpleTime(time) {}
  QueltDate(const SimpleDate& date, const SimpleTime& time) : SimpleDate(date), SimpleTime(time) {}

  /// From the form of toString(); without a time it is midnight. Throws boost::bad_lexical_cast.
  explicit QueltDate(std::string_view text);

  std::int64_t getMillis() const;
  bool operator==(const QueltDate& other) const { return getMillis() == other.getMillis(); }
  std::strong_ordering operator<=>(const QueltDate& other) const { return getMillis() <=> other.getMillis(); }

  /// Years and months go by the calendar, as in SimpleDate::add(); the rest is a plain duration.
  void add(const TimeSpan& span);
  void subtract(const TimeSpan& span);

  /// This minus the other. Throws boost::numeric::bad_numeric_cast when the days exceed 32 bits.
  TimeDifference difference(const QueltDate& other) const;

  /// Replaces the placeholders of both bases, and %c by toString().
  std::string format(std::string_view pattern) const;

  /// "05.03.2023 14:07:09".
  std::string toString() const;
};

/// Reads the host's time stamps, "20230305140709", and answers whether all six fields were there. Those that were not
/// become 0.
bool parseQueltDate(std::string_view text, QueltDate& date);

}  // namespace quelt::util
