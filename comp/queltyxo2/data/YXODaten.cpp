#include "comp/queltyxo2/data/YXODaten.h"

#include <algorithm>

#include "comp/queltyxo2/Log.h"
#include "comp/queltyxo2/data/IdentifierTexts.h"

namespace quelt::yxo2 {

std::string YXODaten::getWert(const rules::IIdentifier& identifier) const {
  requireIndizes(identifier);
  const auto feld = felder_.find(identifier);
  return feld != felder_.end() ? feld->second : "";
}

bool YXODaten::hasWert(const rules::IIdentifier& identifier) const {
  requireIndizes(identifier);
  return felder_.contains(identifier);
}

void YXODaten::setWert(const rules::IIdentifier& identifier, const std::string& wert) {
  felder_.insert_or_assign(keyFor(identifier), wert);
}

bool YXODaten::insertWert(const rules::IIdentifier& identifier, const std::string& wert) {
  return felder_.try_emplace(keyFor(identifier), wert).second;
}

std::string YXODaten::getPfadText(const rules::IIdentifier& identifier) const {
  return basePath_ + pfadMitIndizes(identifier);
}

bool YXODaten::enthaeltWurzel(std::string_view name) const {
  return std::ranges::any_of(felder_, [name](const auto& feld) { return erstesPfadsegment(feld.first) == name; });
}

std::unique_ptr<rules::IDatenIterator> YXODaten::createIterator() const {
  return std::make_unique<YXODatenIterator>(felder_.begin(), felder_.end());
}

std::unique_ptr<iface::IPrintDatenIterator> YXODaten::createPrintIterator() const {
  return std::make_unique<YXODatenIterator>(felder_.begin(), felder_.end());
}

void YXODaten::dump() const {
  logDebug("YXODaten  Nutzdaten mit ", felder_.size(), " Feldern.");
  for (const auto& [identifier, wert] : felder_) {
    std::string indizes;
    for (const int index : identifier.getIndizes()) {
      if (!indizes.empty()) indizes += ", ";
      indizes += std::to_string(index);
    }
    logDebug("YXODaten  ", identifier.getPfad(), " (", indizes, "), Usb: ", identifier.getUsb(),
             ", Index Lieferung: ", identifier.getIndexLieferung());
  }
}

bool YXODaten::operator==(const YXODaten& other) const {
  return felder_ == other.felder_ && basePath_ == other.basePath_ && header_ == other.header_;
}

YXOIdentifier YXODaten::keyFor(const rules::IIdentifier& identifier) {
  return identifierPool_ ? identifierPool_->get(identifier) : YXOIdentifier(identifier);
}

}  // namespace quelt::yxo2
