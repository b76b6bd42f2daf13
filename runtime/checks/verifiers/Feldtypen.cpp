/*
 * Maps the name of a predefined type to its error key, its verifier and its conversion flag
 * through one constant table. `findFeldtyp` hands out pointers into that table, and `getVerifier`
 * calls the function pointer in the row, which builds the verifier at the first call. A new type
 * needs a name constant, a verifier class and a row.
 */
#include "runtime/checks/verifiers/Feldtypen.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/checks/verifiers/BundesfinanzamtsnummerVerifier.h"
#include "runtime/checks/verifiers/BundessteuernummerVerifier.h"
#include "runtime/checks/verifiers/DatumVerifiers.h"
#include "runtime/checks/verifiers/EMailVerifier.h"
#include "runtime/checks/verifiers/IdNrVerifier.h"
#include "runtime/checks/verifiers/LaenderkuerzelVerifier.h"
#include "runtime/checks/verifiers/SteuernummerVerifier.h"
#include "runtime/checks/verifiers/bank/BICVerifier.h"
#include "runtime/checks/verifiers/bank/IBANVerifier.h"
#include "runtime/checks/verifiers/ewaz/EWAzVerifier.h"
#include "runtime/checks/verifiers/ustidnr/DeutscheUStIdNrVerifier.h"
#include "runtime/checks/verifiers/ustidnr/UStIdNrVerifier.h"

namespace torvelrules_46_0 {
namespace {

// Gives each verifier a function of the one type that `Feldtyp::getVerifier` can hold.
// `getInstance` returns the concrete class, and a pointer to it would not convert.
template <typename Verifier>
const IFeldtypVordefiniert& instance() {
  return Verifier::getInstance();
}

// Names must be unique, because the search stops at the first match; the order of the rows has no
// effect on it. A row without the last entry keeps `konvertiert` at false, so its values are not
// converted whatever the display settings say.
constexpr Feldtyp kFeldtypen[] = {
    {feldtyp::kBic, "ungueltigeBIC", instance<BICVerifier>},
    {feldtyp::kBundesfinanzamtsnummer, "ungueltigeBundesfinanzamtsnummer", instance<BundesfinanzamtsnummerVerifier>},
    {feldtyp::kBundessteuernummer, "ungueltigeBundessteuernummer", instance<BundessteuernummerVerifier>,
     /*konvertiert=*/true},
    {feldtyp::kDatumMMJJ, "ungueltigesDatumMMJJ", instance<DatumMMJJVerifier>},
    {feldtyp::kDatumTTMMJJ, "ungueltigesDatumTTMMJJ", instance<DatumTTMMJJVerifier>},
    {feldtyp::kDeutscheUStIdNr, "ungueltigeDeutscheUStIDNr", instance<DeutscheUStIdNrVerifier>},
    {feldtyp::kEMail, "ungueltigeEmail", instance<EMailVerifier>},
    {feldtyp::kEinheitswertAktenzeichen, EWAzVerifier::kErrorKey, instance<EWAzVerifier>, /*konvertiert=*/true},
    {feldtyp::kIban, "ungueltigeIBAN", instance<IBANVerifier>},
    {feldtyp::kIdNr, "ungueltigeIDNummer", instance<IdNrVerifier>},
    {feldtyp::kLaenderkuerzel, "ungueltigesLaenderkuerzel", instance<LaenderkuerzelVerifier>},
    {feldtyp::kSteuernummer, "ungueltigeSteuernummer", instance<SteuernummerVerifier>, /*konvertiert=*/true},
    {feldtyp::kUStIdNr, "ungueltigeUStIDNr", instance<UStIdNrVerifier>},
};

}  // namespace

const Feldtyp* FeldtypVerifierFactory::findFeldtyp(std::string_view typName) {
  const Feldtyp* typ = std::ranges::find(kFeldtypen, typName, &Feldtyp::name);
  // The end of the table is not a row and must not be read, so it becomes null.
  return typ == std::end(kFeldtypen) ? nullptr : typ;
}

// An unknown name passes through as null and throws in the overload below.
const IFeldtypVordefiniert& FeldtypVerifierFactory::getVerifier(std::string_view typName) {
  return getVerifier(findFeldtyp(typName));
}

const IFeldtypVordefiniert& FeldtypVerifierFactory::getVerifier(const Feldtyp* typ) {
  if (typ == nullptr) throw std::runtime_error("Ungueltiger Vordefinierter Typ");
  return typ->getVerifier();
}

}  // namespace torvelrules_46_0
