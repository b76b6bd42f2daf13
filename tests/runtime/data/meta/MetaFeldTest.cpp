/*
 * Tests a field of the metadata: its answers by key, the lengths of its texts, the check and
 * conversion of single values, and its code numbers. Most questions go to a shared test data type.
 * Where a test needs another record, it changes a TestTabellen, builds a model and keeps that
 * model alive while the field is used. Display information passed along with a question switches
 * from the stored form of a value to the form shown to the user.
 */
#include <gmock/gmock.h>

#include "runtime/base/DarstellungsInformation.h"
#include "runtime/base/Exceptions.h"
#include "runtime/data/meta/Properties.h"
#include "tests/support/TestDatenart.h"

namespace torvelrules_46_0 {
namespace {

using quelt::test::testDatenart;
using quelt::test::TestTabellen;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::StrEq;
using testing::ThrowsMessage;

// The name has to exist in the test data type, because the result of the search is dereferenced
// without a test.
const IMetaFeld& feld(std::string_view name) { return *findFeld(testDatenart(), name); }

// Differs from the stored form where a test needs a visible change. The date order and separator
// match the stored dates, so a range changes in its middle separator alone.
DarstellungsInformation anzeige() {
  DarstellungsInformation information;
  information.setWert("DezimalTrenner", ",");
  information.setWert("WertWahr", "ja");
  information.setWert("WertFalsch", "nöö");
  information.setWert("DatumTrenner", ".");
  information.setWert("DatumReihenfolge", "TMJ");
  information.setWert("DatumBereichTrenner", "~");
  information.setWert("DatumNullenOptional", "j");
  information.setWert("KonvertiereEnumerationen", "j");
  return information;
}

TEST(MetaFeld, AnswersFromItsRecordAndItsFormat) {
  EXPECT_EQ(property<std::string>(feld("Name"), "DruckText"), "Name des Hofes");
  EXPECT_EQ(property<int>(feld("Umsatz"), "Validierung"), 6);
  EXPECT_EQ(property<char>(feld("Umsatz"), "DezimalTrenner"), '.');
  EXPECT_EQ(property<std::string>(feld("Umsatz"), "Feldtyp"), "GeldBetragMitCent");
  EXPECT_EQ(property<std::string>(feld("Frucht"), "SValue"), "W");
  EXPECT_EQ(property<EnumerationKategorien>(feld("Frucht"), "EnumerationCategoryValues").at("K").at("Einheit"), "t");
  // A field that is no enumeration answers with an empty map instead of throwing.
  EXPECT_THAT(property<EnumerationKategorien>(feld("Umsatz"), "EnumerationCategoryValues"), IsEmpty());

  // A known key without a value gives an empty answer, whereas an unknown key throws. Case counts:
  // "Dezimaltrenner" is unknown although "DezimalTrenner" answered above.
  for (const char* unset : {"InterneNr", "SbKzRepetition1", "Muster", "Zusatzpruefung"}) {
    EXPECT_TRUE(feld("Umsatz").getWert(unset).empty()) << unset;
  }
  EXPECT_THROW(feld("Umsatz").getWert("Dezimaltrenner"), SchluesselNichtDefiniertException);
}

// Bio is mandatory for its second index alone, so the general answer is false. Kennung shows that
// being mandatory on the form is a separate property.
TEST(MetaFeld, IsMandatoryOnlyWhenThatHoldsForEveryIndex) {
  static constexpr unsigned kNurZweiter[] = {2};
  TestTabellen tabellen;
  tabellen.getFeld("Bio").pflicht = kNurZweiter;
  EXPECT_FALSE(property<bool>(*findFeld(*tabellen.build(), "Bio"), "Pflichtfeld"));
  EXPECT_TRUE(property<bool>(feld("Name"), "Pflichtfeld"));
  EXPECT_FALSE(property<bool>(feld("Kennung"), "Pflichtfeld"));
  EXPECT_TRUE(property<bool>(feld("Kennung"), "VordruckPflichtfeld"));
}

// Lengths count characters, not bytes: "Öl" gives 2 and "Rüben" 5, although each takes one byte
// more in UTF-8. For Name the display length of 25 wins over the maximum of 30, even without
// display information.
TEST(MetaFeld, MeasuresTheStoredAndTheDisplayedText) {
  static constexpr std::string_view kWerte[] = {"Öl", "Rüben", "Mais"};
  TestTabellen tabellen;
  tabellen.getFeld("Hauptfrucht").format = MetaFormatEnumerationDaten{.werte = kWerte};
  tabellen.getFeld("Name").format =
      MetaFormatStringDaten{.maxLaenge = 30, .anzeigeMinLaenge = 2, .anzeigeMaxLaenge = 25};
  const auto modell = tabellen.build();

  using Laengen = std::pair<int, int>;
  const struct {
    std::string_view feld;
    Laengen gespeichert;
    // The lengths under anzeige(). Pacht changes from true/false, 4 and 5, to ja/nöö, 2 and 3.
    // With optional zeros a date shrinks from 10 characters to 8, as in 1.1.2023, and a range from
    // 21 to 8 + 1 + 8 = 17.
    Laengen angezeigt;
  } cases[] = {
      {"Name", {2, 25}, {2, 25}},     {"Hauptfrucht", {2, 5}, {2, 5}}, {"Umsatz", {4, 13}, {4, 13}},
      {"Bio", {1, 1}, {2, 2}},        {"Pacht", {4, 5}, {2, 3}},       {"Gruendung", {10, 10}, {8, 10}},
      {"Saison", {21, 21}, {17, 21}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.feld);
    const IMetaFeld& f = *findFeld(*modell, c.feld);
    EXPECT_EQ(Laengen(property<int>(f, "MinLaenge"), queryProperty<int>(f, "MaxLaenge")), c.gespeichert);
    EXPECT_EQ(Laengen(queryProperty<int>(f, "MinLaenge", anzeige()), queryProperty<int>(f, "MaxLaenge", anzeige())),
              c.angezeigt);
  }
  // The type of the parameter is tested as well as the number of parameters: a single 1 has the
  // wrong type, two parameters are too many.
  EXPECT_THAT([] { queryProperty<int>(feld("Bio"), "MaxLaenge", 1); },
              ThrowsMessage<std::runtime_error>(HasSubstr("(erwartet: DarstellungsInformation)")));
  EXPECT_THAT([] { queryProperty<int>(feld("Name"), "MaxLaenge", 1, 2); },
              ThrowsMessage<std::runtime_error>(HasSubstr("darf hoechstens 1 sein")));
}

// The value is expected in its stored form, so "12,50" is refused. Asked for a bool, the query
// never answers false here but throws with the reason. ValidType can also express that a value was
// not checked.
TEST(MetaFeld, ChecksAValueOutsideARun) {
  EXPECT_TRUE(queryProperty<bool>(feld("Umsatz"), "Validierung", std::string("-12.50")));
  EXPECT_THAT(
      [] { queryProperty<bool>(feld("Umsatz"), "Validierung", std::string("12,50")); },
      ThrowsMessage<std::runtime_error>(StrEq("Der Wert '12,50' ist fuer das Feld '/Hof/Umsatz' nicht gueltig.")));
  EXPECT_EQ(queryProperty<ValidType>(feld("Steuernummer"), "Validierung", std::string("keine")),
            ValidType::kNichtGeprueft);
  EXPECT_THAT([] { queryProperty<bool>(feld("Umsatz"), "Validierung"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("MetaFeld::KEY_Validierung")));
}

// Each row is converted in both directions, so the two forms must lead back to each other. The
// flag true goes from stored to displayed, false the other way.
TEST(MetaFeld, ConvertsBetweenStoredAndDisplayedForm) {
  const DarstellungsInformation information = anzeige();
  const struct {
    std::string_view feld, gespeichert, angezeigt;
  } cases[] = {
      {"Umsatz", "-12.50", "-12,50"},   {"Pacht", "false", "nöö"},
      {"Frucht", "R", "Roggen"},        {"Saison", "15.10.2023-30.11.2023", "15.10.2023~30.11.2023"},
      {"Lageplan", "a\r\nb", "a\r\nb"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.feld);
    EXPECT_EQ(feld(c.feld).konvertiere(c.gespeichert, &information, true, nullptr), c.angezeigt);
    EXPECT_EQ(feld(c.feld).konvertiere(c.angezeigt, &information, false, nullptr), c.gespeichert);
  }
  // Line ends are unified for this field even without display information, while Lageplan in the
  // table keeps its "\r\n" in both directions.
  EXPECT_EQ(feld("Notiz").konvertiere("a\r\nb", nullptr, false, nullptr), "a\nb");
}

// The input has to be valid in the form it is converted from. "Roggen" is the displayed text of R
// and therefore no stored value, and "12.50" is no input where the separator is a comma.
TEST(MetaFeld, DoesNotConvertAnInvalidValue) {
  const DarstellungsInformation information = anzeige();
  EXPECT_THAT([&] { feld("Frucht").konvertiere("Roggen", &information, true, nullptr); },
              ThrowsMessage<FormalUngueltigException>(StartsWith(
                  "Der Wert 'Roggen' ist mit der gegebenen Darstellungsinformation formal ungueltig: Im Feld '")));
  EXPECT_THROW(feld("Umsatz").konvertiere("12.50", &information, false, nullptr), FormalUngueltigException);

  // Also where the format has nothing to say about the error.
  static constexpr std::string_view kWerte[] = {"W"};
  TestTabellen tabellen;
  tabellen.getFeld("Hauptfrucht").format = MetaFormatEnumerationDaten{.fehlertext = "$Feld.Wert$", .werte = kWerte};
  EXPECT_THROW(findFeld(*tabellen.build(), "Hauptfrucht")->konvertiere("", nullptr, true, nullptr),
               FormalUngueltigException);
}

// A code number is found through the repetition indexes of the inner layers. For Menge, {1, 2, 1,
// 1} is looked up as {2, 1} and gives 30/21, while {2, 2} has no entry.
TEST(MetaFeld, FindsTheCodeNumberOfAnOccurrence) {
  static constexpr MetaSbKzDaten kMengen[] = {{{1, 1}, "30", "11"}, {{1, 2}, "30", "12"}, {{2, 1}, "30", "21"}};
  // With this list for the first repetition, Acker 5 is looked up as 1, so {1, 5, 2, 1} leads to
  // {1, 2} and 30/12. Acker 6 finds nothing.
  static constexpr int kJederAcker[] = {1};
  TestTabellen tabellen;
  tabellen.getFeld("Menge").sbKz = kMengen;
  tabellen.getFeld("Erloes").sbKz = kMengen;
  tabellen.getFeld("Erloes").sbKzRepetition1 = kJederAcker;
  const auto modell = tabellen.build();

  const struct {
    std::string_view feld;
    std::vector<int> indizes;
    // The value of the index field takes part in the search. Bestand needs it, and the value
    // rather than the row chooses the number, though row 0 finds nothing. Name has no index field,
    // so passing "W" makes its search fail.
    std::string_view indexFeldWert, sbKz;
  } cases[] = {
      {"Name", {1, 1}, "", "11/1"},
      {"Name", {1}, "", "/"},
      {"Name", {1, 1}, "W", "/"},
      {"Menge", {1, 2, 1, 1}, "", "30/21"},
      {"Menge", {1, 2, 2, 1}, "", "/"},
      {"Erloes", {1, 5, 2, 1}, "", "30/12"},
      {"Erloes", {1, 6, 2, 1}, "", "/"},
      {"Bestand", {1, 1, 1}, "K", "20/103"},
      {"Bestand", {1, 3, 1}, "W", "20/101"},
      {"Bestand", {1, 1, 1}, "", "/"},
      {"Bestand", {1, 0, 1}, "W", "/"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    const IMetaFeld& f = *findFeld(*modell, c.feld);
    // A missing number is an empty text, so "/" alone means that neither part was found.
    EXPECT_EQ(f.getSb(c.indizes, c.indexFeldWert) + '/' + f.getKz(c.indizes, c.indexFeldWert), c.sbKz);
  }
}

}  // namespace
}  // namespace torvelrules_46_0
