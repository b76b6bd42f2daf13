#pragma once

#include <optional>
#include <vector>

#include "generated/ustva_2023/language/Term.h"

namespace quelt_ustva_2023 {

/// When a rule reports: tests of the data, joined by `&&` and `||`.
class Condition {
 public:
  using Result = torvelrules_46_0::ValidationResult;

  explicit Condition(Term<Result> test) : test_(std::move(test)) {}

  /// Whether it holds. Stops at the first operand that decides.
  bool holds(const Context& context) const;
  /// Whether it holds by a value, by an omission or not at all. That takes every operand.
  Result evaluate(const Context& context) const;
  /// The fields on which it depends, some perhaps more than once.
  Fields reads() const;

  friend Condition operator&&(Condition left, Condition right);
  friend Condition operator||(Condition left, Condition right);
  /// Takes at least one alternative.
  friend Condition anyOf(std::vector<Condition> alternatives);

 private:
  enum class Junction { kAnd, kOr };

  Condition(Junction junction, std::vector<Condition> operands) : junction_(junction), operands_(std::move(operands)) {}
  static Condition join(Junction junction, Condition left, Condition right);

  // Either a test, or a junction of operands.
  std::optional<Term<Result>> test_;
  Junction junction_ = Junction::kAnd;
  std::vector<Condition> operands_;
};

}  // namespace quelt_ustva_2023
