#include "generated/ustva_2023/run/RuleBody.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace quelt_ustva_2023 {

using namespace torvelrules_46_0;

namespace {

/// The one occurrence that a field can have.
IndexSpace occurrencesOf(Field field) {
  std::vector<int> indexes(field.depth(), 1);
  indexes.insert(indexes.begin(), kKeinUsb);
  return {indexes, indexes};
}

}  // namespace

RuleBody::RuleBody(Rule rule, Area area, std::string timingKey)
    : rule_(std::move(rule)),
      path_(std::string(area.path) + "/" + rule_.name),
      timingKey_(std::move(timingKey)),
      space_(occurrencesOf(rule_.field)) {}

void RuleBody::run(MainValidatorController& controller, int occurrence) const {
  const auto start = controller.startTime();
  controller.setCurrentRule(path_, rule_.kind);
  try {
    space_.forEachState([&](const IterationState& state) { check(controller, state); });
  } catch (const std::runtime_error& error) {
    controller.reportEvaluationError(rule_.field.name(), space_.firstState(), rule_.id, error);
  }
  controller.logRuleTime(timingKey_, occurrence, start);
}

void RuleBody::check(MainValidatorController& controller, const IterationState& state) const {
  const Context context{controller, state};
  if (!rule_.when.holds(context)) return;
  // An operand that the short circuit skipped may still decide between a wrong value and a missing one.
  controller.report(rule_.field.name(), state, rule_.id, kategorieOf(rule_.when.evaluate(context)), rule_.text);
}

}  // namespace quelt_ustva_2023
