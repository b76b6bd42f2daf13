/*
 * Tests the form of a bank identifier code, then looks up its country in a sorted table.
 */
#include "runtime/checks/verifiers/bank/BICVerifier.h"

#include <algorithm>

#include "runtime/base/text/Pattern.h"

namespace torvelrules_46_0 {
namespace {

constexpr std::string_view kLaender[] = {
    "AD", "AT", "BE", "BG", "BL", "CH", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR", "GB",
    "GF", "GI", "GP", "GR", "HR", "HU", "IE", "IS", "IT", "LI", "LT", "LU", "LV", "MC", "MF",
    "MQ", "MT", "NL", "NO", "PL", "PM", "PT", "RE", "RO", "SE", "SI", "SK", "SM", "VA", "YT",
};
// `binary_search` needs this order; a misplaced new entry stops the build.
static_assert(std::ranges::is_sorted(kLaender));

}  // namespace

FeldtypFehlerId BICVerifier::verify(std::string_view wert, IDefdatenSteuernummer* /*defdaten*/) const {
  static const Pattern kForm("[a-zA-Z]{6}[0-9a-zA-Z]{2}([0-9a-zA-Z]{3})?");
  if (!kForm.matches(wert)) return FeldtypFehlerId::kBicForm;
  // The form guarantees at least eight characters, so the cut is in range. It also admits lower
  // case, which the table does not hold: "de" gives `kBicLand`.
  const std::string_view land = wert.substr(4, 2);
  return std::ranges::binary_search(kLaender, land) ? FeldtypFehlerId::kGueltig : FeldtypFehlerId::kBicLand;
}

}  // namespace torvelrules_46_0
