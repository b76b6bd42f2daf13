#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "runtime/base/Exceptions.h"
#include "runtime/eval/run/Placeholders.h"
#include "runtime/eval/run/TestfallSchreiber.h"
#include "tests/runtime/eval/run/RuleRun.h"

namespace torvelrules_46_0 {
namespace {

using quelt::test::describe;
using quelt::test::occurrence;
using quelt::test::testMeta;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StrEq;
using testing::ThrowsMessage;

class PlaceholdersTest : public testing::Test {
 protected:
  void SetUp() override {
    run_.modus.darstellungsInformation.setWert(DarstellungsInformation::kDezimalTrenner, ",");
    run_.modus.darstellungsInformation.setWert(DarstellungsInformation::kKonvertiereEnumerationen, "j");
    run_.checkAll();
    ASSERT_THAT(run_.ergebnis.texts(), IsEmpty());
  }

  std::string expand(std::string_view text, const IterationState& state, bool behalteUsb = false) const {
    return Placeholders(run_.speicher(), testMeta(), run_.modus, state, behalteUsb).expand(text);
  }

  RuleRun run_{{{"/Hof/Name", "Hof $#0$"},
                {"/Hof/Umsatz", "12,50"},
                {"/Hof/Hauptfrucht", "Kartoffel"},
                {"/Hof/Lager[1]/Frucht", "Kartoffel"},
                {"/Hof/Lager[2]/Frucht", "Roggen"},
                {"/Anlage/Titel", "Stall", 7}}};
};

TEST_F(PlaceholdersTest, AreExpandedAtTheIterationState) {
  const IterationState state({1, 1, 2, 4});
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"ohne", "ohne"},
      {"5 $$ und $#1", "5 $ und 2"},
      {"$ #0 $/$#2$", "1/4"},
      {"$#2+3$ $#9-1$ $#2-9$", "7 3 0"},
      {"$#Usb$", "7"},
      {"$#LfdNr.AnlageNBez$", "steuerpflichtige Person/Ehemann/Person A"},
      {"$Flaeche@-2@e@e@1$", "$/Hof[1]/Acker[2]/Flaeche[1]$"},
      {"$Wert@-2@1@-4@1#\"R\"$", "$/Hof[1]/Lager[2]/Wert[1]$"},
      {"$Titel@e@1@1$", "$/Anlage[1]/Titel[1]#1$"},
      {"$Umsatz@-2@1@1.Wert$", "12,50"},
      {"$Name@-2@1@1.Wert$", "Hof $#0$"},
      {"$Wert@-2@1@1@1.Wert$|$Notiz@-2@1@1.Wert$", "0,00|"},
      {"$Hauptfrucht@-2@1@1->Gruppe$", "Hackfrucht"},
      {"$#Telefon@-2@1@e$", "2"},
      {"$#/Hof/Lager@-2@1@-4#\"R\"$ $#/Hof/Lager@-2@1@-4#\"W\"$", "2 ?"},
      {"$index(Frucht).Wert$ $index(Frucht)->Einheit$", "Roggen dt"},
  };
  for (const auto& [text, expanded] : cases) EXPECT_EQ(expand(text, state), expanded) << text;

  EXPECT_EQ(expand("$Titel@e@1@1$", state, true), "$/Anlage[1]/Titel[1]#7$");
  EXPECT_EQ(expand("$#LfdNr.AnlageNBez$", IterationState({-2, 2})), "Ehefrau/Person B");
  EXPECT_EQ(expand("$index(Frucht).Wert$", IterationState({-2, 1, -6, 1}, "W")), "Weizen");
  EXPECT_EQ(expand("$index(Frucht).Wert$", IterationState({-2, 1, -6, 1}, "unbekannt")), "");
  EXPECT_EQ(expand("$index(Frucht)->Einheit$", IterationState({-2, 1, 3, 1})), "");
}

TEST_F(PlaceholdersTest, ThatCannotBeExpandedFailTheRule) {
  for (const std::string_view text : {"$#LfdNr.AnlageNBez$", "$#1$", "$#-2$", "$Name$", "$ $"}) {
    EXPECT_THROW(expand(text, IterationState({-2, 3})), std::runtime_error) << text;
  }
}

