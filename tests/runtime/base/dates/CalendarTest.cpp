/*
 * Tests calendar arithmetic, German local time and date ranges against literal ISO texts. Inputs
 * are built with `at` and results are turned back into text with `iso`, so an undefined time point
 * can be compared like any other result. Many cases sit at the edge of a month, of the supported
 * years or of an integer width, where narrowing or clamping would show.
 */
#include <cstdint>
#include <utility>

#include <gtest/gtest.h>

#include "runtime/base/dates/Calendar.h"
#include "runtime/base/dates/DatumBereich.h"
#include "runtime/base/dates/GermanTime.h"
#include "tests/runtime/base/dates/TimePoints.h"

namespace torvelrules_46_0 {
namespace {

using quelt::test::at;
using quelt::test::iso;
using quelt::test::kNoDate;

// Cut to 32 bits this is 0, so a narrowing conversion would return the start date instead of no
// date.
constexpr std::int64_t kWrapsToZero = std::int64_t{1} << 32;

TEST(Calendar, AddsUnitsWithinTheYears1400To9999) {
  using enum Zeiteinheit;
  // Months clamp to a shorter month, 31 January becoming 28 February, but 30 April moves to 30
  // May. Years carry the end of February along, so 28 February 2023 becomes 29 February 2024. The
  // unknown unit 99 counts as seconds. The 65,536 years would be 0 in 16 bits, and the extreme
  // amounts would overflow if multiplied or added unchecked.
  const struct {
    const char* from;
    std::int64_t amount;
    Zeiteinheit unit;
    const char* to;
  } cases[] = {
      {"2023-01-31", 1, kMonate, "2023-02-28"},
      {"2023-03-31T10:20:30", -1, kMonate, "2023-02-28T10:20:30"},
      {"2023-04-30", 1, kMonate, "2023-05-30"},
      {"2023-01-15", -13, kMonate, "2021-12-15"},
      {"2023-02-28", 1, kJahre, "2024-02-29"},
      {"2024-02-29", 1, kJahre, "2025-02-28"},
      {"2024-02-28", 2, kTage, "2024-03-01"},
      {"2023-01-01", -1, kStunden, "2022-12-31T23:00:00"},
      {"2023-01-01", 61, kMinuten, "2023-01-01T01:01:00"},
      {"2023-01-01", 61, Zeiteinheit{99}, "2023-01-01T00:01:01"},
      {"2000-01-01", 3'155'760'000, kSekunden, "2100-01-01"},
      {"9999-12-31", 86'399, kSekunden, "9999-12-31T23:59:59"},
      {"9999-12-31", 1, kTage, kNoDate},
      {"1400-01-01", -1, kSekunden, kNoDate},
      {"1400-01-31", -1, kMonate, kNoDate},
      {"2023-01-01", 65'536, kJahre, kNoDate},
      {"2023-01-01", kWrapsToZero, kTage, kNoDate},
      {"2023-01-01", INT64_MIN, kStunden, kNoDate},
      {"2023-01-01", INT64_MAX, kJahre, kNoDate},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(iso(addiereEinheit(at(c.from), c.amount, c.unit)), c.to) << c.from << " + " << c.amount;
    EXPECT_EQ(iso(addiereEinheit({}, c.amount, c.unit)), kNoDate);
  }
  // Unlike addiereEinheit, this keeps the last day of a month the last day.
  EXPECT_EQ(iso(plusMonate(at("2023-04-30"), 1)), "2023-05-31");
  EXPECT_EQ(iso(minusTage(at("2023-03-01"), 1)), "2023-02-28");
}

TEST(Calendar, BuildsOnlyDaysAndTimesThatExist) {
  EXPECT_EQ(iso(kombiniere(datumAus(2000, 2, 29), zeitAus(23, 59, 59))), "2000-02-29T23:59:59");
  EXPECT_EQ(iso(zeitAus(1, 2, 3)), "1970-01-01T01:02:03");
  // 67,559 is 65,536 + 2023, so a year cut to 16 bits would look valid.
  const Zeitpunkt impossible[] = {datumAus(1900, 2, 29),  datumAus(1399, 12, 31),
                                  datumAus(2023, 13, 1),  datumAus(2023, 1, 0),
                                  datumAus(67'559, 1, 1), datumAus(2023, kWrapsToZero + 1, 1),
                                  zeitAus(24, 0, 0),      zeitAus(0, -1, 0),
                                  zeitAus(0, 0, 60),      kombiniere(at("2023-01-01"), {})};
  for (const Zeitpunkt& t : impossible) EXPECT_EQ(iso(t), kNoDate) << &t - impossible;
}

TEST(GermanTime, SwitchesOnTheLastSundaysOfMarchAndOctober) {
  // Both switches happen at 01:00 UTC. In March local time jumps from 01:59:59 to 03:00:00; in
  // October the hour from 02:00 is passed twice, so two UTC times can give the same German time.
  const std::pair<const char*, const char*> cases[] = {
      {"2023-03-26T00:59:59", "2023-03-26T01:59:59"}, {"2023-03-26T01:00:00", "2023-03-26T03:00:00"},
      {"2023-10-29T00:59:59", "2023-10-29T02:59:59"}, {"2023-10-29T01:00:00", "2023-10-29T02:00:00"},
      {"2024-03-30T12:00:00", "2024-03-30T13:00:00"}, {"2023-12-31T23:30:00", "2024-01-01T00:30:00"},
  };
  for (const auto& [utc, german] : cases) EXPECT_EQ(iso(alsDeutscheZeit(at(utc))), german);
}

TEST(GermanTime, NowIsAheadOfUtcAndTwoDigitYearsAreNotInTheFuture) {
  const auto ahead = differenz(currentTimeGermany(), boost::posix_time::second_clock::universal_time());
  // The offset is one or two hours; the spare minute covers the time between the two clock
  // readings.
  EXPECT_GE(ahead, boost::posix_time::minutes(59));
  EXPECT_LE(ahead, boost::posix_time::minutes(121));

  const int year = aktuellesJahrInDeutschland();
  EXPECT_EQ(zweistelligesJahr(year % 100), year);
  // Next year's digits fall in the previous century: in 2023, 23 gives 2023 but 24 gives 1924.
  EXPECT_EQ(zweistelligesJahr((year + 1) % 100), year - 99);
}

TEST(DatumBereich, OverlapIncludesTheBounds) {
  const DatumBereich march(at("2023-03-01"), at("2023-03-31"));
  const DatumBereich touching(at("2023-03-31"), at("2023-04-30"));
  const DatumBereich april(at("2023-04-01"), at("2023-04-30"));
  const DatumBereich reversed(at("2023-03-20"), at("2023-03-10"));
  EXPECT_TRUE(touching.ueberschneidet(march));
  EXPECT_FALSE(april.ueberschneidet(march));
  // A range whose start lies after its end overlaps nothing, even when both dates fall inside the
  // other range.
  EXPECT_FALSE(reversed.ueberschneidet(march));
  EXPECT_TRUE(march.ueberschneidetEinen(std::vector{april, touching}));
  EXPECT_FALSE(march.ueberschneidetEinen(std::vector{april, reversed}));
  EXPECT_THROW(DatumBereich(at("2023-03-01"), {}), std::runtime_error);
}

}  // namespace
}  // namespace torvelrules_46_0
