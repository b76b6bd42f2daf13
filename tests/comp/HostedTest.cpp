/*
 * Sets up what the component tests share: a rule set that records its input, and a request whose
 * log, progress and findings are captured. The constructor hooks the callbacks to the fixture and
 * ends with reset(), which gives the request the list of blocks that addBlock() relies on.
 */
#include "tests/comp/HostedTest.h"

namespace quelt::test {
namespace {

// The module keeps the logger's factory function that it finds first, so it must be there before any test logs.
struct HostEnvironment : testing::Environment {
  void SetUp() override { host::installFactories(); }
};

// Registered while globals are initialised, hence before the tests run; googletest owns and
// deletes the object.
[[maybe_unused]] const auto* const kEnvironment = testing::AddGlobalTestEnvironment(new HostEnvironment);

}  // namespace

void ScriptedValidator::checkAll(const rules::IDaten& /*daten*/, const rules::ApplikationsBedingungen& bedingungen,
                                 rules::IErgebnis& ergebnis, const rules::ValidierungsModus& modus,
                                 rules::ILogger& /*logger*/) const {
  seenModus = modus;
  seenBedingungen = bedingungen;
  report(ergebnis);
}

void ScriptedValidator::check(const rules::IDaten& daten, const rules::IdentifierSet& identifiers,
                              const rules::ApplikationsBedingungen& bedingungen, rules::IErgebnis& ergebnis,
                              const rules::ValidierungsModus& modus, rules::ILogger& logger) const {
  // Set only here, so after checkAll() alone it has no value, while an empty set leaves an empty
  // list.
  seenIdentifiers.emplace();
  for (const rules::IIdentifier* identifier : identifiers) seenIdentifiers->push_back(describe(*identifier));
  checkAll(daten, bedingungen, ergebnis, modus, logger);
}

boost::any ScriptedValidator::getMetaInfo(const std::string& key) const {
  // at() throws for a missing key, so that case answers an empty any.
  return metaInfo.contains(key) ? metaInfo.at(key) : boost::any();
}

HostedTest::HostedTest()
    : logScope(iface::LogLevel::kTrace, [this](iface::LogLevel level, std::string_view text) {
        log.push_back(std::to_string(static_cast<int>(level)) + ' ' + std::string(text));
      }) {
  hostContext.progress = [this](iface::ProgressPhase phase, std::size_t done, std::size_t total) {
    progress.push_back(std::to_string(static_cast<int>(phase)) + ": " + std::to_string(done) + '/' +
                       std::to_string(total));
  };
  options.makerId = "12345";
  reset();
}

// Leaves the progress and the control data, options included, as they are.
void HostedTest::reset() {
  request.setNutzdaten(std::make_unique<yxo2::YXONutzdatenListe>());
  log.clear();
  ergebnis = {};
}

// The list owns the block, so a reference from before reset() must not be used after it.
yxo2::YXODaten& HostedTest::addBlock(const std::string& ticket, const std::string& empfaengerId,
                                     const std::string& empfaenger) {
  yxo2::YXONutzdatenListe& blocks = *yxo2::YXONutzdatenListe::of(request);
  blocks.add(std::make_unique<yxo2::YXODaten>("/Block"));
  yxo2::YXODaten& block = blocks.at(blocks.size() - 1);
  block.setNutzdatenTicket(ticket);
  block.setEmpfaengerId(empfaengerId);
  block.setEmpfaenger(empfaenger);
  return block;
}

std::vector<std::string> HostedTest::errorIds() const {
  std::vector<std::string> ids;
  for (const yxo2::Pruefmeldung& fehler : ergebnis.getFehler()) ids.push_back(fehler.fachlicheId);
  return ids;
}

}  // namespace quelt::test
