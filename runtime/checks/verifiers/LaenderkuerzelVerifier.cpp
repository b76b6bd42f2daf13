/*
 * Asks the definitions whether they know the country code; the null test comes first, so missing
 * definitions are not dereferenced.
 */
#include "runtime/checks/verifiers/LaenderkuerzelVerifier.h"

namespace torvelrules_46_0 {

FeldtypFehlerId LaenderkuerzelVerifier::verify(std::string_view wert, IDefdatenSteuernummer* defdaten) const {
  const bool gueltig = defdaten == nullptr || defdaten->isKuerzelGueltig(std::string(wert));
  return gueltig ? FeldtypFehlerId::kGueltig : FeldtypFehlerId::kLaenderkuerzelUnbekannt;
}

}  // namespace torvelrules_46_0
