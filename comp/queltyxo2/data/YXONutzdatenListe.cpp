/*
 * Recognises the module's own list behind a request by its run-time type and gives access to the
 * blocks by a checked index.
 */
#include "comp/queltyxo2/data/YXONutzdatenListe.h"

#include "comp/queltyxo2/CheckedAt.h"
#include "comp/queltyxo2/Log.h"

namespace quelt::yxo2 {

YXONutzdatenListe* YXONutzdatenListe::of(iface::IRequest& request) {
  return dynamic_cast<YXONutzdatenListe*>(request.getNutzdaten());
}

void YXONutzdatenListe::dump() const {
  logInfo("YXONutzdatenListe  Nutzdatenliste mit ", size(), " Nutzdatensaetzen:");
  for (std::size_t i = 0; i < size(); ++i) {
    logDebug("YXONutzdatenListe  - ", i + 1, ". Nutzdatensatz:");
    blocks_[i]->dump();
  }
}

// Const covers the pointers, not the blocks behind them, so this one function serves both
// overloads of `at`.
YXODaten& YXONutzdatenListe::block(std::size_t index) const { return *checkedAt(blocks_, index); }

}  // namespace quelt::yxo2
