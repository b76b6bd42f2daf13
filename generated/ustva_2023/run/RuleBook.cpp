/*
 * Turns the catalogue into runnable rules once and sorts them into lists by kind, by turn and by
 * field. The lists hold pointers into one vector, which whole and partial validations share.
 */
#include "generated/ustva_2023/run/RuleBook.h"

#include <map>
#include <string>

#include "generated/ustva_2023/rules/Catalogue.h"

namespace quelt_ustva_2023 {
namespace {

std::vector<RuleBody> makeBodies(const std::vector<Chapter>& catalogue) {
  // Counted in a pass of its own, because the first of several namesakes must already get a
  // number: two rules named A become mvk_A_0 and mvk_A_1.
  std::map<std::string, int> uses;
  for (const Chapter& chapter : catalogue) {
    for (const Rule& rule : chapter.rules) ++uses[rule.name];
  }

  std::vector<RuleBody> bodies;
  std::map<std::string, int> earlierUses;
  for (const Chapter& chapter : catalogue) {
    for (const Rule& rule : chapter.rules) {
      std::string timingKey = "mvk_" + rule.name;
      // Rules that share a name are numbered, so that a trace tells them apart.
      if (uses[rule.name] > 1) timingKey += "_" + std::to_string(earlierUses[rule.name]++);
      bodies.emplace_back(rule, chapter.area, std::move(timingKey));
    }
  }
  return bodies;
}

}  // namespace

void runAll(const RuleList& rules, torvelrules_46_0::MainValidatorController& controller, int occurrence) {
  for (const RuleBody* rule : rules) rule->run(controller, occurrence);
}

const RuleList& RulesOfKind::ofField(int number) const {
  static const RuleList kNone;
  // Returns a reference, so the empty list has to be static.
  return number >= 0 && number < std::ssize(byField) ? byField[number] : kNone;
}

const RuleBook& RuleBook::get() {
  static const RuleBook kBook;
  return kBook;
}

RuleBook::RuleBook() : bodies_(makeBodies(declareRules())) {
  // The vector is complete by now; growing it later would leave the stored pointers dangling.
  for (const RuleBody& body : bodies_) {
    const Rule& rule = body.rule();
    RulesOfKind& lists = rule.kind == kFehler ? errors_ : hints_;
    (rule.runsFirst ? lists.first : lists.others).push_back(&body);
    lists.byField[rule.field.number()].push_back(&body);
  }
}

}  // namespace quelt_ustva_2023
