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
  return felder_.contains(identifier) || unread_.contains(identifier);
}

void YXODaten::setWert(const rules::IIdentifier& identifier, const std::string& wert) {
  if (isUnread(identifier)) {
    unread_.add(identifier);
  } else {
    felder_.insert_or_assign(keyFor(identifier), wert);
  }
}

bool YXODaten::insertWert(const rules::IIdentifier& identifier, const std::string& wert) {
  return isUnread(identifier) ? unread_.add(identifier) : felder_.try_emplace(keyFor(identifier), wert).second;
}

std::string YXODaten::getPfadText(const rules::IIdentifier& identifier) const {
  std::string text(texts_[kBasePath]);
  return text += identifierPool_ ? identifierPool_->pfadTexte().of(identifier) : pfadMitIndizes(identifier);
}

bool YXODaten::enthaeltWurzel(std::string_view name) const {
  const auto below = [name](const auto& feld) { return erstesPfadsegment(feld.first) == name; };
  return std::ranges::any_of(felder_, below) || unread_.hasBelowRoot(name);
}

std::unique_ptr<rules::IDatenIterator> YXODaten::createIterator() const {
  return std::make_unique<YXODatenIterator>(felder_, unread_);
}

std::unique_ptr<iface::IPrintDatenIterator> YXODaten::createPrintIterator() const {
  return std::make_unique<YXODatenIterator>(felder_.begin(), felder_.end());
}

void YXODaten::shrinkToFit() {
  texts_.shrinkToFit();
  unread_.shrinkToFit();
}

void YXODaten::dump() const {
  logDebug("YXODaten  Nutzdaten mit ", felder_.size() + unread_.size(), " Feldern.");
  for (YXODatenIterator feld(felder_, unread_); feld.hasNext(); feld.next()) {
    const YXOIdentifier& identifier = feld.getIdentifier();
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
  for (std::size_t text = 0; text < kAnhaengeVersion; ++text) {
    if (texts_[text] != other.texts_[text]) return false;
  }
  return nutzdatenTicket_ == other.nutzdatenTicket_ && felder_ == other.felder_ && unread_ == other.unread_;
}

YXOIdentifier YXODaten::keyFor(const rules::IIdentifier& identifier) {
  return identifierPool_ ? identifierPool_->get(identifier) : YXOIdentifier(identifier);
}

bool YXODaten::isUnread(const rules::IIdentifier& identifier) const {
  if (meta_ == nullptr) return false;
  const rules::ElementInfo* element = meta_->findElement(identifier.getPfad());
  if (element == nullptr) return true;
  if (element->istIndexFeld) return false;
  const std::vector<int>& indizes = requireIndizes(identifier);
  if (indizes.size() != element->maxIndices.size()) return false;
  for (std::size_t ebene = 0; ebene < indizes.size(); ++ebene) {
    if (indizes[ebene] > element->maxIndices[ebene]) return true;
  }
  return false;
}

}  // namespace quelt::yxo2
