/*
 * Checks how a caller's display wishes, given as pairs of key and text, become settings that
 * convert dates between their stored and their displayed form. DarstellungsInformation just
 * collects the pairs. DarstellungsEinstellungen interprets and checks them when it is constructed,
 * so an invalid combination fails there and not at the first conversion.
 */
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "runtime/base/DarstellungsEinstellungen.h"
#include "runtime/base/Exceptions.h"

namespace torvelrules_46_0 {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;
using Entries = std::vector<std::pair<const char*, const char*>>;

// The full stop is the decimal separator used when the entries set none. 2023 is the year for
// dates that have none of their own, which decides whether 29 February exists.
DarstellungsEinstellungen settings(const Entries& entries) {
  DarstellungsInformation information;
  for (const auto& [key, value] : entries) information.setWert(key, value);
  return {'.', information, 2023};
}

// Sets the separator, the range separator and the order together, because giving one of them
// without the others is refused. The range separator is fixed, so "-" cannot serve as trenner in a
// valid case.
Entries dates(const char* trenner, const char* reihenfolge, const char* nullenOptional = "n") {
  return {{"DatumTrenner", trenner},
          {"DatumBereichTrenner", "-"},
          {"DatumReihenfolge", reihenfolge},
          {"DatumNullenOptional", nullenOptional}};
}

TEST(DarstellungsInformation, KeepsTheLastValuePerKeyAndQualifier) {
  DarstellungsInformation information;
  information.setWert("WertWahr", "first");
  information.setWert("WertWahr", "Kz10", "qualified");
  information.setWert("WertWahr", "second");
  EXPECT_THAT([&] { information.setWert("", "x"); },
              ThrowsMessage<std::runtime_error>(
                  StrEq("Ungueltiger (leerer) Schluessel fuer Darstellungsinformation (Schluessel = '', Wert = 'x')")));
  // Three values were set, but the second one without a qualifier replaced the first, and the
  // refused empty key left no entry.
  EXPECT_EQ(information.getEntries().size(), 2U);
  EXPECT_EQ(information.getWert("WertWahr"), "second");
  EXPECT_EQ(information.getWert("WertWahr", "Kz10"), "qualified");
  // A key that was not set gives the text "null" and not an empty one.
  EXPECT_EQ(information.getWert("WertFalsch"), "null");
}

TEST(DarstellungsEinstellungen, InterpretsTheCallersWishes) {
  const auto chosen = settings({{"DezimalTrenner", ","},
                                {"WertWahr", "Ja"},
                                {"KonvertiereSteuernummer", "j"},
                                {"KonvertiereEnumerationen", "J"}});
  EXPECT_TRUE(chosen.isDezimalTrennerGesetzt());
  EXPECT_EQ(chosen.getDezimalTrenner(), ',');
  EXPECT_EQ(chosen.getStandardDezimalTrenner(), '.');
  EXPECT_EQ(chosen.getWertWahr(), "Ja");
  EXPECT_EQ(chosen.getWertFalsch(), "null");
  EXPECT_TRUE(chosen.isKonvertiereSteuernummer());
  // Only the lower case j switches an option on; "J" leaves it off without an error.
  EXPECT_FALSE(chosen.isKonvertiereEnumerationen());
  EXPECT_FALSE(settings({}).isDezimalTrennerGesetzt());
  EXPECT_EQ(settings({}).getDezimalTrenner(), '.');
}

TEST(DarstellungsEinstellungen, RejectsInvalidOptions) {
  // StrEq compares whole messages, so their wording is fixed here. The text "null" counts as a
  // missing order, which leads to the message about the three keys. An empty separator is valid by
  // itself, as the JTM case of the next test shows, but not together with optional zeros, since
  // 1112023 could be read in two ways.
  const std::pair<Entries, const char*> cases[] = {
      {{{"DezimalTrenner", ". "}}, "Ungueltiger Dezimaltrenner '. ' in Darstellungsinformation."},
      {{{"DezimalTrenner", "null"}}, "Ungueltiger Dezimaltrenner 'null' in Darstellungsinformation."},
      {dates(" ", "TMM"), "Ungueltige Reihenfolge 'TMM' fuer Datumsbestandteile."},
      {dates(" ", "TMJ", "ja"), "Schluessel 'DatumNullenOptional' hat unzulaessigen Wert 'ja'"},
      {dates(" ", "TMJ"), "Datumstrenner darf nicht das Leerzeichen sein"},
      {dates("..", "TMJ"), "Datumstrenner darf nur ein Zeichen umfassen ('..')"},
      {{{"DatumBereichTrenner", ""}}, "DatumsBereichtrenner darf nur ein Zeichen umfassen"},
      {dates(".", "null"),
       "Wenn fuer einen der Schluessel 'DatumTrenner', 'DatumBereichTrenner' oder 'DatumReihenfolge' ein Wert "
       "spezifiziert wird, muss fuer die anderen Schluessel auch ein Wert spezifiziert werden."},
      {{{"DatumNullenOptional", "j"}}, "DatumNullenOptional gewaehlt, aber keinen DatumTrenner spezifiziert."},
      {dates("", "TMJ", "j"), "DatumNullenOptional gewaehlt, aber keinen DatumTrenner spezifiziert."},
      {dates("-", "TMJ"), "DatumTrenner und DatumBereichTrenner muessen verschieden sein."},
  };
  for (const auto& c : cases) {
    EXPECT_THAT([&] { settings(c.first); }, ThrowsMessage<UngueltigeDarstellungsInformationException>(StrEq(c.second)));
  }
}

TEST(DarstellungsEinstellungen, ConvertsDatesBothWays) {
  // Optional zeros widen what may be entered, not what is shown: 5.3.2023 is stored as 20230305
  // and shown as 05.03.2023. The lengths follow from that, 1+1+1+1+4 = 8 up to 2+1+2+1+4 = 10.
  // Without a year the order loses its J, and 24.12. may be entered with a closing dot, hence the
  // maximum of 6. A pattern with a time keeps its form, and its quotes do not count towards the 13
  // characters.
  const struct {
    Entries options;
    const char *muster, *stored, *anzeigeMuster, *entered, *shown;
    int minLaenge, maxLaenge;
  } cases[] = {
      {{}, "yyyyMMdd", "no date", "yyyyMMdd", "no date", "no date", 8, 8},
      {dates(".", "TMJ"), "yyyyMMdd", "20230305", "dd.MM.yyyy", "05.03.2023", "05.03.2023", 10, 10},
      {dates(".", "TMJ", "j"), "yyyyMMdd", "20230305", "d.M.yyyy", "5.3.2023", "05.03.2023", 8, 10},
      {dates("", "JTM"), "dd.MM.yyyy", "05.03.2023", "yyyyddMM", "20230503", "20230503", 8, 8},
      {dates("/", "MTJ"), "yyyyMMdd", "20230300", "MM/dd/yyyy", "03/00/2023", "03/00/2023", 10, 10},
      {dates(".", "JTM"), "MMdd", "1224", "dd.MM", "24.12.", "24.12", 5, 6},
      {dates(".", "MJT"), "dd.MM.", "24.12.", "MM.dd", "12.24", "12.24", 5, 5},
      {dates(".", "TMJ"), "yyyy-MM-dd'T'HH", "2023-03-05T10", "yyyy-MM-dd'T'HH", "2023-03-05T10", "2023-03-05T10", 13,
       13},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.anzeigeMuster);
    const auto s = settings(c.options);
    EXPECT_EQ(s.getAnzeigeMuster(c.muster), c.anzeigeMuster);
    EXPECT_EQ(s.getMinAnzeigeLaenge(c.muster), c.minLaenge);
    EXPECT_EQ(s.getMaxAnzeigeLaenge(c.muster), c.maxLaenge);
    EXPECT_EQ(s.anzeigeZuSpeicherDatum(c.entered, c.muster, true), c.stored);
    EXPECT_EQ(s.speicherZuAnzeigeDatum(c.stored, c.muster, true), c.shown);
  }
  // The key has nothing to do with dates, yet the text is refused here, while the first case
  // passes it through. That case has no entries at all and passes true as the last argument.
  EXPECT_THROW(settings({{"Unrelated", "x"}}).speicherZuAnzeigeDatum("no date", "yyyyMMdd", false), std::runtime_error);
}

