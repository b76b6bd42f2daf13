/*
 * Decides whether a rule's comparison holds and, if it does, which kind of error that is. The
 * `compare` overloads unwrap the values, sort out those that must not count and pass the bare
 * contents to `compareDates` or `compareStrings`. Numbers keep their flags up to the end, because
 * the direction in which a missing value could move them decides the kind of error. Uncertain
 * texts never hold, so comparing texts yields no omission errors.
 */
#include "runtime/eval/functions/Comparisons.h"

#include <stdexcept>
#include <string>

#include "runtime/base/Exceptions.h"
#include "runtime/base/text/Pattern.h"
#include "runtime/eval/functions/Results.h"

namespace torvelrules_46_0 {
namespace {

using enum Vergleichsoperator;

std::runtime_error unknownOperator(Vergleichsoperator op, const char* ending) {
  return faultyRuleSet("Unbekannter Vergleichsoperator <" + std::to_string(static_cast<int>(op)) + ">" + ending);
}

/// Whether a missing value could raise `lower` or bring down `higher`.
bool gapMayClose(const YXORationalNumber& lower, const YXORationalNumber& higher) {
  return lower.getMayBeGreater() || higher.getMayBeSmaller();
}

// The limit itself is still tolerated: with a tolerance of 10, 20 and 10 give no error, while 20
// and 9 do.
ValidationResult differByMoreThan(int tolerance, const YXORationalNumber& a, const YXORationalNumber& b) {
  return (a.getWert() - b.getWert()).abs() > tolerance ? resultByDirection(a, b) : ValidationResult::kKeinFehler;
}

}  // namespace

ValidationResult compareNumbers(Vergleichsoperator op, const YXORationalNumber& a, const YXORationalNumber& b) {
  // Comes before the switch, so with such operands an unknown operator goes unnoticed.
  if (a.isInvalid() || b.isInvalid() || a.isExcluded() || b.isExcluded()) return ValidationResult::kKeinFehler;
  switch (op) {
    case kGroesser:
      // The lower number goes first. If 5 > 3 holds and the 3 may be greater, a missing value
      // could overturn the result, which makes it an omission error.
      return errorIf(a > b, gapMayClose(b, a));
    case kGroesserGleich:
      return errorIf(a >= b, gapMayClose(b, a));
    case kKleiner:
      return errorIf(a < b, gapMayClose(a, b));
    case kKleinerGleich:
      return errorIf(a <= b, gapMayClose(a, b));
    case kGleich:
      // Equality can be broken by a change in either direction, so any uncertainty is enough.
      return errorIf(a == b, a.isUncertain() || b.isUncertain());
    case kUngleich:
      // Either side may be the lower one here, so the direction is found from the values.
      return a == b ? ValidationResult::kKeinFehler : resultByDirection(a, b);
    case kDifferenzUeber10:
      return differByMoreThan(10, a, b);
    case kDifferenzUeber5:
      return differByMoreThan(5, a, b);
    case kDifferenzUeber2:
      return differByMoreThan(2, a, b);
    case kDifferenzUeber1:
      return differByMoreThan(1, a, b);
    default:
      throw unknownOperator(op, "");
  }
}

bool compareDates(Vergleichsoperator op, Zeitpunkt a, Zeitpunkt b) {
  if (a.is_not_a_date_time() || b.is_not_a_date_time()) return false;
  switch (op) {
    case kGroesser:
      return a > b;
    case kGroesserGleich:
      return a >= b;
    case kKleiner:
      return a < b;
    case kKleinerGleich:
      return a <= b;
    case kGleich:
      return a == b;
    case kUngleich:
      return a != b;
    // The tolerance operators and `kPasstNicht` end up here too, as they mean nothing for dates.
    default:
      throw unknownOperator(op, "\n");
  }
}

bool compareStrings(Vergleichsoperator op, std::string_view a, std::string_view b) {
  // An empty text ends the comparison before the operator is looked at, so an ordering operator
  // throws only when both texts have content.
  if (a.empty() || b.empty()) return false;
  switch (op) {
    case kGleich:
      return a == b;
    case kUngleich:
      return a != b;
    case kGroesser:
    case kGroesserGleich:
    case kKleiner:
    case kKleinerGleich:
      throw faultyRuleSet("Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' erlaubt.");
    case kDifferenzUeber10:
    case kDifferenzUeber5:
    case kDifferenzUeber2:
    case kDifferenzUeber1:
      throw faultyRuleSet("Aufruf eines ToleranzVergleichs mit Stringparametern");
    default:
      throw unknownOperator(op, "\n");
  }
}

ValidationResult resultByDirection(const YXORationalNumber& a, const YXORationalNumber& b) {
  // Puts the lower number first. Equal numbers would be treated as if `b` were the lower, hence
  // the condition that the two differ.
  const bool mayClose = a < b ? gapMayClose(a, b) : gapMayClose(b, a);
  return mayClose ? ValidationResult::kAuslassungsFehler : ValidationResult::kWertFehler;
}

ValidationResult compare(Vergleichsoperator op, const YXODate& a, const YXODate& b) {
  // `compareDates` stands first, so an unsuitable operator throws even if one of the dates is
  // excluded.
  return errorIf(compareDates(op, a.getZeitpunkt(), b.getZeitpunkt()) && !a.isExcluded() && !b.isExcluded(),
                 a.isUncertain() || b.isUncertain());
}

ValidationResult compare(Vergleichsoperator op, std::string_view a, std::string_view b) {
  return valueErrorIf(compareStrings(op, a, b));
}

ValidationResult compare(Vergleichsoperator op, const YXOString& a, std::string_view b) {
  // The flags are checked first here, so an unusable text hides an unsuitable operator. A plain
  // `string_view` carries no flags to check.
  return valueErrorIf(!isUnusable(a) && compareStrings(op, a.getText(), b));
}

ValidationResult compare(Vergleichsoperator op, std::string_view a, const YXOString& b) {
  return valueErrorIf(!isUnusable(b) && compareStrings(op, a, b.getText()));
}

ValidationResult compare(Vergleichsoperator op, const YXOString& a, const YXOString& b) {
  return valueErrorIf(!isUnusable(a) && !isUnusable(b) && compareStrings(op, a.getText(), b.getText()));
}

ValidationResult matchesPattern(Vergleichsoperator op, const YXOString& value, std::string_view pattern) {
  // The inequality flips the match for `kPasstNicht`: a matching text gives true != true, so no
  // error, and a text that does not match gives false != true, an error. Every other operator asks
  // for a match. The pattern is not even fetched for an empty text, so a broken one shows only
  // with content.
  return valueErrorIf(value.hasContent() && getCachedPattern(pattern).matches(value.getText()) != (op == kPasstNicht));
}

ValidationResult testFilledValue(const YXOValue& value) {
  return valueErrorIf(value.hasContent() && !value.isExcluded() && !value.isUncertain());
}

ValidationResult testEmptyValue(const YXOValue& value) {
  // An uncertain value without content still counts, but as an omission error. `testFilledValue`
  // instead rejects uncertain values outright.
  return errorIf(!value.hasContent() && !value.isExcluded(), value.isUncertain());
}

}  // namespace torvelrules_46_0
