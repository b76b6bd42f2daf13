/*
 * Runs values through the text, enumeration and yes/no format definitions and compares the
 * verdicts with exact message texts. A test usually builds a definition, hands it to a FormatProbe
 * and lists values with the expected finding, where an empty string means acceptance. An expected
 * finding is a key, a colon and the text, in which the probe's field shows up as $F$. Settings
 * passed to the probe change which texts the same definition accepts, so a probe with settings is
 * kept apart from a default one.
 */
#include <chrono>

#include <gmock/gmock.h>

#include "runtime/checks/formats/FormatDefinitionJa.h"
#include "runtime/checks/formats/FormatDefinitionString.h"
#include "tests/support/FormatProbe.h"

namespace torvelrules_46_0 {
namespace {

using quelt::test::FormatProbe;

constexpr auto kZeilenumbruch = "stringMitNewline: Das Feld '$F$' darf keine Zeilenumbrüche enthalten.";
constexpr auto kLaengerAlsDrei = "stringZuLang: Das Feld '$F$' darf maximal 3 Zeichen enthalten.";

constexpr std::string_view kWerte[] = {"W", "R"};
constexpr std::string_view kAnzeigewerte[] = {"Weizen", "Roggen"};
constexpr std::string_view kSpalten[] = {"Saat", "Einheit"};
constexpr std::string_view kZellen[] = {"Oktober", "dt", "September", "t"};

TEST(StringFormat, CountsCharactersAndRefusesLineBreaks) {
  // Length is counted in characters up to three bytes: "ä€ß" takes seven bytes but counts as three
  // and just fits. "abcd\n" breaks two rules, and its expected text shows that the line break is
  // reported before the length.
  FormatProbe().expect(FormatDefinitionString(MetaFormatStringDaten{.minLaenge = 2, .maxLaenge = 3}),
                       {
                           {"ab", ""},
                           {"ä€ß", ""},
                           {"ä", "stringZuKurz: Das Feld '$F$' muss mindestens 2 Zeichen enthalten."},
                           {"abcd", kLaengerAlsDrei},
                           {"\xF0\x9F\x8C\xBE", kLaengerAlsDrei},  // a four-byte character counts its bytes
                           {"abcd\n", kZeilenumbruch},
                           {"a\rb", kZeilenumbruch},
                       });
  FormatProbe().expect(FormatDefinitionString(MetaFormatStringDaten{.zeilenumbruchErlaubt = true}), {{"a\nb", ""}});
}

TEST(StringFormat, TestsThePatternFirstAndReportsItsOwnText) {
  // "123x" is both too long and off the pattern, yet the pattern is reported, so that test comes
  // before the length. The pattern must cover the whole value, since "123x" does contain digits.
  // In the text $Feld$ becomes the field and $Feld.Wert$ the refused value.
  const FormatDefinitionString format(
      MetaFormatStringDaten{.maxLaenge = 3, .muster = "\\d+", .fehlertext = "$Feld$: nicht '$Feld.Wert$'"});
  FormatProbe().expect(format,
                       {{"123", ""}, {"1234", kLaengerAlsDrei}, {"123x", "stringFalschesMuster: $F$: nicht '123x'"}});
  // Without an error text the finding still carries its key, followed by nothing.
  FormatProbe().expect(FormatDefinitionString(MetaFormatStringDaten{.muster = "a"}), {{"b", "stringFalschesMuster: "}});

  // The constructor accepts the unbalanced parenthesis; the exception comes when a value is first
  // validated.
  const FormatDefinitionString kaputt(MetaFormatStringDaten{.muster = "("});
  EXPECT_THROW(FormatProbe().validate(kaputt, "a"), std::runtime_error);
}

TEST(StringFormat, DecidesAValueFullOfAsterisksQuickly) {
  // The second alternative allows 5 digits, 5 asterisks and five gaps of up to 85 characters, so
  // at most 5 + 5 + 425 = 435. The many ways to share asterisks among the gaps are what makes a
  // backtracking matcher slow.
  const FormatDefinitionString format(
      MetaFormatStringDaten{.maxLaenge = 95,
                            .muster = R"(([0-9]{5})|([0-9]{5}\*.{0,85}\*.{0,85}\*.{0,85}\*.{0,85}\*.{0,85}))",
                            .fehlertext = "Vorgaben"});
  const auto start = std::chrono::steady_clock::now();
  // The three lengths are 95, 435 and 505. The first just fits the maximum, the second just fits
  // the pattern but not the maximum, and the third exceeds the pattern too, which is reported
  // first.
  FormatProbe().expect(
      format, {
                  {"12345" + std::string(90, '*'), ""},
                  {"12345" + std::string(430, '*'), "stringZuLang: Das Feld '$F$' darf maximal 95 Zeichen enthalten."},
                  {"12345" + std::string(500, '*'), "stringFalschesMuster: Vorgaben"},
              });
  // Backtracking needs seconds; the margin is for sanitizers and busy machines.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(700));
}

TEST(Reporting, NamesTheValueAndStaysSilentOnRequest) {
  const FormatDefinitionJa format({"1"});
  FormatProbe probe;
  EXPECT_EQ(probe.validate(format, "0"), FormalErgebnis::kFehler);
  // at(0) throws when nothing was recorded, so a missing finding fails the test instead of reading
  // past the end.
  const auto& finding = probe.ergebnis.findings.at(0);
  EXPECT_EQ(finding.art, Meldungsart::kFehler);
  EXPECT_EQ(finding.regel, "formalePruefung");
  EXPECT_EQ(finding.kategorie, FehlerKategorie::kWertFehler);
  EXPECT_EQ(finding.feld.getPfad(), "F");
  EXPECT_THAT(finding.beteiligteFelder, testing::ElementsAre(finding.feld));

  probe.ohneMeldung = true;
  // The verdict stays an error while the findings are empty again, so silence affects the report
  // and not the result. Don't use the reference finding after this call, because the entry it
  // refers to is gone.
  EXPECT_EQ(probe.validate(format, "0"), FormalErgebnis::kFehler);
  EXPECT_TRUE(probe.ergebnis.findings.empty());
}

TEST(EnumerationFormat, TakesKeysOrDisplayTextsAsTheCallerChooses) {
  constexpr auto kUngueltig = "stringFalschesMuster: Das Feld '$F$' enthält einen ungültigen Wert.";
  const FormatDefinitionString format(MetaFormatEnumerationDaten{.werte = kWerte, .anzeigewerte = kAnzeigewerte});
  FormatProbe schluessel;
  // Keys are compared with their case, so "r" is refused although "R" is listed.
  schluessel.expect(format, {{"R", ""}, {"r", kUngueltig}, {"Roggen", kUngueltig}});
  schluessel.expectConversion(format, "R", "R");

  // With this setting the display text replaces the key as valid input; the key "R" itself is then
  // refused.
  FormatProbe anzeige{{"KonvertiereEnumerationen", "j"}};
  anzeige.expect(format, {{"Roggen", ""}, {"R", kUngueltig}});
  anzeige.expectConversion(format, "R", "Roggen");
  // A value that is not in the list comes back unchanged from the conversion.
  anzeige.expectConversion(format, "Hafer", "Hafer");
  // This definition has no display texts, so its keys stay valid even for the probe that asks for
  // display texts.
  anzeige.expect(FormatDefinitionString(MetaFormatEnumerationDaten{.fehlertext = "$Feld$?", .werte = kWerte}),
                 {{"R", ""}, {"H", "stringFalschesMuster: $F$?"}});
}

TEST(EnumerationFormat, AnswersItsFurtherColumns) {
  // The cells lie row by row, one row per key: the cell for "R" and "Saat" is at 1 * 2 + 0 = 2,
  // "September". An unknown column or key gives an empty string.
  MetaFormatEnumerationDaten daten{.werte = kWerte, .kategorieSpalten = kSpalten, .kategorieWerte = kZellen};
  const FormatDefinitionString format(daten);
  EXPECT_EQ(format.getAnzeigewert("W", "Einheit"), "dt");
  EXPECT_EQ(format.getAnzeigewert("R", "Saat"), "September");
  EXPECT_EQ(format.getAnzeigewert("R", "Farbe"), "");
  EXPECT_EQ(format.getAnzeigewert("H", "Saat"), "");

  // Two keys with two columns need four cells. Three make the constructor throw, before any lookup
  // is made.
  daten.kategorieWerte = daten.kategorieWerte.first(3);
  EXPECT_THROW(FormatDefinitionString{daten}, std::out_of_range);
}

TEST(EnumerationFormat, OrdersByItsListOnlyWhenItIsClosed) {
  // A closed list orders by position, so "W" comes before "R". Unlisted values sort behind listed
  // ones and are equal among themselves.
  const FormatDefinitionString geschlossen(MetaFormatEnumerationDaten{.werte = kWerte});
  EXPECT_EQ(geschlossen.vergleicheWerte("W", "R"), -1);
  EXPECT_EQ(geschlossen.vergleicheWerte("A", "R"), 1);
  EXPECT_EQ(geschlossen.vergleicheWerte("A", "B"), 0);

  // An open list also takes values it doesn't hold, such as "Heu", so comparison goes by text and
  // ignores case: "a" precedes "B", although its character code is higher.
  const FormatDefinitionString offen(MetaFormatOffeneEnumerationDaten{.maxLaenge = 3, .werte = kWerte});
  EXPECT_EQ(offen.vergleicheWerte("W", "R"), 1);
  EXPECT_EQ(offen.vergleicheWerte("a", "B"), -1);
  EXPECT_EQ(offen.vergleicheWerte("ab", "AB"), 0);
  FormatProbe().expect(offen, {{"Heu", ""}, {"Hafer", kLaengerAlsDrei}, {"a\n", kZeilenumbruch}});
}

TEST(YesFormats, TakeTheCallersTextsInPlaceOfTheirOwn) {
  const std::string nur = ": '$F$': Unzulässiges Zeichen: Es darf nur ";
  const FormatDefinitionJa ja({"1"});
  const FormatDefinitionJaNein jaNein({"1", "2"});
  FormatProbe().expect(ja, {{"1", ""}, {"2", "feldJaFalsch" + nur + "'1' (für Ja) eingetragen werden."}});
  FormatProbe().expect(jaNein, {{"1", ""}, {"2", ""}});
  FormatProbe().expectConversion(ja, "1", "1");

  // The caller's texts replace the internal "1" and "2" as input, and the message names them too.
  // The old "1" is then refused.
  FormatProbe probe{{"WertWahr", "X"}, {"WertFalsch", "-"}};
  probe.expect(ja, {{"X", ""}, {"1", "feldJaFalsch" + nur + "'X' (für Ja) eingetragen werden."}});
  probe.expect(
      jaNein,
      {{"X", ""}, {"-", ""}, {"2", "feldJaNeinFalsch" + nur + "'X' (für Ja) oder '-' (für Nein) eingetragen werden."}});
  probe.expectConversion(ja, "1", "X");
  // An empty value stays empty and is not turned into the text for No.
  probe.expectConversion(ja, "", "");
  probe.expectConversion(jaNein, "1", "X");
  probe.expectConversion(jaNein, "2", "-");

  // Yes sorts before No.
  EXPECT_EQ(jaNein.vergleicheWerte("1", "2"), -1);
  EXPECT_EQ(jaNein.vergleicheWerte("2", "1"), 1);
}

}  // namespace
}  // namespace torvelrules_46_0