TEST(Reporting, RoutesAFindingByTheKindOfItsRule) {
  RuleRun run({{"/Anlage/Titel", "Stall", 7}}, [](MainValidatorController& controller, Regelart) {
    for (const int art : {0, 1, 2, 9}) {
      controller.setCurrentRule("/Anlage/Titel_fehlt", static_cast<Meldungsart>(art), art == 1);
      controller.reportValueError("Titel", IterationState({1, 1, 1}), "1005", "Text");
    }
  });
  run.logger.debugEnabled = true;
  run.checkAll();

  std::vector<std::pair<Meldungsart, int>> artUndUsb;
  for (const auto& finding : run.ergebnis.findings) artUndUsb.emplace_back(finding.art, finding.feld.getUsb());
  using enum Meldungsart;
  EXPECT_THAT(artUndUsb,
              ElementsAre(std::pair(kFehler, 1), std::pair(kHinweis, 7), std::pair(kInfo, 1), std::pair(kInfo, 1)));
  EXPECT_THAT(run.logger.lines,
              testing::IsSupersetOf({"debug: Fuege Fehler ein", "debug: Fuege Hinweis ein", "debug: Fuege Info ein"}));
}

TEST(Reporting, ReadsAnIndexFieldInTheFormCopyOfTheFinding) {
  RuleRun run({{"/Anlage[1]/Titel", "Stall", 1},
               {"/Anlage[2]/Titel", "Silo", 1},
               {"/Anlage[1]/Titel", "Scheune", 2},
               {"/Anlage[2]/Titel", "Weide", 2}},
              [](MainValidatorController& controller, Regelart) {
                controller.setCurrentRule("/Anlage/Titel_fehlt", Meldungsart::kFehler);
                for (const IterationState& state : {IterationState({2, 2, 1}), IterationState({1, 1, 1})}) {
                  controller.reportValueError("Titel", state, "1005", "In $index(Titel).Wert$ fehlt etwas.");
                }
              });
  run.variante = quelt::test::Variante::kWiederholteAnlage;
  run.checkAll();
  EXPECT_THAT(run.ergebnis.texts(), ElementsAre("In Weide fehlt etwas.", "In Stall fehlt etwas."));
}

TEST(Reporting, NamesTheFieldsThatTheRuleRefersTo) {
  struct Sink : quelt::test::RecordingErgebnis {
    void addFehler(const Meldung& meldung) override {
      std::string line;
      for (const IIdentifier* identifier : meldung.beteiligteFelder) {
        line += describe(*identifier) + (meldung.aufgeloesteFelder.contains(identifier) ? " " : "? ");
      }
      lines.push_back(line);
    }
    std::vector<std::string> lines;
  } sink;
  RuleRun run({{"/Hof/Hauptfrucht", "R"}, {"/Hof/Lager[3]/Frucht", "R"}}, [](auto& controller, Regelart) {
    for (const std::string_view regel :
         {"/Hof/Acker/Flaeche_fehlt", "/Hof/Lager/Bestand_Hauptfrucht", "/Hof/Lager/Bestand_Weizen", "/Hof/Fremd"}) {
      controller.setCurrentRule(regel, Meldungsart::kFehler);
      controller.reportValueError("Name", IterationState({-2, 1, 1}), "1", "Text");
    }
  });
  run.checkAll(sink);
  EXPECT_THAT(sink.lines, ElementsAre("/Hof[1]/Acker[0]/Ernte[0]/Menge[1] /Hof[1]/Acker[0]/Flaeche[1] ",
                                      "/Hof[1]/Lager[3]/Bestand[1] ", "/Hof[1]/Lager[-5]/Bestand[1]? ", ""));
}

TEST(Reporting, TakesExceptionTextsAndValuesAsTheyStand) {
  RuleRun run({{"/Hof/Name", "<fieldName>"}}, [](MainValidatorController& controller, Regelart) {
    const IterationState state({-2, 1, 1});
    controller.reportEvaluationError("Name", state, "1001", std::runtime_error("kostet 5 $ oder $#0$"));
    controller.reportFormalError("Name", state, "solitaryIndex", RuntimeFormalErrorEnum::kSolitaryIndex,
                                 FehlerKategorie::kAuslassungsFehler);
  });
  run.checkAll();
  EXPECT_THAT(
      run.ergebnis.texts(),
      ElementsAre("Es trat ein Fehler beim Auswerten der Datenprüfung auf: kostet 5 $ oder $#0$",
                  "Sie haben angegeben, dass Sie Angaben für '<fieldName>' machen möchten, haben aber außer der "
                  "Angabe im Feld '$/Hof[1]/Name[1]$' keine weiteren Angaben getätigt."));
  EXPECT_THAT(run.ergebnis.ids(), ElementsAre("1001", "solitaryIndex"));
  EXPECT_EQ(run.ergebnis.getAnzahl(FehlerKategorie::kAuslassungsFehler), 1);
  EXPECT_TRUE(run.speicher().pruefeIndexBereich(RtInternalIdentifier("Name", {1, 1}, kKeinUsb), false));
}

