/*
 * Stores the values of a run and, in the same step, enters them in the index for semantic lookups
 * and widens the maxima. A read with a semantic index first looks up the row number and then
 * probes the value table. Occurrences without a usable value live apart, in a set of excluded
 * identifiers and a set of the containers around them. Rejected values that were merely noted take
 * effect once `registriereVorhandeneFelder` has run.
 */
#include "runtime/data/store/FeldWerteSpeicher.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/base/Exceptions.h"
#include "runtime/base/ValidierungsModus.h"
#include "runtime/base/text/Paths.h"
#include "runtime/checks/formats/FormatDefinitionString.h"
#include "runtime/data/meta/MetaQueries.h"

namespace torvelrules_46_0 {
namespace {

// Getters that return a reference need an empty text that outlives the call.
const std::string& keinWert() {
  static const std::string kLeer;
  return kLeer;
}

/// The layer on which the identifier's semantic index selects a row.
int semantischeEbene(const RtInternalIdentifier& identifier) {
  const int ebene = indexOf(identifier.getIndices(), kSemantischerIndex);
  // Without a marked layer there is no position at which to cut the path and the indexes.
  if (ebene < 0) {
    throw faultyRuleSet("Der semantische Index von '" + identifier.getName() + "' gehoert zu keiner Ebene.");
  }
  return ebene;
}

}  // namespace

FeldWerteSpeicher::FeldWerteSpeicher(const IMetaDataValidierung& meta, const ValidierungsModus& modus,
                                     const DarstellungsEinstellungen& darstellung)
    : meta_(meta), modus_(modus), darstellung_(darstellung), usbZuordnung_(meta), wertIndex_(meta) {}

// The run.

const IDaten& FeldWerteSpeicher::getDaten() const {
  if (daten_ == nullptr) throw std::logic_error("The run has not been given any user data.");
  return *daten_;
}

IApplikationsBed* FeldWerteSpeicher::getApplikationsBedingung(std::string_view name) const {
  const auto bedingung = bedingungen_.find(name);
  return bedingung == bedingungen_.end() ? nullptr : bedingung->second;
}

// Values.

void FeldWerteSpeicher::setWert(RtInternalIdentifier identifier, std::string original, std::string intern) {
  // Looked up before the identifier is moved away. `speichere` dereferences the element, so it
  // must not be null.
  const ElementInfo* element = meta_.findElement(meta_.getPfadName(identifier.getName()));
  speichere({std::move(identifier), element, std::move(original), std::move(intern)});
}

void FeldWerteSpeicher::setWerte(std::vector<Feldwert> werte) {
  // Makes room for the whole batch at once, so that the loop never rehashes: 100 values for an
  // empty table need 400 buckets and get 512.
  werte_.reserve(werte_.getWerte().size() + werte.size());
  for (Feldwert& wert : werte) speichere(std::move(wert));
}

void FeldWerteSpeicher::speichere(Feldwert&& wert) {
  // The index and the maxima read the value, so both come before the move into the table.
  wertIndex_.eintragen(wert.identifier, *wert.element, wert.intern);
  erweitereMaxima(wert.identifier, *wert.element);
  werte_.insert(std::move(wert));
}

void FeldWerteSpeicher::registriereIndexFelder() {
  for (const RtInternalIdentifier& indexfeld : wertIndex_.fehlendeIndexfelder()) {
    // When changed fields are named, a missing index field is noted as present without a value, so
    // no default is stored for it.
    if (!relevanteFelder_.empty()) {
      registriereFeld(indexfeld);
      continue;
    }
    const IFormatDefinition* format = meta_.getFormatDefinition(indexfeld.getName());
    const std::string wert = standardwertOf(format);
    // The default is the internal text already; the original text is derived from it by a
    // conversion for display.
    setWert(indexfeld, format->konvertiereWert(wert, darstellung_, /*zurAnzeige=*/true, modus_.defdatenSteuernummer),
            wert);
  }
}

// `find` comes here only for a semantic index, so that plain lookups copy no identifier.
const Feldwert* FeldWerteSpeicher::findResolved(const RtInternalIdentifier& identifier) const {
  return werte_.find(resolveIdentifier(identifier));
}

const std::string& FeldWerteSpeicher::getWert(const RtInternalIdentifier& identifier) const {
  const Feldwert* wert = find(identifier);
  if (wert == nullptr) return keinWert();
  if (identifier.getAnzeigeSpalte().empty()) return wert->intern;

  // A display column needs an enumeration to look it up in. Without one the result is empty, not
  // the internal text.
  const IFormatDefinition* format = wert->element->format;
  const FormatDefinitionString* enumeration = format != nullptr ? format->asString() : nullptr;
  return enumeration != nullptr ? enumeration->getAnzeigewert(wert->intern, identifier.getAnzeigeSpalte()) : keinWert();
}

const std::string& FeldWerteSpeicher::getOriginalWert(const RtInternalIdentifier& identifier) const {
  const Feldwert* wert = find(identifier);
  return wert != nullptr ? wert->original : keinWert();
}

std::string FeldWerteSpeicher::getStandardwert(std::string_view feldName) const {
  return standardwertOf(meta_.getFormatDefinition(feldName));
}

RtExternalIdentifier FeldWerteSpeicher::getExternalIdentifier(const RtInternalIdentifier& identifier) const {
  // Resolving comes first, so that the external indexes hold the row found, or `kKeinTreffer`,
  // instead of the marker.
  if (!identifier.getSemanticIndexSpec().isEmpty()) return getExternalIdentifier(resolveIdentifier(identifier));
  return {meta_.getPfadName(identifier.getName()), identifier.getIndices(), usbZuordnung_.getOriginalUsb(identifier)};
}

// Semantic indexes.

RtInternalIdentifier FeldWerteSpeicher::resolveIdentifier(const RtInternalIdentifier& identifier) const {
  const SemanticIndexSpec& spec = identifier.getSemanticIndexSpec();
  if (spec.isEmpty()) return identifier;
  // For the path /a/b/c with indexes [2, `kSemantischerIndex`, 1] the layer is 1: the search
  // covers the rows of /a/b under parent [2]. If row 4 holds the text, the result has the indexes
  // [2, 4, 1].
  const int ebene = semantischeEbene(identifier);
  const std::string_view container = pathPrefix(meta_.getPfadName(identifier.getName()), ebene);
  const std::vector<int> eltern = subVector(identifier.getIndices(), 0, ebene);
  const int zeile = wertIndex_.suche(container, identifier.getUsb(), eltern, getSemanticIndexText(spec));
  return identifier.withIndex(ebene, zeile);
}

RtInternalIdentifier FeldWerteSpeicher::erzeugeIdentifier(const RtInternalIdentifier& identifier) const {
  const int ebene = semantischeEbene(identifier);
  const std::string_view container = pathPrefix(meta_.getPfadName(identifier.getName()), ebene);
  const std::vector<const ElementInfo*>& indexfelder = wertIndex_.indexfelder(container);
  if (indexfelder.empty()) {
    throw faultyRuleSet("'" + std::string(container) + "' hat kein Indexfeld.");
  }
  // Keeps the indexes up to the semantic one and adds 1 for the field's first occurrence: [2,
  // `kSemantischerIndex`, 3, 1] becomes [2, `kSemantischerIndex`, 1]. Of several index fields, the
  // first is taken.
  std::vector<int> indizes = subVector(identifier.getIndices(), 0, ebene + 1);
  indizes.push_back(1);
  return {
      indexfelder.front()->uniqueName, std::move(indizes), identifier.getUsb(), {}, identifier.getSemanticIndexSpec()};
}

const std::string& FeldWerteSpeicher::getSemanticIndexText(const SemanticIndexSpec& spec) const {
  // The key may be another field, whose own semantic index `getWert` resolves in turn.
  return spec.isIdentifier() ? getWert(*spec.getIdentifier()) : spec.getLiteral();
}

int FeldWerteSpeicher::getIndexfeldEintrag(std::string_view formName, int usb, std::string_view text) const {
  // The list of parents is empty because no row encloses a top-level container.
  return wertIndex_.suche(std::string("/").append(formName), usb, {}, text);
}

std::set<std::string> FeldWerteSpeicher::getIndexfeldWerte(std::span<const std::string> container,
                                                           const std::vector<int>& indizes) const {
  std::set<std::string> werte;
  for (const std::string& pfad : container) {
    const std::vector<int>& maxIndizes = meta_.getMaxIndicesContainer(pfad);
    std::vector<int> eltern;
    // `indizes` starts with the Usb, hence the offset of 1. The container's own layer is left out,
    // since its rows are what is searched. With maxima [1, 99, 50] and `indizes` [3, 7, 4] the Usb
    // is 3 and the parents are [1, 4]: a layer that cannot repeat counts as 1, whatever was
    // passed. A list too short for a repeating layer throws `std::out_of_range`.
    for (std::size_t ebene = 0; ebene + 1 < maxIndizes.size(); ++ebene) {
      eltern.push_back(maxIndizes[ebene] == 1 ? 1 : indizes.at(ebene + 1));
    }
    if (const auto* zeilen = wertIndex_.getWerte(pfad, indizes.at(0), eltern)) {
      for (const auto& [wert, zeile] : *zeilen) werte.insert(wert);
    }
  }
  return werte;
}

// Occurrences without a usable value.

void FeldWerteSpeicher::registriereVorhandeneFelder() {
  for (const RtExternalIdentifier& feld : vorhandeneFelder_) {
    RtInternalIdentifier identifier = toInternalIdentifier(feld, meta_);
    // The noted field carries the delivered Usb, but the exclusions are probed with assigned
    // numbers.
    identifier.setUsb(usbZuordnung_.getUsb(identifier));
    schliesseAus(identifier);
  }
}

void FeldWerteSpeicher::registriereFeld(const RtInternalIdentifier& identifier) {
  schliesseAus(identifier);
  vorhandeneFelder_.insert(getExternalIdentifier(identifier));
}

// Does not touch `vorhandeneFelder_`, which `registriereVorhandeneFelder` is walking through when
// it calls this.
void FeldWerteSpeicher::schliesseAus(const RtInternalIdentifier& identifier) {
  registriereIdentifier(identifier);
  // An excluded index field leaves its row without a known key, which `isIndexfeldBekannt` must be
  // able to report.
  if (meta_.isIndexFeld(identifier.getName())) wertIndex_.merkeAusgeschlossen(identifier);
}

void FeldWerteSpeicher::registriereIdentifier(const RtInternalIdentifier& identifier) {
  ausgeschlosseneFelder_.insert(identifier);
  // A field's name has to be mapped to its path, while a container's name is its path.
  std::optional<RtInternalIdentifier> container = parentIdentifier(identifier, meta_.getPfadName(identifier.getName()));
  // Climbs until a container is marked already. Whoever marked it went on to the containers above
  // it, so those need no second visit.
  while (container && elternAusgeschlossen_.insert(*container).second) {
    container = parentIdentifier(*container, container->getName());
  }
}

void FeldWerteSpeicher::kopiereVorhandeneFelder(IdentifierSet& ziel) const {
  // The pointers stay valid when more fields are noted, because a `std::set` does not move its
  // elements.
  for (const RtExternalIdentifier& feld : vorhandeneFelder_) ziel.insert(&feld);
}

void FeldWerteSpeicher::addFehlerhafterIdentifier(const IIdentifier& identifier) {
  unbekannteElemente_.try_emplace(identifier.getPfad(), identifier);
}

// How far the stored values reach.

void FeldWerteSpeicher::erweitereMaxima(const RtInternalIdentifier& identifier, const ElementInfo& element) {
  maxUsb_ = std::max(maxUsb_, identifier.getUsb());
  // Kept apart from `maxUsb_`, so that `getMaxUsb` can return 0 when no stored element belongs to
  // a form with copies.
  if (element.maxUsb != kKeinUsb) usbVerwendet_ = true;

  std::span<const int> indizes = identifier.getIndices();
  if (indizes.empty()) return;
  indexWerte_[firstPathElement(element.pfadName)][identifier.getUsb()].insert(indizes.front());

  // A field's last index counts its own occurrences and is no container index. A field with [2, 3,
  // 1] offers 1 to `zaehler_` and leaves [2, 3]; that gives three levels and the maxima 2 and 3,
  // just as a container with [2, 3] does.
  if (element.istFeld) {
    zaehler_ = std::max(zaehler_, indizes.back());
    indizes = indizes.first(indizes.size() - 1);
  }
  maxAnzahlEbenen_ = std::max(maxAnzahlEbenen_, static_cast<int>(indizes.size()) + 1);
  if (ebenenMaximum_.size() < indizes.size()) ebenenMaximum_.resize(indizes.size(), 1);
  for (std::size_t i = 0; i < indizes.size(); ++i) ebenenMaximum_[i] = std::max(ebenenMaximum_[i], indizes[i]);
}

const FeldWerteSpeicher::IndexWerte* FeldWerteSpeicher::getIndexWerte(std::string_view formName) const {
  const auto form = indexWerte_.find(formName);
  return form == indexWerte_.end() ? nullptr : &form->second;
}

int FeldWerteSpeicher::getIndexWertAnzahl(std::string_view formName, int usb) const {
  const IndexWerte* kopien = getIndexWerte(formName);
  return kopien != nullptr && kopien->contains(usb) ? static_cast<int>(kopien->at(usb).size()) : 0;
}

int FeldWerteSpeicher::getMaxIndex(std::span<const std::string> formNamen) const {
  int max = 0;
  for (const std::string& formName : formNamen) max = std::max(max, getMaxIndex(formName));
  return max;
}

int FeldWerteSpeicher::getMaxIndex(std::string_view formName) const {
  const IndexWerte* kopien = getIndexWerte(formName);
  // A form is entered together with its first Usb, so its map is never empty here. The last key is
  // the greatest, and a negative one counts as 0.
  return kopien != nullptr ? std::max(0, kopien->rbegin()->first) : 0;
}

int FeldWerteSpeicher::getMaxUsb() const {
  if (!usbVerwendet_) return 0;
  // With Usb index fields, the numbers assigned so far are counted. Otherwise the greatest stored
  // Usb stands for the number of copies, so that Usb 1 and 3 give 3.
  return hatUsbIndexFelder(meta_) ? usbZuordnung_.getAnzahlNummern() : maxUsb_;
}

int FeldWerteSpeicher::getEbenenMaximum(int position) const {
  // The cast turns a negative position into a huge one, which also yields 1.
  return static_cast<std::size_t>(position) < ebenenMaximum_.size() ? ebenenMaximum_[position] : 1;
}

const IndexVektorRegister& FeldWerteSpeicher::getIndexVektorRegister() const {
  // Values are only ever appended, so the count tells where to resume: after 5 of 8 values, this
  // call enters positions 5 to 7. It writes to mutable members, so even this getter needs the
  // single thread.
  const std::vector<Feldwert>& werte = werte_.getWerte();
  while (anzahlRegistriert_ < werte.size()) indexVektorRegister_.eintragen(werte[anzahlRegistriert_++].identifier);
  return indexVektorRegister_;
}

// Partial validation.

void FeldWerteSpeicher::trageIndexWerteEin(const RtInternalIdentifier& identifier, bool nurErsterIndex) {
  const std::string& pfad = meta_.getPfadName(identifier.getName());
  for (int ebene = 0; ebene < pathDepth(pfad); ++ebene) {
    // On level 1, /a/b/c with indexes [2, 3, 1] selects /a/b with [2, 3], or with just [2] if only
    // the first index is wanted.
    addSelektion({std::string(pathPrefix(pfad, ebene)),
                  subVector(identifier.getIndices(), 0, nurErsterIndex ? 1 : ebene + 1), identifier.getUsb()});
  }
}

}  // namespace torvelrules_46_0
