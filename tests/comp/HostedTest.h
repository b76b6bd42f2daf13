#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "comp/queltyxo2/data/YXONutzdatenListe.h"
#include "comp/queltyxo2/steps/Step.h"
#include "host/services/HostContext.h"
#include "host/services/Logger.h"
#include "host/services/MessageTexts.h"
#include "host/services/Request.h"
#include "host/services/TaxNumberService.h"
#include "runtime/base/ValidierungsModus.h"
#include "runtime/base/interfaces/ITRValidator.h"
#include "tests/support/TestDatenart.h"

namespace quelt::test {

/// A rule set over a made-up data type, whose validation does what the test says.
struct ScriptedValidator : rules::ITRValidator {
  explicit ScriptedValidator(const TestTabellen& tabellen = TestTabellen()) : datenart(tabellen.build()) {}

  void checkAll(const rules::IDaten& daten, const rules::ApplikationsBedingungen& bedingungen,
                rules::IErgebnis& ergebnis, const rules::ValidierungsModus& modus,
                rules::ILogger& logger) const override;
  void check(const rules::IDaten& daten, const rules::IdentifierSet& identifiers,
             const rules::ApplikationsBedingungen& bedingungen, rules::IErgebnis& ergebnis,
             const rules::ValidierungsModus& modus, rules::ILogger& logger) const override;
  const rules::IMetaDatenartVZApp& getMetaDatenartVZApp() const override { return *datenart; }
  boost::any getMetaInfo(const std::string& key) const override;

  std::unique_ptr<rules::MetaDatenartVZApp> datenart;
  std::map<std::string, boost::any> metaInfo;
  std::function<void(rules::IErgebnis&)> report = [](rules::IErgebnis&) {};

  /// What the last validation was given.
  mutable std::optional<rules::ValidierungsModus> seenModus;
  mutable rules::ApplikationsBedingungen seenBedingungen;
  mutable std::optional<std::vector<std::string>> seenIdentifiers;
};

/// A request in the stand-in host, without the module around it.
class HostedTest : public testing::Test {
 protected:
  HostedTest();

  /// Gives the request a new, empty list of blocks, and forgets the log and the findings.
  void reset();
  yxo2::YXODaten& addBlock(const std::string& ticket = "T1", const std::string& empfaengerId = "F",
                           const std::string& empfaenger = "9198");

  ResultCode run(yxo2::IProcessingStep&& step) { return run(step); }
  ResultCode run(yxo2::IProcessingStep& step) { return step.run(request, context, ergebnis); }
  ResultCode run(yxo2::INutzdatenProcessingStep&& step, yxo2::YXODaten& block) { return run(step, block); }
  ResultCode run(yxo2::INutzdatenProcessingStep& step, yxo2::YXODaten& block) {
    return step.run(request.getControlData(), block, context, ergebnis);
  }

  /// The ids of the errors found so far.
  std::vector<std::string> errorIds() const;

  /// Each line as its level's number, a blank and its text.
  std::vector<std::string> log;
  host::LogScope logScope;
  /// Each report as "phase: done/total".
  std::vector<std::string> progress;

  host::HostContext hostContext;
  host::TaxNumberService taxNumbers;
  host::MessageTexts messageTexts;
  yxo2::ProcessingContext context{hostContext, taxNumbers, messageTexts};
  host::Request request{std::string_view()};
  host::RequestOptions& options = request.getControlData().options;
  yxo2::Bearbeitungsergebnis ergebnis;
};

}  // namespace quelt::test
