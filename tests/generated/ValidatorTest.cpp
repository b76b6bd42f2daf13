/*
 * Runs the validator through the Validation helper on small tax blocks and compares its findings,
 * the rules it ran and its last log line. A Block starts from clean data, and with() then spoils
 * chosen fields, so the findings follow from the values that a test names. checkAll() judges the
 * whole block and check() just the listed fields; modus.regelart picks the kind of rule for both.
 * The mode and the switches of the logger have to be set before the call, as it receives both.
 */
#include <exception>
#include <thread>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/generated/Block.h"

namespace quelt::test {
namespace {

using namespace torvelrules_46_0;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
using Names = std::vector<std::string>;

// The faults here lead to the ten findings of the first test: Kz66=7 to the formal error, the
// emptied Ort to Ort_Pflichtfeld, the long Kz09 to UStVA_Laenge_Kz09, the adviser without Str to
// Berater_Str_Hausnummer. The clean extension counts as a fault too, because it stands next to a
// return. The thread test at the end relies on the same ten, so a change here affects both.
Block faultyBlock() {
  return Block::clean(kReturn)
      .with(kSupplier, "Ort=")
      .with(kAdviser, "Name=Roth PLZ=12345 Ort=Au")
      .with(kReturn, "Kz09=12345*a*b*c*d*e Kz21=0 Kz41=0 Kz94=5 Kz95=5 Kz29=1 Kz66=7")
      .withClean(kExtension);
}

/// Throws in place of taking its first error.
struct FailingErgebnis : RecordingErgebnis {
  void addFehler(const Meldung& meldung) override {
    // exchange() clears the pointer before the throw, so one error is refused and the next one is
    // recorded. Otherwise a finding reported in answer to the exception would throw again.
    if (failure) std::rethrow_exception(std::exchange(failure, nullptr));
    RecordingErgebnis::addFehler(meldung);
  }

