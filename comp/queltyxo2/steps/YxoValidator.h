#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "comp/queltyxo2/adapters/YxoApplikationsbedingung.h"
#include "comp/queltyxo2/steps/FieldChecks.h"
#include "runtime/base/interfaces/ITRValidator.h"

namespace quelt::yxo2 {

/// Has the rule set, which must outlive the step, validate each block. The host's settings are read once, at the
/// request's first block. Of the rule set's exceptions, only a `ValidatorException` becomes a result code.
class YxoValidator final : public INutzdatenProcessingStep {
 public:
  /// Empty contexts are errors unless the data type's TXML schema has a version 1.x.
  explicit YxoValidator(const rules::ITRValidator& validator);
  YxoValidator(const rules::ITRValidator& validator, bool checksEmptyContexts);
  ~YxoValidator() override;

  /// Supplies an applicability condition that the rules ask for by this name.
  void addBedingung(const std::string& name, std::unique_ptr<YxoApplikationsbedingung> bedingung);

  ResultCode run(const iface::IControlData& controlData, YXODaten& block, const ProcessingContext& context,
                 Bearbeitungsergebnis& ergebnis) override;

 private:
  /// What all blocks of the request share.
  struct Session;

  std::unique_ptr<IYXODaten> createView(const YXODaten& block) const;
  /// False, after logging why, when a rule cannot be evaluated.
  bool validate(const YXODaten& block, bool partial, rules::IErgebnis& sink);

  const rules::ITRValidator& validator_;
  const rules::IMetaDatenartVZApp& datenart_;
  std::optional<EmptyContextCheck> emptyContexts_;
  std::vector<std::unique_ptr<YxoApplikationsbedingung>> bedingungen_;
  rules::ApplikationsBedingungen bedingungenByName_;
  std::unique_ptr<Session> session_;
};

}  // namespace quelt::yxo2
