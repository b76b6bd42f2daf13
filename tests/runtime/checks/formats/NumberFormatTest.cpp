/*
 * Tests the number format for whole amounts, amounts with cents and general numbers. A record of
 * digit counts, lengths, bounds and permissions configures the format, and a probe compares the
 * error name and German text for each value. A value can break several rules at once but is
 * reported with one error, so many cases fix the order in which the rules are applied. The wording
 * also depends on the record, for example on whether a sign is allowed. The last cases cover the
 * caller's decimal separator, the zero value and ordering.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "runtime/checks/formats/FormatDefinitionZahl.h"
#include "tests/support/FormatProbe.h"
#include "tests/support/TestDatenart.h"

namespace torvelrules_46_0 {
namespace {

using quelt::test::FormatProbe;

// The maximum length equals the 13 digits, which leaves no room for a sign.
constexpr MetaFormatZahlDaten kEuro{
    .vorkommastellen = 13, .nachkommastellen = 0, .maxNachkommastellen = 0, .maxLaenge = 13, .geldbetrag = true};
// 11 digits, a point and 2 decimals take 14 characters, so the maximum of 15 has room for a minus
// sign.
constexpr MetaFormatZahlDaten kEuroUndCent{
    .vorkommastellen = 11, .nachkommastellen = 2, .maxNachkommastellen = 2, .maxLaenge = 15, .geldbetrag = true};

// The record is taken by value, so the shared constants stay unchanged and the variants can be
// nested.
constexpr MetaFormatZahlDaten mitVorzeichen(MetaFormatZahlDaten daten) {
  daten.vorzeichenErlaubt = true;
  return daten;
}

constexpr MetaFormatZahlDaten ohneNull(MetaFormatZahlDaten daten) {
  daten.nullErlaubt = false;
  return daten;
}

// A fresh probe is used per call, so the caller's settings are the defaults, with a point as
// decimal separator.
void expect(const MetaFormatZahlDaten& daten, std::initializer_list<FormatProbe::Case> cases) {
  FormatProbe().expect(FormatDefinitionZahl(daten), cases);
}

TEST(MoneyFormat, TakesWholeAmountsAsPlainDigits) {
  const std::string form =
      ": Feld '$F$': Volle Geldbeträge müssen als Ziffernfolge ohne Punkt, Leerzeichen oder Komma eingetragen werden. ";
  const std::string vorzeichen =
      ": Feld '$F$': Unzulässiges Vorzeichen. Geldbeträge müssen ohne Vorzeichen eingetragen werden.";
  // 10000000000000 has 14 digits and also exceeds the maximum length, but the digit count is
  // reported first. With 16 digits the general limit of 15 comes before both. Without permission
  // for a sign, -0 is refused for the sign and not as a zero.
  expect(kEuro, {
                    {"0", ""},
                    {"9999999999999", ""},
                    {"10000000000000", "zahlZuvieleVorkommastellen: Das Feld '$F$' darf maximal 13 Stellen enthalten."},
                    {"1234567890123456", "stelligkeitZuLang: Das Feld '$F$' darf nur maximal 15 Stellen umfassen."},
                    {"007", "zahlHatFuehrendeNullen: Im Feld '$F$' sind führende Nullen nicht zulässig."},
                    {"1.00", "zahlHatDezimalTrenner" + form + "Negative Geldbeträge sind nicht zulässig."},
                    {"+5", "zahlMitPlus" + vorzeichen},
                    {"-5", "zahlMitVorzeichen" + vorzeichen},
                    {"-0", "zahlMitVorzeichen" + vorzeichen},
                });
  // Nine repeated 13 times fits the digit limit, but the sign makes 14 characters and breaks the
  // maximum length. One digit more is again reported as too many digits. A plus stays refused even
  // though a minus is now allowed.
  expect(mitVorzeichen(kEuro), {
                                   {"-5", ""},
                                   {"-9999999999999", "zahlZuLang: Das Feld '$F$' darf maximal 13 Zeichen enthalten."},
                                   {"-10000000000000",
                                    "zahlZuvieleVorkommastellen: Das Feld '$F$' darf maximal 13 Stellen und ein "
                                    "negatives Vorzeichen enthalten."},
                                   {"1 000", "zahlHatUngueltigeZeichen" + form +
                                                 "Negativen Geldbeträgen ist ein negatives Vorzeichen voranzustellen."},
                                   {"+5",
                                    "zahlMitPlus: Feld '$F$': Unzulässiges Vorzeichen. Der Betrag 0 sowie positive "
                                    "Beträge müssen ohne Vorzeichen eingetragen werden."},
                                   {"-0",
                                    "zahlNullEnthaeltVorzeichen: Feld '$F$': Unzulässiges Vorzeichen. Der Betrag 0 "
                                    "sowie positive Beträge müssen ohne Vorzeichen eingegeben werden."},
                               });
}

TEST(MoneyFormat, DemandsExactlyTwoDecimalPlacesForCents) {
  const std::string form = ": Feld '$F$': Geldbeträge müssen vom Format '0.00' ";
  const std::string rest = "mit genau 2 Nachkommastellen sein. Leerzeichen oder Kommata sind nicht zulässig.";
  // The number of decimals is exact, so 12.500 fails despite its trailing zero. The last value has
  // 12 digits before the point and 15 characters in all, which meets the length limit and leaves
  // the digit rule to refuse it.
  expect(kEuroUndCent, {
                           {"0.00", ""},
                           {"12", "zahlOhneDezimalTrenner" + form + rest},
                           {"12.5", "zahlFalscheAnzahlNachkommastellen" + form + rest},
                           {"12.500", "zahlFalscheAnzahlNachkommastellen" + form + rest},
                           {"100000000000.00",
                            "zahlZuvieleVorkommastellen: Das Feld '$F$' darf maximal 11 Vorkommastellen enthalten."},
                       });
  // The first value uses all 15 characters. -0.01 shows that a zero before the point does not make
  // the amount zero, so its sign is accepted; -0.00 is zero and may not carry one.
  expect(mitVorzeichen(kEuroUndCent),
         {
             {"-99999999999.99", ""},
             {"-0.01", ""},
             {"12,50", "zahlHatUngueltigeZeichen" + form + "oder '-0.00' " + rest},
             {"-05.00", "zahlHatFuehrendeNullen: Im Feld '$F$' sind führende Nullen nicht zulässig."},
             {"-0.00",
              "zahlNullEnthaeltVorzeichen: Feld '$F$': Unzulässiges Vorzeichen. Der Betrag 0.00 sowie positive Beträge "
              "müssen ohne Vorzeichen eingegeben werden."},
         });
}

TEST(NumberFormat, RefusesWhatIsNoNumber) {
  const FormatDefinitionZahl format({.vorzeichenErlaubt = true});
  FormatProbe probe;
  // The last value has 7 + 8 = 15 digits and passes with 17 characters, so the sign and the point
  // do not count towards the digit limit.
  probe.expect(format, {{"1", ""}, {"-1.2345", ""}, {"-1234567.89012345", ""}});
  // All of these get the same error, including the empty text, a trailing line feed and a digit
  // outside ASCII. +x is reported as no number and not as a forbidden plus sign.
  for (const auto* wert : {"", "-", "+", "--1", "+-1", "+x", "1-", ".5", "5.", "1.2.3", "1e3", "1,5", "1\n", "٣"}) {
    probe.expect(format, {{wert,
                           "zahlHatUngueltigeZeichen: Das Feld '$F$' muss eine Zahl sein. Leerzeichen oder Kommata "
                           "sind nicht zulässig."}});
  }
}

TEST(NumberFormat, DescribesItsOwnDecimalPlaces) {
  const std::string keinKomma = " Nachkommastellen sein. Leerzeichen oder Kommata sind nicht zulässig.";
  // With no decimals allowed the message speaks of digits as such; the next block, with three
  // decimals, speaks of digits before the point.
  expect({.vorkommastellen = 2, .nachkommastellen = 0},
         {
             {"x", "zahlHatUngueltigeZeichen: Das Feld '$F$' darf nur einen ganzzahligen Wert enthalten."},
             {"1.5", "zahlHatDezimalTrenner: Das Feld '$F$' darf nur einen ganzzahligen Wert enthalten."},
             {"100", "zahlZuvieleVorkommastellen: Das Feld '$F$' darf maximal 2 Stellen enthalten."},
         });
  // The sample 0.000 in the message is built from the number of decimals required.
  expect(
      {.vorkommastellen = 2, .nachkommastellen = 3},
      {
          {"1.500", ""},
          {"1.5", "zahlFalscheAnzahlNachkommastellen: Das Feld '$F$' muss vom Format '0.000' mit genau 3" + keinKomma},
          {"100.000", "zahlZuvieleVorkommastellen: Das Feld '$F$' darf maximal 2 Vorkommastellen enthalten."},
      });
  // With just a maximum given, the minimum is 0, so a whole number passes and the message names
  // the range 0 to 2.
  expect({.maxNachkommastellen = 2},
         {
             {"1", ""},
             {"1.25", ""},
             {"1.255", "zahlFalscheAnzahlNachkommastellen: Das Feld '$F$' muss eine Zahl mit 0 bis 2" + keinKomma},
         });
  // A value without a point has its own error name, although the message is the same as for too
  // few decimals.
  expect({.nachkommastellen = 2, .maxNachkommastellen = 4},
         {
             {"1.25", ""},
             {"1.2555", ""},
             {"1", "zahlOhneDezimalTrenner: Das Feld '$F$' muss eine Zahl mit 2 bis 4" + keinKomma},
             {"1.2", "zahlFalscheAnzahlNachkommastellen: Das Feld '$F$' muss eine Zahl mit 2 bis 4" + keinKomma},
         });
}

TEST(NumberFormat, RefusesARecordThatNoValueCouldMeet) {
  // A minimum of 3 decimals above a maximum of 2 fails on construction, before a value is ever
  // checked.
  EXPECT_THROW(FormatDefinitionZahl({.nachkommastellen = 3, .maxNachkommastellen = 2}), std::runtime_error);
}

TEST(NumberFormat, RefusesZeroAndLeadingZerosOnlyWhenToldTo) {
  constexpr auto kNichtPositiv = "zahlIstNull: Der im Feld '$F$' eingegebene Wert muss größer als 0 sein.";
  // The zero rule comes before the rules for signs and leading zeros, so -0 and 00 are both
  // reported as zero.
  expect(ohneNull(kEuro), {{"0", kNichtPositiv}, {"-0", kNichtPositiv}, {"00", kNichtPositiv}});
  expect(ohneNull(mitVorzeichen(kEuroUndCent)),
         {{"0.01", ""}, {"-0.00", "zahlIstNull: Der im Feld '$F$' eingegebene Wert muss ungleich 0 sein."}});
  // Here -0 is reported for its sign, unlike in the money format above, where the zero rule wins.
  expect(
      {.nullErlaubt = false, .fuehrendeNullenErlaubt = true},
      {
          {"007", ""},
          {"-0",
           "zahlMitVorzeichen: Feld '$F$': Unzulässiges Vorzeichen. Werte müssen ohne Vorzeichen eingetragen werden."},
      });
}

TEST(NumberFormat, KeepsItsBoundsInTheCallersSeparator) {
  // Bounds are written with a point in the record and shown with the caller's separator in
  // messages. They are inclusive and compared as numbers: -1,50 meets the lower bound -1.5. The
  // minimum length counts the sign, so -1 passes and 1 does not.
  const FormatDefinitionZahl format({.vorzeichenErlaubt = true, .minLaenge = 2, .minWert = "-1.5", .maxWert = "10.25"});
  FormatProbe probe{{"DezimalTrenner", ","}};
  probe.expect(format,
               {
                   {"-1,50", ""},
                   {"10,25", ""},
                   {"-1", ""},
                   {"1", "zahlZuKurz: Das Feld '$F$' muss mindestens 2 Zeichen enthalten."},
                   {"-1,51", "zahlZuKlein: Der im Feld '$F$' eingegebene Wert muss größer oder gleich -1,5 sein."},
                   {"10,251", "zahlZuGross: Der im Feld '$F$' eingegebene Wert muss kleiner oder gleich 10,25 sein."},
                   {"1.5",
                    "zahlHatUngueltigeZeichen: Das Feld '$F$' muss eine Zahl sein. Leerzeichen oder Punkte sind nicht "
                    "zulässig."},
               });
  // Conversion swaps the separator and keeps the trailing zero.
  probe.expectConversion(format, "-1.50", "-1,50");
  // The zero value follows the number of decimals and the caller's separator.
  EXPECT_EQ(format.getNullWert(quelt::test::testMeta(), probe.information), "0");
  EXPECT_EQ(FormatDefinitionZahl(kEuroUndCent).getNullWert(quelt::test::testMeta(), probe.information), "0,00");
}

TEST(NumberFormat, OrdersByValue) {
  const FormatDefinitionZahl format({});
  // As text, 9 would sort after 10, and 1.50 would differ from 1.5.
  EXPECT_EQ(format.vergleicheWerte("9", "10"), -1);
  EXPECT_EQ(format.vergleicheWerte("-1", "-2"), 1);
  EXPECT_EQ(format.vergleicheWerte("1.50", "1.5"), 0);
}

}  // namespace
}  // namespace torvelrules_46_0
