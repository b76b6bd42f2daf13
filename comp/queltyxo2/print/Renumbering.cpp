/*
 * Gives the rows of a block new numbers, guided by the data type's metadata. `run` first walks the
 * container tree and records, for each container with a usable index field, which row number
 * belongs to which value. It then inserts missing index values, and last builds a complete new
 * field map that replaces the block's. The defaults must be in the block before the last step,
 * because `renumbered` looks up each row's index value there.
 */
#include "comp/queltyxo2/print/Renumbering.h"

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

#include "comp/queltyxo2/Log.h"
#include "runtime/base/text/Paths.h"
#include "runtime/data/meta/Properties.h"
#include "util/Conversions.h"

namespace quelt::yxo2 {
namespace {

using rules::IMetaContainer;
using rules::IMetaFeld;
using rules::property;
using rules::propertyOr;

/// A container that has an index field. A depth is the number of levels of a path.
struct ContainerIndexInfo {
  std::string indexFeldPfad;
  int indexFeldTiefe = 0;
  int containerTiefe = 0;
  /// The row number for each value of the index field.
  std::map<std::string, int> positionen;
  // Default for a row without an index value; when empty, nothing is inserted.
  std::string sWert;
};

// Guards the resizing and indexing that follow: a short vector would otherwise be padded with
// zeros or read past its end.
void requireLevels(const std::vector<int>& indizes, int count) {
  if (std::ssize(indizes) < count) throw std::out_of_range("invalid vector subscript");
}

/// The index field in the same row as `feld`.
YXOIdentifier indexFeldOf(const YXOIdentifier& feld, const ContainerIndexInfo& info) {
  std::vector<int> indizes = feld.getIndizes();
  requireLevels(indizes, info.containerTiefe);
  // Cuts the indexes to the container's row, then fills the levels down to the index field with 1.
  // With container depth 2 and index field depth 3, {1,4,2,5} becomes {1,4} and then {1,4,1}.
  indizes.resize(info.containerTiefe);
  indizes.resize(std::max(info.containerTiefe, info.indexFeldTiefe), 1);
  return {info.indexFeldPfad, std::move(indizes)};
}

class Renumbering {
 public:
  Renumbering(YXODaten& block, const rules::IMetaDatenartVZApp& datenart) : block_(block), datenart_(datenart) {}

  void run() {
    collectContainerIndexInfos();
    // Without any recorded index field the block stays untouched, so no Usb is worked out either.
    if (infos_.empty()) return;
    fillIndexFieldDefaults();
    // The new map is finished before it replaces the old one, so an exception on the way leaves
    // the old row numbers in place.
    block_.setFelder(renumberRepetitions());
  }

 private:
  void collectContainerIndexInfos() {
    const auto& liste = property<rules::ContainerListe>(datenart_, rules::IMetaDatenartVZApp::KEY_MetaContainerListe);
    for (std::size_t i = 0; i < liste.size(); ++i) {
      if (liste[i] == nullptr) {
        logError("Unerwarteter Fehler: MetaContainer[", i, "] ist NULL.");
      } else {
        collectContainerIndexInfo(property<std::string>(*liste[i], IMetaContainer::KEY_PfadName));
      }
    }
  }

  void collectContainerIndexInfo(const std::string& pfad) {
    const IMetaContainer* container = rules::findContainer(datenart_, pfad);
    if (container == nullptr) {
      logError("Unerwarteter Fehler: MetaContainer für Kontext ", pfad, " ist NULL.");
      return;
    }
    const auto* indexFelder = propertyOr<const rules::FelderListe*>(*container, IMetaContainer::KEY_IndexFields);
    // Only the first index field of a container decides its numbering.
    if (indexFelder != nullptr && !indexFelder->empty()) addInfo(pfad, *indexFelder->front());

    for (const auto* child : property<rules::ContainerListe>(*container, IMetaContainer::KEY_ContainerListe)) {
      if (child == nullptr) {
        logError("Unerwarteter Fehler: MetaContainer in Kontext ", pfad, " ist NULL.");
      } else {
        collectContainerIndexInfo(property<std::string>(*child, IMetaContainer::KEY_PfadName));
      }
    }
  }

  void addInfo(const std::string& containerPfad, const IMetaFeld& indexFeld) {
    const auto& pfad = property<std::string>(indexFeld, IMetaFeld::KEY_PfadName);
    const std::optional<std::vector<std::string>> werte = valuesInOrder(indexFeld, pfad);
    // Such a container is not recorded at all: its rows keep their numbers and get no default.
    if (!werte) return;
    ContainerIndexInfo info{.indexFeldPfad = pfad,
                            .indexFeldTiefe = rules::countSlashes(pfad),
                            .containerTiefe = rules::countSlashes(containerPfad),
                            .positionen = {},
                            .sWert = propertyOr<std::string>(indexFeld, IMetaFeld::KEY_SValue)};
    int position = 0;
    // A repeated value keeps its first position but still uses up a number: "3", "3", "7" gives 3
    // the row 1 and 7 the row 3.
    for (const std::string& wert : *werte) info.positionen.emplace(wert, ++position);
    infos_.emplace(containerPfad, std::move(info));
  }

