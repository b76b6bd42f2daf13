#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "util/date/Clock.h"

namespace quelt::util {

/// A calendar date. Its parts are stored as given, also when there is no such day.
class SimpleDate {
 public:
  /// Today, in local time.
  SimpleDate() : SimpleDate(localTimeNow()) {}
  explicit SimpleDate(const LocalTime& time);
  SimpleDate(int year, int month, int day) : year_(year), month_(month), day_(day) {}

  /// From "day.month.year". Throws boost::bad_lexical_cast when a part is no integer.
  explicit SimpleDate(std::string_view text);

  int getYear() const { return year_; }
  int getMonth() const { return month_; }
  int getDay() const { return day_; }

  /// The day's number (util/date/Calendar.h) in milliseconds.
  std::int64_t getMillis() const;
  bool operator==(const SimpleDate& other) const { return getDayNumber() == other.getDayNumber(); }
  std::strong_ordering operator<=>(const SimpleDate& other) const { return getDayNumber() <=> other.getDayNumber(); }

  void addDays(std::int64_t days);
  void subtractDays(std::int64_t days) { addDays(-days); }

  /// Years and months first, then the days. A day that the month lacks becomes its last: 31 January and one month is
  /// the end of February.
  void add(int years, int months, int days) { shift(years, months, days, 1); }
  void subtract(int years, int months, int days) { shift(years, months, days, -1); }

  /// Replaces %d (day), %m (month), %e (month without a zero), %Y (year), %y (its last two digits), %C (its first two),
  /// %F (%d.%m.%Y) and %D (%d.%m.%y).
  std::string format(std::string_view pattern) const;

 protected:
  std::int64_t getDayNumber() const;

 private:
  void shift(int years, int months, int days, std::int64_t sign);

  int year_;
  int month_;
  int day_;
};

}  // namespace quelt::util
