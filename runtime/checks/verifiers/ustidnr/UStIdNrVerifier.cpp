/*
 * Checks the general shape and the length here and leaves the rest to the validator of the country
 * named by the first two characters. The shape must come first, as it guarantees that these two
 * exist.
 */
#include "runtime/checks/verifiers/ustidnr/UStIdNrVerifier.h"

#include "runtime/base/text/Pattern.h"
#include "runtime/checks/verifiers/ustidnr/UstIdNrValidatorRegistry.h"

namespace torvelrules_46_0 {
namespace {

using enum FeldtypFehlerId;

constexpr std::size_t kLaenderCodeLaenge = 2;
constexpr std::size_t kMinLaengeAusland = 5;
constexpr std::size_t kMaxLaengeAusland = 12;

}  // namespace

FeldtypFehlerId UStIdNrVerifier::verify(std::string_view wert, IDefdatenSteuernummer* /*defdaten*/) const {
  // Small letters after the country code pass here, but no country's form accepts them, so with a
  // permitted length they end as kUStIdNrUngueltig.
  static const Pattern kForm("[A-Z]{2}[a-zA-Z0-9+*]*");
  if (!kForm.matches(wert)) return kUStIdNrForm;

  const std::string_view land = wert.substr(0, kLaenderCodeLaenge);
  const std::string_view nummer = wert.substr(kLaenderCodeLaenge);
  if (land == kLaenderCodeDeutschland && nummer.size() != kDeutscheUStIdNrStellen) return kUStIdNrLaengeDeutschland;
  if (nummer.size() < kMinLaengeAusland) return kUStIdNrZuKurz;
  if (nummer.size() > kMaxLaengeAusland) return kUStIdNrZuLang;

  const std::optional<UstIdNrValidator> validator = UstIdNrValidatorRegistry::getValidator(land);
  return validator && validator->isValid(nummer) ? kGueltig : kUStIdNrUngueltig;
}

}  // namespace torvelrules_46_0