  /// None for an enumeration that does not list its values.
  std::optional<std::vector<std::string>> valuesInOrder(const IMetaFeld& indexFeld, const std::string& pfad) const {
    const auto feldtyp = propertyOr<std::string>(indexFeld, IMetaFeld::KEY_Feldtyp);
    if (feldtyp == rules::feldtyp::kEnumeration) {
      const auto* listed = rules::findProperty<std::vector<std::string>>(indexFeld, IMetaFeld::KEY_EnumerationWerte);
      return listed != nullptr ? std::optional(*listed) : std::nullopt;
    }
    std::vector<std::string> werte;
    // Gathers the values from the whole block, across all outer rows, so one numbering serves
    // every occurrence of the container.
    for (const auto& [feld, wert] : block_.getFelder()) {
      if (feld.getPfad() == pfad) werte.push_back(wert);
    }
    // Compared as numbers, "9" comes before "10"; as text it would come after.
    if (feldtyp == rules::feldtyp::kZahl) {
      std::ranges::stable_sort(werte, {}, util::parseInt);
    } else {
      std::ranges::sort(werte);
    }
    return werte;
  }

  /// Outermost first.
  std::vector<const ContainerIndexInfo*> infosAbove(std::string_view pfad) const {
    std::vector<const ContainerIndexInfo*> above;
    // Tries each prefix that ends before a slash, skipping the leading one: "/a/b/c" is looked up
    // as "/a" and "/a/b", never as the full path.
    for (std::size_t end = pfad.find('/', 1); end != std::string_view::npos; end = pfad.find('/', end + 1)) {
      if (const auto found = infos_.find(pfad.substr(0, end)); found != infos_.end()) above.push_back(&found->second);
    }
    return above;
  }

  void fillIndexFieldDefaults() {
    // Gathered apart, so that the block does not change while its fields are walked. Several
    // fields of one row lead to the same index field and leave one entry.
    FeldMap defaults;
    for (const auto& [feld, wert] : block_.getFelder()) {
      for (const ContainerIndexInfo* info : infosAbove(feld.getPfad())) {
        YXOIdentifier indexFeld = indexFeldOf(feld, *info);
        if (!info->sWert.empty() && !block_.hasWert(indexFeld)) defaults.emplace(std::move(indexFeld), info->sWert);
      }
    }
    for (const auto& [feld, wert] : defaults) block_.insertWert(feld, wert);
  }

  FeldMap renumberRepetitions() const {
    FeldMap felder;
    for (const auto& [feld, wert] : block_.getFelder()) felder.emplace(renumbered(feld), wert);
    return felder;
  }

  YXOIdentifier renumbered(const YXOIdentifier& feld) const {
    std::vector<int> indizes = feld.getIndizes();
    std::string indexWert;
    for (const ContainerIndexInfo* info : infosAbove(feld.getPfad())) {
      // Looks up with the old indexes in `feld`, not the partly changed `indizes`, since the block
      // still holds the old numbers. If the outer row went from 2 to 1, the inner index field is
      // still found under 2.
      indexWert = block_.getWert(indexFeldOf(feld, *info));
      const auto position = info->positionen.find(indexWert);
      // Changes only the container's own level: at depth 2, a value in second place turns {1,5,3}
      // into {1,2,3}. `indexFeldOf` has already checked that this level exists.
      if (position != info->positionen.end()) indizes[info->containerTiefe - 1] = position->second;
    }
    // Must come before the return, which moves `indizes` away.
    const int usb = usbOf(feld.getPfad(), indizes, indexWert);
    return {feld.getPfad(), std::move(indizes), usb};
  }

  /// `indexWert` is the value of the innermost index field above the field.
  int usbOf(const std::string& pfad, const std::vector<int>& indizes, const std::string& indexWert) const {
    const IMetaFeld* feld = rules::findFeld(datenart_, pfad);
    const int level = feld != nullptr ? propertyOr<int>(*feld, IMetaFeld::KEY_HierarchyLevel4UsbMapping, -1) : -1;
    if (level < 0) return rules::kKeinUsb;
    // A value of the index field takes precedence over the row number.
    if (!indexWert.empty()) return util::toInt(indexWert, rules::kKeinUsb);
    // `level` counts from 0, so level 1 needs two indexes. The number read here is the new one.
    requireLevels(indizes, level + 1);
    return indizes[level];
  }

  YXODaten& block_;
  const rules::IMetaDatenartVZApp& datenart_;
  /// By the container's path.
  std::map<std::string, ContainerIndexInfo, std::less<>> infos_;
};

}  // namespace

void renumberForPrint(YXODaten& block, const rules::IMetaDatenartVZApp& datenart) {
  Renumbering(block, datenart).run();
}

}  // namespace quelt::yxo2