class MockBedingung : public IApplikationsBed {
 public:
  MOCK_METHOD(bool, evaluate, (const IDaten&, const IIdentifier&, const IdentifierSet&, const IdentifierSet&, ILogger&),
              (override));
};

class ApplikationsBedingungTest : public testing::Test {
 protected:
  ApplikationsBedingungTest() { run_.bedingungen = {{"Bio", &bedingung_}}; }

  MockBedingung bedingung_;
  std::vector<ValidationResult> results_;
  RuleRun run_{{{"/Hof/Notiz", ""}}, [this](MainValidatorController& controller, Regelart) {
                 controller.setCurrentRule("/Hof/R", Meldungsart::kFehler);
                 results_.push_back(
                     controller.evaluateApplikationsBedingung("Bio", RtInternalIdentifier("Name", {1, 1}, kKeinUsb)));
               }};
};

TEST_F(ApplikationsBedingungTest, SeesTheRejectedFieldsAndInAPartialValidationTheChangedOnes) {
  using testing::_;
  using testing::SizeIs;
  const auto name = testing::Property(&IIdentifier::getPfad, "/Hof/Name");
  EXPECT_CALL(bedingung_, evaluate(_, name, IsEmpty(), SizeIs(1), _)).WillOnce(testing::Return(true));
  EXPECT_CALL(bedingung_, evaluate(_, name, SizeIs(1), IsEmpty(), _)).WillOnce(testing::Return(false));
  run_.checkAll();
  run_.check({occurrence("/Hof/Name")});
  EXPECT_THAT(results_, ElementsAre(ValidationResult::kWertFehler, ValidationResult::kKeinFehler));
}

TEST_F(ApplikationsBedingungTest, ThatThrowsOrIsMissingFailsTheRule) {
  const auto checkAll = [this] { run_.checkAll(); };
  EXPECT_CALL(bedingung_, evaluate).WillOnce(testing::Throw(std::logic_error("kaputt"))).WillOnce(testing::Throw(7));

  const std::string thrown = "Applikationsbedingung 'Bio' in Regel '/Hof/R' wirft Exception: 'kaputt'.";
  EXPECT_THAT(checkAll, ThrowsMessage<ValidatorException>(StrEq(thrown)));
  EXPECT_THAT(run_.logger.lines, Contains("error: " + thrown));
  EXPECT_THAT(checkAll, ThrowsMessage<ValidatorException>(
                            StrEq("Applikationsbedingung 'Bio' in Regel '/Hof/R' wirft unbekannte Exception")));
  run_.bedingungen.clear();
  EXPECT_THAT(checkAll,
              ThrowsMessage<ValidatorException>(StrEq("Applikationsbedingung 'Bio' für Regel '/Hof/R' fehlt")));
}

class TestfallSchreiberTest : public testing::Test {
 protected:
  TestfallSchreiberTest() {
    run_.logger.debugEnabled = true;
    run_.modus.aktuellesDatumFuerTest = Zeitpunkt(boost::gregorian::date(2023, 3, 5));
  }

  TestfallSchreiber recorder(const IDaten& daten, ILogger& logger, bool checkAll) const {
    return {daten, wrapper_, changed_, run_.bedingungen, run_.modus, logger, testMeta(), checkAll};
  }

  RuleRun run_{{{"/Hof/Name", "geheim"}, {"/Anlage/Posten[2]/Betrag", "1.00", 7}}, [](auto& controller, Regelart) {
                 controller.setCurrentRule("/Hof/A<B", Meldungsart::kHinweis);
                 controller.report("Bio", IterationState({-2, 1, 1}), "1&2", FehlerKategorie::kAuslassungsFehler,
                                   R"("a" > 'b')");
                 throw std::logic_error("Abbruch");
               }};
  ErgebnisWrapper wrapper_{run_.ergebnis};
  IdentifierSet changed_;
};

