/*
 * Findings arrive through addHinweis and addFehler. While the result still keeps findings of that
 * kind, toPruefmeldung builds a full entry from the identifier, the block's data and the metadata;
 * after that, zaehle makes the result count the finding without building it. The adapter's own
 * counters go up last on both ways, so an identifier that is refused with an exception is not
 * counted here. The helpers ahead of the class methods walk the metadata for the line number and
 * the semantic indexes.
 */
#include "comp/queltyxo2/adapters/YxoErgebnisAdapter.h"

#include <algorithm>
#include <optional>

#include "comp/queltyxo2/data/IdentifierTexts.h"
#include "comp/queltyxo2/data/YXOIdentifier.h"
#include "runtime/data/meta/Properties.h"
#include "util/Strings.h"

namespace quelt::yxo2 {
namespace {

using rules::IMetaContainer;
using rules::IMetaDatenartVZApp;
using rules::IMetaFeld;

// Empty for a path that the metadata does not know, and also for "0", which counts as no line
// number.
std::string getVordruckZeilennummer(const IMetaDatenartVZApp& datenart, const std::string& pfad) {
  const IMetaFeld* feld = rules::findFeld(datenart, pfad);
  if (feld == nullptr) return "";
  const auto zeile = rules::propertyOr<std::string>(*feld, IMetaFeld::KEY_VordruckZeilennummer);
  return zeile != "0" ? zeile : "";
}

const IMetaContainer* findByName(const rules::ContainerListe* containers, std::string_view name) {
  if (containers == nullptr) return nullptr;
  const auto found = std::ranges::find_if(
      *containers, [name](const IMetaContainer* container) { return container && container->getName() == name; });
  return found != containers->end() ? *found : nullptr;
}

/// What the index field holds in the row that `indizes` lie in.
std::optional<std::string> findIndexWert(const IMetaFeld& indexFeld, const std::vector<int>& indizes,
                                         const rules::IDaten& daten) {
  const auto& pfad = rules::property<std::string>(indexFeld, IMetaFeld::KEY_PfadName);
  // Each slash stands for one level with its own index. For the index field "/A/B/N" and a finding
  // at [2, 3, 4, 5] there are 3 levels, so the row starts as [2, 3, 4]; its last index then
  // becomes 1, and the value is read at [2, 3, 1].
  const std::size_t levels = util::countOf(pfad, '/');
  // With fewer indexes than levels the row cannot be told, so there is nothing to look up.
  if (levels == 0 || levels > indizes.size()) return std::nullopt;

  std::vector<int> row = rules::subVector(indizes, 0, levels);
  row.back() = 1;
  if (std::string wert = daten.getWert(YXOIdentifier(pfad, std::move(row))); !wert.empty()) return wert;
  // An empty value counts as missing: KEY_SValue takes its place, and without that the index field
  // is left out of the entry.
  if (const auto* fallback = rules::findProperty<std::string>(indexFeld, IMetaFeld::KEY_SValue)) return *fallback;
  return std::nullopt;
}

/// The index fields of the containers above a field, outermost first.
std::vector<SemantischerIndex> getSemantischeIndizes(const IMetaDatenartVZApp& datenart,
                                                     const rules::IIdentifier& identifier, const rules::IDaten& daten) {
  std::vector<std::string> segments = util::split(identifier.getPfad(), "/");
  // The leading slash yields an empty segment, which must go before segments are matched to
  // containers level by level.
  std::erase(segments, "");

  std::vector<SemantischerIndex> result;
  const auto* containers =
      rules::findProperty<rules::ContainerListe>(datenart, IMetaDatenartVZApp::KEY_MetaContainerListe);
  // The last segment is the field itself, not a container. Adding to `depth` rather than
  // subtracting from the size keeps the test right for an empty list, where the unsigned size
  // would wrap around.
  for (std::size_t depth = 0; depth + 1 < segments.size(); ++depth) {
    const IMetaContainer* container = findByName(containers, segments[depth]);
    // A container that the metadata lacks ends the descent; what was found above it is kept.
    if (container == nullptr) break;
    if (const auto* felder =
            rules::propertyOr<const rules::FelderListe*>(*container, IMetaContainer::KEY_IndexFields)) {
      for (const IMetaFeld* feld : *felder) {
        if (auto wert = findIndexWert(*feld, identifier.getIndizes(), daten)) {
          result.push_back({rules::property<std::string>(*feld, IMetaFeld::KEY_Name), std::move(*wert)});
        }
      }
    }
    // May be null, which findByName answers with null, so the next turn ends the loop.
    containers = rules::findProperty<rules::ContainerListe>(*container, IMetaContainer::KEY_ContainerListe);
  }
  return result;
}

}  // namespace

YxoErgebnisAdapter::YxoErgebnisAdapter(const iface::IControlData& controlData, const IYXODaten& daten,
                                       const IMetaDatenartVZApp& datenart, Bearbeitungsergebnis& ergebnis)
    : daten_(daten),
      datenart_(datenart),
      ergebnis_(ergebnis),
      pfadDV_(rules::propertyOr<bool>(datenart, IMetaDatenartVZApp::KEY_PfadDV)),
      testCase_(controlData.isTestCase()) {}

void YxoErgebnisAdapter::addHinweis(const rules::Meldung& meldung) {
  if (ergebnis_.behaeltHinweis()) {
    ergebnis_.addHinweis(toPruefmeldung(meldung));
  } else {
    zaehle(meldung, &Bearbeitungsergebnis::zaehleHinweis);
  }
  ++hinweise_;
}

void YxoErgebnisAdapter::addFehler(const rules::Meldung& meldung) {
  // Leaves before any counting, so the dropped error shows neither in the result nor in getAnzahl.
  if (testCase_ && meldung.meldungsId == rules::kTestIdNummer) return;
  if (ergebnis_.behaeltFehler()) {
    ergebnis_.addFehler(toPruefmeldung(meldung));
  } else {
    zaehle(meldung, &Bearbeitungsergebnis::zaehleFehler);
  }
  // Every category other than kWertFehler goes to the second counter; getAnzahl splits them the
  // same way.
  ++(meldung.kategorie == rules::FehlerKategorie::kWertFehler ? wertFehler_ : auslassungsFehler_);
}

int YxoErgebnisAdapter::getAnzahl(rules::FehlerKategorie kategorie) const {
  return kategorie == rules::FehlerKategorie::kWertFehler ? wertFehler_ : auslassungsFehler_;
}

void YxoErgebnisAdapter::zaehle(const rules::Meldung& meldung, void (Bearbeitungsergebnis::*zaehleMeldung)()) {
  // An identifier that no entry could be built for fails as it would with room for the entry.
  requireIndizes(meldung.identifier);
  (ergebnis_.*zaehleMeldung)();
}

Pruefmeldung YxoErgebnisAdapter::toPruefmeldung(const rules::Meldung& meldung) const {
  const rules::IIdentifier& identifier = meldung.identifier;
  // Throws when there are no indexes, so `front` and `back` below have an element to read. With a
  // single index both read the same one.
  const std::vector<int>& indizes = requireIndizes(identifier);
  return {
      .nutzdatenticket = daten_.getNutzdatenTicket(),
      .feldidentifikator = pfadDV_ ? pfadMitIndizes(identifier) : letztesPfadsegment(identifier),
      .mehrfachzeilenindex = std::to_string(indizes.back()),
      .lfdNrVordruck = indexText(indizes.front()),
      .vordruckZeilennummer = getVordruckZeilennummer(datenart_, identifier.getPfad()),
      .semantischeIndizes = getSemantischeIndizes(datenart_, identifier, daten_),
      .untersachbereich = usbText(identifier.getUsb()),
      .privateKennnummer = daten_.getPrivateKennnummer(identifier),
      .regelName = meldung.regelName,
      .fachlicheId = meldung.meldungsId,
      .text = meldung.text,
  };
}

}  // namespace quelt::yxo2
