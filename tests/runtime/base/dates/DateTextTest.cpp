#include <stdexcept>

#include <gmock/gmock.h>

#include "runtime/base/dates/DateFormats.h"
#include "runtime/base/dates/DateParsing.h"
#include "runtime/base/dates/DateRanges.h"
#include "runtime/base/dates/PartialDates.h"
#include "tests/runtime/base/dates/TimePoints.h"

namespace torvelrules_46_0 {
namespace {

using quelt::test::at;
using quelt::test::iso;
using quelt::test::kNoDate;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

constexpr const char* kGerman = "dd.MM.yyyy";
constexpr const char* kWithTime = "yyyy-MM-dd'T'HH:mm:ss";

TEST(DateParsing, ReadsAndWritesEveryKindOfFormat) {
  // Parts the format lacks come from 1970-01-01 at midnight, so "24.12." lands in 1970. `written`
  // differs from `text` where d and M read a single digit but are written with two.
  const struct {
    const char *text, *format, *time, *written;
  } cases[] = {
      {"29.02.2024", kGerman, "2024-02-29", "29.02.2024"},
      {"20230315", "yyyyMMdd", "2023-03-15", "20230315"},
      {"5.3.2023", "d.M.yyyy", "2023-03-05", "05.03.2023"},
      {"2023", "yyyy", "2023-01-01", "2023"},
      {"24.12.", "dd.MM.", "1970-12-24", "24.12."},
      {"07:05", "HH:mm", "1970-01-01T07:05:00", "07:05"},
      {"2023-03-15T10:20:30", kWithTime, "2023-03-15T10:20:30", "2023-03-15T10:20:30"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    EXPECT_EQ(iso(parseDate({c.text, c.format})), c.time);
    EXPECT_EQ(iso(parseDateStrict({c.text, c.format})), c.time);
    EXPECT_EQ(formatDateTime(at(c.time), c.format), c.written);
  }
  // A format without any date letters still prints day, month and year unpadded: the slash goes
  // between them and the x after them, while an empty format leaves no separator.
  EXPECT_EQ(formatDateTime(at("2023-03-05"), "/x"), "5/3/2023x");
  EXPECT_EQ(formatDateTime(at("2023-03-05"), ""), "532023");
}

TEST(DateParsing, ATextOfAnotherShapeIsNoDate) {
  // Each text misses the format by shape alone: wrong or mixed separators, digits in their place,
  // a missing or surplus character, or a multi-byte one.
  for (const char* text : {"", "15-03-2023", "15.03-2023", "1510312023", "5.3.2023", "15.03.2023 ", "15€03.2023"}) {
    SCOPED_TRACE(text);
    const DatumMitFormat datum(text, kGerman);
    EXPECT_FALSE(hasDateParts(datum));
    EXPECT_FALSE(tryParseDateStrict(datum));
    // A text that cannot be split gives no date here, whereas parseDate throws for it.
    EXPECT_EQ(iso(alsZeitpunkt(datum, 2023)), kNoDate);
    EXPECT_THAT([&] { parseDate(datum); }, ThrowsMessage<std::runtime_error>(StrEq(
                                               "ParserFehler - es konnte keine \"datumPartsList\" aufgebaut werden.")));
  }
}

TEST(DateParsing, StrictParsingTestsEveryPart) {
  // These all have the right shape, so it is the range check on the parts that refuses them, with
  // a message of its own.
  const DatumMitFormat cases[] = {{"29.02.2023", kGerman}, {"31.04.2023", kGerman}, {"00.01.2023", kGerman},
                                  {"01.13.2023", kGerman}, {"31.12.1399", kGerman}, {"2023-03-15T24:00:00", kWithTime}};
  for (const DatumMitFormat& datum : cases) {
    SCOPED_TRACE(datum.wert);
    EXPECT_FALSE(tryParseDateStrict(datum));
    EXPECT_THAT([&] { parseDateStrict(datum); },
                ThrowsMessage<std::runtime_error>(StrEq("ParserFehler - Die einzelnen Werte fuer Tag, Monat, Jahr, "
                                                        "Stunde, Minute und Sekunde sind ungueltig.")));
  }
  EXPECT_THROW(parseDate({"29.02.2023", kGerman}), std::out_of_range);
  // Lenient parsing adds the time to the day, so hour 25 becomes 01:00 on the next day, while an
  // impossible day still throws.
  EXPECT_EQ(iso(parseDate({"2023-03-15T25:00:00", kWithTime})), "2023-03-16T01:00:00");
}

TEST(DateFormats, PlausibilityKnowsTheLengthOfMonths) {
  // With the two-digit year 00, 29 February passes, but 1900 written out is not a leap year. The
  // format is judged too: "ddyy" and "HH" are refused although their digits are possible values.
  const struct {
    const char *value, *format;
    bool plausible;
  } cases[] = {{"300423", "ddMMyy", true},     {"310423", "ddMMyy", false}, {"290200", "ddMMyy", true},
               {"29.02.1900", kGerman, false}, {"0001", "ddMM", false},     {"1323", "MMyy", false},
               {"1223", "MMyy", true},         {"2023", "yyyy", true},      {"20x3", "yyyy", false},
               {"0123", "ddyy", false},        {"30042", "ddMMyy", false},  {"10", "HH", false}};
  for (const auto& c : cases) EXPECT_EQ(matchesDateFormat(c.value, c.format), c.plausible) << c.value;
}

TEST(DateRanges, AReversedRangeCrossesTheTurnOfTheYear) {
  using enum Jahreswechsel;
  // The missing year is 2023. If the end then precedes the start, the mode moves one bound: the
  // end to 2024 or the start to 2022. Equal bounds and an impossible end such as 32.01. move
  // nothing, and a year given in the text stays. With no separator, "01123101" divides into two
  // texts of the format's length.
  const struct {
    const char *text, *separator, *format;
    Jahreswechsel mode;
    const char *start, *end;
  } cases[] = {
      {"01.12.-31.01.", "-", "dd.MM.", kKeiner, "01.12.2023", "31.01.2023"},
      {"01.12.-29.02.", "-", "dd.MM.", kEndeImFolgejahr, "01.12.2023", "29.02.2024"},
      {"01.12-31.01.", "-", "dd.MM", kBeginnImVorjahr, "01.12.2022", "31.01.2023"},
      {"01.12-01.12", "-", "dd.MM.", kEndeImFolgejahr, "01.12.2023", "01.12.2023"},
      {"01.12.-32.01.", "-", "dd.MM.", kEndeImFolgejahr, "01.12.2023", "32.01.2023"},
      {"01123101", "", "ddMM", kEndeImFolgejahr, "01122023", "31012024"},
      {"01.12.2020-31.01.2020", "-", kGerman, kEndeImFolgejahr, "01.12.2020", "31.01.2020"},
  };
  for (const auto& c : cases) {
    const auto bounds = parseDateRange(c.text, c.separator, c.format, true, c.mode, 2023);
    EXPECT_EQ(bounds[0].wert, c.start) << c.text;
    EXPECT_EQ(bounds[1].wert, c.end) << c.text;
  }
}

TEST(PartialDates, EachKindAllowsItsOwnZeros) {
  const struct {
    const char* text;
    // Expected codes per kind, where 0 means accepted. "00.00.2023" fails when just the day may be
    // unknown but passes when the month may be too. A single 0 is refused by these three kinds, as
    // is a known day in an unknown month.
    int tagOptional, monatOptional, jahrOptional;
  } cases[] = {
      {"15.05.2023", 0, 0, 0},    {"00.05.2023", 0, 0, 0},   {"0.05.2023", 60, 60, 60},  {"00.00.2023", 53, 0, 0},
      {"15.00.2023", 53, 56, 56}, {"15.0.2023", 54, 57, 57}, {"00.0.2023", 54, 59, 59},  {"0.00.2023", 60, 61, 61},
      {"0.0.2023", 60, 60, 61},   {"00.00.0000", 53, 55, 0}, {"00.05.0000", 55, 55, 58}, {"15.00.0000", 53, 56, 58},
      {"00.0.0000", 54, 59, 62},  {"0.00.0000", 60, 61, 61},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const DatumMitFormat datum(c.text, "d.M.yyyy");
    // A date required to be known is not searched for zeros, so even "0.00.0000" gives 0.
    EXPECT_EQ(pruefeTeilbekanntheit(datum, Teilbekanntheit::kBekannt), 0);
    EXPECT_EQ(pruefeTeilbekanntheit(datum, Teilbekanntheit::kTagOptional), c.tagOptional);
    EXPECT_EQ(pruefeTeilbekanntheit(datum, Teilbekanntheit::kMonatOptional), c.monatOptional);
    EXPECT_EQ(pruefeTeilbekanntheit(datum, Teilbekanntheit::kJahrOptional), c.jahrOptional);
  }
  EXPECT_THAT([] { pruefeTeilbekanntheit({}, Teilbekanntheit{4}); },
              ThrowsMessage<std::runtime_error>(StrEq("Unbekannte Art der Teilbekanntheit: '4")));
}

TEST(PartialDates, StandInPartsCanBeTakenBack) {
  DatumMitFormat datum("00.00.0000", kGerman);
  std::vector<TeilbekanntheitsArt> gesetzt;
  setzeStandardTeile(datum, gesetzt);
  EXPECT_EQ(datum.wert, "01.01.2000");
  EXPECT_THAT(gesetzt, ElementsAre(kTeilTag, kTeilMonat, kTeilJahr));
  stelleTeileWiederHer(datum, gesetzt);
  EXPECT_EQ(datum.wert, "00.00.0000");
}

TEST(PartialDates, AValueShorterThanItsFormatLacksTheRest) {
  // Both values end before the year begins, so reading it gives an empty text and writing it
  // reports failure.
  for (DatumMitFormat datum : {DatumMitFormat("00.00", kGerman), DatumMitFormat("00", "ddMMyyyy")}) {
    EXPECT_EQ(teilText(datum, kTeilJahr), "");
    EXPECT_FALSE(setzeTeil(datum, kTeilJahr, "2023"));
  }
}

TEST(PartialDates, StandForAPeriodAndSortAtItsEnd) {
  // For comparison an unknown part puts the date at the end of its period. The milliseconds 997,
  // 998 and 999 rank an unknown day before an unknown month before an unknown year, so at the end
  // of 2023 they still sort apart. A missing year counts as 4000, while the bounds use the year
  // passed in, here 2020, in which 29 February exists.
  const struct {
    const char *text, *format, *start, *end, *order;
  } cases[] = {
      {"15.05.2023", kGerman, "2023-05-15", "2023-05-15", "2023-05-15"},
      {"00.02.2024", kGerman, "2024-02-01", "2024-02-29", "2024-02-29T23:59:59.997000"},
      {"20230000", "yyyyMMdd", "2023-01-01", "2023-12-31", "2023-12-31T23:59:59.998000"},
      {"00.00.0000", kGerman, kNoDate, nullptr, "4000-12-31T23:59:59.999000"},
      {"2023", "yyyy", "2023-01-01", "2023-12-31", "2023-12-31T23:59:59.998000"},
      {"04.2023", "MM.yyyy", "2023-04-01", "2023-04-30", "2023-04-30T23:59:59.997000"},
      {"29.02.", "dd.MM.", "2020-02-29", "2020-02-29", "4000-02-29T23:59:59.997000"},
      {"10:20", "HH:mm", "1970-01-01T10:20:00", "1970-01-01T10:20:00", "1970-01-01T10:20:00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto bound = [&c](DatumsGrenze grenze) {
      // Completing changes the datum in place, so each bound starts from a fresh one.
      DatumMitFormat datum(c.text, c.format);
      vervollstaendigeMonatTag(datum, grenze);
      return iso(alsZeitpunktMitGrenze(datum, grenze, 2020));
    };
    EXPECT_EQ(bound(kPeriodenAnfang), c.start);
    // A null end means that the row makes no claim about the period's end; comparing a std::string
    // with a null pointer would be undefined.
    if (c.end != nullptr) {
      EXPECT_EQ(bound(kPeriodenEnde), c.end);
    }
    EXPECT_EQ(iso(zeitpunktFuerVergleich({c.text, c.format})), c.order);
  }
}

}  // namespace
}  // namespace torvelrules_46_0
