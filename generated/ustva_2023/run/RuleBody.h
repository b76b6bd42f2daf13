#pragma once

#include <string>

#include "generated/ustva_2023/language/Rule.h"
#include "runtime/data/iteration/IndexSpace.h"
#include "runtime/eval/run/MainValidatorController.h"

namespace quelt_ustva_2023 {

/// A rule made ready to run. Immutable, so one object serves all runs and threads.
class RuleBody {
 public:
  /// The rule's path lies in `area`.
  RuleBody(Rule rule, Area area, std::string timingKey);

  const Rule& rule() const { return rule_; }
  const std::string& path() const { return path_; }

  /// Reports a finding if the condition holds, and traces the time that took under `occurrence`. A `std::runtime_error`
  /// becomes a finding of the rule; other exceptions pass.
  void run(torvelrules_46_0::MainValidatorController& controller, int occurrence) const;

 private:
  void check(torvelrules_46_0::MainValidatorController& controller, const Controller::State& state) const;

  Rule rule_;
  std::string path_;
  std::string timingKey_;
  torvelrules_46_0::IndexSpace space_;
};

}  // namespace quelt_ustva_2023
