/*
 * Feeds scripted findings into the validation step and checks the result code, the log and the
 * collected entries. A test sets the validator's report callback, the options or the block, and
 * validate() then runs a freshly built step over them. The scripted validator also keeps what the
 * step handed to it, such as mode, identifiers and conditions, so the input side can be inspected
 * too. Some tests leave the step out and call the result and logger adapters directly.
 */
#include <boost/date_time/posix_time/time_formatters.hpp>

#include "comp/queltyxo2/adapters/YxoErgebnisAdapter.h"
#include "comp/queltyxo2/adapters/YxoLoggerAdapter.h"
#include "comp/queltyxo2/data/YXOErklDaten.h"
#include "comp/queltyxo2/steps/YxoValidator.h"
#include "runtime/base/Exceptions.h"
#include "tests/comp/HostedTest.h"

namespace quelt::test {
namespace {

using namespace yxo2;
using namespace testing;
using enum ResultCode;
using rules::FehlerKategorie;

class ValidatorStepTest : public HostedTest {
 protected:
  // The step works on the fixture's own validator, so a test may swap the report callback between
  // calls and read seenModus or seenIdentifiers afterwards.
  ResultCode validate() { return run(YxoValidator(validator, true), block); }

  /// The entry that a hint on this occurrence becomes.
  Pruefmeldung entryFor(const rules::IIdentifier& identifier, const IYXODaten& daten,
                        const rules::IMetaDatenartVZApp& datenart = testDatenart()) {
    YxoErgebnisAdapter(request.getControlData(), daten, datenart, ergebnis)
        .addHinweis({.regelName = "R", .meldungsId = "7", .identifier = identifier, .text = "text"});
    return ergebnis.getHinweise().back();
  }

