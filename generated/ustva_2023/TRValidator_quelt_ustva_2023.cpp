/*
 * Runs full and partial validations through one path. Both entry points first obtain the rules,
 * which are built once per validator, then bundle their arguments in a temporary `Validation` and
 * run it. A pointer to the changed identifiers tells the two kinds apart, down to the command that
 * is called and the method name that is logged.
 */
#include "generated/ustva_2023/TRValidator_quelt_ustva_2023.h"

#include <exception>

#include "generated/ustva_2023/Meta_quelt_ustva_2023.h"
#include "generated/ustva_2023/run/R_quelt_ustva_2023.h"
#include "runtime/eval/run/ErgebnisWrapper.h"
#include "runtime/eval/run/TestfallSchreiber.h"
#include "runtime/eval/run/ValidationCommand.h"

namespace quelt_ustva_2023 {

using namespace torvelrules_46_0;

namespace {

/// One call of `checkAll` or `check`.
struct Validation {
  /// Runs it, as a recorded test case when the logger asks for debug output.
  void run(IErgebnis& ergebnis) const {
    if (!logger.isDebugEnabled()) return runGuarded(ergebnis);

    ErgebnisWrapper recording(ergebnis);
    // Stands in for the identifiers in a full validation. It is a named object, so the conditional
    // below yields a reference, not a copy, and it outlives the test case writer.
    const IdentifierSet none;
    // Nothing calls this object by name: it works through its constructor and destructor. The
    // latter runs after the validation, even one that throws, and before `recording` is destroyed,
    // so the declarations must keep this order.
    const TestfallSchreiber testfall(daten, recording, changed ? *changed : none, bedingungen, modus, logger, metaDaten,
                                     /*checkAll=*/changed == nullptr);
    runGuarded(recording);
  }

  // Logs and rethrows; a bare `throw` keeps the exception's own type, on which callers may depend.
  void runGuarded(IErgebnis& ergebnis) const {
    try {
      ValidationCommand command(executor, modus, metaDaten, logger);
      if (changed) {
        command.check(daten, *changed, bedingungen, ergebnis);
      } else {
        command.checkAll(daten, bedingungen, ergebnis);
      }
    } catch (const std::exception& error) {
      if (logger.isErrorEnabled()) logger.error("Unerwarteter Fehler in " + method() + ": " + error.what());
      throw;
    } catch (...) {
      // Whatever is not a `std::exception` carries no text that could be logged.
      if (logger.isErrorEnabled()) logger.error("Unbekannte exception in " + method() + ".");
      throw;
    }
  }

  std::string method() const {
    return std::string("Validator_quelt_ustva_2023::") + (changed ? "check()" : "checkAll()");
  }

  // Everything is borrowed from the caller's arguments, so a `Validation` must not outlast the
  // call that creates it. Both callers run it as a temporary within one expression.
  const IValidatorIntern& executor;
  const IMetaDataValidierung& metaDaten;
  const IDaten& daten;
  /// Null for a full validation.
  const IdentifierSet* changed;
  const ApplikationsBedingungen& bedingungen;
  const ValidierungsModus& modus;
  ILogger& logger;
};

}  // namespace

TRValidator_quelt_ustva_2023::TRValidator_quelt_ustva_2023() = default;

// Defined here, not in the header, because destroying `executor_` needs the complete
// `IValidatorIntern`, which the header only declares.
TRValidator_quelt_ustva_2023::~TRValidator_quelt_ustva_2023() = default;

void TRValidator_quelt_ustva_2023::checkAll(const IDaten& daten, const ApplikationsBedingungen& applikationsBedingungen,
                                            IErgebnis& ergebnis, const ValidierungsModus& modus,
                                            ILogger& logger) const {
  // The start-up comes before the guarded run: a failure in it is not logged, and the next call starts up again.
  const IValidatorIntern& rules = executor();
  // The null pointer asks for the full validation.
  Validation{rules, getMeta().getMetaDataValidierung(), daten, nullptr, applikationsBedingungen, modus, logger}.run(
      ergebnis);
}

void TRValidator_quelt_ustva_2023::check(const IDaten& daten, const IdentifierSet& identifiers,
                                         const ApplikationsBedingungen& applikationsBedingungen, IErgebnis& ergebnis,
                                         const ValidierungsModus& modus, ILogger& logger) const {
  const IValidatorIntern& rules = executor();  // outside the guarded run, as in checkAll
  // The pointer decides, not the content: an empty set of identifiers is still a partial
  // validation.
  Validation{rules, getMeta().getMetaDataValidierung(), daten, &identifiers, applikationsBedingungen, modus, logger}
      .run(ergebnis);
}

const IMetaDatenartVZApp& TRValidator_quelt_ustva_2023::getMetaDatenartVZApp() const { return getMeta(); }

boost::any TRValidator_quelt_ustva_2023::getMetaInfo(const std::string& key) const {
  // The qualification is needed: the bare name would find this member again and recurse without
  // end.
  return quelt_ustva_2023::getMetaInfo(key);
}

const IValidatorIntern& TRValidator_quelt_ustva_2023::executor() const {
  // Concurrent first calls wait until one has built the rules. If building throws, the flag stays
  // unset. After success `executor_` never changes, so it can be read without a lock.
  std::call_once(initialised_, [&] { executor_ = std::make_unique<const R_quelt_ustva_2023>(getMeta()); });
  return *executor_;
}

}  // namespace quelt_ustva_2023
