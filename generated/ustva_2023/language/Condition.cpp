/*
 * Evaluates and builds trees of conditions. A node is either a single test or a junction of
 * operands, and each query answers a test directly and otherwise recurses into the operands.
 */
#include "generated/ustva_2023/language/Condition.h"

#include <algorithm>

namespace quelt_ustva_2023 {

bool Condition::holds(const Context& context) const {
  if (test_) return torvelrules_46_0::holds((*test_)(context));
  const auto operandHolds = [&](const Condition& operand) { return operand.holds(context); };
  return junction_ == Junction::kAnd ? std::ranges::all_of(operands_, operandHolds)
                                     : std::ranges::any_of(operands_, operandHolds);
}

Condition::Result Condition::evaluate(const Context& context) const {
  if (test_) return (*test_)(context);
  // Relies on a junction having at least one operand; `front` on an empty list would be undefined.
  Result result = operands_.front().evaluate(context);
  for (const Condition& operand : std::span(operands_).subspan(1)) {
    // Evaluated before it is combined, so that no operand is skipped even when the result is
    // already settled.
    const Result next = operand.evaluate(context);
    result = junction_ == Junction::kAnd ? (result && next) : (result || next);
  }
  return result;
}

Fields Condition::reads() const {
  if (test_) return test_->reads();
  Fields fields;
  for (const Condition& operand : operands_) {
    for (const Field& field : operand.reads()) fields.add(field);
  }
  return fields;
}

// Only the left side is extended. `a && b && c` groups from the left and gives one node with three
// operands, while `a && (b && c)` keeps the bracket as a nested node.
Condition Condition::join(Junction junction, Condition left, Condition right) {
  // A chain such as `a && b && c` becomes one list.
  if (left.test_ || left.junction_ != junction) return {junction, {std::move(left), std::move(right)}};
  left.operands_.push_back(std::move(right));
  return left;
}

Condition operator&&(Condition left, Condition right) {
  return Condition::join(Condition::Junction::kAnd, std::move(left), std::move(right));
}

Condition operator||(Condition left, Condition right) {
  return Condition::join(Condition::Junction::kOr, std::move(left), std::move(right));
}

Condition anyOf(std::vector<Condition> alternatives) { return {Condition::Junction::kOr, std::move(alternatives)}; }

}  // namespace quelt_ustva_2023
