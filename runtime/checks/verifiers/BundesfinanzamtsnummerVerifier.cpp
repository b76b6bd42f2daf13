/*
 * Checks a tax office number first for its form and then against the definitions.
 */
#include "runtime/checks/verifiers/BundesfinanzamtsnummerVerifier.h"

#include "runtime/base/text/Strings.h"
#include "runtime/checks/verifiers/SteuernummerVerifier.h"

namespace torvelrules_46_0 {

FeldtypFehlerId BundesfinanzamtsnummerVerifier::verify(std::string_view wert, IDefdatenSteuernummer* defdaten) const {
  using enum FeldtypFehlerId;
  if (defdaten == nullptr) return kGueltig;
  // Must precede toInt, which then sees nothing but digits and a short number.
  if (wert.size() != kFinanzamtLaenge || !isDigits(wert)) return kFinanzamtsnummerForm;
  return defdaten->isFinanzamtsnummerGueltig(toInt(wert)) ? kGueltig : kFinanzamtsnummerUnbekannt;
}

}  // namespace torvelrules_46_0
