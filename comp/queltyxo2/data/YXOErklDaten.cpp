/*
 * Names the fields of declaration cases and keeps private Kennnummern and Kennungen beside their
 * texts, keyed by field occurrence. In both maps the first registration stands, but a second one
 * is an error for a Kennnummer and passes silently for a Kennung. The TXML variant differs in its
 * path texts and in where its StNr comes from.
 */
#include "comp/queltyxo2/data/YXOErklDaten.h"

#include "comp/queltyxo2/Log.h"
#include "comp/queltyxo2/data/IdentifierTexts.h"

namespace quelt::yxo2 {

std::string YXOErklDaten::getPfadText(const rules::IIdentifier& identifier) const {
  return druckSchluessel(identifier);
}

void YXOErklDaten::dump() const {
  logInfo("YXOErklDaten  Nutzdaten eines Erklaerungssteuerfalls inklusive Vorsatzdaten");
  YXODaten::dump();
}

void YXOErklDaten::registerPrivateKennnummer(const rules::IIdentifier& identifier, const std::string& kennnummer) {
  // `try_emplace` leaves an existing entry alone and returns false with it, so a second call
  // throws even when it brings the same Kennnummer.
  if (!privateKennnummern_.try_emplace(YXOIdentifier(identifier), kennnummer).second) {
    throw PrivateKennnummerFehler("Unter " + identifier.getPfad() +
                                  " ist bereits eine private Kennnummer hinterlegt worden");
  }
}

std::string YXOErklDaten::getPrivateKennnummer(const rules::IIdentifier& identifier) const {
  const auto entry = privateKennnummern_.find(identifier);
  return entry != privateKennnummern_.end() ? entry->second : "";
}

void YXOErklDaten::registerKennung(const rules::IIdentifier& identifier, const std::string& kennung) {
  kennungen_.try_emplace(YXOIdentifier(identifier), kennung);
}

std::string YXOEErklDaten::getPfadText(const rules::IIdentifier& identifier) const {
  return pfadMitIndizes(identifier);
}

void YXOEErklDaten::dump() const {
  logInfo("YXOEErklDaten  Nutzdaten eines tXML-Erklaerungssteuerfalls inklusive Vorsatzdaten");
  YXODaten::dump();  // NOLINT(bugprone-parent-virtual-call): the title above replaces the parent's.
}

std::string YXOEErklDaten::getStNr() const {
  return getOrdNrArt() == "S" ? YXOErklDaten::getStNr() : get({"Ordnungsbegriff"});
}

std::string YXOErklDatenWrapper::getPfadText(const rules::IIdentifier& identifier) const {
  // The inherited version would ask the block, and a wrapped `YXOEErklDaten` would answer with
  // `pfadMitIndizes` instead.
  return druckSchluessel(identifier);
}

}  // namespace quelt::yxo2