TEST_F(TestfallSchreiberTest, RecordsAFullRunEvenWhenItThrows) {
  run_.daten.add({"/Hof/X\"Y", "1"});
  EXPECT_THROW(
      {
        const TestfallSchreiber schreiber = recorder(run_.daten, run_.logger, true);
        run_.checkAll(wrapper_);
      },
      std::logic_error);

  ASSERT_THAT(run_.ergebnis.ids(), ElementsAre("feldUnbekannt", "1&2"));
  EXPECT_THAT(
      run_.logger.lines.back(),
      testing::AllOf(
          testing::StartsWith(
              R"(debug: Validierungsergebnis (test_Ernte_2023 1.0): )"
              R"(<Testfall aktiv="ja" nr="0" beschreibung="" methodName="checkAll">)"
              R"(<Modus pruefungsart="gesamtPruefung" regelart="ALLE" aktuellesDatumFuerTest="05.03.2023"/>)"
              R"(<Daten><Feld name="/[7]/Anlage[1]/Posten[2]/Betrag[1]"/><Feld name="/[]/Hof[1]/Name[1]"/>)"
              R"(<Feld name="/[]/Hof[1]/X&quot;Y[1]"/></Daten>)"
              R"(<Ergebnis><Fehler name="/[]/Hof[1]/X&quot;Y[1]" meldungsart="Fehler" id="feldUnbekannt" )"
              R"(regel="formalePruefung" kategory="WERT_FEHLER" fehlerText=")"),
          testing::EndsWith(
              R"("/><Fehler name="/[]/Hof[1]/Bio[1]" meldungsart="Hinweis" id="1&amp;2" regel="/Hof/A&lt;B" )"
              R"(kategory="AUSLASSUNGS_FEHLER" fehlerText="&quot;a&quot; &gt; &apos;b&apos;"/></Ergebnis></Testfall>)")));
}

TEST_F(TestfallSchreiberTest, RecordsTheArgumentsOfAPartialRun) {
  const std::vector<RtExternalIdentifier> changed = {
      {"/A/B/C/D", {4, 5}, 0}, {"/A/B/C", {4}, kKeinUsb}, {"/A", {4, 5}, kKeinUsb}, {"", {}, kKeinUsb}};
  for (const auto& identifier : changed) changed_.insert(&identifier);
  run_.bedingungen = {{"Z", nullptr}, {"A&B", nullptr}};
  run_.modus.darstellungsInformation.setWert("WertWahr", "Bio", "<ja>");
  run_.modus.darstellungsInformation.setWert("DezimalTrenner", ",");
  run_.modus.pruefungsart = Pruefungsart::kNurFormalOhnePflichtFeldPruefung;
  run_.modus.regelart = static_cast<Regelart>(7);
  recorder(DatenImpl(), run_.logger, false);

  EXPECT_THAT(
      run_.logger.lines,
      ElementsAre(
          "warn: Die DarstellungsInformation 'WertWahr' wurde fuer das Feld 'Bio' definiert. Es wird nicht erwartet, "
          "dass eine Darstellungsinformation fuer nur ein Feld definiert ist.",
          R"(debug: Validierungsergebnis (test_Ernte_2023 1.0): )"
          R"(<Testfall aktiv="ja" nr="0" beschreibung="" methodName="check">)"
          R"(<Feld name="/[0]/A[4]/B[]/C[]/D[5]"/><Feld name="/[]/A[4]/B[]/C[]"/><Feld name="/[]/A[4]/[5]"/>)"
          R"(<Feld name="/[]"/><ApplBed appl="A&amp;B"/><ApplBed appl="Z"/>)"
          R"(<DarstellungsInfo DezimalTrenner="," WertWahr="&lt;ja&gt;" />)"
          R"(<Modus pruefungsart="nurFormalOhnePflichtFeldPruefung" regelart="" aktuellesDatumFuerTest="05.03.2023"/>)"
          R"(<Daten></Daten><Ergebnis></Ergebnis></Testfall>)"));
}

TEST_F(TestfallSchreiberTest, LetsNoExceptionOutAndIsSilentBelowDebug) {
  struct BrokenDaten : DatenImpl {
    std::unique_ptr<IDatenIterator> createIterator() const override { throw std::runtime_error("kaputt"); }
  };
  struct BrokenLogger : quelt::test::RecordingLogger {
    void debug(std::string_view /*text*/) override { throw std::runtime_error("kaputt"); }
  } brokenLogger;
  brokenLogger.debugEnabled = true;

  recorder(run_.daten, brokenLogger, true);
  recorder(BrokenDaten(), run_.logger, true);
  run_.logger.debugEnabled = false;
  recorder(run_.daten, run_.logger, true);
  EXPECT_THAT(run_.logger.lines, ElementsAre("debug: Validierungsergebnis (test_Ernte_2023 1.0): Beim Erstellen der "
                                             "Debug-Ausgabe fliegt folgende Exception: "));
}

}  // namespace
}  // namespace torvelrules_46_0
