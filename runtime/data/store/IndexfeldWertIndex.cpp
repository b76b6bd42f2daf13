/*
 * Turns the entered values into a lookup from index-field value to row, kept apart by container,
 * form copy and parent indexes. Entered values are normalised, and so is a sought one where the
 * container has exactly one index field. Beside the values it remembers which rows occurred at
 * all. `fehlendeIndexfelder` compares the two, so it belongs after the values have been entered.
 * What the metadata says about a container is worked out once and then cached.
 */
#include "runtime/data/store/IndexfeldWertIndex.h"

#include <algorithm>

#include "runtime/base/text/Paths.h"
#include "runtime/base/text/Strings.h"
#include "runtime/checks/formats/IFormatDefinition.h"
#include "runtime/data/meta/MetaQueries.h"
#include "runtime/data/meta/Properties.h"

namespace torvelrules_46_0 {
namespace {

/// An index field's last two indexes are its row and its own.
std::vector<int> elternOf(const RtInternalIdentifier& indexfeld) {
  // The indexes {2, 5, 1} give the parents {2}. With fewer than two indexes the maximum keeps the
  // unsigned subtraction from wrapping around, and the result is empty.
  const std::vector<int>& indizes = indexfeld.getIndices();
  return subVector(indizes, 0, std::max<std::size_t>(indizes.size(), 2) - 2);
}

// With a comma as separator, "-007,50" becomes "-7,5" and "0,50" becomes ",5". Trailing zeros go
// only after a separator, so "100" stays as it is. Where nothing but zeros was there, the sign is
// dropped too: "-0,00" becomes "0".
std::string normalisiereZahl(std::string_view zahl, char dezimaltrenner) {
  const bool negativ = zahl.starts_with('-');
  if (negativ) zahl.remove_prefix(1);
  while (zahl.starts_with('0')) zahl.remove_prefix(1);
  if (contains(zahl, dezimaltrenner)) {
    while (zahl.ends_with('0')) zahl.remove_suffix(1);
    if (zahl.ends_with(dezimaltrenner)) zahl.remove_suffix(1);
  }
  if (zahl.empty()) return "0";
  return std::string(negativ ? "-" : "").append(zahl);
}

}  // namespace

IndexfeldWertIndex::IndexfeldWertIndex(const IMetaDataValidierung& meta)
    : meta_(meta), hatIndexFelder_(meta.hatIndexFelder()) {}

void IndexfeldWertIndex::eintragen(const RtInternalIdentifier& identifier, const ElementInfo& element,
                                   std::string_view wert) {
  if (!hatIndexFelder_ && !element.istIndexFeld) return;
  const std::vector<int>& indizes = identifier.getIndices();
  const std::string_view container = element.istFeld ? parentPath(element.pfadName) : element.pfadName;

  if (element.istIndexFeld && indizes.size() >= 2) {
    // The row is the last index but one; the index field's own index is not kept.
    ZeileZuWert& zeilen = werte_[{std::string(container), identifier.getUsb(), elternOf(identifier)}];
    zeilen[normalisiere(identifier.getName(), wert)] = indizes[indizes.size() - 2];
  }
  // Any value proves that its row exists, and the rows of the containers above it. `ebene` is the
  // position of such a container's own index; the indexes before it are the parents.
  for (const std::string& indexfeld : pfadeMitIndexfeldern(container)) {
    const std::size_t ebene = pathDepth(parentPath(indexfeld));
    if (ebene < indizes.size()) {
      vorkommen_[{indexfeld, identifier.getUsb(), subVector(indizes, 0, ebene)}].insert(indizes[ebene]);
    }
  }
}

void IndexfeldWertIndex::merkeAusgeschlossen(const RtInternalIdentifier& indexfeld) {
  ausgeschlosseneIndexfelder_.emplace(indexfeld.getName(), indexfeld.getUsb(), elternOf(indexfeld));
}

bool IndexfeldWertIndex::isBekannt(const RtInternalIdentifier& indexfeld) const {
  return ausgeschlosseneIndexfelder_.contains({indexfeld.getName(), indexfeld.getUsb(), elternOf(indexfeld)});
}

int IndexfeldWertIndex::suche(std::string_view container, int usb, const std::vector<int>& eltern,
                              std::string_view wert) const {
  const ZeileZuWert* zeilen = getWerte(container, usb, eltern);
  if (zeilen == nullptr) return kKeinTreffer;
  const std::string_view indexfeld = indexfeldName(container);
  // Without a single index field there is no field to normalise by, so the value is compared as it
  // stands.
  const auto treffer = indexfeld.empty() ? zeilen->find(wert) : zeilen->find(normalisiere(indexfeld, wert));
  return treffer == zeilen->end() ? kKeinTreffer : treffer->second;
}

const IndexfeldWertIndex::ZeileZuWert* IndexfeldWertIndex::getWerte(std::string_view container, int usb,
                                                                    const std::vector<int>& eltern) const {
  const auto zeilen = werte_.find({std::string(container), usb, eltern});
  return zeilen == werte_.end() ? nullptr : &zeilen->second;
}

const std::vector<const ElementInfo*>& IndexfeldWertIndex::indexfelder(std::string_view container) const {
  return containerInfo(container).indexfelder;
}

std::string_view IndexfeldWertIndex::indexfeldName(std::string_view container) const {
  const std::vector<const ElementInfo*>& felder = indexfelder(container);
  return felder.size() == 1 ? felder.front()->uniqueName : std::string_view();
}

const std::set<std::string>& IndexfeldWertIndex::pfadeMitIndexfeldern(std::string_view container) const {
  return containerInfo(container).pfadeMitIndexfeldern;
}

std::string IndexfeldWertIndex::normalisiere(std::string_view feldName, std::string_view wert) const {
  // An empty value must not reach the number branch, which would turn it into "0".
  if (wert.empty() || !isZahlFeld(feldName, meta_)) return std::string(wert);
  return normalisiereZahl(wert, meta_.getDezimaltrenner());
}

std::set<RtInternalIdentifier> IndexfeldWertIndex::fehlendeIndexfelder() {
  std::set<RtInternalIdentifier> fehlende;
  for (const auto& [ort, zeilen] : vorkommen_) {
    const auto& [pfad, usb, eltern] = ort;
    // A default can identify one row only: with two rows it would be ambiguous. A value noted for
    // any index field of the container under these parents also rules it out.
    if (zeilen.size() != 1 || getWerte(parentPath(pfad), usb, eltern) != nullptr) continue;
    const std::string& name = meta_.getUniqueName(pfad);
    if (standardwertOf(meta_.getFormatDefinition(name)).empty() || meta_.isExplicitlyMandatory(name)) continue;

    std::vector<int> indizes = eltern;
    // Parents {2} and the only row 3 give the indexes {2, 3, 1}: the first occurrence of the field
    // in that row.
    indizes.push_back(*zeilen.begin());
    indizes.push_back(1);
    fehlende.emplace(name, std::move(indizes), usb);
  }
  vorkommen_.clear();
  return fehlende;
}

const IndexfeldWertIndex::ContainerInfo& IndexfeldWertIndex::containerInfo(std::string_view container) const {
  if (const auto known = pfadCache_.find(container); known != pfadCache_.end()) return known->second;

  ContainerInfo info;
  if (container.starts_with('/')) {
    // Takes over what the parent container has collected, which fills the cache upwards. A path
    // without a leading slash gets an empty entry and ends the recursion.
    info.pfadeMitIndexfeldern = pfadeMitIndexfeldern(parentPath(container));
    if (const auto* felder = meta_.getIndexFelder(container)) {
      for (const IMetaFeld* feld : *felder) {
        const auto& pfad = property<std::string>(*feld, IMetaFeld::KEY_PfadName);
        info.indexfelder.push_back(meta_.findElement(pfad));
        info.pfadeMitIndexfeldern.insert(pfad);
      }
    }
  }
  // A map leaves its entries in place as it grows, so references returned earlier stay valid.
  return pfadCache_.emplace(container, std::move(info)).first->second;
}

std::string standardwertOf(const IFormatDefinition* format) {
  if (format == nullptr) return {};
  // A parameter that is set but holds no `std::string` makes the cast throw `boost::bad_any_cast`.
  const boost::any& wert = format->getParameter(format_parameter::kSValue);
  return wert.empty() ? std::string() : boost::any_cast<std::string>(wert);
}

}  // namespace torvelrules_46_0
