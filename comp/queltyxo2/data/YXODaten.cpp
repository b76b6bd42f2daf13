#include "comp/queltyxo2/data/YXODaten.h"

#include <algorithm>
#include <optional>

#include "comp/queltyxo2/Log.h"
#include "comp/queltyxo2/data/IdentifierTexts.h"

namespace quelt::yxo2 {
namespace {

/// How far the identifier lies behind the first of a run in the last index, if it could belong to that run.
std::optional<int> abstandInFolge(const YXOIdentifier& erstes, const rules::IIdentifier& identifier) {
  const std::vector<int>& anfang = erstes.getIndizes();
  const std::vector<int>& indizes = identifier.getIndizes();
  if (indizes.size() != anfang.size() || identifier.getUsb() != erstes.getUsb() ||
      !std::equal(anfang.begin(), anfang.end() - 1, indizes.begin()) || identifier.getPfad() != erstes.getPfad()) {
    return std::nullopt;
  }
  return indizes.back() - anfang.back();
}

}  // namespace

std::string YXODaten::getWert(const rules::IIdentifier& identifier) const {
  requireIndizes(identifier);
  const auto feld = felder_.find(identifier);
  return feld != felder_.end() ? feld->second : "";
}

bool YXODaten::hasWert(const rules::IIdentifier& identifier) const {
  requireIndizes(identifier);
  return felder_.contains(identifier) || hasUnread(identifier);
}

void YXODaten::setWert(const rules::IIdentifier& identifier, const std::string& wert) {
  if (isUnread(identifier)) {
    addUnread(identifier);
  } else {
    felder_.insert_or_assign(keyFor(identifier), wert);
  }
}

bool YXODaten::insertWert(const rules::IIdentifier& identifier, const std::string& wert) {
  return isUnread(identifier) ? addUnread(identifier) : felder_.try_emplace(keyFor(identifier), wert).second;
}

std::string YXODaten::getPfadText(const rules::IIdentifier& identifier) const {
  return basePath_ + pfadMitIndizes(identifier);
}

bool YXODaten::enthaeltWurzel(std::string_view name) const {
  const auto below = [name](const auto& feld) { return erstesPfadsegment(feld.first) == name; };
  return std::ranges::any_of(felder_, below) || std::ranges::any_of(unread_, below);
}

std::unique_ptr<rules::IDatenIterator> YXODaten::createIterator() const {
  return std::make_unique<YXODatenIterator>(felder_, unread_);
}

std::unique_ptr<iface::IPrintDatenIterator> YXODaten::createPrintIterator() const {
  return std::make_unique<YXODatenIterator>(felder_.begin(), felder_.end());
}

void YXODaten::dump() const {
  std::size_t anzahl = felder_.size();
  for (const auto& [erstes, folge] : unread_) anzahl += folge;
  logDebug("YXODaten  Nutzdaten mit ", anzahl, " Feldern.");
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
  return felder_ == other.felder_ && unread_ == other.unread_ && basePath_ == other.basePath_ &&
         header_ == other.header_;
}

YXOIdentifier YXODaten::keyFor(const rules::IIdentifier& identifier) {
  return identifierPool_ ? identifierPool_->get(identifier) : YXOIdentifier(identifier);
}

bool YXODaten::isUnread(const rules::IIdentifier& identifier) const {
  if (meta_ == nullptr) return false;
  const rules::ElementInfo* element = meta_->findElement(identifier.getPfad());
  if (element == nullptr) return true;
  if (!element->istFeld || element->istIndexFeld) return false;
  const std::vector<int>& indizes = requireIndizes(identifier);
  if (indizes.size() != element->maxIndices.size()) return false;
  for (std::size_t ebene = 0; ebene < indizes.size(); ++ebene) {
    if (indizes[ebene] > element->maxIndices[ebene]) return true;
  }
  return false;
}

bool YXODaten::addUnread(const rules::IIdentifier& identifier) {
  requireIndizes(identifier);
  const auto danach = unread_.upper_bound(identifier);
  if (danach != unread_.begin()) {
    auto& [erstes, anzahl] = *std::prev(danach);
    if (const std::optional<int> abstand = abstandInFolge(erstes, identifier)) {
      if (*abstand < anzahl) return false;
      if (*abstand == anzahl) {
        ++anzahl;
        return true;
      }
    }
  }
  unread_.emplace_hint(danach, YXOIdentifier(identifier), 1);
  return true;
}

bool YXODaten::hasUnread(const rules::IIdentifier& identifier) const {
  const auto danach = unread_.upper_bound(identifier);
  if (danach == unread_.begin()) return false;
  const auto& [erstes, anzahl] = *std::prev(danach);
  const std::optional<int> abstand = abstandInFolge(erstes, identifier);
  return abstand && *abstand < anzahl;
}

}  // namespace quelt::yxo2
