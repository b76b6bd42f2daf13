/*
 * Checks the store from which field values are read during validation: which values it keeps, how
 * far their indexes reach, how a row is found by the text of its index field, how form copies are
 * renumbered, and whether a place can be judged after faulty or partial input. A CheckedBlock
 * takes the delivered values, and its check() runs them through and returns the store it owns.
 * Tests that need a special state fill block.speicher by hand or set it up before check().
 */
#include <gmock/gmock.h>

#include "runtime/data/store/FeldWerteSpeicher.h"
#include "runtime/data/store/IndexSelection.h"
#include "tests/runtime/data/CheckedBlock.h"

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
using testing::Pair;

// The second position, the Lager row, stays open and is found through the spec, which carries
// either a text or the identifier of a field that holds the text.
RtInternalIdentifier bestandVon(SemanticIndexSpec frucht, int usb = kKeinUsb) {
  return {"Bestand", {1, kSemantischerIndex, 1}, usb, {}, std::move(frucht)};
}

RtInternalIdentifier bestandVon(const std::string& frucht, int usb = kKeinUsb) {
  return bestandVon(SemanticIndexSpec(frucht), usb);
}

/// The Nummer of the occurrence of Anlage whose Titel holds the text, in one copy.
RtInternalIdentifier nummerVon(const std::string& titel, int usb) {
  return {"Nummer", {kSemantischerIndex, 1}, usb, {}, SemanticIndexSpec(titel)};
}

// setWert takes the original text before the value that is kept for it, and a second call for the
// same occurrence changes neither. A field without a value reads as an empty string, whereas a
// field unknown to the tables throws.
TEST(FeldWerteSpeicher, KeepsTheFirstValueOfAnOccurrence) {
  CheckedBlock block({});
  FeldWerteSpeicher& speicher = block.speicher;
  speicher.setWert(id("Hauptfrucht", {1, 1}), "Kartoffel", "K");
  speicher.setWert(id("Hauptfrucht", {1, 1}), "Weizen", "W");

  EXPECT_EQ(speicher.getWert(id("Hauptfrucht", {1, 1})), "K");
  EXPECT_EQ(speicher.getOriginalWert(id("Hauptfrucht", {1, 1})), "Kartoffel");
  EXPECT_EQ(speicher.getWert({"Hauptfrucht", {1, 1}, kKeinUsb, "Gruppe"}), "Hackfrucht");
  EXPECT_FALSE(speicher.hatWert(id("Hauptfrucht", {1, 1}, 1)));
  EXPECT_EQ(speicher.getWert(id("Name", {1, 1})), "");
  EXPECT_THROW(speicher.setWert(id("Unbekannt", {1, 1}), "a", "a"), std::invalid_argument);
}

TEST(FeldWerteSpeicher, KnowsHowFarItsValuesReach) {
  CheckedBlock block({{"/Hof/Telefon[3]", "1"}, {"/Hof/Acker[4]/Ernte[2]/Menge", "5"}});
  FeldWerteSpeicher& speicher = block.check();
  EXPECT_EQ(speicher.getZaehler(), 3);
  // Here the form copy counts as layer 0, so layer 2 is Acker with 4. getEbenenMaximum starts at
  // the first index instead, so its layer 2 is Ernte with 2, and a layer that no value reaches,
  // such as 9, gives 1.
  EXPECT_EQ(speicher.getMaxIndexDerEbene(2), 4);
  EXPECT_EQ(speicher.getEbenenMaximum(2), 2);
  EXPECT_EQ(speicher.getEbenenMaximum(9), 1);
  EXPECT_EQ(speicher.getMaxAnzahlEbenen(), 4);
  EXPECT_EQ(speicher.getMaxUsb(), 0);
  EXPECT_EQ(speicher.getIndexWertAnzahl("Hof", kKeinUsb), 1);
  EXPECT_FALSE(speicher.hatIndexWerte("Anlage"));

  speicher.setWert(id("Titel", {1, 1}, 2), "a", "a");
  EXPECT_EQ(speicher.getMaxUsb(), 2);
  EXPECT_EQ(speicher.getMaxIndexDerEbene(0), 2);
  // Asked by form name, the store gives the highest copy number: Hof has no numbered copy, so 0,
  // and the list takes the larger of 2 and 0.
  EXPECT_EQ(speicher.getMaxIndex("Hof"), 0);
  EXPECT_EQ(speicher.getMaxIndex(std::vector<std::string>{"Anlage", "Hof"}), 2);
}

