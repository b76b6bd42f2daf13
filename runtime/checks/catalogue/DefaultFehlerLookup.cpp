/*
 * Answers error texts as copies from one shared catalogue, parsed from the embedded JSON; the ids
 * for "no error" are answered before that catalogue is touched.
 */
#include "runtime/checks/catalogue/DefaultFehlerLookup.h"

#include "runtime/checks/catalogue/Fehlerkatalog.h"
#include "runtime/checks/catalogue/FormaleFehler.json.h"

namespace torvelrules_46_0 {
namespace {

const Fehlerkatalog& eingebauterKatalog() {
  // If the constructor throws, the static stays uninitialised and the next call tries again.
  static const Fehlerkatalog katalog(embedded::formale_fehler::kBytes);
  return katalog;
}

}  // namespace

std::string DefaultFehlerLookup::getFehlertext(std::string_view errorKey, FeldtypFehlerId id) const {
  if (id == FeldtypFehlerId::kGueltig) return {};
  return eingebauterKatalog().getText(errorKey, id);
}

std::string DefaultFehlerLookup::getFehlertext(RuntimeFormalErrorEnum id) const {
  if (id == RuntimeFormalErrorEnum::kKeinFehler) return {};
  return eingebauterKatalog().getText(id);
}

}  // namespace torvelrules_46_0
