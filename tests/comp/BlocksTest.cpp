/*
 * Pins down how identifiers are written, ordered and refused, and how blocks store, filter, dump
 * and show their values. Blocks are filled through occurrence(), which turns a text such as
 * /A/B[2] into an identifier, and read back through describe(), which lists path, indexes and
 * value. The declaration tests at the end compare two kinds of block that keep the same fields
 * under different paths.
 */
#include <limits>
#include <random>

#include "comp/queltyxo2/data/IdentifierTexts.h"
#include "comp/queltyxo2/data/YXOErklDaten.h"
#include "tests/comp/HostedTest.h"

namespace quelt::test {
namespace {

using namespace yxo2;
using namespace testing;

using BlocksTest = HostedTest;

// The last level takes the last index and the levels before it take theirs by position, or * where
// none is left: {2} gives /A[*]/B[*]/C[2], and {1, 2, 3, 4} drops the 3. The key holds the last
// segment, the first and last index and, after @, the Usb. A first segment is answered only where
// another follows.
TEST(IdentifierTest, HasItsTextForms) {
  const struct {
    YXOIdentifier identifier;
    const char* mitIndizes;
    const char* schluessel;
    const char* erstes;
  } kCases[] = {
      {{"/A/B/C", {1, 2, 3}}, "/A[1]/B[2]/C[3]", "C/1.3", "A"},
      {{"/A/B/C", {2}}, "/A[*]/B[*]/C[2]", "C/2.2", "A"},
      {{"/A/B/C", {1, 2, 3, 4}, 3}, "/A[1]/B[2]/C[4]", "C/1.4@3", "A"},
      {{"/A/B", {-5, -4}, std::numeric_limits<int>::min()}, "/A[0]/B[-4]", "B/-5.-4@-2", "A"},
      {{"/A", true}, "/A[1]", "A/1.1", ""},
      {{"/A/B/C", false}, "/A[1]/B[*]/C[1]", "C/1.1", "A"},
      {{"A/B", {1, 7}}, "/B[7]", "B/1.7", ""},
      {{}, "", "/1.1", ""},
  };
  for (const auto& [identifier, mitIndizes, schluessel, erstes] : kCases) {
    SCOPED_TRACE(mitIndizes);
    EXPECT_EQ(pfadMitIndizes(identifier), mitIndizes);
    EXPECT_EQ(druckSchluessel(identifier), schluessel);
    EXPECT_EQ(erstesPfadsegment(identifier), erstes);
  }
}

// One after another, as findings ask for them: sharing much, little or nothing of the text before.
TEST(IdentifierTest, HasTheSameTextWhenItIsBuiltOnTheOneBefore) {
  // A, AB and A-B begin alike, so two paths can share characters without sharing a whole segment.
  const std::vector<std::string> segments = {"", "A", "AB", "A-B", "Ebene"};
  std::mt19937 random(4711);
  const auto pick = [&](int count) { return std::uniform_int_distribution(0, count - 1)(random); };
  // Kept across the steps, since each text may be built on the one before; a fresh object in the
  // loop would have nothing to reuse.
  PfadMitIndizes texts;
  for (int step = 0; step < 3000; ++step) {
    std::string pfad = pick(6) == 0 ? "X" : "";
    for (int level = pick(5); level >= 0; --level) pfad += '/' + segments[static_cast<std::size_t>(pick(5))];
    // One to five indexes, drawn apart from the one to five levels, so there can be too few or too
    // many.
    std::vector<int> indizes(static_cast<std::size_t>(1 + pick(5)));
    for (int& index : indizes) index = pick(3);
    const YXOIdentifier identifier(pfad, indizes);
    // Stops at the first difference, because later texts may build on the wrong one.
    ASSERT_EQ(texts.of(identifier), pfadMitIndizes(identifier)) << pfad;
  }
}

TEST(IdentifierTest, IsOrderedByPathThenUsbThenIndexes) {
  // Written in the expected order: no Usb comes before Usb 0, even with the higher index 2, and
  // {1} comes before {1, 1}.
  const YXOIdentifier ascending[] = {{"/A", {1}}, {"/A", {1, 1}}, {"/A", {2}}, {"/A", {1}, 0}, {"/B", {1}}};
  for (const YXOIdentifier& left : ascending) {
    for (const YXOIdentifier& right : ascending) {
      const rules::RtExternalIdentifier foreign(right);
      EXPECT_EQ(left < foreign, &left < &right);
      EXPECT_EQ(foreign < left, &right < &left);
      EXPECT_EQ(left == foreign, &left == &right);
    }
  }
}

TEST(IdentifierTest, NeedsAnIndex) {
  const rules::RtExternalIdentifier none("/A", {}, rules::kKeinUsb);
  // The braces are needed: with round brackets the statement would declare a variable called none.
  EXPECT_THAT([&] { YXOIdentifier{none}; },
              ThrowsMessage<std::invalid_argument>("Es muss immer mindestens ein Index angegeben werden"));
  EXPECT_THROW(YXODaten().getWert(none), std::invalid_argument);
  EXPECT_THROW(pfadMitIndizes(none), std::invalid_argument);
}

TEST(IdentifierTest, IsFoundByFieldName) {
  EXPECT_EQ(describe(YXOIdentifier::fuerFeldname("Kennung", testDatenart())), "/Hof[1]/Acker[1]/Kennung[1]");
  EXPECT_THAT([] { YXOIdentifier::fuerFeldname("X", testDatenart()); },
              ThrowsMessage<std::runtime_error>(
                  "Es liegen keine entsprechenden Meta-Informationen zum Feld \"X\" vor: Meta-Informationen zum Feld "
                  "\"X\" koennen nicht geladen werden"));
}

TEST_F(BlocksTest, SettingReplacesAValueAndInsertingKeepsIt) {
  YXODaten& block = addBlock();
  block.setWert(occurrence("/A/B[2]"), "first");
  block.setWert(occurrence("/A/B[2]"), "second");
  EXPECT_FALSE(block.insertWert(occurrence("/A/B[2]"), "third"));
  // An empty value counts as present, and Usb 3 makes this another occurrence than the one above.
  EXPECT_TRUE(block.insertWert(occurrence("/A/B[2]", 3), ""));

  EXPECT_THAT(describe(block), ElementsAre("/A[1]/B[2]=second", "/A[1]/B[2]#3="));
  EXPECT_TRUE(block.hasWert(occurrence("/A/B[2]", 3)));
  EXPECT_FALSE(block.hasWert(occurrence("/A/B")));
  EXPECT_TRUE(block.enthaeltWurzel("A"));
  EXPECT_FALSE(block.enthaeltWurzel("B"));

  YXODaten copy = block;
  copy.addZusatzInfo("does not count");
  EXPECT_TRUE(copy == block);
  copy.setProduktName("counts");
  EXPECT_FALSE(copy == block);
}

TEST_F(BlocksTest, APoolSharesPathsAlsoAcrossRowsButNoValuesIndexesOrCopies) {
  const auto pool = std::make_shared<IdentifierPool>();
  YXODaten first;
  YXODaten second;
  first.setIdentifierPool(pool);
  second.setIdentifierPool(pool);
  first.setWert(occurrence("/A/B"), "1");
  second.setWert(occurrence("/A/B"), "2");
  second.setWert(occurrence("/A/B[2]"), "3");
  second.setWert(occurrence("/A/B", 3), "4");

  EXPECT_THAT(describe(first), ElementsAre("/A[1]/B[1]=1"));
  EXPECT_THAT(describe(second), ElementsAre("/A[1]/B[1]=2", "/A[1]/B[2]=3", "/A[1]/B[1]#3=4"));
  // Compared by address below: all three rows of the second block must refer to the very string
  // that the first block uses.
  const std::string& pfad = first.getFelder().begin()->first.getPfad();
  for (const auto& [identifier, wert] : second.getFelder()) EXPECT_EQ(&identifier.getPfad(), &pfad) << wert;
}

// Rows of fields and groups past the last, and paths that the data type lacks; an index field keeps its value.
TEST_F(BlocksTest, KeepsWhatNoRuleReadsWithoutItsValueInItsPlace) {
  // Takes the same writes without a filter, as the measure for the dump at the end.
  YXODaten plain;
  YXODaten kept;
  kept.keepOnlyWhatRulesRead(testMeta());
  // Telefon[5] comes before Telefon[1], so what is kept cannot depend on rows arriving in order.
  // Values survive for Telefon up to 3, Lager[3], Name and the index field Frucht, even in
  // Lager[5]; the other places stay without a value.
  for (const char* pfad :
       {"/Hof/Telefon[5]", "/Hof/Name", "/Hof/Telefon[1]", "/Hof/Telefon[2]", "/Hof/Telefon[3]", "/Hof/Telefon[4]",
        "/Hof/Telefon[6]", "/Hof/Scheune[1]", "/Hof/Scheune[2]", "/Hof/Scheune[3]", "/Hof/Scheune[7]",
        "/Hof/Lager[5]/Frucht", "/Hof/Lager[5]/Bestand", "/Hof/Telefon[9]", "/Hof/Lager[3]", "/Hof/Lager[4]"}) {
    plain.setWert(occurrence(pfad), "1");
    kept.setWert(occurrence(pfad), "1");
  }
  // A place that has lost its value is still taken, so this insert fails, while the free
  // Scheune[4] between 3 and 7 accepts one.
  EXPECT_FALSE(kept.insertWert(occurrence("/Hof/Telefon[5]"), "2"));
  EXPECT_TRUE(kept.insertWert(occurrence("/Hof/Scheune[4]"), "2"));
  plain.setWert(occurrence("/Hof/Scheune[4]"), "2");

  EXPECT_THAT(describe(kept),
              ElementsAre("/Hof[1]/Lager[3]=1", "/Hof[1]/Lager[4]=", "/Hof[1]/Lager[5]/Bestand[1]=",
                          "/Hof[1]/Lager[5]/Frucht[1]=1", "/Hof[1]/Name[1]=1",
                          "/Hof[1]/Scheune[1]=", "/Hof[1]/Scheune[2]=", "/Hof[1]/Scheune[3]=", "/Hof[1]/Scheune[4]=",
                          "/Hof[1]/Scheune[7]=", "/Hof[1]/Telefon[1]=1", "/Hof[1]/Telefon[2]=1", "/Hof[1]/Telefon[3]=1",
                          "/Hof[1]/Telefon[4]=", "/Hof[1]/Telefon[5]=", "/Hof[1]/Telefon[6]=", "/Hof[1]/Telefon[9]="));
  // Sixteen writes and one insert make 17 places: 6 with a value and 11 without.
  EXPECT_EQ(kept.getFelder().size(), 6);
  EXPECT_EQ(kept.getUnread().size(), 11);
  EXPECT_TRUE(kept.hasWert(occurrence("/Hof/Telefon[6]")));
  EXPECT_FALSE(kept.hasWert(occurrence("/Hof/Telefon[7]")));
  EXPECT_TRUE(kept.enthaeltWurzel("Hof"));

  // A dump shows no values, so both blocks must give the same lines in the same order.
  plain.dump();
  const std::vector<std::string> dumped = log;
  log.clear();
  kept.dump();
  EXPECT_EQ(log, dumped);
}

TEST_F(BlocksTest, ADumpNamesFieldsButNoValues) {
  addBlock().setWert(occurrence("/A/B[2]", 3), "secret");
  YXONutzdatenListe& blocks = *YXONutzdatenListe::of(request);
  blocks.add(std::make_unique<YXOEErklDaten>());
  blocks.dump();
  // The whole log is matched, so the value "secret" appears in no line.
  EXPECT_THAT(log, ElementsAre("2 YXONutzdatenListe  Nutzdatenliste mit 2 Nutzdatensaetzen:",
                               "1 YXONutzdatenListe  - 1. Nutzdatensatz:", "1 YXODaten  Nutzdaten mit 1 Feldern.",
                               "1 YXODaten  /A/B (1, 2), Usb: 3, Index Lieferung: DEFAULT",
                               "1 YXONutzdatenListe  - 2. Nutzdatensatz:",
                               "2 YXOEErklDaten  Nutzdaten eines tXML-Erklaerungssteuerfalls inklusive Vorsatzdaten",
                               "1 YXODaten  Nutzdaten mit 0 Feldern."));
  EXPECT_THAT([&] { blocks.at(2); }, ThrowsMessage<std::out_of_range>("invalid vector subscript"));
}

TEST_F(BlocksTest, AViewAnswersForGroupsAndRefusesChanges) {
  YXODaten& block = addBlock();
  YXODatenWrapper view(block, testDatenart());
  // Set after the view was made: the view reads the block itself, not a copy.
  block.setWert(occurrence("/Hof/Name"), "Lindenhof");

  // The block stores nothing for this group, yet the view answers x, and describe() below leaves
  // the group out.
  EXPECT_EQ(view.getWert(occurrence("/Hof/Acker[4]")), "x");
  EXPECT_EQ(view.getWert(occurrence("/Hof/Name")), "Lindenhof");
  EXPECT_EQ(view.getPfadText(occurrence("/Hof/Acker[4]")), "/Block/Hof[1]/Acker[4]");
  EXPECT_THROW(view.setWert(occurrence("/Hof/Name"), "other"), std::runtime_error);
  EXPECT_THAT(describe(view), ElementsAre("/Hof[1]/Name[1]=Lindenhof"));
}

TEST(DeclarationTest, EachKindKeepsItsVorsatzUnderItsOwnPaths) {
  YXOErklDaten plain;
  YXOEErklDaten txml;
  for (YXOErklDaten* block : std::initializer_list<YXOErklDaten*>{&plain, &txml}) {
    block->setUnterfallart("10");
    block->setIdEhefrau("4711");
    EXPECT_EQ(block->getUnterfallart() + ' ' + block->getIdEhefrau() + block->getId(), "10 4711");
  }
  EXPECT_EQ(plain.getWert(YXOIdentifier("/Vorsatzdat/Vorsatzdaten/unterfallart", {1, 1})), "10");
  EXPECT_THAT(describe(txml), ElementsAre("/Vorsatz[1]/IDEhefrau[1]=4711", "/Vorsatz[1]/Unterfallart[1]=10"));
  EXPECT_EQ(YXOErklDatenWrapper(plain, testDatenart()).getUnterfallart(), "10");

  const YXOErklDatenWrapper view(txml, testDatenart());
  const auto stNr = occurrence("/Vorsatz/StNr");
  // The tXML block itself answers 10 here, but the view over it answers an empty text.
  EXPECT_EQ(view.getUnterfallart(), "");
  EXPECT_EQ(plain.getPfadText(stNr), "StNr/1.1");
  EXPECT_EQ(view.getPfadText(stNr), "StNr/1.1");
  EXPECT_EQ(view.getQuellPfadText(stNr), "/Vorsatz[1]/StNr[1]");
}

TEST(DeclarationTest, TheOrdNrArtChoosesBetweenTaxNumberAndOrdnungsbegriff) {
  YXOEErklDaten block;
  block.setStNr("number");
  block.setWert(occurrence("/Vorsatz/Ordnungsbegriff"), "term");
  // Only the case differs: s selects the Ordnungsbegriff and S the tax number, while both stay
  // stored.
  block.setOrdNrArt("s");
  EXPECT_EQ(block.getStNr(), "term");
  block.setOrdNrArt("S");
  EXPECT_EQ(block.getStNr(), "number");
}

TEST(DeclarationTest, AnOccurrenceHasOnePrivateKennnummer) {
  YXOErklDaten block;
  block.registerPrivateKennnummer(occurrence("/A/B"), "first");
  // Usb 1 makes this another occurrence, so it does not clash; registering /A/B again throws and
  // leaves the first number in place.
  block.registerPrivateKennnummer(occurrence("/A/B", 1), "other copy");
  EXPECT_THAT(
      [&] { block.registerPrivateKennnummer(occurrence("/A/B"), "second"); },
      ThrowsMessage<PrivateKennnummerFehler>("Unter /A/B ist bereits eine private Kennnummer hinterlegt worden"));
  EXPECT_EQ(block.getPrivateKennnummer(occurrence("/A/B")), "first");
  EXPECT_EQ(block.getPrivateKennnummer(occurrence("/A/C")), "");
}

}  // namespace
}  // namespace quelt::test
