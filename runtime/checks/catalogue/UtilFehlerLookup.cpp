/*
 * Cuts a leading "Feld ...:" off the texts of predefined types, so that "Feld 'X': Wert falsch"
 * becomes "Wert falsch".
 */
#include "runtime/checks/catalogue/UtilFehlerLookup.h"

#include "runtime/base/text/Strings.h"

namespace torvelrules_46_0 {

std::string UtilFehlerLookup::getFehlertext(std::string_view errorKey, FeldtypFehlerId id) const {
  std::string text = DefaultFehlerLookup::getFehlertext(errorKey, id);
  const std::size_t doppelpunkt = text.find(':');
  if (text.starts_with("Feld") && doppelpunkt != std::string::npos) {
    // When only whitespace follows the first colon, the search answers npos and the whole text is
    // erased.
    text.erase(0, text.find_first_not_of(kWhitespace, doppelpunkt + 1));
  }
  return text;
}

}  // namespace torvelrules_46_0
