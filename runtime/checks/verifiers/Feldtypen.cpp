#include "runtime/checks/verifiers/Feldtypen.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/checks/verifiers/SteuernummerVerifier.h"

namespace torvelrules_46_0 {
namespace {

template <typename Verifier>
const IFeldtypVordefiniert& instance() {
  static const Verifier verifier{};
  return verifier;
}

constexpr Feldtyp kFeldtypen[] = {
    {feldtyp::kSteuernummer, "ungueltigeSteuernummer", instance<SteuernummerVerifier>, /*konvertiert=*/true},
};

}  // namespace

const Feldtyp* FeldtypVerifierFactory::findFeldtyp(std::string_view typName) {
  const Feldtyp* typ = std::ranges::find(kFeldtypen, typName, &Feldtyp::name);
  return typ == std::end(kFeldtypen) ? nullptr : typ;
}

const IFeldtypVordefiniert& FeldtypVerifierFactory::getVerifier(std::string_view typName) {
  return getVerifier(findFeldtyp(typName));
}

const IFeldtypVordefiniert& FeldtypVerifierFactory::getVerifier(const Feldtyp* typ) {
  if (typ == nullptr) throw std::runtime_error("Ungueltiger Vordefinierter Typ");
  return typ->getVerifier();
}

}  // namespace torvelrules_46_0
