/*
 * Checks the length, then the shape, then the check digit, each with its own error, so the first
 * failing step decides what is reported; the definitions are ignored and may be null.
 */
#include "runtime/checks/verifiers/ustidnr/DeutscheUStIdNrVerifier.h"

#include "runtime/base/text/Strings.h"
#include "runtime/checks/verifiers/ustidnr/UstIdNrValidatorRegistry.h"

namespace torvelrules_46_0 {

FeldtypFehlerId DeutscheUStIdNrVerifier::verify(std::string_view wert, IDefdatenSteuernummer* /*defdaten*/) const {
  using enum FeldtypFehlerId;
  if (wert.size() != kDeutscheUStIdNrStellen) return kDeutscheUStIdNrLaenge;
  if (!isDigits(wert) || wert.starts_with('0')) return kDeutscheUStIdNrForm;

  const std::optional<UstIdNrValidator> validator = UstIdNrValidatorRegistry::getValidator(kLaenderCodeDeutschland);
  // A missing validator counts as a failed check.
  return validator && validator->isValid(wert) ? kGueltig : kDeutscheUStIdNrPruefziffer;
}

}  // namespace torvelrules_46_0
