/*
 * Drives full and partial validation with a small rule set and checks which findings, selections
 * and log lines come out. A test fills a RuleRun with data, changes its settings where needed,
 * calls checkAll or check with the changed occurrences, and then reads what was recorded. During
 * the run runHofRules goes through hofRules in list order, tries the states of each rule and
 * reports where the condition holds. Tests of the selection pass no rules and look at the store
 * instead.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "runtime/eval/functions/Comparisons.h"
#include "runtime/eval/references/FeldIteration.h"
#include "tests/runtime/eval/run/RuleRun.h"

namespace torvelrules_46_0 {
namespace {

using quelt::test::describe;
using quelt::test::occurrence;
using quelt::test::TestDaten;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

// One rule as data: a hit of the condition is reported for fehlerFeld in the very state that was
// tried. The string views own nothing, so their text must outlive the rule, as the literals in
// hofRules do.
struct Rule {
  std::string_view pfad;
  Meldungsart art;
  IndexSpace space;
  std::function<ValidationResult(const MainValidatorController&, const IterationState&)> condition;
  std::string_view fehlerFeld;
  std::string_view id;
  std::string_view text;
};

// Asking for a filled neighbour keeps untouched rows quiet. The capture is by value because the
// lambda is called after this function has returned. Acker 3 of faultyHof has Menge 9 but also
// Flaeche 2, so the first half fails there.
auto missingBeside(std::string_view missing, std::string_view filled) {
  return [=](const MainValidatorController& c, const IterationState& state) {
    return c.allFieldsMissing(state, std::vector{feld(missing)}) && c.anyFieldFilled(state, std::vector{feld(filled)});
  };
}

std::vector<Rule> hofRules() {
  // The fix value ties this space to the entry whose Frucht is W. In faultyHof that is Lager 2, so
  // 1003 is expected there and not at Lager 1.
  IndexSpace weizen({-2, 1, -6, 1}, {-2, 1, -6, 1});
  weizen.setSemanticFixValue("W");
  return {
      {"/Hof/Name_Pflichtfeld", Meldungsart::kFehler, IndexSpace({-2, 1, 1}, {-2, 1, 1}),
       [](const auto& c, const auto& state) { return c.allFieldsMissing(state, std::vector{feld("Name@-2@1@1")}); },
       "Name", "1001", "$Name@-2@1@1$ fehlt."},
      {"/Hof/Acker/Flaeche_fehlt", Meldungsart::kFehler, IndexSpace({-2, 1, 1, 1}, {-2, 1, 5, 1}),
       missingBeside("Flaeche@e@e@e@1", "Menge@e@e@e@1-4@1"), "Flaeche", "1002", "Acker $#1$ hat keine Fläche."},
      {"/Anlage/Titel_fehlt", Meldungsart::kFehler, IndexSpace({1, 1, 1}, {9, 1, 1}),
       missingBeside("Titel@e@1@1", "Betrag@e@1@1-3@1"), "Titel", "1005", "Anlage $#Usb$ hat keinen Titel."},
      {"/Hof/Lager/Bestand_Weizen", Meldungsart::kHinweis, weizen,
       [](const auto& c, const auto& state) {
         return compare(Vergleichsoperator::kKleiner, c.getNumberValue({feld("Bestand@-2@1@-6@1"), state}),
                        YXORationalNumber("0"));
       },
       "Bestand", "1003", "Bestand: $Bestand@-2@1@-6@1.Wert$ $index(Frucht)->Einheit$"},
  };
}

void runHofRules(MainValidatorController& controller, Regelart regelart) {
  for (const Rule& rule : hofRules()) {
    // The two enums are distinct types, so the filter compares their numbers: a kind must have the
    // same value in both. With kInfo no rule runs, as none here is of that kind.
    if (regelart != Regelart::kAlle && static_cast<int>(regelart) != static_cast<int>(rule.art)) continue;
    // Has to come before the states are tried: report is given neither rule path nor kind, so the
    // finding takes both from here.
    controller.setCurrentRule(rule.pfad, rule.art);
    rule.space.forEachState([&](const IterationState& state) {
      const ValidationResult result = rule.condition(controller, state);
      if (holds(result)) controller.report(rule.fehlerFeld, state, rule.id, kategorieOf(result), rule.text);
    });
  }
}

/// Breaks every rule.
TestDaten faultyHof() {
  // Name is left out altogether, Acker 1 and 2 have a Menge but no Flaeche, and the Anlage copy 7
  // has a Betrag but no Titel. Acker 3 and Lager 1 are counterexamples that must stay without a
  // finding.
  return {{"/Hof/Acker[1]/Ernte[1]/Menge", "5"}, {"/Hof/Acker[2]/Ernte[3]/Menge", "7"},
          {"/Hof/Acker[3]/Ernte[1]/Menge", "9"}, {"/Hof/Acker[3]/Flaeche", "2"},
          {"/Hof/Lager[1]/Frucht", "K"},         {"/Hof/Lager[2]/Frucht", "W"},
          {"/Hof/Lager[2]/Bestand", "-4"},       {"/Anlage/Posten[2]/Betrag", "1.00", 7}};
}

Texts summarise(const quelt::test::RecordingErgebnis& ergebnis) {
  Texts lines;
  for (const auto& finding : ergebnis.findings) lines.push_back(finding.id + " " + describe(finding.feld));
  return lines;
}

Texts showAll(const Selektion& selektion) {
  Texts texts;
  for (const auto& [name, identifiers] : selektion) {
    for (const RtInternalIdentifier& identifier : identifiers) texts.push_back(show(identifier));
  }
  return texts;
}

TEST(FullValidation, ReportsEachRuleAtItsOccurrenceWithItsTextExpanded) {
  RuleRun run(faultyHof(), runHofRules);
  run.checkAll();

  // The rules see the assigned number of a form copy; its text shows the delivered one.
  EXPECT_THAT(summarise(run.ergebnis), ElementsAre("1001 /Hof[1]/Name[1]", "1002 /Hof[1]/Acker[1]/Flaeche[1]",
                                                   "1002 /Hof[1]/Acker[2]/Flaeche[1]", "1005 /Anlage[1]/Titel[1]#1",
                                                   "1003 /Hof[1]/Lager[2]/Bestand[1]"));
  EXPECT_THAT(run.ergebnis.texts(),
              ElementsAre("$/Hof[1]/Name[1]$ fehlt.", "Acker 1 hat keine Fläche.", "Acker 2 hat keine Fläche.",
                          "Anlage 7 hat keinen Titel.", "Bestand: -4 dt"));
  ASSERT_EQ(run.ergebnis.findings.size(), 5U);
  const auto& name = run.ergebnis.findings.front();
  EXPECT_EQ(name.regel, "/Hof/Name_Pflichtfeld");
  EXPECT_EQ(name.art, Meldungsart::kFehler);
  EXPECT_EQ(name.kategorie, FehlerKategorie::kAuslassungsFehler);
  const auto& weizen = run.ergebnis.findings.back();
  EXPECT_EQ(weizen.art, Meldungsart::kHinweis);
  EXPECT_EQ(weizen.kategorie, FehlerKategorie::kWertFehler);
  EXPECT_THAT(run.logger.lines, ElementsAre("info: Starte alleRegeln"));
}

TEST(Validation, RunsWhatTheCheckKindAndTheRuleKindAllowInFullAndInPart) {
  using enum Pruefungsart;
  // The data break two rules: Name is missing (1001, an error) and Bestand is -1 (1003, a hint).
  // An empty Notiz adds feldLeer. In the abort kind that stops the rules, except when only hints
  // are wanted: then feldLeer is neither reported nor a reason to stop, and 1003 still comes.
  const struct {
    Pruefungsart pruefungsart;
    Regelart regelart;
    bool formalError;
    Texts ids;
  } cases[] = {
      {kNurFormalOhnePflichtFeldPruefung, Regelart::kAlle, true, {"feldLeer"}},
      {kNurFormalOhnePflichtFeldPruefung, Regelart::kAlle, false, {}},
      {kGesamtPruefungMitAbbruchBeiFormalenFehlern, Regelart::kAlle, true, {"feldLeer"}},
      {kGesamtPruefungMitAbbruchBeiFormalenFehlern, Regelart::kAlle, false, {"1001", "1003"}},
      {kGesamtPruefungMitAbbruchBeiFormalenFehlern, Regelart::kHinweis, true, {"1003"}},
      {kGesamtPruefung, Regelart::kAlle, true, {"feldLeer", "1001", "1003"}},
      {kGesamtPruefung, Regelart::kFehler, true, {"feldLeer", "1001"}},
      {kGesamtPruefung, Regelart::kHinweis, true, {"1003"}},
      {kGesamtPruefung, Regelart::kInfo, true, {}},
  };
  for (const auto& row : cases) {
    for (const bool partial : {false, true}) {
      SCOPED_TRACE(testing::Message() << "case " << &row - cases << (partial ? " in part" : " in full"));
      RuleRun run({{"/Hof/Lager/Frucht", "W"}, {"/Hof/Lager/Bestand", "-1"}}, runHofRules);
      if (row.formalError) run.daten.add({"/Hof/Notiz", ""});
      run.modus.pruefungsart = row.pruefungsart;
      run.modus.regelart = row.regelart;
      partial ? run.check({occurrence("/Hof")}) : run.checkAll();
      EXPECT_EQ(run.ergebnis.ids(), row.ids);
    }
  }
}

TEST(Validation, TracesItsDurationAndTheRulesThatFire) {
  RuleRun run({}, runHofRules);
  // Must be set before the run. In the full validation test, where it stays off, rules fire as
  // well but only the start message is logged, so the info line about a firing rule depends on
  // this switch too.
  run.logger.traceEnabled = true;
  run.checkAll();
  EXPECT_THAT(run.logger.lines, Contains("info: Regel '/Hof/Name_Pflichtfeld' feuert fuer '/Hof[1]/Name[1]'"));
  EXPECT_THAT(run.logger.lines.back(),
              testing::MatchesRegex("trace: Die Validierung der neuen Schnittstelle benoetigt : [0-9]+ microsec"));
  run.check({occurrence("/Hof/Name")});
  EXPECT_THAT(run.logger.lines.back(),
              testing::MatchesRegex("trace: Die Teilvalidierung der neuen Schnittstelle benoetigt : [0-9]+ microsec"));
}

TEST(PartialValidation, JudgesOnlyTheChangedOccurrences) {
  // Index 0 stands for every row, so Acker[0] finds rows 1 and 2. Flaeche of Acker 2 alone finds
  // nothing, as rule 1002 also reads Menge, which is not named. A form copy is named by its
  // delivered number: 7 leads to the assigned 1 in the finding, and 2 matches no data.
  const struct {
    std::vector<RtExternalIdentifier> changed;
    Texts findings;
  } cases[] = {
      {{occurrence("/Hof/Name")}, {"1001 /Hof[1]/Name[1]"}},
      {{occurrence("/Hof/Acker[2]")}, {"1002 /Hof[1]/Acker[2]/Flaeche[1]"}},
      {{occurrence("/Hof/Acker[0]")}, {"1002 /Hof[1]/Acker[1]/Flaeche[1]", "1002 /Hof[1]/Acker[2]/Flaeche[1]"}},
      {{occurrence("/Hof/Acker[2]/Flaeche")}, {}},
      {{occurrence("/Anlage", 7)}, {"1005 /Anlage[1]/Titel[1]#1"}},
      {{occurrence("/Anlage", 2)}, {}},
      {{occurrence("/Hof/Scheune"), occurrence("/Hof/Bio")}, {"feldUnbekannt /Hof[1]/Scheune[1]"}},
      {{}, {}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    RuleRun run(faultyHof(), runHofRules);
    run.check(row.changed);
    EXPECT_EQ(summarise(run.ergebnis), row.findings);
  }
}

// Once for each path, with its first occurrence unless a change names it, in the order of paths.
TEST(PartialValidation, ReportsEachUnknownPathOfDataAndChangesOnce) {
  TestDaten daten = faultyHof();
  for (const char* pfad : {"/Hof/Zaun", "/Hof/Scheune[2]", "/Hof/Scheune[3]", "/Hof/Apfel[2]", "/Hof/Apfel[4]"}) {
    daten.add({pfad, "1"});
  }
  RuleRun run(std::move(daten), runHofRules);
  // The data have Scheune only in rows 2 and 3, yet row 1 is expected, because the change names
  // it. Apfel is in no change and so shows row 2. Bio is a known field and stays out.
  run.check({occurrence("/Hof/Scheune"), occurrence("/Hof/Bio"), occurrence("/Hof/Brunnen[5]")});
  EXPECT_EQ(summarise(run.ergebnis), Texts({"feldUnbekannt /Hof[1]/Apfel[2]", "feldUnbekannt /Hof[1]/Brunnen[5]",
                                            "feldUnbekannt /Hof[1]/Scheune[1]", "feldUnbekannt /Hof[1]/Zaun[1]"}));
}

TEST(PartialValidation, TellsTheRuleSetOnePatternForEachField) {
  RuleRun run({});
  // Occurrences of one field merge index by index: equal numbers stay and differing ones become 0,
  // so Ernte 1 and 3 of Acker 2 give Tag[1,2,0,1]. A container stands for its fields, here the
  // three of Lager. Missing indexes are filled with 0 and surplus ones cut off.
  run.check({occurrence("/Hof/Acker[2]/Ernte[1]/Tag"), occurrence("/Hof/Acker[2]/Ernte[3]/Tag"),
             occurrence("/Anlage/Titel", 4), occurrence("/Anlage/Titel", 6), occurrence("/Hof/Lager[3]"),
             // Too few indexes, and too many.
             RtExternalIdentifier("/Hof/Acker/Kennung", {1}, kKeinUsb), RtExternalIdentifier("/Hof/Bio", {}, kKeinUsb),
             RtExternalIdentifier("/Hof/Telefon", {1, 2, 3, 4, 5}, kKeinUsb)});

  Texts patterns;
  for (const auto& [name, identifier] : run.identifiersByName) patterns.push_back(show(identifier));
  EXPECT_THAT(patterns, ElementsAre("Bestand[1,3,0]", "Bio[0,0]", "Frucht[1,3,0]", "Kennung[1,0,0]", "Tag[1,2,0,1]",
                                    "Telefon[1,2]", "Titel[1,1]#0", "Wert[1,3,0]"));
  EXPECT_THAT(run.logger.lines,
              Contains("info: Ende der formalen Ueberpruefung fuer relevante Felder - 10 Fehler gefunden."));
}

TEST(PartialValidation, FindsTheContainersThatAreChangedAsAWhole) {
  // A container is complete when all its fields are changed in the same row; Lager has Frucht,
  // Wert and Bestand. In the second case index 0 covers every row, so the three meet in row 2. In
  // the third, row 1 lacks Bestand and row 2 lacks Frucht. Rows 1 to 3 together collapse into row
  // 0, while row 4 is left out.
  const struct {
    std::vector<std::string_view> changed;
    Texts complete;
  } cases[] = {
      {{"/Hof/Lager[2]/Frucht", "/Hof/Lager[2]/Wert"}, {}},
      {{"/Hof/Lager[0]/Frucht", "/Hof/Lager[0]/Wert", "/Hof/Lager[2]/Bestand"}, {"/Hof/Lager[1,2]"}},
      {{"/Hof/Lager[1]/Frucht", "/Hof/Lager[0]/Wert", "/Hof/Lager[2]/Bestand"}, {}},
      {{"/Hof/Lager[1]", "/Hof/Lager[2]", "/Hof/Lager[4]"}, {"/Hof/Lager[1,1]", "/Hof/Lager[1,2]"}},
      {{"/Hof/Lager[1]", "/Hof/Lager[2]", "/Hof/Lager[3]"}, {"/Hof/Lager[1,0]"}},
      {{"/Hof/Acker[2]"}, {"/Hof/Acker[1,2]", "/Hof/Acker/Ernte[1,2,0]"}},
      {{"/Hof"}, {"/Hof[1]", "/Hof/Acker[1,0]", "/Hof/Acker/Ernte[1,0,0]", "/Hof/Lager[1,0]"}},
  };
  for (const auto& [changed, complete] : cases) {
    SCOPED_TRACE(testing::PrintToString(changed));
    std::vector<RtExternalIdentifier> identifiers;
    for (const std::string_view pfad : changed) identifiers.push_back(occurrence(pfad));
    RuleRun run({});
    run.check(identifiers);
    EXPECT_EQ(showAll(run.speicher().getSelektionAbsolut()), complete);
  }
}

TEST(PartialValidation, PassesOnTwoIndexesOfAContainerAndCompletesNoneInAnHModell) {
  RuleRun run({});
  // Set before the check, as it changes the pattern: Hof 1 and Acker 2 are kept, while the 3 of
  // Ernte turns into 0.
  run.variante = quelt::test::Variante::kHModell;
  run.check({occurrence("/Hof/Acker[2]/Ernte[3]")});
  EXPECT_EQ(show(run.identifiersByName.at("Menge")), "Menge[1,2,0,0]");
  EXPECT_THAT(run.speicher().getSelektionAbsolut(), IsEmpty());
}

TEST(PartialValidation, NotesWhenFormCopiesAreLeftOut) {
  // Usb 0 names all copies. Naming 3 counts as leaving copies out even though it is the only one
  // in the data.
  for (const int usb : {0, 3}) {
    RuleRun run({{"/Anlage/Titel", "Stall", 3}});
    run.check({occurrence("/Anlage/Titel", usb)});
    EXPECT_EQ(run.speicher().hatUnvollstaendigeIndexFelder(), usb != 0);
    EXPECT_EQ(run.speicher().isZeilenAktiv("Titel", RelevantLayerBits(3)), usb == 0);
  }
}

TEST(PartialValidation, DoesNotNarrowALayerOnWhichAParticularRowIsChanged) {
  // The field spans 5 rows of Acker and 4 of Ernte, 20 combinations in all. A layer changed with
  // index 0 is narrowed to one row, a layer with a particular row keeps its range: Acker 2 with
  // Ernte 0 leaves 5 times 1.
  const struct {
    std::string_view changed;
    int combinations;
  } cases[] = {{"/Hof/Acker[0]/Ernte[0]/Menge", 1},
               {"/Hof/Acker[2]/Ernte[0]/Menge", 5},
               {"/Hof/Acker[0]/Ernte[3]/Menge", 4},
               {"/Hof/Acker[2]/Ernte[3]/Menge", 20}};
  for (const auto& [changed, combinations] : cases) {
    SCOPED_TRACE(changed);
    // The store is empty, and so not as deep as the changed field.
    FeldIteration mengen(feld("Menge@-2@1@1-5@1-4@1"));
    RuleRun run({}, [&](MainValidatorController& controller, Regelart) { controller.limitRanges(mengen, true); });
    run.check({occurrence(changed)});
    EXPECT_EQ(mengen.combinationCount(), combinations);
  }
}

}  // namespace
}  // namespace torvelrules_46_0