// A key is the copy number followed by the indexes, so the entries are {1, 2, 3} and {1, 2, 4},
// known along with their non-empty prefixes. The open layer counts from the first index: with
// layer 0 open, {1, 5, 3} matches because the 5 is ignored. {1, 5} does not match, since nothing
// follows the open layer.
TEST(IndexVektorRegister, KnowsEveryPrefixAndOneOpenLayer) {
  IndexVektorRegister known;
  known.eintragen(id("Feld", {2, 3}, 1));
  known.eintragen(id("Feld", {2, 4}, 1));
  const struct {
    std::vector<int> key;
    int ebene;
    bool found;
  } cases[] = {
      {{1}, -1, true},    {{1, 2}, -1, true},     {{1, 2, 4}, -1, true},     {{1, 3}, -1, false},
      {{}, -1, false},    {{1, 5, 3}, -1, false}, {{1, 5, 3}, 0, true},      {{1, 5, 5}, 0, false},
      {{1, 5}, 0, false}, {{2, 5, 3}, 0, false},  {{1, 2, 3, 1}, -1, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(known.enthaelt(c.key, c.ebene), c.found) << testing::PrintToString(c.key) << " on " << c.ebene;
  }
}

// Clearing bit 2 of three shows up in isLastLayerRelevant alone; isLayerRelevant(2) still says
// true, so a caller interested in the last layer must use its own query.
TEST(RelevantLayerBits, OnlyItsOwnQuerySeesTheLastBit) {
  EXPECT_TRUE(RelevantLayerBits().isLayerRelevant(0));
  EXPECT_TRUE(RelevantLayerBits().isLastLayerRelevant());

  RelevantLayerBits bits(3);
  bits.clear(1);
  bits.clear(2);
  EXPECT_TRUE(bits.isLayerRelevant(0));
  EXPECT_FALSE(bits.isLayerRelevant(1));
  EXPECT_TRUE(bits.isLayerRelevant(2));
  EXPECT_FALSE(bits.isLastLayerRelevant());
}

// W stands in rows 1 and 3, and the later one wins, giving 30. A spec that names Hauptfrucht first
// reads its K and then finds row 2, giving 20.
TEST(SemanticIndex, SelectsTheLastRowThatHoldsTheValue) {
  CheckedBlock block({{"/Hof/Hauptfrucht", "K"},
                      {"/Hof/Lager[1]/Frucht", "W"},
                      {"/Hof/Lager[1]/Bestand", "10"},
                      {"/Hof/Lager[2]/Frucht", "K"},
                      {"/Hof/Lager[2]/Bestand", "20"},
                      {"/Hof/Lager[3]/Frucht", "W"},
                      {"/Hof/Lager[3]/Bestand", "30"}});
  const FeldWerteSpeicher& speicher = block.check();
  EXPECT_EQ(speicher.getWert(bestandVon("W")), "30");
  EXPECT_EQ(speicher.getWert(bestandVon(SemanticIndexSpec(id("Hauptfrucht", {1, 1})))), "20");
  EXPECT_EQ(describe(speicher.getExternalIdentifier(bestandVon("K"))), "/Hof[1]/Lager[2]/Bestand[1]");
  // erzeugeIdentifier leads to the index field of the selected row, hence Frucht and not Bestand.
  EXPECT_EQ(speicher.resolveIdentifier(speicher.erzeugeIdentifier(bestandVon("K"))), id("Frucht", {1, 2, 1}));

  // A text that no row holds resolves to the marker kKeinTreffer and reads as having no value. A
  // spec without an open position to fill is an error instead and throws.
  EXPECT_EQ(speicher.resolveIdentifier(bestandVon("R")), id("Bestand", {1, kKeinTreffer, 1}));
  EXPECT_FALSE(speicher.hatWert(bestandVon("R")));
  EXPECT_THROW(speicher.hatWert({"Bestand", {1, 1, 1}, kKeinUsb, {}, SemanticIndexSpec("W")}), std::runtime_error);
}

// The search stays within one copy: Silo is occurrence 2 in copy 1 and occurrence 1 in copy 2,
// giving 12 and 21. Scheune exists in copy 2 alone, so copy 1 has no hit for it. The listed index
// values come back sorted, not in the order of delivery.
TEST(SemanticIndex, SelectsAnOccurrenceOfAWholeFormWithinItsCopy) {
  CheckedBlock block({{"/Anlage[1]/Titel", "Stall", 1},
                      {"/Anlage[1]/Nummer", "11", 1},
                      {"/Anlage[2]/Titel", "Silo", 1},
                      {"/Anlage[2]/Nummer", "12", 1},
                      {"/Anlage[1]/Titel", "Silo", 2},
                      {"/Anlage[1]/Nummer", "21", 2},
                      {"/Anlage[2]/Titel", "Scheune", 2}},
                     testMeta(Variante::kWiederholteAnlage));
  const FeldWerteSpeicher& speicher = block.check();
  EXPECT_EQ(speicher.getWert(nummerVon("Silo", 1)), "12");
  EXPECT_EQ(speicher.getWert(nummerVon("Silo", 2)), "21");
  EXPECT_FALSE(speicher.hatWert(nummerVon("Scheune", 1)));
  EXPECT_EQ(speicher.getIndexfeldEintrag("Anlage", 1, "Silo"), 2);
  EXPECT_EQ(speicher.getIndexfeldEintrag("Anlage", 1, "Scheune"), kKeinTreffer);
  EXPECT_EQ(speicher.getIndexfeldEintrag("Anlage", 2, "Scheune"), 2);
  EXPECT_THAT(speicher.getIndexfeldWerte(std::vector<std::string>{"/Anlage"}, {1}), ElementsAre("Silo", "Stall"));
  EXPECT_THAT(speicher.getIndexfeldWerte(std::vector<std::string>{"/Anlage"}, {2}), ElementsAre("Scheune", "Silo"));
}

// Leading zeros and trailing decimal zeros go, so 10.00 and 10 name the same row, while the zeros
// of 100 count and stay. Minus zero becomes 0 and empty text stays empty. Name is not numeric and
// keeps its 007.
TEST(SemanticIndex, ComparesNumbersWithoutTheirZeros) {
  const IndexfeldWertIndex index(testMeta());
  const std::pair<const char*, const char*> cases[] = {
      {"-007.50", "-7.5"}, {"100", "100"}, {"10.00", "10"}, {"00", "0"}, {"0.00", "0"}, {"-0", "0"}, {"", ""}};
  for (const auto& [wert, form] : cases) EXPECT_EQ(index.normalisiere("Umsatz", wert), form);
  EXPECT_EQ(index.normalisiere("Name", "007"), "007");
}

TEST(SemanticIndex, OnlyRowGetsTheDefaultValueOfItsIndexField) {
  const TestWert bestand = {"/Hof/Lager[2]/Bestand", "7"};
  // The sole Lager row has no Frucht and gets the default W, so the lookup finds its 7. A second
  // row, a Frucht of its own or an explicitly mandatory Frucht each prevent that. The temporary
  // block lives to the end of the statement, and the store with it.
  EXPECT_EQ(CheckedBlock({bestand}).check().getWert(bestandVon("W")), "7");
  EXPECT_FALSE(CheckedBlock({bestand, {"/Hof/Lager[3]/Bestand", "8"}}).check().hatWert(bestandVon("W")));
  EXPECT_FALSE(CheckedBlock({bestand, {"/Hof/Lager[2]/Frucht", "K"}}).check().hatWert(bestandVon("W")));

  TestTabellen tabellen;
  tabellen.getFeld("Frucht").explicitlyMandatory = true;
  const auto pflicht = tabellen.build();
  EXPECT_FALSE(CheckedBlock({bestand}, pflicht->getMetaDataValidierung()).check().hatWert(bestandVon("W")));

  CheckedBlock partial({bestand});
  // The identifier is a named local because the set takes its address, which has to stay valid
  // through check(). With relevant fields set, the default is not filled in, though its place
  // still passes the range check.
  const RtExternalIdentifier changed = quelt::test::occurrence(bestand.pfadText);
  partial.speicher.setRelevanteFelder({&changed});
  EXPECT_FALSE(partial.check().hatWert(id("Frucht", {1, 2, 1})));
  EXPECT_TRUE(partial.speicher.pruefeIndexBereich(id("Frucht", {1, 2, 1}), false));
}

// There are two rows in total but one per copy, and the count is made per copy: Lager[2] in copy 1
// and Lager[1] in copy 2 both receive W. Without a copy number nothing is found.
TEST(SemanticIndex, OnlyRowOfEachFormCopyGetsTheDefaultValueInThatCopy) {
  TestTabellen tabellen;
  tabellen.getContainer("/Hof").maxUsb = 9;
  const auto hoefe = tabellen.build();
  CheckedBlock block({{"/Hof/Lager[2]/Bestand", "7", 1}, {"/Hof/Lager[1]/Bestand", "8", 2}},
                     hoefe->getMetaDataValidierung());
  const FeldWerteSpeicher& speicher = block.check();
  EXPECT_EQ(speicher.getWert(id("Frucht", {1, 2, 1}, 1)), "W");
  EXPECT_EQ(speicher.getWert(id("Frucht", {1, 1, 1}, 2)), "W");
  EXPECT_FALSE(speicher.hatWert(id("Frucht", {1, 2, 1})));
  EXPECT_EQ(speicher.getWert(bestandVon("W", 1)), "7");
  EXPECT_EQ(speicher.getWert(bestandVon("W", 2)), "8");
}

// New numbers follow first appearance: 7, 3 and 12 become 1, 2 and 3, the second 7 reuses 1, and 0
// and -2 pass through. Name keeps its 5 unchanged. The lookups below depend on this loop having
// filled the mapping; for the unassigned 4 the number falls back to 1 but the text to "0".
TEST(FormCopies, AreNumberedInOrderOfAppearance) {
  UsbZuordnung zuordnung(testMeta());
  std::vector<int> nummern;
  for (const int usb : {7, 3, 7, 12, 0, -2}) nummern.push_back(zuordnung.getUsb(id("Titel", {1, 1}, usb)));
  EXPECT_THAT(nummern, ElementsAre(1, 2, 1, 3, 0, -2));
  EXPECT_EQ(zuordnung.getUsb(id("Name", {1, 1}, 5)), 5);

  EXPECT_EQ(zuordnung.getOriginalUsb(id("Titel", {1, 1}, 3)), 12);
  EXPECT_EQ(zuordnung.getOriginalUsb(id("Titel", {1, 1}, 4)), 1);
  EXPECT_EQ(zuordnung.getUsbText(2), "3");
  EXPECT_EQ(zuordnung.getUsbText(4), "0");
}

// The copies 8, 4 and 6 are seen in that order and become 1, 2 and 3. Rules therefore read Stall
// in copy 2, while the external identifier used for findings leads back to 4.
TEST(FormCopies, RulesSeeAssignedNumbersAndFindingsDeliveredOnes) {
  CheckedBlock block({{"/Anlage/Nummer", "1", 8}, {"/Anlage/Titel", "Stall", 4}, {"/Anlage/Titel", " Silo", 6}});
  const FeldWerteSpeicher& speicher = block.check();
  EXPECT_EQ(speicher.getWert(id("Titel", {1, 1}, 2)), "Stall");
  EXPECT_TRUE(speicher.hatWert(id("/Anlage", {1}, 2)));
  EXPECT_TRUE(speicher.pruefeIndexBereich(id("Titel", {1, 1}, 3), false));
  EXPECT_EQ(speicher.getExternalIdentifier(id("Titel", {1, 1}, 2)).getUsb(), 4);
  EXPECT_EQ(block.command.getMaxUsb(), 9);
}

TEST(FormCopies, FollowTheValueOfTheirIndexField) {
  const IMetaDataValidierung& meta = testMeta(Variante::kUsbIndexFeld);
  const TestWert erste = {"/Anlage/Nummer", "40", 3};

  CheckedBlock block({erste, {"/Anlage/Nummer", "20", 5}, {"/Anlage/Titel", "Stall", 5}}, meta);
  const FeldWerteSpeicher& speicher = block.check();
  // The map now holds the Nummer of the copy, 40 and 20, instead of the delivered 3 and 5. The
  // external identifier still returns the delivered 5.
  EXPECT_THAT(speicher.getUsbZuordnung().getUsbMap(), ElementsAre(Pair(1, 40), Pair(2, 20)));
  EXPECT_EQ(speicher.getWert(id("Titel", {1, 1}, 2)), "Stall");
  EXPECT_EQ(speicher.getExternalIdentifier(id("Titel", {1, 1}, 2)).getUsb(), 5);
  EXPECT_EQ(speicher.getMaxUsb(), 2);
  EXPECT_FALSE(speicher.getUsbZuordnung().hatFehlerhafteIndexFelder());

  // Two copies with the same Nummer, or a copy that has none, cannot be told apart by it and mark
  // the index fields as faulty.
  for (const TestWert& zweite : {TestWert{"/Anlage/Nummer", "40", 5}, TestWert{"/Anlage/Titel", "Stall", 5}}) {
    EXPECT_TRUE(CheckedBlock({erste, zweite}, meta).check().getUsbZuordnung().hatFehlerhafteIndexFelder())
        << zweite.pfadText;
  }
}

// The last argument asks for the strict check. The rejected text in Acker[2] rules out that field
// either way, but its containers Acker[2] and Hof only under the strict check; row 1 is not
// affected.
TEST(IndexSelection, RejectedValueExcludesItselfAndStrictlyItsContainers) {
  CheckedBlock block({{"/Hof/Acker[2]/Flaeche", "viel"}});
  const FeldWerteSpeicher& speicher = block.check();
  EXPECT_FALSE(matchesIndexSelection(id("Flaeche", {1, 2, 1}), speicher, false));
  EXPECT_TRUE(matchesIndexSelection(id("Flaeche", {1, 1, 1}), speicher, true));
  EXPECT_TRUE(matchesIndexSelection(id("/Hof/Acker", {1, 2}), speicher, false));
  EXPECT_FALSE(matchesIndexSelection(id("/Hof/Acker", {1, 2}), speicher, true));
  EXPECT_FALSE(matchesIndexSelection(id("/Hof", {1}), speicher, true));
}

// W is found in row 1 and can be judged. K is not, and since the key of row 2 was rejected, that
// row might have been the one, so nothing can be said about it.
TEST(IndexSelection, RowThatWasNotFoundCannotBeJudgedWhileAKeyIsUnusable) {
  CheckedBlock block({{"/Hof/Hauptfrucht", "?"}, {"/Hof/Lager[1]/Frucht", "W"}, {"/Hof/Lager[2]/Frucht", "?"}});
  const FeldWerteSpeicher& speicher = block.check();
  EXPECT_TRUE(matchesIndexSelection(bestandVon("W"), speicher, false));
  EXPECT_FALSE(matchesIndexSelection(bestandVon("K"), speicher, false));

  // With usable keys in all Lager rows, the absence of K is certain and may be judged. The
  // rejected Hauptfrucht matters just when the spec takes its text from there. The second check
  // reuses the store that check() has already processed.
  CheckedBlock keysUsable({{"/Hof/Hauptfrucht", "?"}, {"/Hof/Lager[1]/Frucht", "W"}});
  EXPECT_TRUE(matchesIndexSelection(bestandVon("K"), keysUsable.check(), false));
  EXPECT_FALSE(
      matchesIndexSelection(bestandVon(SemanticIndexSpec(id("Hauptfrucht", {1, 1}))), keysUsable.speicher, false));
}

// Silo is missing from both copies, but copy 1 has a usable key, so its absence there is certain.
// The rejected " Silo" in copy 2 leaves that copy open.
TEST(IndexSelection, UnusableKeyInOneFormCopyLeavesTheOtherCopiesJudgeable) {
  CheckedBlock block({{"/Anlage[1]/Titel", "Stall", 1}, {"/Anlage[1]/Titel", " Silo", 2}},
                     testMeta(Variante::kWiederholteAnlage));
  const FeldWerteSpeicher& speicher = block.check();
  EXPECT_TRUE(matchesIndexSelection(nummerVon("Silo", 1), speicher, false));
  EXPECT_FALSE(matchesIndexSelection(nummerVon("Silo", 2), speicher, false));
}

TEST(IndexSelection, PartialValidationJudgesOnlyWhatItsPatternsCover) {
  CheckedBlock block({});
  FeldWerteSpeicher& speicher = block.speicher;
  // The pattern covers Menge in any Ernte of Acker[2]. Acker[2] itself passes the loose check as a
  // container of something selected, but not the strict one. Ernte[3] passes both because it is
  // selected absolutely as a whole.
  const RtInternalIdentifier jedeErnte = id("Menge", {1, 2, kJederIndex, 1});
  speicher.addSelektion(jedeErnte);
  speicher.trageIndexWerteEin(jedeErnte, false);
  speicher.setSelektionAbsolut({{"/Hof/Acker/Ernte", {id("/Hof/Acker/Ernte", {1, 2, 3})}}});
  speicher.setTeilvalidierung();

  const struct {
    RtInternalIdentifier identifier;
    bool lose, strikt;
  } cases[] = {
      {id("Menge", {1, 2, 4, 1}), true, true},  {id("Menge", {1, 1, 4, 1}), false, false},
      {id("Name", {1, 1}), false, false},       {id("/Hof/Acker", {1, 2}), true, false},
      {id("/Hof/Acker", {1, 1}), false, false}, {id("/Hof/Acker/Ernte", {1, 2, 3}), true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(describe(speicher.getExternalIdentifier(c.identifier)));
    EXPECT_EQ(matchesIndexSelection(c.identifier, speicher, false), c.lose);
    EXPECT_EQ(matchesIndexSelection(c.identifier, speicher, true), c.strikt);
  }

  // Selections add up. While row 1 alone is selected, a row that was not found counts as not
  // selected; once a pattern covers any row, it no longer does.
  speicher.addSelektion(id("Frucht", {1, 1, 1}));
  EXPECT_TRUE(istZeileNichtAusgewaehlt(id("Frucht", {1, kKeinTreffer, 1}), speicher));
  speicher.addSelektion(id("Frucht", {1, kJederIndex, 1}));
  EXPECT_FALSE(istZeileNichtAusgewaehlt(id("Frucht", {1, kKeinTreffer, 1}), speicher));
}

}  // namespace
}  // namespace torvelrules_46_0
