/*
 * Checks federal tax numbers by lending SteuernummerVerifier a narrower pattern and reducing its
 * findings to a single error.
 */
#include "runtime/checks/verifiers/BundessteuernummerVerifier.h"

#include "runtime/checks/verifiers/SteuernummerVerifier.h"

namespace torvelrules_46_0 {

FeldtypFehlerId BundessteuernummerVerifier::verify(std::string_view wert, IDefdatenSteuernummer* defdaten) const {
  using enum FeldtypFehlerId;
  // Thirteen digits: the fixed 91160 and eight more.
  static const Pattern kForm("91160[0-9]{8}");
  const FeldtypFehlerId befund =
      SteuernummerVerifier::getInstance().pruefeSteuernummer(wert, defdaten, kForm, /*finanzamtGueltig=*/true);
  return befund == kGueltig ? kGueltig : kBundessteuernummerUngueltig;
}

}  // namespace torvelrules_46_0
