/*
 * Pins down calendar arithmetic, text forms and clock reading of the date classes. Most tests
 * build a date or time from numbers or text and compare what it writes back, so reading and
 * formatting are checked together. The tables hold the borders where a carry, a leap day or a
 * missing field matters.
 */
#include <tuple>

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <boost/numeric/conversion/converter_policies.hpp>
#include <gmock/gmock.h>

#include "util/date/Calendar.h"
#include "util/date/QueltDate.h"

namespace quelt::util {
namespace {

TEST(Dates, FollowTheGregorianCalendar) {
  for (const int year : {2024, 2000}) EXPECT_TRUE(isLeapYear(year)) << year;
  for (const int year : {2023, 1900, 0, -4}) EXPECT_FALSE(isLeapYear(year)) << year;
  EXPECT_EQ(dayNumber(1, 1, 1), 1);
  EXPECT_EQ(dayNumber(2024, 3, 1), 738946);
  EXPECT_EQ(daysBeforeMonth(2024, 99), 366);
  // Day numbers start at 1, and the milliseconds count that first day as past: 86,400,000 +
  // 86,399,000 = 172,799,000.
  EXPECT_EQ(QueltDate("01.01.0001 23:59:59").getMillis(), 172'799'000);
  // Hour 24, minute 60 and second 60 contribute nothing, so only the 5 milliseconds remain.
  EXPECT_EQ(SimpleTime(24, 60, 60, 5).getMillisOfDay(), 5);
}

TEST(Dates, AreFormattedByPlaceholders) {
  const QueltDate date({2023, 3, 5}, {14, 7, 9, 42});
  EXPECT_EQ(date.format("%c|%D|%C %y %e|%R|%r|%X|%Y%Y %q"),
            "05.03.2023 14:07:09|05.03.23|20 23 3|14:07|02:07:09 pm|042|20232023 %q");
  const std::pair<int, std::string_view> hours[] = {{0, "12 am"}, {11, "11 am"}, {12, "12 pm"}, {23, "11 pm"}};
  for (const auto& [hour, text] : hours) EXPECT_EQ(SimpleTime(hour, 30, 0).format("%I %p"), text);
}

TEST(Dates, TimeStampsAreCompleteOnlyWithSixFields) {
  // An incomplete stamp still overwrites the date: fields that were read stay, even month 99, and
  // the others become zero. Nothing of the clock time in a default date may remain.
  const std::tuple<std::string_view, bool, std::string_view> cases[] = {
      {"20230305140709", true, "05.03.2023 14:07:09.000"},
      {"202399", false, "00.99.2023 00:00:00.000"},
      {"gestern", false, "00.00.0000 00:00:00.000"},
      {"", false, "00.00.0000 00:00:00.000"},
  };
  for (const auto& [text, complete, written] : cases) {
    QueltDate date;
    EXPECT_EQ(parseQueltDate(text, date), complete) << text;
    EXPECT_EQ(date.format("%c.%X"), written);
  }
}

TEST(Dates, AreReadFromTheirTextForm) {
  EXPECT_EQ(QueltDate("5.3.2023").toString(), "05.03.2023 00:00:00");
  EXPECT_EQ(SimpleTime("um 12:12:12"), SimpleTime(12, 12, 12));
  EXPECT_THROW(QueltDate("5.3."), boost::bad_lexical_cast);
  EXPECT_THROW(QueltDate("5.3.2023 14:07"), boost::bad_lexical_cast);
}

TEST(Dates, SpansAreAddedAndSubtracted) {
  struct Case {
    std::string_view start;
    TimeSpan span;
    std::string_view later, earlier;
  };
  // Years and months move first, clamped to the end of the month, and days follow. From
  // 29.02.2024, one year back gives 28.02.2023 and one more day 27.02.2023; taking the day first
  // would end on 28.02.2023.
  const Case cases[] = {
      {"31.01.2023", {.days = 1}, "01.02.2023 00:00:00", "30.01.2023 00:00:00"},
      {"01.03.2024", {.days = 306}, "01.01.2025 00:00:00", "30.04.2023 00:00:00"},
      {"01.03.2024", {.seconds = 1}, "01.03.2024 00:00:01", "29.02.2024 23:59:59"},
      {"31.01.2024", {.months = 1}, "29.02.2024 00:00:00", "31.12.2023 00:00:00"},
      {"29.02.2024", {.years = 1, .days = 1}, "01.03.2025 00:00:00", "27.02.2023 00:00:00"},
      {"30.12.2000 12:00:00", {.hours = 36}, "01.01.2001 00:00:00", "29.12.2000 00:00:00"},
      {"31.12.2000", {}, "31.12.2000 00:00:00", "31.12.2000 00:00:00"},
  };
  for (const Case& c : cases) {
    QueltDate later(c.start);
    later.add(c.span);
    EXPECT_EQ(later.toString(), c.later);
    QueltDate earlier(c.start);
    earlier.subtract(c.span);
    EXPECT_EQ(earlier.toString(), c.earlier);
  }
}

TEST(Dates, DifferenceHasSignDaysAndRest) {
  const QueltDate early("28.02.2024 23:00:00");
  const QueltDate late("02.03.2024 01:30:05");
  EXPECT_LT(early, late);
  const auto [negative, days, rest] = early.difference(late);
  EXPECT_TRUE(negative);
  EXPECT_EQ(days, 2);
  EXPECT_EQ(rest.format("%T"), "02:30:05");
  // Nearly nine million years are about 3.3 billion days, too many for the day count, so the
  // conversion throws instead of wrapping.
  EXPECT_THROW(QueltDate("1.1.9000000").difference(early), boost::numeric::bad_numeric_cast);
}

TEST(Dates, DefaultIsTheLocalTime) {
  // The clock may tick during the test, so each second between the two readings is an acceptable
  // answer.
  const std::time_t before = unixTimeNow().seconds;
  const std::string now = QueltDate().toString();
  std::vector<std::string> candidates;
  for (std::time_t second = before, after = unixTimeNow().seconds; second <= after; ++second) {
    char text[32];
    std::strftime(text, sizeof(text), "%d.%m.%Y %H:%M:%S", std::localtime(&second));
    candidates.emplace_back(text);
  }
  EXPECT_THAT(candidates, testing::Contains(now));
}

}  // namespace
}  // namespace quelt::util