  ScriptedValidator validator;
  YXODaten& block = addBlock();
  const YXOIdentifier name{"/Hof/Name", true};
};

TEST_F(ValidatorStepTest, CountsFindingsAndEmptyContexts) {
  validator.report = [&](rules::IErgebnis& sink) { sink.addInfo({.identifier = name}); };
  EXPECT_EQ(validate(), kOk);
  EXPECT_EQ(log.back(), "1 Beende Validierung: Keine Fehler gefunden");

  validator.report = [&](rules::IErgebnis& sink) { sink.addHinweis({.identifier = name}); };
  EXPECT_EQ(validate(), kHintsFound);
  EXPECT_EQ(log.back(), "2 Es wurden 1 Hinweise gefunden");

  // An empty value on the group itself makes an empty context. The step reports it as an error of
  // its own, ahead of the validator's two, so the log counts 1 + 2 = 3 and getFehler(0) is the
  // context.
  block.setWert(occurrence("/Hof/Acker[2]"), "");
  validator.report = [&](rules::IErgebnis& sink) {
    sink.addFehler({.identifier = name, .kategorie = FehlerKategorie::kWertFehler});
    sink.addFehler({.identifier = name, .kategorie = FehlerKategorie::kAuslassungsFehler});
  };
  EXPECT_EQ(validate(), kErrorsFound);
  EXPECT_EQ(log.back(), "2 Es wurden 3 Plausibilisierungsfehler gefunden");
  EXPECT_EQ(ergebnis.getFehler(0), (Pruefmeldung{.nutzdatenticket = "T1",
                                                 .feldidentifikator = "/Block/Hof[1]/Acker[2]",
                                                 .lfdNrVordruck = "1",
                                                 .regelName = "formalePruefung",
                                                 .fachlicheId = "kontextLeer",
                                                 .text = "Der Kontext '/Block/Hof[1]/Acker[2]' ist leer."}));
}

TEST_F(ValidatorStepTest, OnlySchemasOfVersionOneAllowEmptyContexts) {
  block.setWert(occurrence("/Hof/Acker"), "");
  // A leading 1 is not enough: "1.9" passes, while "1" lacks the dot and "10.0" has another digit
  // in its place. The explicit std::pair fixes the element type for the braced entries after it.
  for (const auto& [version, result] : {std::pair{"1.9", kOk}, {"1", kErrorsFound}, {"10.0", kErrorsFound}}) {
    TestTabellen tabellen;
    tabellen.datenart.schemaSpecificationVersion = version;
    EXPECT_EQ(run(YxoValidator(ScriptedValidator(tabellen)), block), result) << version;
  }
}

TEST_F(ValidatorStepTest, ATestIdentificationNumberIsAnErrorInARealCaseOnly) {
  validator.report = [&](rules::IErgebnis& sink) {
    sink.addFehler({.meldungsId = "testIDNummer", .identifier = name});
  };
  EXPECT_EQ(validate(), kErrorsFound);
  options.testCase = true;
  // The same finding no longer counts once the case is a test, and after both runs a single error
  // id is on record.
  EXPECT_EQ(validate(), kOk);
  EXPECT_THAT(errorIds(), ElementsAre("testIDNummer"));
}

TEST_F(ValidatorStepTest, RunsTheRulesWhoseFindingsAreWanted) {
  using enum rules::Regelart;
  for (const auto& [errors, hints, regelart] :
       {std::tuple{true, true, kAlle}, {false, true, kHinweis}, {true, false, kFehler}, {false, false, kFehler}}) {
    // Assigning the whole struct puts the other options back to their defaults in each pass.
    // Wanting neither kind still asks for the error rules.
    options = {.reportErrors = errors, .reportHints = hints};
    validate();
    EXPECT_EQ(validator.seenModus->regelart, regelart) << errors << hints;
  }
}

TEST_F(ValidatorStepTest, TakesTheTestDateFromTheSettings) {
  options.testCase = true;
  // All fourteen digits, from year to second, are required and must form a real time. The rejected
  // texts are a date without a time, seven digits, 30 February, hour 25 and a letter in the last
  // place.
  const std::pair<std::string, const char*> kCases[] = {
      {"20230305140709", "20230305T140709"}, {"20230305", nullptr},       {"2023030", nullptr},
      {"20230230120000", nullptr},           {"20230305250000", nullptr}, {"2023030514070x", nullptr},
  };
  for (const auto& [text, date] : kCases) {
    SCOPED_TRACE(text);
    hostContext.settings.set(iface::settings::kTestDate, text);
    ASSERT_EQ(validate(), date ? kOk : kInvalidTestDate);
    if (date) {
      EXPECT_EQ(boost::posix_time::to_iso_string(validator.seenModus->aktuellesDatumFuerTest), date);
    } else {
      EXPECT_THAT(log.back(), StartsWith("4 Fehler beim Auswerten des Test-Datums '" + text + "': "));
    }
  }
  // A missing setting is no error: the run goes on and leaves a log line.
  hostContext.settings.remove(iface::settings::kTestDate);
  EXPECT_EQ(validate(), kOk);
  EXPECT_THAT(log, Contains("2 Die Einstellung 'test.datum' ist unbekannt."));
}

TEST_F(ValidatorStepTest, OnlyARuleThatCannotBeEvaluatedBecomesACode) {
  // The step turns this exception type into kInternalError and logs its fourth argument, while the
  // runtime_error below reaches the caller.
  validator.report = [](rules::IErgebnis&) { throw rules::ValidatorException("", "", "", "why"); };
  EXPECT_EQ(validate(), kInternalError);
  EXPECT_EQ(log.back(), "4 Aufruf des Validators scheiterte: why");
  validator.report = [](rules::IErgebnis&) { throw std::runtime_error("other"); };
  EXPECT_THROW(validate(), std::runtime_error);
}

TEST_F(ValidatorStepTest, APartialValidationCoversTheFirstPageOfItsForm) {
  options.partialValidation = true;
  EXPECT_EQ(validate(), kOk);
  // Without metadata for the form the validator still gets a set, though an empty one, and the run
  // counts as successful despite the logged error.
  EXPECT_THAT(validator.seenIdentifiers, Optional(IsEmpty()));
  EXPECT_THAT(log, Contains("4 Unerwarteter Fehler: MetaContainer für Kontext /ESt1A ist NULL."));

  TestTabellen tabellen;
  tabellen.container.push_back({.pfadName = "/ESt1A"});
  tabellen.container.push_back({.pfadName = "/ESt1A/Allg"});
  tabellen.getFeld("Notiz").pfadName = "/ESt1A/Notiz";
  tabellen.getFeld("Bio").pfadName = "/ESt1A/Allg/Bio";
  // This flag brings Bio into the set; Notiz, in the same form but not flagged here, stays out.
  tabellen.getFeld("Bio").ersteSeiteFeld = true;
  validator.datenart = tabellen.build();
  validate();
  EXPECT_THAT(validator.seenIdentifiers, Optional(ElementsAre(StartsWith("/ESt1A[0]/Allg[0]/Bio"))));
}

TEST_F(ValidatorStepTest, AConditionReachesTheRulesAndLearnsOfTheRun) {
  struct Bedingung : YxoApplikationsbedingung {
    using YxoApplikationsbedingung::getRun;
    bool evaluate(const rules::IDaten&, const rules::IIdentifier&, const rules::IdentifierSet&,
                  const rules::IdentifierSet&, rules::ILogger&) override {
      return true;
    }
  };
  // Owns the condition from addBedingung() on, so it has to be a named object that is still alive
  // when the last line looks at the condition.
  YxoValidator step(validator, false);
  step.addBedingung("Name", std::make_unique<Bedingung>());
  run(step, block);
  EXPECT_EQ(dynamic_cast<Bedingung&>(*validator.seenBedingungen.at("Name")).getRun().block, &block);
}

TEST_F(ValidatorStepTest, AnEntryTellsWhereItsFindingLies) {
  TestTabellen tabellen;
  tabellen.getFeld("Betrag").vordruckZeilennummer = "17";
  YXOEErklDaten erklaerung;
  erklaerung.setNutzdatenTicket("E1");
  // The index -5 appears as 0 in the path, 2 and 3 stay as they are, and the 4 behind the list
  // turns up as a value of its own in the entry.
  const YXOIdentifier betrag("/Anlage/Posten/Betrag", {-5, 2, 3}, 4);
  erklaerung.registerPrivateKennnummer(betrag, "mine");

  EXPECT_EQ(entryFor(betrag, YXOErklDatenWrapper(erklaerung, testDatenart()), *tabellen.build()),
            (Pruefmeldung{"E1", "/Anlage[0]/Posten[2]/Betrag[3]", "3", "0", "17", {}, "4", "mine", "R", "7", "text"}));
  // Under this data model the entry carries the bare field name in place of the indexed path.
  EXPECT_EQ(entryFor(occurrence("/Hof/Bio"), block, testDatenart(Variante::kHModell)),
            (Pruefmeldung{"T1", "Bio", "1", "1", "", {}, "", "", "R", "7", "text"}));
}

TEST_F(ValidatorStepTest, AnEntryNamesItsRowByTheIndexField) {
  block.setWert(occurrence("/Hof/Lager[2]/Frucht"), "K");
  const auto indexesOf = [&](std::vector<int> indizes, const rules::IMetaDatenartVZApp& datenart = testDatenart()) {
    return entryFor(YXOIdentifier("/Hof/Lager/Bestand", std::move(indizes)), block, datenart).semantischeIndizes;
  };
  // Row 2 has K stored. Row 3 has nothing stored and takes W from the format of Frucht, as the
  // swap of formats below shows. With two indexes in place of three, no row index comes back.
  EXPECT_THAT(indexesOf({1, 2, 5}), ElementsAre(SemantischerIndex{"Frucht", "K"}));
  EXPECT_THAT(indexesOf({1, 3, 1}), ElementsAre(SemantischerIndex{"Frucht", "W"}));
  EXPECT_THAT(indexesOf({1, 2}), IsEmpty());

  TestTabellen withoutDefault;
  withoutDefault.getFeld("Frucht").format = withoutDefault.getFeld("Hauptfrucht").format;
  EXPECT_THAT(indexesOf({1, 3, 1}, *withoutDefault.build()), IsEmpty());
}

TEST_F(ValidatorStepTest, TheRuntimeLogsThroughTheHost) {
  YxoLoggerAdapter logger(hostContext);
  for (const auto write : {&rules::ILogger::trace, &rules::ILogger::debug, &rules::ILogger::info, &rules::ILogger::warn,
                           &rules::ILogger::error, &rules::ILogger::fatal}) {
    (logger.*write)("a");
  }
  EXPECT_THAT(log, ElementsAre("0 YXO  a", "1 YXO  a", "1 YXO  a", "3 YXO  a", "4 YXO  a", "4 YXO  a"));

  hostContext.settings.set(iface::settings::kDetailedLog, true);
  // The adapter built before the setting changed keeps its old answer; one built afterwards
  // follows the new setting.
  EXPECT_FALSE(logger.isDebugEnabled());
  EXPECT_TRUE(YxoLoggerAdapter(hostContext).isTraceEnabled());
}

}  // namespace
}  // namespace quelt::test
