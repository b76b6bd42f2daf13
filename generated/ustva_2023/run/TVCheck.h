#pragma once

#include <vector>

#include "generated/ustva_2023/run/RuleBook.h"
#include "runtime/base/interfaces/IValidatorIntern.h"

// The checkers of a partial validation, one for each rule kind. A changed field calls for the rules that report on it,
// and not for those that merely read it.

namespace quelt_ustva_2023 {

/// Runs those rules of one kind that report on the changed field.
class TVCheck : public torvelrules_46_0::ITeilValidierungChecker {
 public:
  void check(torvelrules_46_0::MainValidatorController& controller, int interneFeldNr,
             const std::vector<int>& indizes) override {
    runAll(rules_.ofField(interneFeldNr), controller, indizes.at(0));
  }

 protected:
  explicit TVCheck(const RulesOfKind& rules) : rules_(rules) {}

 private:
  const RulesOfKind& rules_;
};

class TVCheckFehler_quelt_ustva_2023 final : public TVCheck {
 public:
  explicit TVCheckFehler_quelt_ustva_2023(const RuleBook& book) : TVCheck(book.errors()) {}
};

class TVCheckHinweis_quelt_ustva_2023 final : public TVCheck {
 public:
  explicit TVCheckHinweis_quelt_ustva_2023(const RuleBook& book) : TVCheck(book.hints()) {}
};

/// For the kinds of which this data type has no rules.
class TVCheckNothing final : public torvelrules_46_0::ITeilValidierungChecker {
 public:
  void check(torvelrules_46_0::MainValidatorController&, int, const std::vector<int>&) override {}
};

using TVCheckInfo_quelt_ustva_2023 = TVCheckNothing;
/// Sees every changed field before any rule runs.
using TVCheckPreliminary_quelt_ustva_2023 = TVCheckNothing;

class TVCheckAlle_quelt_ustva_2023 final : public torvelrules_46_0::ITeilValidierungChecker {
 public:
  explicit TVCheckAlle_quelt_ustva_2023(const RuleBook& book) : fehler_(book), hinweis_(book) {}

  void check(torvelrules_46_0::MainValidatorController& controller, int interneFeldNr,
             const std::vector<int>& indizes) override {
    fehler_.check(controller, interneFeldNr, indizes);
    hinweis_.check(controller, interneFeldNr, indizes);
    info_.check(controller, interneFeldNr, indizes);
  }

 private:
  TVCheckFehler_quelt_ustva_2023 fehler_;
  TVCheckHinweis_quelt_ustva_2023 hinweis_;
  TVCheckInfo_quelt_ustva_2023 info_;
};

}  // namespace quelt_ustva_2023
