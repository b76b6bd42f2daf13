/*
 * Appends each finding to a vector in the order of reporting, with its identifier reduced to path,
 * indexes and Usb, and counts by scanning that vector.
 */
#include "runtime/base/ErgebnisFacade.h"

#include <algorithm>

namespace torvelrules_46_0 {

int ErgebnisFacade::getAnzahlMitText(std::string_view /*text*/, FehlerKategorie kategorie) const {
  return static_cast<int>(std::ranges::count(eintraege_, kategorie, &ErgebnisEintrag::kategorie));
}

// Nothing is merged: a finding reported twice is stored and counted twice.
void ErgebnisFacade::add(const Meldung& meldung, bool istHinweis) {
  const IIdentifier& feld = meldung.identifier;
  eintraege_.push_back({.meldungsId = meldung.meldungsId,
                        .istHinweis = istHinweis,
                        .regelName = meldung.regelName,
                        .text = meldung.text,
                        .identifier = {feld.getPfad(), feld.getIndizes(), feld.getUsb()},
                        .kategorie = meldung.kategorie});
}

}  // namespace torvelrules_46_0
