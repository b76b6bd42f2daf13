// The query "PflichtFelder" of `MetaDatenartVZApp`: which occurrences are mandatory once certain fields were changed.

#include <optional>

#include "runtime/base/identifiers/RtExternalIdentifier.h"
#include "runtime/data/meta/MetaDataValidierungIntern.h"
#include "runtime/data/meta/MetaDatenartVZApp.h"
#include "runtime/data/meta/MetaFeld.h"
#include "runtime/data/meta/Properties.h"

namespace torvelrules_46_0 {
namespace {

// Equal identifiers collapse in the set. One unknown path throws and thus voids the whole query,
// since getPflichtFelder turns the exception into an empty answer.
std::set<RtInternalIdentifier> toFeldIdentifiers(const IdentifierSet& identifiers, const IMetaDataValidierung& meta) {
  std::set<RtInternalIdentifier> felder;
  for (const IIdentifier* identifier : identifiers) {
    if (!meta.existiertFeld(identifier->getPfad())) throw feldNichtDefiniert(identifier->getPfad());
    felder.insert(toInternalIdentifier(*identifier, meta));
  }
  return felder;
}

/// The form copy of those identifiers that name one; none when they disagree.
std::optional<int> commonUsb(const std::set<RtInternalIdentifier>& identifiers) {
  // kKeinUsb doubles as "none found yet". Copies {none, 2, 2} give 2, while {2, 3} give no result;
  // if no identifier names a copy, kKeinUsb itself is returned, which still counts as agreement.
  int usb = kKeinUsb;
  for (const RtInternalIdentifier& identifier : identifiers) {
    if (identifier.getUsb() == kKeinUsb) continue;
    if (usb != kKeinUsb && usb != identifier.getUsb()) return std::nullopt;
    usb = identifier.getUsb();
  }
  return usb;
}

/// The first index that all identifiers share, else `kJederIndex`.
int commonErsterIndex(const std::set<RtInternalIdentifier>& identifiers) {
  // The set reduces the first indexes to the distinct ones: {1} and {1, 4} share 1, whereas {1}
  // and {2, 4} give kJederIndex. An identifier without indexes has no first layer to compare and
  // is refused.
  std::set<int> indizes;
  for (const RtInternalIdentifier& identifier : identifiers) {
    if (identifier.getIndices().empty()) {
      throw std::invalid_argument("Feld <" + identifier.getName() + "> ohne Index angegeben");
    }
    indizes.insert(identifier.getIndices().front());
  }
  return indizes.size() == 1 ? *indizes.begin() : kJederIndex;
}

/// Every occurrence of the field below one index of the first layer.
RtInternalIdentifier musterUnter(const MetaFeld& feld, int ersterIndex, int usb) {
  // For a field of three layers and the first index 2 this gives 2 followed by two kJederIndex.
  // The field must have at least one layer, because front() is undefined on an empty vector.
  std::vector<int> indizes(feld.getInfo().maxIndices.size(), kJederIndex);
  indizes.front() = ersterIndex;
  return {feld.getInfo().uniqueName, std::move(indizes), usb};
}

}  // namespace

// Converts the changed identifiers to internal ones, computes on those, and translates the result
// back to paths. The answer holds a std::set<RtExternalIdentifier>, the exact type a caller must
// cast to. An empty boost::any means no answer and differs from an empty set, which means that
// nothing is mandatory.
boost::any MetaDatenartVZApp::getPflichtFelder(const MetaParameter& parameter) const {
  if (parameter.empty()) return {};
  try {
    const IMetaDataValidierung& meta = getMetaDataValidierung();
    // A parameter of another type makes any_cast throw, which the handler below also turns into no
    // answer.
    const auto geaendert = toFeldIdentifiers(boost::any_cast<const IdentifierSet&>(parameter.front()), meta);
    const std::optional<int> usb = commonUsb(geaendert);
    if (geaendert.empty() || !usb) return {};

    std::set<RtExternalIdentifier> pflichtFelder;
    for (const RtInternalIdentifier& feld : berechnePflichtFelder(geaendert, *usb)) {
      pflichtFelder.emplace(meta.getPfadName(feld.getName()), feld.getIndices(), feld.getUsb());
    }
    return pflichtFelder;
  } catch (const std::exception&) {
    return {};  // To its callers this query has one way to fail: no answer.
  }
}

// Combines two sources in one set, so duplicates vanish. The additive rules run in every case;
// after them come either the mandatory fields of the one top container that all changes share or,
// when the changes span several, the standard ones.
std::set<RtInternalIdentifier> MetaDatenartVZApp::berechnePflichtFelder(const std::set<RtInternalIdentifier>& geaendert,
                                                                        int usb) const {
  const int ersterIndex = commonErsterIndex(geaendert);
  std::set<std::string> topNamen;
  for (const RtInternalIdentifier& identifier : geaendert) topNamen.insert(getTopContainerName(identifier));

  std::set<RtInternalIdentifier> ergebnis;
  if (const auto* regeln = findProperty<std::vector<MetaLokalePflichtInfo>>(entity_, KEY_AdditivPflichtfeld)) {
    for (const MetaLokalePflichtInfo& regel : *regeln) regel.collectDependentFields(geaendert, usb, ergebnis);
  }
  if (topNamen.size() == 1) {
    berechneVordruckPflichtFelder(*topNamen.begin(), ersterIndex, usb, ergebnis);
  } else {
    berechneStandardPflichtFelder(ergebnis);
  }
  return ergebnis;
}

// These patterns carry no form copy, and the changes have no influence on them: each entry of
// getPflicht becomes the first index of one pattern.
void MetaDatenartVZApp::berechneStandardPflichtFelder(std::set<RtInternalIdentifier>& ergebnis) const {
  for (const MetaFeld* feld : pflichtFelder_) {
    for (const unsigned index : feld->getPflicht()) {
      ergebnis.insert(musterUnter(*feld, static_cast<int>(index), kKeinUsb));
    }
  }
}

void MetaDatenartVZApp::berechneVordruckPflichtFelder(std::string_view topName, int ersterIndex, int usb,
                                                      std::set<RtInternalIdentifier>& ergebnis) const {
  const auto vordruck = vordruckPflichtFelder_.find(topName);
  if (vordruck == vordruckPflichtFelder_.end()) return;
  for (const MetaFeld* feld : vordruck->second) {
    for (const unsigned eintrag : feld->getVordruckPflicht()) {
      const auto index = static_cast<int>(eintrag);
      // Without a common first index each entry applies as it stands. Otherwise only entries for
      // that index or for any index count, narrowed to it: with entries 1 and kJederIndex and the
      // first index 2, entry 1 is skipped and the other yields a pattern under 2.
      if (ersterIndex == kJederIndex) {
        ergebnis.insert(musterUnter(*feld, index, usb));
      } else if (index == kJederIndex || index == ersterIndex) {
        ergebnis.insert(musterUnter(*feld, ersterIndex, usb));
      }
    }
  }
}

}  // namespace torvelrules_46_0
