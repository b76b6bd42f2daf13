#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "runtime/eval/references/FeldReferenzBuilder.h"
#include "runtime/eval/references/ReferenceText.h"
#include "runtime/eval/run/MainValidatorController.h"
#include "runtime/eval/run/ValidationCommand.h"
#include "tests/support/RecordingErgebnis.h"
#include "tests/support/RecordingLogger.h"
#include "tests/support/TestDatenart.h"

namespace torvelrules_46_0 {

/// A reference to a field, from its text form.
inline FeldReferenz feld(std::string_view text) {
  const FeldReferenz parsed = feldReferenzAusText(text);
  return FeldReferenzBuilder().copyFrom(parsed).setTemplate(parsed).setFlag(true).build();
}

/// One validation of the test data type, with `rules` as its rule set.
class RuleRun : private IValidatorIntern {
 public:
  using Rules = std::function<void(MainValidatorController&, Regelart)>;

  explicit RuleRun(
      quelt::test::TestDaten daten, Rules rules = [](MainValidatorController&, Regelart) {})
      : daten(std::move(daten)), rules_(std::move(rules)) {}

  void checkAll() { checkAll(ergebnis); }
  void checkAll(IErgebnis& sink) { newCommand().checkAll(daten, bedingungen, sink); }

  void check(const std::vector<RtExternalIdentifier>& changed) {
    changed_ = changed;
    IdentifierSet identifiers;
    for (const RtExternalIdentifier& identifier : changed_) identifiers.insert(&identifier);
    newCommand().check(daten, identifiers, bedingungen, ergebnis);
  }

  /// The store as the run left it.
  const FeldWerteSpeicher& speicher() const { return command_.value().getSpeicher(); }

  quelt::test::TestDaten daten;
  quelt::test::Variante variante = quelt::test::Variante::kStandard;
  ValidierungsModus modus;
  ApplikationsBedingungen bedingungen;
  quelt::test::RecordingErgebnis ergebnis;
  quelt::test::RecordingLogger logger;
  /// What a partial validation told the rule set.
  mutable IdentifiersByName identifiersByName;

 private:
  ValidationCommand& newCommand() {
    const IValidatorIntern& ruleSet = *this;
    return command_.emplace(ruleSet, modus, quelt::test::testMeta(variante), logger);
  }

  void starteLauf(MainValidatorController& /*controller*/) const override {}
  void runRegeln(MainValidatorController& controller, const ValidierungsModus& runModus) const override {
    rules_(controller, runModus.regelart);
  }
  void runTeilvalidierung(MainValidatorController& controller, const ValidierungsModus& runModus,
                          const IdentifiersByName& identifiers) const override {
    identifiersByName = identifiers;
    rules_(controller, runModus.regelart);
  }

  Rules rules_;
  std::vector<RtExternalIdentifier> changed_;
  std::optional<ValidationCommand> command_;
};

/// "name[1,0,1]", followed by "#3" in form copy 3, and by "=W" or "=<other>" for a semantic index.
inline std::string show(const RtInternalIdentifier& identifier) {
  std::string text = identifier.getName() + "[";
  for (const int index : identifier.getIndices()) text += (text.back() == '[' ? "" : ",") + std::to_string(index);
  text += "]";
  if (identifier.getUsb() != kKeinUsb) text += "#" + std::to_string(identifier.getUsb());

  const SemanticIndexSpec& spec = identifier.getSemanticIndexSpec();
  if (spec.isLiteral()) text += "=" + spec.getLiteral();
  if (spec.isIdentifier()) text += "=<" + show(*spec.getIdentifier()) + ">";
  return text;
}

}  // namespace torvelrules_46_0
