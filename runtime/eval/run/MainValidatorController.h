#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/ValidationResult.h"
#include "runtime/base/identifiers/RtExternalIdentifier.h"
#include "runtime/checks/catalogue/FehlerIds.h"
#include "runtime/eval/functions/RuntimeController.h"

namespace torvelrules_46_0 {

class CheckCommand;

/// What a rule works with: the rule functions, and the means to report a finding. Lives for the rules of one run and
/// borrows everything from that run's command.
///
/// A finding is reported on the field with the unique name `feldName`, at the position of `state`.
class MainValidatorController final : public RuntimeController {
 public:
  MainValidatorController(IErgebnis& ergebnis, FeldWerteSpeicher& speicher, ValidationLogger& logger,
                          const ValidierungsModus& modus, const IMetaDataValidierung& metaDaten, CheckCommand& command);

  /// Files what follows under this rule. The path is not copied: it must live until the next call. Unless `behalteUsb`
  /// is set, findings carry the form-copy number of their iteration state instead of the delivered one.
  void setCurrentRule(std::string_view regelPfad, Meldungsart meldungsart, bool behalteUsb = false) {
    currentRule_ = regelPfad;
    meldungsart_ = meldungsart;
    behalteUsb_ = behalteUsb;
  }

  /// Reports a finding of the current rule, with the placeholders of its text expanded (see `Placeholders`).
  void report(std::string_view feldName, const IterationState& state, std::string_view meldungsId,
              FehlerKategorie kategorie, std::string_view text);
  void reportValueError(std::string_view feldName, const IterationState& state, std::string_view meldungsId,
                        std::string_view text) {
    report(feldName, state, meldungsId, FehlerKategorie::kWertFehler, text);
  }
  /// Reports that the current rule failed. The exception's text is taken as it stands.
  void reportEvaluationError(std::string_view feldName, const IterationState& state, std::string_view meldungsId,
                             const std::exception& exception);
  /// Reports a formal error that only a rule could find, and excludes the value from later rules.
  void reportFormalError(std::string_view feldName, const IterationState& state, std::string_view fehlerKey,
                         RuntimeFormalErrorEnum katalogNummer, FehlerKategorie kategorie);

  /// Asks the caller's condition of that name. Throws `ValidatorException` when it is missing or throws.
  ValidationResult evaluateApplikationsBedingung(const std::string& name, const RtInternalIdentifier& identifier);

  /// Turns the run into a partial validation: a layer on which a changed field names a particular one of several
  /// occurrences is no longer known as a whole.
  void setRelevantLayers();

  void ruleNotEvaluated(std::string_view reason) override;
  void logRuleChecked(std::string_view regelName);

 private:
  void file(std::string_view feldName, const IterationState& state, std::string_view meldungsId,
            FehlerKategorie kategorie, std::string text);
  void send(const Meldung& meldung);
  /// What the current rule refers to at the state, ordered and each once.
  std::vector<RtExternalIdentifier> beteiligteFelder(const IterationState& state) const;
  [[noreturn]] void fail(const std::string& message) const;

  std::string_view currentRule_;
  Meldungsart meldungsart_ = Meldungsart::kFehler;
  bool behalteUsb_ = false;
  CheckCommand& command_;
};

}  // namespace torvelrules_46_0
