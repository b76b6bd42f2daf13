/*
 * Runs the rules in two ways: over a whole block, or only for the fields that a caller names. Both
 * choose by rule kind and take their lists from the shared rule book, so the executor holds no
 * state that a run changes.
 */
#include "generated/ustva_2023/run/R_quelt_ustva_2023.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "generated/ustva_2023/run/TVCheck.h"

namespace quelt_ustva_2023 {

using namespace torvelrules_46_0;

namespace {

[[noreturn]] void throwUnsupported(Regelart regelart) {
  throw std::runtime_error("Regelart " + std::to_string(static_cast<int>(regelart)) + " wird nicht unterstuetzt.");
}

void runKind(const RulesOfKind& rules, MainValidatorController& controller) {
  // These come before the test for data, so they run even in an empty block.
  runAll(rules.first, controller, kJederIndex);

  const auto rootExists = [&](int occurrence) {
    return holds(controller.containerOccurrenceExists(kAnmeldungssteuern.name(), occurrence, kJederIndex));
  };
  constexpr int kOnlyOccurrence = 1;
  // The remaining rules need the root container to exist, both under any index and as occurrence
  // 1.
  if (rootExists(kJederIndex) && rootExists(kOnlyOccurrence)) runAll(rules.others, controller, kOnlyOccurrence);
}

std::unique_ptr<ITeilValidierungChecker> makeChecker(Regelart regelart, const RuleBook& book) {
  switch (regelart) {
    case Regelart::kFehler:
      return std::make_unique<TVCheckFehler_quelt_ustva_2023>(book);
    case Regelart::kHinweis:
      return std::make_unique<TVCheckHinweis_quelt_ustva_2023>(book);
    case Regelart::kInfo:
      return std::make_unique<TVCheckInfo_quelt_ustva_2023>();
    case Regelart::kAlle:
      return std::make_unique<TVCheckAlle_quelt_ustva_2023>(book);
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  throwUnsupported(regelart);
}

}  // namespace

R_quelt_ustva_2023::R_quelt_ustva_2023(const Meta_quelt_ustva_2023& meta) : meta_(meta), book_(RuleBook::get()) {}

void R_quelt_ustva_2023::runRegeln(MainValidatorController& controller, const ValidierungsModus& modus) const {
  switch (modus.regelart) {
    case Regelart::kFehler:
      runKind(book_.errors(), controller);
      return;
    case Regelart::kHinweis:
      runKind(book_.hints(), controller);
      return;
    case Regelart::kInfo:
      return;
    case Regelart::kAlle:
      runKind(book_.errors(), controller);
      runKind(book_.hints(), controller);
      return;
  }
  throwUnsupported(modus.regelart);
}

void R_quelt_ustva_2023::runTeilvalidierung(MainValidatorController& controller, const ValidierungsModus& modus,
                                            const IdentifiersByName& identifiers) const {
  const auto checkEach = [&](ITeilValidierungChecker& checker) {
    for (const auto& [name, identifier] : identifiers) {
      checker.check(controller, meta_.getMetaDataValidierung().getInterneNr(name), identifier.getIndices());
    }
  };

  // Made before the first pass, so an unsupported kind throws before any field is looked at.
  const auto checker = makeChecker(modus.regelart, book_);
  TVCheckPreliminary_quelt_ustva_2023 preliminary;
  // The check itself does nothing, but the pass resolves every name to its number. An unknown name
  // therefore throws here, before the second pass runs a rule.
  checkEach(preliminary);
  checkEach(*checker);
}

}  // namespace quelt_ustva_2023
