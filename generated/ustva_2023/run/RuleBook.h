#pragma once

#include <span>
#include <vector>

#include "generated/ustva_2023/run/RuleBody.h"

namespace quelt_ustva_2023 {

using RuleList = std::vector<const RuleBody*>;

/// Runs the rules in their order.
void runAll(const RuleList& rules, torvelrules_46_0::MainValidatorController& controller, int occurrence);

/// The rules of one kind, in catalogue order.
struct RulesOfKind {
  /// Those that report on the field with this number; none for a number that no field has.
  const RuleList& ofField(int number) const;

  /// The rules that run first, and the others.
  RuleList first;
  RuleList others;
  std::vector<RuleList> byField{Field::all().size()};
};

/// The catalogue made ready to run, and the lists in which validations go through it.
class RuleBook {
 public:
  /// Built on first use, and read-only from then on.
  static const RuleBook& get();

  RuleBook(const RuleBook&) = delete;
  RuleBook& operator=(const RuleBook&) = delete;

  /// In catalogue order.
  std::span<const RuleBody> all() const { return bodies_; }
  const RulesOfKind& errors() const { return errors_; }
  const RulesOfKind& hints() const { return hints_; }

 private:
  RuleBook();

  std::vector<RuleBody> bodies_;
  RulesOfKind errors_;
  RulesOfKind hints_;
};

}  // namespace quelt_ustva_2023
