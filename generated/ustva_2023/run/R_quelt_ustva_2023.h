#pragma once

#include "generated/ustva_2023/Meta_quelt_ustva_2023.h"
#include "runtime/base/interfaces/IValidatorIntern.h"

namespace quelt_ustva_2023 {

class RuleBook;

/// The rule executor. Both ways of running throw `std::runtime_error` for a rule kind that does not exist.
class R_quelt_ustva_2023 final : public torvelrules_46_0::IValidatorIntern {
 public:
  /// Borrows the metadata.
  explicit R_quelt_ustva_2023(const Meta_quelt_ustva_2023& meta);

  void starteLauf(torvelrules_46_0::MainValidatorController& /*controller*/) const override {}
  /// The errors, then the hints. In a block without any data, only the rules that run first.
  void runRegeln(torvelrules_46_0::MainValidatorController& controller,
                 const torvelrules_46_0::ValidierungsModus& modus) const override;
  /// Field by field, in the order of their names. Throws `std::invalid_argument` for an unknown name, before any rule
  /// has run.
  void runTeilvalidierung(torvelrules_46_0::MainValidatorController& controller,
                          const torvelrules_46_0::ValidierungsModus& modus,
                          const torvelrules_46_0::IdentifiersByName& identifiers) const override;

 private:
  const Meta_quelt_ustva_2023& meta_;
  const RuleBook& book_;
};

}  // namespace quelt_ustva_2023
