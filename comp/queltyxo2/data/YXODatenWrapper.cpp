/*
 * Answers reads of container paths with a fixed marker after a look into the metadata, hands the
 * other reads to the wrapped block, and refuses writes.
 */
#include "comp/queltyxo2/data/YXODatenWrapper.h"

#include <stdexcept>

#include "runtime/data/meta/Properties.h"

namespace quelt::yxo2 {

std::string YXODatenWrapper::getWert(const rules::IIdentifier& identifier) const {
  return rules::findContainer(datenart_, identifier.getPfad()) != nullptr ? "x" : block_.getWert(identifier);
}

void YXODatenWrapper::setWert(const rules::IIdentifier& /*identifier*/, const std::string& /*wert*/) {
  throw std::runtime_error("Die Methode 'addWert()' wird vom YXODatenWrapper nicht unterstuetzt");
}

}  // namespace quelt::yxo2
