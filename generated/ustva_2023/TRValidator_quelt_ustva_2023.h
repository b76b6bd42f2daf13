#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "runtime/base/interfaces/ITRValidator.h"

namespace torvelrules_46_0 {
class IValidatorIntern;
}

namespace quelt_ustva_2023 {

/// The rule set's only entry point. Creating one is cheap: the metadata and the rules are built by the first call that
/// needs them, which `getMetaInfo` never does.
///
/// An exception that ends a validation is logged at level error and passed on. With debug logging, every validation
/// also logs itself as a test case.
class TRValidator_quelt_ustva_2023 final : public torvelrules_46_0::ITRValidator {
 public:
  TRValidator_quelt_ustva_2023();
  ~TRValidator_quelt_ustva_2023() override;

  void checkAll(const torvelrules_46_0::IDaten& daten,
                const torvelrules_46_0::ApplikationsBedingungen& applikationsBedingungen,
                torvelrules_46_0::IErgebnis& ergebnis, const torvelrules_46_0::ValidierungsModus& modus,
                torvelrules_46_0::ILogger& logger) const override;
  void check(const torvelrules_46_0::IDaten& daten, const torvelrules_46_0::IdentifierSet& identifiers,
             const torvelrules_46_0::ApplikationsBedingungen& applikationsBedingungen,
             torvelrules_46_0::IErgebnis& ergebnis, const torvelrules_46_0::ValidierungsModus& modus,
             torvelrules_46_0::ILogger& logger) const override;

  /// The same object for all validators.
  const torvelrules_46_0::IMetaDatenartVZApp& getMetaDatenartVZApp() const override;
  /// Throws for a key that the rule set does not support.
  boost::any getMetaInfo(const std::string& key) const override;

 private:
  const torvelrules_46_0::IValidatorIntern& executor() const;

  mutable std::once_flag initialised_;
  mutable std::unique_ptr<const torvelrules_46_0::IValidatorIntern> executor_;
};

}  // namespace quelt_ustva_2023
