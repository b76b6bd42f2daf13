/*
 * Gives form copies consecutive numbers and keeps the way back to the delivered ones. Without USB
 * index fields, the delivered number alone decides. With them, `vergebeUsb` must first see the
 * index fields, because `getUsb` takes a copy it does not know for one that lacks its field. Both
 * ways draw on the same counter, so a new number never collides with an earlier one.
 */
#include "runtime/data/store/UsbZuordnung.h"

#include <algorithm>

#include "runtime/base/text/Paths.h"
#include "runtime/base/text/Strings.h"
#include "runtime/data/meta/MetaQueries.h"

namespace torvelrules_46_0 {
namespace {

constexpr int kErsteKopie = 1;

bool namesOneCopy(int usb) { return usb != kJederIndex && usb != kKeinUsb; }

int valueOr(const std::map<int, int>& map, int key, int fallback) {
  const auto found = map.find(key);
  return found == map.end() ? fallback : found->second;
}

}  // namespace

UsbZuordnung::UsbZuordnung(const IMetaDataValidierung& meta) : meta_(meta), proIndex_(hatUsbIndexFelder(meta)) {}

int UsbZuordnung::getUsb(const RtInternalIdentifier& identifier) {
  const int geliefert = identifier.getUsb();
  if (!namesOneCopy(geliefert) || meta_.getMaxUsb(identifier.getName()) == kKeinUsb) return geliefert;
  if (!proIndex_) return nummerFuer(geliefert);

  FormSchluessel schluessel = formSchluessel(identifier);
  if (schluessel.second == kJederIndex) schluessel.second = 1;
  Kopien& kopien = proSchluessel_[schluessel];
  const auto [eintrag, ohneIndexFeld] = kopien.geliefertZuNummer.try_emplace(geliefert);
  // A fresh entry means that `vergebeUsb` linked no index field to this copy. It gets a number of
  // its own, which `nummern_` and `vergeben_` do not learn of; `getUsbText` therefore gives "0"
  // for it.
  if (ohneIndexFeld) {
    indexFelderFehlerhaft_ = true;
    eintrag->second = ++letzteNummer_;
    kopien.nummerZuGeliefert[letzteNummer_] = geliefert;
  }
  return eintrag->second;
}

void UsbZuordnung::vergebeUsb(const RtInternalIdentifier& identifier, std::string_view wert) {
  const int geliefert = identifier.getUsb();
  if (!proIndex_) {
    nummerFuer(geliefert);
    return;
  }
  if (std::ranges::count(meta_.getUsbIndexFelder(), identifier.getName()) == 0) return;

  // The same value gets the same number in every form, which ties their copies together.
  const int nummer = nummerFuer(parseInt(wert));
  Kopien& kopien = proSchluessel_[formSchluessel(identifier)];
  // If delivered copies 3 and 4 of one form both hold the value 7, copy 3 keeps the number. Copy 4
  // is left without a link and gets a separate number from `getUsb`.
  if (kopien.nummerZuGeliefert.try_emplace(nummer, geliefert).second) {
    kopien.geliefertZuNummer[geliefert] = nummer;
  } else {
    indexFelderFehlerhaft_ = true;
  }
}

void UsbZuordnung::uebertrageMitUsb(const std::set<RtInternalIdentifier>& identifiers,
                                    std::set<RtInternalIdentifier>& ziel) {
  for (RtInternalIdentifier identifier : identifiers) {
    identifier.setUsb(getUsb(identifier));
    ziel.insert(std::move(identifier));
  }
}

int UsbZuordnung::getOriginalUsb(const RtInternalIdentifier& identifier) const {
  const int nummer = identifier.getUsb();
  if (!namesOneCopy(nummer)) return nummer;
  if (!proIndex_) return valueOr(vergeben_, nummer, kErsteKopie);
  const auto kopien = proSchluessel_.find(formSchluessel(identifier));
  return kopien == proSchluessel_.end() ? kErsteKopie : valueOr(kopien->second.nummerZuGeliefert, nummer, kErsteKopie);
}

std::string UsbZuordnung::getUsbText(int usb) const { return std::to_string(valueOr(vergeben_, usb, 0)); }

UsbZuordnung::FormSchluessel UsbZuordnung::formSchluessel(const RtInternalIdentifier& identifier) const {
  const std::vector<int>& indizes = identifier.getIndices();
  return {firstPathElement(meta_.getPfadName(identifier.getName())), indizes.empty() ? kJederIndex : indizes.front()};
}

int UsbZuordnung::nummerFuer(int wert) {
  // The next number is used up only by a new value: 5, 3, 5 yield 1, 2, 1.
  const auto [eintrag, neu] = nummern_.try_emplace(wert, letzteNummer_ + 1);
  if (neu) vergeben_[++letzteNummer_] = wert;
  return eintrag->second;
}

}  // namespace torvelrules_46_0
