/*
 * Exercises the formats for single dates and for date ranges: validation, comparison, and
 * conversion between the stored form and the form the caller has configured. A probe holds the
 * caller's settings and logger, runs a format against a value and compares the error name and
 * text, where an empty string means that the value is valid. Patterns use the letters y, M and d,
 * while messages show the same pattern in German letters, so yyyyMMdd appears as JJJJMMTT. Dates
 * without a year are judged in the year of the run.
 */
#include <gmock/gmock.h>

#include "runtime/checks/formats/FormatDefinitionDatumBereich.h"
#include "tests/support/FormatProbe.h"

namespace torvelrules_46_0 {
namespace {

using quelt::test::FormatProbe;

std::string keinDatum(const std::string& format) {
  return "datumFormatFalsch: Das Datum im Feld '$F$' ist nicht gültig. (Erforderliches Format: " + format + ").";
}

// These settings replace the pattern's own layout: day, month, year with points, a hyphen between
// two dates, and optional leading zeros.
FormatProbe deutscheDarstellung() {
  return {
      {"DatumTrenner", "."}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "TMJ"}, {"DatumNullenOptional", "j"}};
}

TEST(DateFormat, TakesOnlyDaysOfTheCalendar) {
  const std::string falsch = keinDatum("JJJJMMTT");
  // 1 January 1900 is the first day accepted with the additional check. The day before is a real
  // date and therefore gets an error name of its own, while impossible days, a zero day and a
  // short text share the format error.
  FormatProbe().expect(FormatDefinitionDatum({.muster = "yyyyMMdd", .zusatzPruefung = true}),
                       {
                           {"20240229", ""},
                           {"19000101", ""},
                           {"20230229", falsch},
                           {"20231301", falsch},
                           {"20230500", falsch},
                           {"2023051", falsch},
                           {"00000101", falsch},
                           {"18991231",
                            "datumFalsch: Das Datum im Feld '$F$' darf nicht vor dem Jahr 1900 liegen. (Erforderliches "
                            "Format: JJJJMMTT)."},
                       });
  // Without the additional check the limit of 1900 does not apply, but the year still needs four
  // digits.
  FormatProbe().expect(FormatDefinitionDatum({.muster = "yyyy"}), {{"1899", ""}, {"23", keinDatum("JJJJ")}});
  // The run's year, 2023, has no leap day.
  FormatProbe().expect(FormatDefinitionDatum({.muster = "dd.MM."}), {{"28.02.", ""}, {"29.02.", keinDatum("TT.MM.")}});
  FormatProbe().expect(FormatDefinitionDatum({.muster = "HH:mm a"}), {{"x", keinDatum("HH:mm AM/PM")}});
}

TEST(DateFormat, LogsOnlyAtDebugLevel) {
  const FormatDefinitionDatum format({.muster = "yyyy"});
  FormatProbe probe;
  // The first call runs with debug output off and must leave no line, so the single expected line
  // stems from the second. It shows a mask in place of the value.
  probe.validate(format, "2023");
  probe.logger.debugEnabled = true;
  probe.validate(format, "2023");
  EXPECT_THAT(probe.logger.lines, testing::ElementsAre("debug: Validiere Datum <###> ."));
}

TEST(DateFormat, AcceptsThePermittedUnknownPartsAndTestsTheRest) {
  // The additional check is on, so a date with an unknown day must still respect the year 1900. A
  // zero day does not excuse month 13, and a zero month has its own message when just the day may
  // be unknown.
  const auto format = [](Teilbekanntheit art) { return FormatDefinitionDatum({"dd.MM.yyyy", true, art}); };
  FormatProbe().expect(
      format(Teilbekanntheit::kTagOptional),
      {
          {"00.05.2023", ""},
          {"15.05.2023", ""},
          {"00.13.2023", keinDatum("TT.MM.JJJJ")},
          {"Mai", keinDatum("TT.MM.JJJJ")},
          {"00.00.2023",
           "datumFalsch: '$F$': Es wurde '00' für den Monat spezifiziert, obwohl eine Monatsangabe erfolgen muss."},
          {"00.05.1899",
           "datumFalsch: Das Datum im Feld '$F$' darf nicht vor dem Jahr 1900 liegen. (Erforderliches Format: "
           "TT.MM.JJJJ)."},
      });
  // This kind accepts zeros in all three parts, even though year 0 lies before 1900.
  FormatProbe().expect(format(Teilbekanntheit::kJahrOptional), {{"00.00.2023", ""}, {"00.00.0000", ""}});
}

TEST(DateFormat, OrdersAPartlyKnownDateAtTheEndOfItsPeriod) {
  const FormatDefinitionDatum format({.muster = "dd.MM.yyyy", .teilbekanntArt = Teilbekanntheit::kMonatOptional});
  EXPECT_EQ(format.vergleicheWerte("31.12.2022", "01.01.2023"), -1);
  // An unknown day sorts after the last day of its month and before the first of the next: 31.05.
  // < 00.05. < 01.06.
  EXPECT_EQ(format.vergleicheWerte("00.05.2023", "31.05.2023"), 1);
  EXPECT_EQ(format.vergleicheWerte("00.05.2023", "01.06.2023"), -1);
  EXPECT_EQ(format.vergleicheWerte("00.00.2023", "00.00.2023"), 0);
}

TEST(DateFormat, ChecksAndConvertsInTheCallersForm) {
  const FormatDefinitionDatum format({.muster = "yyyyMMdd", .teilbekanntArt = Teilbekanntheit::kTagOptional});
  FormatProbe probe = deutscheDarstellung();
  // Input is read in the caller's form, so the stored form 20230305 is refused here although it
  // fits the pattern.
  probe.expect(format, {{"5.3.2023", ""}, {"00.3.2023", ""}, {"20230305", keinDatum("TT.MM.JJJJ")}});
  probe.expectConversion(format, "20231224", "24.12.2023");
  // The zeros of an unknown day survive the conversion.
  probe.expectConversion(format, "20231200", "00.12.2023");
  probe.expectConversion(format, "", "");
  // With no year in the pattern, the point after the month may be left out.
  probe.expect(FormatDefinitionDatum({.muster = "MMdd"}), {{"24.12.", ""}, {"24.12", ""}});
}

TEST(DateRangeFormat, TakesTwoDatesInOrder) {
  const FormatDefinitionDatumBereich format({.muster = "yyyyMMdd", .zusatzPruefung = true, .bereichTrenner = "/"});
  const std::string erforderlich = " (Erforderliches Format: JJJJMMTT/JJJJMMTT).";
  const std::string ungueltig = ": Der Datumsbereich im Feld '$F$' ist nicht gültig." + erforderlich;
  // Equal dates form a valid range. A missing separator has its own error, whereas an absent end,
  // an impossible day and a third date share one.
  FormatProbe().expect(
      format, {
                  {"20230101/20230101", ""},
                  {"20230101", "datumBereichTrennerFehlt" + ungueltig},
                  {"20230101/", "datumBereichFormatFalsch" + ungueltig},
                  {"20230230/20230301", "datumBereichFormatFalsch" + ungueltig},
                  {"20230101/20230102/20230103", "datumBereichFormatFalsch" + ungueltig},
                  {"20230102/20230101",
                   "datumBereichNichtGueltig: Der Datumsbereich im Feld '$F$' beschreibt kein gültiges "
                   "Datumsintervall, da das Ende des Datumsbereiches vor dem Anfang des Datumsbereiches liegt." +
                       erforderlich},
                  {"18991231/20230101",
                   "datumBereichDatumFalsch: Datumsangaben für das Feld '$F$' dürfen nicht vor dem Jahr 1900 liegen." +
                       erforderlich},
              });
  EXPECT_EQ(format.vergleicheWerte("20230101/20231231", "20230102/20230103"), -1);
  // The ends differ but the result is 0: ranges are ordered by their start.
  EXPECT_EQ(format.vergleicheWerte("20230101/20231231", "20230101/20230103"), 0);

  FormatProbe probe = deutscheDarstellung();
  // The hyphen from the settings stands in for the slash of the definition, for input as well as
  // for conversion.
  probe.expect(format, {{"1.1.2023-2.1.2023", ""}});
  probe.expectConversion(format, "20231224/20231231", "24.12.2023-31.12.2023");
}

TEST(DateRangeFormat, CrossesTheYearOnlyWhenItsModeAllows) {
  const auto isGueltig = [](Jahreswechsel jahreswechsel, std::string_view wert) {
    return FormatProbe().check(FormatDefinitionDatumBereich({"dd.MM.", false, "-", jahreswechsel}), wert).empty();
  };
  // Both dates fall in 2023 by default, which puts 15 January before 15 December.
  EXPECT_FALSE(isGueltig(Jahreswechsel::kKeiner, "15.12.-15.01."));
  EXPECT_TRUE(isGueltig(Jahreswechsel::kBeginnImVorjahr, "15.12.-15.01."));
  // The end moves to 2024, a leap year, so 29 February exists; in the next case the end stays in
  // 2023 and the day is refused.
  EXPECT_TRUE(isGueltig(Jahreswechsel::kEndeImFolgejahr, "15.12.-29.02."));
  EXPECT_FALSE(isGueltig(Jahreswechsel::kBeginnImVorjahr, "15.12.-29.02."));
}

}  // namespace
}  // namespace torvelrules_46_0