  // While this is null, errors are recorded as in the base class.
  std::exception_ptr failure;
};

TEST(ValidatorTest, ReportsFormalErrorsThenErrorsThenHints) {
  Validation validation;
  // ElementsAre checks the order too. It does not follow the field numbers: the hint on Kz41 comes
  // before the one on Kz21.
  EXPECT_THAT(
      validation.checkAll(faultyBlock()),
      ElementsAre(HasSubstr("formalePruefung Kz66"), HasSubstr("Ort_Pflichtfeld"), HasSubstr("UStVA_Df_oder_Svz"),
                  HasSubstr("UStVA_Laenge_Kz09"), HasSubstr("Kz95_98_Gemeinsam"), HasSubstr("Kz94_96_Gemeinsam"),
                  HasSubstr("KZ29_bei_positiver_Kz83"), HasSubstr("Berater_Str_Hausnummer"),
                  HasSubstr("Kz41_Nullwertangabe"), HasSubstr("Kz21_Nullwertangabe")));
}

TEST(ValidatorTest, NamesTheRuleItsFieldsAndTheirPathsInAFinding) {
  Validation validation;
  // Kz23=1 without Kz23_Begruendung breaks a single rule. That rule involves both fields but is
  // placed at the first, and the text cites each by its indexed path between dollar signs.
  validation.checkAll(Block::clean(kExtension).with(kExtension, "Kz23=1"));

  ASSERT_EQ(validation.ergebnis.findings.size(), 1U);
  const auto& finding = validation.ergebnis.findings.front();
  EXPECT_EQ(finding.regel, "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/Df_Kz23_Begr_Gemeinsam");
  EXPECT_EQ(finding.feld, occurrence(path(kExtension, "Kz23")));
  EXPECT_THAT(finding.beteiligteFelder,
              ElementsAre(occurrence(path(kExtension, "Kz23")), occurrence(path(kExtension, "Kz23_Begruendung"))));
  EXPECT_EQ(finding.text,
            "Es wurde im Feld $/Anmeldungssteuern[1]/Steuerfall[1]/Dauerfristverlaengerung[1]/Kz23[1]$ angegeben, dass "
            "noch weitere oder abweichende Angaben oder Sachverhalte zu berücksichtigen sind. Im Feld "
            "$/Anmeldungssteuern[1]/Steuerfall[1]/Dauerfristverlaengerung[1]/Kz23_Begruendung[1]$ wurden jedoch keine "
            "Angaben gemacht oder umgekehrt.");
}

// Lists the rules that ran, not those that found something, so a clean return still gives names.
// An empty changed list selects the full check; a partial check of no fields cannot be requested
// through this helper.
Names rulesRun(const Block& block, Regelart regelart, const Names& changed = {}) {
  Validation validation;
  validation.modus.regelart = regelart;
  validation.logger.traceEnabled = true;
  if (changed.empty()) {
    validation.checkAll(block);
  } else {
    validation.check(block, changed);
  }
  return validation.rulesRun();
}

TEST(ValidatorTest, RunsTheRulesOfTheRequestedKind) {
  const Block block = Block::clean(kReturn);
  Names errors = rulesRun(block, Regelart::kFehler);
  const Names hints = rulesRun(block, Regelart::kHinweis);

  EXPECT_EQ(errors.size(), 56U);
  EXPECT_THAT(errors, AllOf(Contains("Steuernummer_Pflichtfeld_0"), Contains("Steuernummer_Pflichtfeld_1")));
  EXPECT_EQ(hints.size(), 47U);
  EXPECT_THAT(rulesRun(block, Regelart::kInfo), IsEmpty());
  // kAlle has to give the errors followed by the hints, 56 + 47 = 103 names, and not a mixture of
  // the two.
  errors.insert(errors.end(), hints.begin(), hints.end());
  EXPECT_EQ(rulesRun(block, Regelart::kAlle), errors);
}

TEST(ValidatorTest, RunsOnlyTheFirstRulesOnABlockWithoutData) {
  // Each of the six rules that run without data also reports, hence the six findings below. None
  // of them is a hint.
  EXPECT_THAT(rulesRun(Block(), Regelart::kAlle),
              ElementsAre("Erstellungsdatum_Pflichtfeld(0)", "Name_Pflichtfeld(0)", "Strasse_Pflichtfeld(0)",
                          "PLZ_Pflichtfeld(0)", "Ort_Pflichtfeld(0)", "UStVA_Df_oder_Svz(0)"));
  EXPECT_THAT(rulesRun(Block(), Regelart::kHinweis), IsEmpty());
  EXPECT_EQ(findingsOf(Block()).size(), 6U);
}

TEST(ValidatorTest, RunsTheRulesThatReportOnTheChangedFields) {
  const std::string street = path(kAdviser, "Str");
  // The expected order is the validator's and not that of the changed list: street is listed
  // before Kz21, yet the rule on Kz21 runs first. A field may have rules of one kind only, as Kz21
  // gives a hint but nothing for kFehler, or none, as Kz10.
  const struct {
    Names changed;
    Regelart regelart;
    Names expected;
  } cases[] = {
      {{street}, Regelart::kAlle, {"Berater_Adresse", "Berater_Anschrift", "Berater_Str_Hausnummer"}},
      {{street}, Regelart::kFehler, {"Berater_Adresse", "Berater_Anschrift"}},
      {{street}, Regelart::kInfo, {}},
      {{street, path(kReturn, "Kz21")},
       Regelart::kHinweis,
       {"UStVA_Kz21_Nullwertangabe_Hinweis", "Berater_Str_Hausnummer"}},
      {{path(kReturn, "Kz21")}, Regelart::kFehler, {}},
      {{path(kReturn, "Kz10")}, Regelart::kAlle, {}},
      {{path(kExtension, "Steuernummer")}, Regelart::kFehler, {"UStVA_Df_oder_Svz", "Steuernummer_Pflichtfeld_0"}},
      {{"/Anmeldungssteuern/TVQ/Transferaufgabe"}, Regelart::kAlle, {}},
  };
  // No case may have an empty changed list: rulesRun() would check the whole block, and back()
  // needs an element.
  for (const auto& [changed, regelart, expected] : cases) {
    EXPECT_EQ(rulesRun(Block::clean(kReturn), regelart, changed), expected) << changed.back();
  }
}

TEST(ValidatorTest, JudgesOnlyTheChangedFieldsInAPartialValidation) {
  const Block block = Block::clean(kReturn).with(kSupplier, "Ort=").with(kReturn, "Kz35=1000 Kz36=900.00 Kz46=5 Jahr=");
  const std::string ratioHint = "Hinweis 11085142 UStVA_Kz35_und_36_Verhaeltnis_Hinweis Kz36 value";

  EXPECT_THAT(Validation().check(block, {path(kSupplier, "Ort")}),
              ElementsAre("Fehler 110085078 Ort_Pflichtfeld Ort omission"));
  EXPECT_THAT(Validation().check(block, {path(kReturn, "Kz35"), path(kReturn, "Kz36")}), ElementsAre(ratioHint));
  // The block has a fault on both fields, yet nothing is reported: the ratio hint also needs Kz35
  // in the list, as the check before this one shows.
  EXPECT_THAT(Validation().check(block, {path(kReturn, "Kz36"), path(kReturn, "Kz46")}), IsEmpty());
  // The path of the whole return covers the fields below it, so the empty Jahr is found as well.
  // The supplier's empty Ort lies outside it and stays unreported.
  EXPECT_THAT(Validation().check(block, {std::string(kReturn)}),
              ElementsAre("Fehler 110085048 UStVA_Jahr_Pflichtfeld Jahr omission", ratioHint,
                          "Fehler 110085066 UStVA_Kz46_47_Gemeinsam Kz46 omission"));
}

TEST(ValidatorTest, LogsAndPassesOnAnUnsupportedRuleKind) {
  Validation validation;
  // The cast gives a value that names no rule kind. The call logs the refusal under the name of
  // the called method and then passes the exception on, so the test looks at both.
  validation.modus.regelart = static_cast<Regelart>(4);
  const auto refused = ThrowsMessage<std::runtime_error>("Regelart 4 wird nicht unterstuetzt.");

  EXPECT_THAT([&] { validation.checkAll(Block::header()); }, refused);
  EXPECT_EQ(
      validation.logger.lines.back(),
      "error: Unerwarteter Fehler in Validator_quelt_ustva_2023::checkAll(): Regelart 4 wird nicht unterstuetzt.");
  EXPECT_THAT([&] { validation.check(Block::header(), {path(kSupplier, "Ort")}); }, refused);
  EXPECT_EQ(validation.logger.lines.back(),
            "error: Unerwarteter Fehler in Validator_quelt_ustva_2023::check(): Regelart 4 wird nicht unterstuetzt.");
}

TEST(ValidatorTest, TurnsOnlyARuntimeErrorOfARuleIntoAFinding) {
  Validation validation;
  // Two emptied mandatory fields give two errors, and the second one shows whether the run goes on
  // after the first has failed.
  const TestDaten daten = Block::clean(kReturn).with(kSupplier, "Name= Ort=").daten();
  FailingErgebnis ergebnis;
  // The auto parameter keeps the concrete type of the exception, which decides how the validator
  // treats it. A std::exception parameter would slice it.
  const auto failWith = [&](auto exception) {
    ergebnis.failure = std::make_exception_ptr(exception);
    validation.validator.checkAll(daten, {}, ergebnis, validation.modus, validation.logger);
  };

  // invalid_argument is a logic_error and no runtime_error, so it reaches the caller. The int does
  // so too, and as it carries no message, the log calls it unknown.
  EXPECT_THROW(failWith(std::invalid_argument("falsch")), std::invalid_argument);
  EXPECT_THROW(failWith(7), int);
  EXPECT_EQ(validation.logger.lines.back(), "error: Unbekannte exception in Validator_quelt_ustva_2023::checkAll().");
  EXPECT_THAT(ergebnis.findings, IsEmpty());

  // The rule on Name could not report its error, so a finding in its place carries the exception's
  // text and the same field. The rule on Ort then reports as usual.
  failWith(std::runtime_error("voll"));
  ASSERT_THAT(ergebnis.ids(), ElementsAre("110085075", "110085078"));
  EXPECT_EQ(ergebnis.findings[0].text, "Es trat ein Fehler beim Auswerten der Datenprüfung auf: voll");
  EXPECT_EQ(ergebnis.findings[0].feld, occurrence(path(kSupplier, "Name")));
  EXPECT_EQ(ergebnis.findings[0].kategorie, FehlerKategorie::kWertFehler);
}

TEST(ValidatorTest, RecordsATestCaseWithDebugLogging) {
  const Block block = Block::clean(kReturn).with(kSupplier, "Ort=");
  Validation full;
  full.logger.debugEnabled = true;
  EXPECT_EQ(full.checkAll(block).size(), 1U);
  EXPECT_THAT(full.logger.lines.back(), AllOf(HasSubstr("\"checkAll\""), HasSubstr("110085078")));

  Validation partial;
  partial.logger.debugEnabled = true;
  EXPECT_EQ(partial.check(block, {path(kSupplier, "Ort")}).size(), 1U);
  EXPECT_THAT(partial.logger.lines.back(), AllOf(HasSubstr("\"check\""), HasSubstr("110085078")));

  // The call throws, and without debug logging the error would be the last line. With it, the test
  // case comes last even then.
  full.modus.regelart = static_cast<Regelart>(-1);
  EXPECT_THROW(full.checkAll(block), std::runtime_error);
  EXPECT_THAT(full.logger.lines.back(), HasSubstr("<Testfall"));
}

TEST(ValidatorTest, ServesSeveralThreadsFromTheirFirstCallOn) {
  // No call on shared comes before the threads, so its first use is concurrent. Each thread has
  // its own result and logger, while the validator, the data and the mode are shared as const.
  const Validation shared;
  const TestDaten daten = faultyBlock().daten();
  std::vector<RecordingErgebnis> results(4);
  {
    // The threads join at the end of this inner scope, before the results are read.
    std::vector<std::jthread> threads;
    threads.reserve(results.size());
    for (RecordingErgebnis& ergebnis : results) {
      threads.emplace_back([&] {
        RecordingLogger logger;
        shared.validator.checkAll(daten, {}, ergebnis, shared.modus, logger);
      });
    }
  }
  for (const RecordingErgebnis& ergebnis : results) EXPECT_EQ(ergebnis.findings.size(), 10U);
}

}  // namespace
}  // namespace quelt::test
