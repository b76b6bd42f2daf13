/*
 * Tests what the formal check accepts, reports and stores for a block of values, and when the
 * command lets the rules follow. Most tests build a CheckedBlock, call check(), and compare the
 * recorded findings, log lines and stored values. Tests that need other metadata change a
 * TestTabellen first and build their own data type from it, which has to outlive the block.
 * Expected findings are compared in order, so the order of reporting is part of what is tested.
 */
#include <gmock/gmock.h>

#include "runtime/checks/catalogue/Reporting.h"
#include "runtime/checks/formats/IFormatDefinition.h"
#include "runtime/data/check/FeldWerteIteratorWrapper.h"
#include "tests/runtime/data/CheckedBlock.h"
#include "tests/support/Repeat.h"

namespace torvelrules_46_0 {
namespace {

using quelt::test::CheckedBlock;
using quelt::test::describe;
using quelt::test::id;
using quelt::test::testMeta;
using quelt::test::TestTabellen;
using quelt::test::TestWert;
using quelt::test::Variante;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

using quelt::test::repeat;

// An identifier that does not fit leaves no trace in the store: no layer is counted and no field
// is present, although one finding is recorded. Where the index stands decides the key: Acker[6]
// below a further step is a context number, but at the end of the path it is a row.
TEST(FormalCheck, SkipsAValueWhoseIdentifierDoesNotFitItsField) {
  const struct {
    TestWert wert;
    const char* key;
    // Whether the finding also writes a log line. The rows with an index or Usb that is too small
    // expect none, the remaining rows expect one.
    bool logged;
  } cases[] = {
      {{"/Hof[0]/Name", "a"}, "zuKleineLfdNummer", false},
      {{"/Hof/Telefon[0]", "a"}, "zuKleineZeile", false},
      {{"/Hof[2]/Acker[0]/Kennung", "a"}, "zuKleineKontextnummer", false},
      {{"/Hof[2]/Name", "a"}, "zuGrosseLfdNummer", true},
      {{"/Hof/Telefon[4]", "a"}, "zuGrosseZeile", true},
      {{"/Hof/Acker[6]/Kennung", "a"}, "zuGrosseKontextnummer", true},
      {{"/Hof/Acker[6]", "a"}, "zuGrosseZeile", true},
      {{"/Hof/Name", "a", 0}, "usbAngegebenBeiMaxUsbNull", true},
      {{"/Anlage/Titel", "a"}, "keinUsbAngegeben", true},
      {{"/Anlage/Titel", "a", 0}, "zuKleinerUsb", false},
      {{"/Anlage/Titel", "a", 10}, "zuGrosserUsb", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wert.pfadText);
    CheckedBlock block({c.wert});
    IdentifierSet present;
    block.check().kopiereVorhandeneFelder(present);
    EXPECT_THAT(block.ergebnis.ids(), ElementsAre(c.key));
    EXPECT_EQ(block.logger.lines.size(), c.logged ? 1U : 0U);
    EXPECT_EQ(block.speicher.getMaxAnzahlEbenen(), 0);
    EXPECT_THAT(present, IsEmpty());
  }
}

// A wrong text removes the value but not the index: hatWert is false while the index range test
// still succeeds. One finding per value is expected, which fixes the order of the tests: " Ω "
// also starts with a blank, yet only the character error is reported, and " a " is reported for
// its leading blank alone.
TEST(FormalCheck, ExcludesAFieldWhoseTextIsWrong) {
  // The two long values show that the general limit does not count bytes. 99,999 times "ä" takes
  // 199,998 bytes in UTF-8 and still gets as far as the string's own limit, whereas 100,000 times
  // "a" already fails with wertZuLang.
  const std::pair<std::string, const char*> cases[] = {
      {"", "feldLeer"},
      {" Ω ", "ZeichenNichtImZeichensatz"},
      {"a\xC3", "ZeichenNichtImZeichensatz"},
      {"\xF0\x9F\x8C\xBE", "ZeichenNichtImZeichensatz"},
      {" a ", "fuehrendesBlank"},
      {"a ", "nachfolgendesBlank"},
      {repeat("ä", 99'999), "stringZuLang"},
      {repeat("a", 100'000), "wertZuLang"},
  };
  for (const auto& [wert, key] : cases) {
    SCOPED_TRACE(key);
    CheckedBlock block({{"/Hof/Name", wert}});
    EXPECT_FALSE(block.check().hatWert(id("Name", {1, 1})));
    EXPECT_TRUE(block.speicher.pruefeIndexBereich(id("Name", {1, 1}), false));
    EXPECT_THAT(block.ergebnis.ids(), ElementsAre(key));
  }
}

TEST(FormalCheck, FillsTheCatalogueTexts) {
  CheckedBlock block({{"/Hof/Acker/Ernte[7]/Menge", "1"}, {"/Hof/Name", ""}});
  // Three indexes for a field with two layers are set directly in the data. This happens after
  // construction, so the check has to see values added up to the moment it runs.
  block.daten.setWert(RtExternalIdentifier("/Hof/Bio", {1, 1, 1}, kKeinUsb), "X");
  block.check();
  EXPECT_THAT(block.ergebnis.texts(),
              ElementsAre("Die Instanznummer für Kontext '/Hof/Acker/Ernte' wurde mit 7 spezifiziert, es sind aber "
                          "maximal 4 erlaubt.",
                          "Für das Feld '/Hof/Bio' wurden 3 Indices spezifiziert, aber 2 Indices erwartet.",
                          "Der Wert des Feldes '$/Hof[1]/Name[1]$' darf kein Leerstring sein."));
  // The log line keeps the placeholder of the catalogue text, while the finding for the same field
  // carries the filled text. The empty name is the last error reported, hence back() here and for
  // the finding below.
  EXPECT_EQ(block.logger.lines.back(),
            "info: Feld </Hof[1]/Name[1]> hat formalen Fehler feldLeer: Der Wert des Feldes '$<fieldName>$' darf kein "
            "Leerstring sein.");

  const auto& finding = block.ergebnis.findings.back();
  EXPECT_EQ(finding.regel, "formalePruefung");
  EXPECT_EQ(finding.kategorie, FehlerKategorie::kWertFehler);
  EXPECT_THAT(finding.beteiligteFelder, ElementsAre(finding.feld));
}

// The delivered value itself looks like two placeholders. It has to appear unchanged in the text,
// so a filled-in value must not be searched for placeholders again. The dollar signs around $Feld$
// stay in the result, whereas <fieldName> is replaced without any.
TEST(FormalCheck, AFormatsOwnTextQuotesTheValueAsDelivered) {
  TestTabellen tabellen;
  auto& frucht = std::get<MetaFormatEnumerationDaten>(tabellen.getFeld("Hauptfrucht").format);
  frucht.fehlertext = "'$Feld.Wert$' ist keine Frucht für $Feld$ (<fieldName>).";
  const auto datenart = tabellen.build();
  CheckedBlock block({{"/Hof/Hauptfrucht", "$Feld$<fieldName>"}}, datenart->getMetaDataValidierung());
  block.check();
  EXPECT_THAT(
      block.ergebnis.texts(),
      ElementsAre("'$Feld$<fieldName>' ist keine Frucht für $/Hof[1]/Hauptfrucht[1]$ (/Hof[1]/Hauptfrucht[1])."));
}

// Unknown paths come after the other findings even though they stand first in the data. Hund[2]
// and Hund[3] share one path, so a single finding is made for both.
TEST(FormalCheck, ReportsEachUnknownPathOnceAndLast) {
  CheckedBlock block({{"/Anlage/Farbe", "a", 4}, {"/Hof/Hund[2]", "a"}, {"/Hof/Hund[3]", "a"}, {"/Hof/Name", ""}});
  block.check();
  ASSERT_THAT(block.ergebnis.ids(), ElementsAre("feldLeer", "feldUnbekannt", "feldUnbekannt"));
  // The finding does not keep the delivered Usb: 4 was given, 0 is reported.
  EXPECT_EQ(block.ergebnis.findings[1].feld.getUsb(), 0);
  // Of several occurrences of an unknown path, the first one names the finding.
  EXPECT_EQ(describe(block.ergebnis.findings[2].feld), "/Hof[1]/Hund[2]");
}

// The store keeps two forms of a value. With a comma as decimal separator, "12,50" remains the
// original and "12.50" becomes the value that is read.
TEST(FormalCheck, StoresAcceptedValuesAsDeliveredAndAsConverted) {
  ValidierungsModus modus;
  modus.darstellungsInformation.setWert(DarstellungsInformation::kDezimalTrenner, ",");
  CheckedBlock block({{"/Hof/Umsatz", "12,50"}, {"/Hof/Notiz", "a\r\nb\rc €"}, {"/Hof/Lageplan", ""}}, testMeta(),
                     modus);
  const FeldWerteSpeicher& speicher = block.check();
  EXPECT_THAT(block.ergebnis.ids(), IsEmpty());
  EXPECT_EQ(speicher.getOriginalWert(id("Umsatz", {1, 1})), "12,50");
  EXPECT_EQ(speicher.getWert(id("Umsatz", {1, 1})), "12.50");
  // Line ends are unified even in the original form: "\r\n" turns into "\n", but a single "\r"
  // stays.
  EXPECT_EQ(speicher.getOriginalWert(id("Notiz", {1, 1})), "a\nb\rc €");
  // An empty text for this field is no error and is stored as "X", unlike the empty name in the
  // tests above.
  EXPECT_EQ(speicher.getWert(id("Lageplan", {1, 1})), "X");
}

// With conversion of enumerations switched on, the same "Ω" fails in both fields for different
// reasons: the enumeration rejects it with another finding, and only the plain string field
// reports the character set.
TEST(FormalCheck, DisplayTextsOfAnEnumerationSkipTheCharacterTest) {
  ValidierungsModus modus;
  modus.darstellungsInformation.setWert(DarstellungsInformation::kKonvertiereEnumerationen, "j");
  CheckedBlock block({{"/Hof/Hauptfrucht", "Ω"}, {"/Hof/Name", "Ω"}}, testMeta(), modus);
  block.check();
  EXPECT_THAT(block.ergebnis.ids(), ElementsAre(testing::Ne("ZeichenNichtImZeichensatz"), "ZeichenNichtImZeichensatz"));
}

// In the default variant a container holds its own delivered text, or "X" once something below it
// has a value: Acker[1] keeps "da", Acker[2] gets "X" through its Ernte. An empty text gives the
// container no value and, as the fourth Acker shows, no "X" either.
TEST(FormalCheck, ContainersHoldAValueOnlyInPathDataTypes) {
  const std::initializer_list<TestWert> werte = {{"/Hof/Acker[1]", "da"},
                                                 {"/Hof/Acker[2]/Ernte[1]/Menge", "1"},
                                                 {"/Hof/Acker[3]/Ernte[1]/Menge", "1"},
                                                 {"/Hof/Acker[4]", ""}};
  CheckedBlock block(werte);
  const FeldWerteSpeicher& speicher = block.check();
  EXPECT_EQ(speicher.getWert(id("/Hof", {1})), "X");
  EXPECT_EQ(speicher.getWert(id("/Hof/Acker", {1, 1})), "da");
  EXPECT_EQ(speicher.getWert(id("/Hof/Acker", {1, 2})), "X");
  EXPECT_EQ(speicher.getWert(id("/Hof/Acker/Ernte", {1, 3, 1})), "X");
  EXPECT_FALSE(speicher.hatWert(id("/Hof/Acker", {1, 4})));

  // In this variant a value delivered for a container counts as an unknown field, and an accepted
  // name does not give its container a value.
  CheckedBlock hModell({{"/Hof/Acker", "da"}, {"/Hof/Name", "a"}}, testMeta(Variante::kHModell));
  EXPECT_FALSE(hModell.check().hatWert(id("/Hof", {1})));
  EXPECT_THAT(hModell.ergebnis.ids(), ElementsAre("feldUnbekannt"));
}

// A selection decides which texts are tested and stored. Index errors are reported regardless, so
// Telefon[4] is found while the empty name is not.
TEST(FormalCheck, SelectionLimitsTheTextsButNotTheIndexesTested) {
  const std::initializer_list<TestWert> werte = {
      {"/Hof/Acker[2]/Kennung", "N2"}, {"/Hof/Acker[3]/Flaeche", "1"}, {"/Hof/Name", ""}, {"/Hof/Telefon[4]", "1"}};
  // kJederIndex matches any row, so the identifier selects Kennung in Acker[2]. Storing it also
  // gives the container row a value, but Flaeche in Acker[3] is left out.
  const std::set selection = {id("Kennung", {1, kJederIndex, 1})};
  CheckedBlock block(werte);
  EXPECT_TRUE(block.check(&selection).hatWert(id("Kennung", {1, 2, 1})));
  EXPECT_TRUE(block.speicher.hatWert(id("/Hof/Acker", {1, 2})));
  EXPECT_FALSE(block.speicher.hatWert(id("Flaeche", {1, 3, 1})));
  EXPECT_THAT(block.ergebnis.ids(), ElementsAre("zuGrosseZeile"));

  // An empty selection does not mean "check nothing": the whole block is tested, and the empty
  // name is reported again.
  const std::set<RtInternalIdentifier> nothing;
  CheckedBlock all(werte);
  all.check(&nothing);
  EXPECT_THAT(all.ergebnis.ids(), ElementsAre("feldLeer", "zuGrosseZeile"));
}

TEST(FormalCheck, CopesWithAVeryLargeBlock) {
  constexpr int kRows = 20'000;
  TestTabellen tabellen;
  // The greatest index has to be raised before build(), otherwise the rows above the normal limit
  // would be refused as too large.
  tabellen.getContainer("/Hof/Acker").maxIndex = kRows;
  const auto datenart = tabellen.build();
  CheckedBlock block({}, datenart->getMetaDataValidierung());
  for (int row = 1; row <= kRows; ++row) {
    block.daten.setWert(RtExternalIdentifier("/Hof/Acker/Kennung", {1, row, 1}, kKeinUsb), std::to_string(row));
  }
  const FeldWerteSpeicher& speicher = block.check();
  // ASSERT stops at the first wrong row instead of printing up to 20,000 failures.
  for (int row = 1; row <= kRows; ++row) ASSERT_EQ(speicher.getWert(id("Kennung", {1, row, 1})), std::to_string(row));
  // Entries of the register start with the Usb, followed by the indexes of the value.
  EXPECT_TRUE(speicher.getIndexVektorRegister().enthaelt({kKeinUsb, 1, kRows, 1}, 0));
}

// The sequence for one value is fixed line by line. Lines that contain an address or a measured
// time can be compared by their beginning or end only.
TEST(FormalCheck, TracesItsWalk) {
  CheckedBlock block({{"/Hof/Name", "a"}});
  block.logger.debugEnabled = block.logger.traceEnabled = true;
  block.check();
  EXPECT_THAT(block.logger.lines,
              ElementsAre("debug: Starte die formale Pruefung",
                          StartsWith("trace: Neuer FeldWerteIteratorWrapper fuer iterator @0x"),
                          StartsWith("trace: Aktuelles Element des FeldWerteIterators @0x"),
                          "trace: Field == /Hof[1]/Name[1]", testing::EndsWith(" wird weitergeschaltet."),
                          StartsWith("trace: Die formale Pruefung benoetigt : ")));

  FeldWerteIteratorWrapper werte(nullptr, block.daten.createIterator());
  // The block holds one value, so a single step moves behind the end, and asking for the current
  // element then has to throw.
  werte.weiter();
  EXPECT_THROW(werte.getAktuellesElement(), std::runtime_error);
}

// Three outcomes vary independently: whether the value is stored, whether an error is reported,
// and whether the rules may run. With kHinweis or kInfo the bad Umsatz is dropped without a
// finding, so nothing stops the rules. With kGesamtPruefung it is reported and the rules run all
// the same.
TEST(CheckCommand, ModeDecidesWhatIsReportedAndWhetherRulesRun) {
  constexpr Pruefungsart kAbbruch = Pruefungsart::kGesamtPruefungMitAbbruchBeiFormalenFehlern;
  const struct {
    Pruefungsart pruefungsart;
    Regelart regelart;
    const char* umsatz;
    std::size_t findings;
    // The log line that explains why the rules are not run, or null when they are to run.
    const char* ende;
  } cases[] = {
      {Pruefungsart::kNurFormalOhnePflichtFeldPruefung, Regelart::kAlle, "1.00", 0,
       "info: Ende der Plausibilitaetspruefung, da nur formale Pruefung."},
      {kAbbruch, Regelart::kFehler, "", 1,
       "info: Ende der Plausibilitaetspruefung, da Fehlern in der formalen Pruefung"},
      {kAbbruch, Regelart::kAlle, "1.00", 0, nullptr},
      {kAbbruch, Regelart::kHinweis, "", 0, nullptr},
      {kAbbruch, Regelart::kInfo, "viel", 0, nullptr},
      {Pruefungsart::kGesamtPruefung, Regelart::kAlle, "viel", 1, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    CheckedBlock block({{"/Hof/Umsatz", c.umsatz}}, testMeta(),
                       {.pruefungsart = c.pruefungsart, .regelart = c.regelart});
    EXPECT_EQ(block.check().hatWert(id("Umsatz", {1, 1})), std::string_view(c.umsatz) == "1.00");
    EXPECT_EQ(block.ergebnis.findings.size(), c.findings);

    // The formal check has written its own lines by now. They are removed so that the comparison
    // below sees just the line from sollRegelnAusfuehren.
    block.logger.lines.clear();
    EXPECT_EQ(block.command.sollRegelnAusfuehren(block.ergebnis), c.ende == nullptr);
    if (c.ende != nullptr) {
      EXPECT_THAT(block.logger.lines, ElementsAre(c.ende));
    }
  }
}

// The finding kTestIdNummer is an exception to both consequences of a formal error: the value
// stays in the store, and the rules may run even in the mode that stops on formal errors.
TEST(CheckCommand, TestIdentificationNumberIsReportedButDoesNotStopTheRules) {
  struct OnlyTestNumbers : IFormatDefinition {
    OnlyTestNumbers() : IFormatDefinition(FormatTyp::kString, feldtyp::kString) {}
    FormalErgebnis validate(const FeldwertInfo& info, const IMetaDataValidierung&) const override {
      return meldeFormalenFehler(kTestIdNummer, "Nur zum Testen.", info);
    }
    int vergleicheWerte(std::string_view, std::string_view) const override { return 0; }
  } const format;
  const auto datenart = TestTabellen().build();
  const IMetaDataValidierung& meta = datenart->getMetaDataValidierung();
  // The format is replaced in a data type built for this test, because a change to the shared test
  // metadata would reach other tests. The format object is declared before the data type, so it is
  // destroyed after it.
  const_cast<ElementInfo*>(meta.findElement("Name"))->format = &format;

  CheckedBlock block({{"/Hof/Name", "0"}}, meta,
                     {.pruefungsart = Pruefungsart::kGesamtPruefungMitAbbruchBeiFormalenFehlern});
  EXPECT_TRUE(block.check().hatWert(id("Name", {1, 1})));
  EXPECT_THAT(block.ergebnis.ids(), ElementsAre("testIDNummer"));
  EXPECT_TRUE(block.command.sollRegelnAusfuehren(block.ergebnis));
}

// The value passed in is the text "<fieldName>". Replacing the value first and the name afterwards
// over the whole text would turn the quoted value into the field's path, so the expected text
// detects such a second pass.
TEST(CheckCommand, QuotedValueIsNeverTakenForAPlaceholder) {
  CheckedBlock block({});
  block.command.reportFormalError(block.ergebnis, quelt::test::occurrence("/Hof/Name"), "doppelt",
                                  "'$<fieldName>.Value$' in $<fieldName>$", "<fieldName>",
                                  FehlerKategorie::kAuslassungsFehler);
  ASSERT_THAT(block.ergebnis.texts(), ElementsAre("'<fieldName>' in $/Hof[1]/Name[1]$"));
  EXPECT_EQ(block.ergebnis.findings[0].kategorie, FehlerKategorie::kAuslassungsFehler);
}

}  // namespace
}  // namespace torvelrules_46_0