TEST(DarstellungsEinstellungen, ConvertsRangesWithTheYearOfEachBound) {
  const auto s = settings(dates(".", "TMJ", "j"));
  // With kEndeImFolgejahr the end falls in 2024, a leap year, so 29 February is valid. With
  // kKeiner both bounds lie in 2023, and the same range is out of range.
  EXPECT_EQ(s.anzeigeZuSpeicherDatumBereich("1.12.-29.2", "MMdd", "/", Jahreswechsel::kEndeImFolgejahr), "1201/0229");
  EXPECT_EQ(s.speicherZuAnzeigeDatumBereich("1201/0229", "MMdd", "/", Jahreswechsel::kEndeImFolgejahr), "01.12-29.02");
  EXPECT_THROW(s.speicherZuAnzeigeDatumBereich("1201/0229", "MMdd", "/", Jahreswechsel::kKeiner), std::out_of_range);
  // The lengths count the displayed "-" and not the stored separator: "1.1-1.1" has 3 + 1 + 3 = 7
  // characters, and two full dates with a closing dot have 6 + 1 + 6 = 13.
  EXPECT_EQ(s.getMinAnzeigeLaengeBereich("MMdd", "bis"), 7);
  EXPECT_EQ(s.getMaxAnzeigeLaengeBereich("MMdd", "bis"), 13);
}

}  // namespace
}  // namespace torvelrules_46_0
