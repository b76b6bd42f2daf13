/*
 * Covers the path from a format record to a working format object. The factory picks the class by
 * the kind of record and takes a supplier for the table cache, from which table-based enumerations
 * read their keys, display texts and categories. The built formats are compared through a textual
 * list of their parameters, then used for validation, conversion and lookup. The remaining cases
 * feed tables that do not fit the record or are damaged, and expect exceptions with exact texts.
 */
#include <gmock/gmock.h>

#include "runtime/base/text/Strings.h"
#include "runtime/checks/formats/FormatDefinitionString.h"
#include "runtime/checks/formats/FormatFactory.h"
#include "tests/support/FormatProbe.h"
#include "tests/support/TableCaches.h"

namespace torvelrules_46_0 {
namespace {

using quelt::test::cacheOf;
using quelt::test::compressed;
using quelt::test::FormatProbe;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

constexpr std::string_view kWerte[] = {"a", "b"};
constexpr std::string_view kGruppe[] = {"Gruppe"};
// The table is untidy on purpose: padded cells, one CRLF line end, a blank line, and key W twice
// with different units and groups. The expectations below depend on the first W row winning.
constexpr std::string_view kFruechte =
    "Frucht; Frucht_Display ;Frucht.Einheit;Gruppe\n"
    "W;Weizen;dt;Getreide\r\n"
    "\n"
    "K; Kartoffel ;t;Hackfrucht\n"
    "R;Roggen;dt;Getreide\n"
    "W;Weizen;kg;Futter\n";

std::unique_ptr<IFormatDefinition> create(const MetaFormatDaten& daten) {
  // The cache is static because the supplier hands out a reference to it; it is built once and
  // outlives the call, so that reference stays valid.
  static const ITableCache cache = cacheOf(kFruechte);
  return createFormatDefinition(daten, []() -> const ITableCache& { return cache; });
}

/// Every parameter that the format has, as "Name=value".
std::string describe(const IFormatDefinition& format) {
  std::vector<std::string> parts;
  for (const std::string name : {"Feldtyp",
                                 "MinLaenge",
                                 "MaxLaenge",
                                 "Vorkommastellen",
                                 "Nachkommastellen",
                                 "MaxNachkommastellen",
                                 "Vorzeichen",
                                 "NullErlaubt",
                                 "FuehrendeNullen",
                                 "Muster",
                                 "Fehlertext",
                                 "Zeilenumbruch",
                                 "NoValueValidation",
                                 "SValue",
                                 "EnumerationWerte",
                                 "EnumerationOberflaechenwerte",
                                 "Format",
                                 "TeilBekanntArt",
                                 "WertWahr",
                                 "WertFalsch"}) {
    const boost::any& wert = format.getParameter(name);
    // The pointer form of any_cast yields null on a type mismatch instead of throwing. A parameter
    // that holds none of the four types is thus left out, while an empty text still appears, as in
    // "Fehlertext=".
    if (const auto* zahl = boost::any_cast<int>(&wert)) parts.push_back(name + "=" + std::to_string(*zahl));
    if (const auto* flag = boost::any_cast<bool>(&wert)) parts.push_back(name + (*flag ? "=ja" : "=nein"));
    if (const auto* text = boost::any_cast<std::string>(&wert)) parts.push_back(name + "=" + *text);
    if (const auto* liste = boost::any_cast<std::vector<std::string>>(&wert))
      parts.push_back(name + "=" + join(*liste, ','));
  }
  return join(parts, ' ');
}

TEST(FormatFactory, BuildsEachKindWithItsParameters) {
  // The typ numbers follow the format type, which plain strings and all enumerations share as 1.
  // Lengths are derived where the record gives none: yyyyMMdd'T'HH has 8 + 1 + 2 = 11 characters,
  // since the quotes do not count, and a range of two dd.MM. dates has 6 + 1 + 6 = 13. For true
  // and no, the shorter word gives the minimum 2 and the longer the maximum 4. MaxLaenge=-1
  // appears where the record sets no upper length.
  const struct {
    MetaFormatDaten daten;
    int typ;
    std::string_view parameter;
  } cases[] = {
      {MetaFormatZahlDaten{true, true, false, 11, 2, -1, -1, 4, 14, 15, true}, 0,
       "Feldtyp=GeldBetragMitCent MinLaenge=4 MaxLaenge=15 Vorkommastellen=11 Nachkommastellen=2 MaxNachkommastellen=2 "
       "Vorzeichen=ja NullErlaubt=ja FuehrendeNullen=nein"},
      {MetaFormatZahlDaten{.nullErlaubt = false, .fuehrendeNullenErlaubt = true}, 0,
       "Feldtyp=Zahl MinLaenge=1 MaxLaenge=-1 Nachkommastellen=0 MaxNachkommastellen=0 Vorzeichen=nein "
       "NullErlaubt=nein FuehrendeNullen=ja"},
      {MetaFormatStringDaten{.maxLaenge = 9}, 1,
       "Feldtyp=String MinLaenge=1 MaxLaenge=9 Zeilenumbruch=nein NoValueValidation=nein"},
      {MetaFormatStringDaten{5, 6, 7, 8, "x+", "nur x", true, true}, 1,
       "Feldtyp=String MinLaenge=5 MaxLaenge=6 Muster=x+ Fehlertext=nur x Zeilenumbruch=ja NoValueValidation=ja"},
      {MetaFormatDatumDaten{"yyyyMMdd'T'HH", false, Teilbekanntheit::kMonatOptional}, 2,
       "Feldtyp=Datum MinLaenge=11 MaxLaenge=11 Format=JJJJMMTT'T'HH TeilBekanntArt=MonatOptional"},
      {MetaFormatDatumBereichDaten{"dd.MM.", false, "-"}, 3,
       "Feldtyp=DatumBereich MinLaenge=13 MaxLaenge=13 Format=TT.MM.-TT.MM."},
      {MetaFormatJaDaten{"X"}, 4, "Feldtyp=Ja MinLaenge=1 MaxLaenge=1 WertWahr=X"},
      {MetaFormatJaNeinDaten{"true", "no"}, 5, "Feldtyp=JaNein MinLaenge=2 MaxLaenge=4 WertWahr=true WertFalsch=no"},
      {MetaFormatVordefiniertDaten{12, 13, "Steuernummer"}, 6, "Feldtyp=Steuernummer MinLaenge=12 MaxLaenge=13"},
      {MetaFormatEnumerationDaten{.werte = kWerte, .sValue = "s"}, 1,
       "Feldtyp=Enumeration MinLaenge=1 MaxLaenge=-1 Fehlertext= NoValueValidation=nein SValue=s EnumerationWerte=a,b "
       "EnumerationOberflaechenwerte="},
      {MetaFormatOffeneEnumerationDaten{20, kWerte}, 1,
       "Feldtyp=NichtAbgeschlosseneEnumeration MinLaenge=1 MaxLaenge=20 NoValueValidation=nein EnumerationWerte=a,b"},
      {MetaFormatTabellenEnumerationDaten{"falsch", "T", "Frucht"}, 1,
       "Feldtyp=Enumeration MinLaenge=1 MaxLaenge=-1 Muster= Fehlertext=falsch Zeilenumbruch=nein "
       "NoValueValidation=nein EnumerationWerte=W,K,R EnumerationOberflaechenwerte=Weizen,Kartoffel,Roggen"},
  };
  for (const auto& [daten, typ, parameter] : cases) {
    const auto format = create(daten);
    EXPECT_EQ(describe(*format), parameter);
    EXPECT_EQ(static_cast<int>(format->getFormatTyp()), typ) << parameter;
  }
  // A default record yields a null pointer and no exception, so callers have to test the result.
  EXPECT_EQ(create({}), nullptr);
}

TEST(TableEnumeration, TakesKeysTextsAndCategoriesFromItsTable) {
  const auto format = create(MetaFormatTabellenEnumerationDaten{"falsch", "T", "Frucht", kGruppe});
  // Without a conversion setting just the key is valid, and the display text fails with the error
  // text from the record.
  FormatProbe().expect(*format, {{"K", ""}, {"Kartoffel", "stringFalschesMuster: falsch"}});
  // With this setting the format turns the key into its display text.
  FormatProbe{{"KonvertiereEnumerationen", "j"}}.expectConversion(*format, "K", "Kartoffel");

  const FormatDefinitionString& enumeration = *format->asString();
  // The second W row says kg, but the first row decides.
  EXPECT_EQ(enumeration.getAnzeigewert("W", "Einheit"), "dt");
  EXPECT_EQ(enumeration.getAnzeigewert("K", "Einheit"), "t");
  // Einheit is found through the header Frucht.Einheit. The header Gruppe lacks that prefix, so it
  // yields an empty text, as does the unknown key H.
  EXPECT_EQ(enumeration.getAnzeigewert("W", "Gruppe"), "");
  EXPECT_EQ(enumeration.getAnzeigewert("H", "Einheit"), "");
  // The keys come back as R, W although W stands first in the table; an unknown category gives an
  // empty list.
  EXPECT_THAT(enumeration.lookupEnumeration({"Getreide"}), ElementsAre("R", "W"));
  EXPECT_THAT(enumeration.lookupEnumeration({"Obst"}), ElementsAre());
}

TEST(TableEnumeration, RefusesATableThatDoesNotFit) {
  // A missing table and a missing column end in the same exception with the same text, so the
  // message does not tell them apart.
  const auto fehlt = ThrowsMessage<std::out_of_range>(StrEq("invalid map<K, T> key"));
  EXPECT_THAT([] { create(MetaFormatTabellenEnumerationDaten{"", "U", "Frucht"}); }, fehlt);
  EXPECT_THAT([] { create(MetaFormatTabellenEnumerationDaten{"", "T", "Obst"}); }, fehlt);

  // A repeated name merges two columns into a longer one.
  const ITableCache cache = cacheOf("A;A;A_Display\n1;2;eins");
  EXPECT_THAT(
      [&] {
        // Column A collects the values 1 and 2 while A_Display has just one, so keys and texts
        // cannot be paired. The format is constructed directly because create is tied to the fruit
        // table.
        FormatDefinitionString({"", "T", "A"}, cache);
      },
      ThrowsMessage<std::invalid_argument>(StrEq("Inconsistent table for columns A and A_Display")));
}

TEST(TableCache, RefusesDamagedTables) {
  // A row with more values than the header has columns is refused with the row quoted, rather than
  // cut to size.
  EXPECT_THAT(
      [] { cacheOf("A;B\n1;2;3"); },
      ThrowsMessage<std::runtime_error>(StrEq("Erroneous csv-file T values 1;2;3 do not correspond to header size 2")));
  // The packed text has 3 bytes but the record announces 4. Unpacking itself succeeds, as the 0 in
  // the message shows, so the length comparison is what refuses the table.
  const std::string daten = compressed("A;B");
  EXPECT_THAT(([&] {
                ITableCache(std::vector<MetaTabellenDaten>{{"T", 4, daten}});
              }),
              ThrowsMessage<std::runtime_error>(StrEq("0 != Z_OK || 3 != static_cast<uLongf>(4)")));
}

}  // namespace
}  // namespace torvelrules_46_0
