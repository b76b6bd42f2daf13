#pragma once

#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "runtime/base/identifiers/RtExternalIdentifier.h"
#include "runtime/base/interfaces/IApplikationsBed.h"
#include "runtime/base/interfaces/IMetaDataValidierung.h"
#include "runtime/data/store/FeldwertTabelle.h"
#include "runtime/data/store/IndexVektorRegister.h"
#include "runtime/data/store/IndexfeldWertIndex.h"
#include "runtime/data/store/RelevantLayerBits.h"
#include "runtime/data/store/UsbZuordnung.h"

namespace torvelrules_46_0 {

class DarstellungsEinstellungen;
struct ValidierungsModus;

/// Identifier patterns by field or container name.
using Selektion = std::map<std::string, std::set<RtInternalIdentifier>, std::less<>>;

/// All that one run knows of its block: the formal check fills it, the rules read it. Internal identifiers carry
/// assigned form-copy numbers here, external ones the delivered numbers.
///
/// Everything passed by reference or pointer is borrowed for the store's life. References to values are valid until
/// the next `setWert`. One thread at a time, also for reading.
class FeldWerteSpeicher {
 public:
  /// The first-layer indexes that occur, by Usb.
  using IndexWerte = std::map<int, std::set<int>>;

  FeldWerteSpeicher(const IMetaDataValidierung& meta, const ValidierungsModus& modus,
                    const DarstellungsEinstellungen& darstellung);
  FeldWerteSpeicher(const FeldWerteSpeicher&) = delete;
  FeldWerteSpeicher& operator=(const FeldWerteSpeicher&) = delete;

  // The run.

  void setDaten(const IDaten& daten) { daten_ = &daten; }
  /// Throws `std::logic_error` before `setDaten`.
  const IDaten& getDaten() const;
  void setApplikationsBedingungen(ApplikationsBedingungen bedingungen) { bedingungen_ = std::move(bedingungen); }
  /// Null for an unknown name.
  IApplikationsBed* getApplikationsBedingung(std::string_view name) const;
  UsbZuordnung& getUsbZuordnung() { return usbZuordnung_; }
  const UsbZuordnung& getUsbZuordnung() const { return usbZuordnung_; }

  // Values.

  /// An occurrence keeps its first value. Throws `std::invalid_argument` for a name that the data type does not know.
  void setWert(RtInternalIdentifier identifier, std::string original, std::string intern);
  /// `setWert` for each value, in the given order.
  void setWerte(std::vector<Feldwert> werte);
  /// Gives missing index fields their default value; a partial validation excludes them instead.
  void registriereIndexFelder();

  bool hatWert(const RtInternalIdentifier& identifier) const { return find(identifier) != nullptr; }
  /// The internal text, or the identifier's display column for it; empty without a value.
  const std::string& getWert(const RtInternalIdentifier& identifier) const;
  /// The text as delivered; empty without a value.
  const std::string& getOriginalWert(const RtInternalIdentifier& identifier) const;
  /// The default value of the field's format; empty when it has none.
  std::string getStandardwert(std::string_view feldName) const;
  /// The resolved occurrence with its path and delivered Usb.
  RtExternalIdentifier getExternalIdentifier(const RtInternalIdentifier& identifier) const;

  // Semantic indexes. One without a layer `kSemantischerIndex` to apply to throws `std::runtime_error`.

  /// Replaces the semantic index by the row that it selects, or by `kKeinTreffer`.
  RtInternalIdentifier resolveIdentifier(const RtInternalIdentifier& identifier) const;
  /// The index field of the row that the identifier's semantic index selects, still unresolved, in the same copy.
  RtInternalIdentifier erzeugeIdentifier(const RtInternalIdentifier& identifier) const;
  const std::string& getSemanticIndexText(const SemanticIndexSpec& spec) const;
  /// Whether some row beside this index field's, or its own, has an excluded index field.
  bool isIndexfeldBekannt(const RtInternalIdentifier& indexfeld) const { return wertIndex_.isBekannt(indexfeld); }
  /// The occurrence of a top-level container whose index field holds the text in this copy, or `kKeinTreffer`.
  int getIndexfeldEintrag(std::string_view formName, int usb, std::string_view text) const;
  /// The normalised index-field values of the containers' rows at `indizes`, which begin with the Usb.
  std::set<std::string> getIndexfeldWerte(std::span<const std::string> container,
                                          const std::vector<int>& indizes) const;

  // Occurrences that are present without a usable value, and elements that name no field.

  /// Notes a rejected value. It is excluded by `registriereVorhandeneFelder`.
  void addVorhandenesFeld(const IIdentifier& identifier) { vorhandeneFelder_.emplace(identifier); }
  void registriereVorhandeneFelder();
  /// Notes and excludes an occurrence at once.
  void registriereFeld(const RtInternalIdentifier& identifier);
  /// Excludes an occurrence from the rules, and marks the containers around it.
  void registriereIdentifier(const RtInternalIdentifier& identifier);
  /// Whether the occurrence is excluded or, with `mitEltern`, encloses one that is.
  bool pruefeIndexBereich(const RtInternalIdentifier& identifier, bool mitEltern) const {
    return !ausgeschlosseneFelder_.empty() &&
           (ausgeschlosseneFelder_.contains(identifier) || (mitEltern && elternAusgeschlossen_.contains(identifier)));
  }
  /// Adds the noted occurrences to `ziel`; they live as long as the store.
  void kopiereVorhandeneFelder(IdentifierSet& ziel) const;

  /// Notes an element of a partial validation's selection that names no field. A path keeps its first identifier.
  void addFehlerhafterIdentifier(const IIdentifier& identifier);
  const std::map<std::string, RtExternalIdentifier>& getFehlerhafteIdentifier() const { return unbekannteElemente_; }

  // How far the stored values reach. A form is the first element of a path, without its slash.

  /// Null for a form without values.
  const IndexWerte* getIndexWerte(std::string_view formName) const;
  bool hatIndexWerte(std::string_view formName) const { return getIndexWerte(formName) != nullptr; }
  /// The number of first-layer indexes in one copy of the form.
  int getIndexWertAnzahl(std::string_view formName, int usb) const;
  /// The greatest Usb of these forms, at least 0.
  int getMaxIndex(std::span<const std::string> formNamen) const;
  int getMaxIndex(std::string_view formName) const;
  /// The number of form copies; 0 when no value lies on a form that has copies.
  int getMaxUsb() const;
  /// Layer 0 is the Usb, layer n is `getEbenenMaximum(n - 1)`.
  int getMaxIndexDerEbene(int ebene) const { return ebene == 0 ? maxUsb_ : getEbenenMaximum(ebene - 1); }
  /// The greatest container index at this position of an identifier's indexes, at least 1.
  int getEbenenMaximum(int position) const;
  /// The greatest last index of any field; 0 without one.
  int getZaehler() const { return zaehler_; }
  /// The most indexes that any stored occurrence has, a container counting one more; 0 without values.
  int getMaxAnzahlEbenen() const { return maxAnzahlEbenen_; }
  /// Knows the values stored up to this call.
  const IndexVektorRegister& getIndexVektorRegister() const;

  // Partial validation.

  void setTeilvalidierung() { teilvalidierung_ = true; }
  bool isTeilvalidierung() const { return teilvalidierung_; }
  /// The changed fields as the caller named them.
  void setRelevanteFelder(IdentifierSet felder) { relevanteFelder_ = std::move(felder); }
  const IdentifierSet& getRelevanteFelder() const { return relevanteFelder_; }
  /// The field occurrences that those stand for.
  void setTeilvalidierungsIdentifier(std::set<RtInternalIdentifier> identifiers) {
    teilvalidierungsIdentifier_ = std::move(identifiers);
  }
  const std::set<RtInternalIdentifier>& getTeilvalidierungsIdentifier() const { return teilvalidierungsIdentifier_; }
  /// Whether the changed fields leave some form copies out.
  void setUnvollstaendigeIndexFelder(bool unvollstaendig) { unvollstaendigeIndexFelder_ = unvollstaendig; }
  bool hatUnvollstaendigeIndexFelder() const { return unvollstaendigeIndexFelder_; }

  /// Notes that the field is validated in every form copy.
  void aktiviereIndexWerte(std::string_view feldName) { aktiveFelder_.emplace(feldName); }
  /// Whether the field is validated in every form copy, as all are while `ebenen` restricts nothing.
  bool isZeilenAktiv(std::string_view feldName, const RelevantLayerBits& ebenen) const {
    return ebenen.isEmpty() || aktiveFelder_.contains(feldName);
  }

  void addSelektion(const RtInternalIdentifier& identifier) { selektion_[identifier.getName()].insert(identifier); }
  /// Selects the containers around the occurrence, each with all its indexes or only with the first.
  void trageIndexWerteEin(const RtInternalIdentifier& identifier, bool nurErsterIndex);
  const Selektion& getSelektion() const { return selektion_; }
  /// The container occurrences that are selected with all they hold.
  void setSelektionAbsolut(Selektion selektion) { selektionAbsolut_ = std::move(selektion); }
  const Selektion& getSelektionAbsolut() const { return selektionAbsolut_; }

 private:
  const Feldwert* find(const RtInternalIdentifier& identifier) const {
    if (identifier.getSemanticIndexSpec().isEmpty()) return werte_.find(identifier);
    return findResolved(identifier);
  }
  const Feldwert* findResolved(const RtInternalIdentifier& identifier) const;
  void speichere(Feldwert&& wert);
  void erweitereMaxima(const RtInternalIdentifier& identifier, const ElementInfo& element);
  void schliesseAus(const RtInternalIdentifier& identifier);

  const IMetaDataValidierung& meta_;
  const ValidierungsModus& modus_;
  const DarstellungsEinstellungen& darstellung_;
  const IDaten* daten_ = nullptr;
  ApplikationsBedingungen bedingungen_;
  UsbZuordnung usbZuordnung_;

  FeldwertTabelle werte_;
  IndexfeldWertIndex wertIndex_;

  std::set<RtExternalIdentifier> vorhandeneFelder_;
  std::unordered_set<RtInternalIdentifier> ausgeschlosseneFelder_;
  std::unordered_set<RtInternalIdentifier> elternAusgeschlossen_;
  std::map<std::string, RtExternalIdentifier> unbekannteElemente_;

  /// The keys point into the metadata.
  std::map<std::string_view, IndexWerte> indexWerte_;
  std::vector<int> ebenenMaximum_;
  int zaehler_ = 0;
  int maxUsb_ = 0;
  int maxAnzahlEbenen_ = 0;
  bool usbVerwendet_ = false;
  // Filled on demand: only rules over large repeated groups ask for it.
  mutable IndexVektorRegister indexVektorRegister_;
  mutable std::size_t anzahlRegistriert_ = 0;

  bool teilvalidierung_ = false;
  bool unvollstaendigeIndexFelder_ = false;
  IdentifierSet relevanteFelder_;
  std::set<RtInternalIdentifier> teilvalidierungsIdentifier_;
  std::set<std::string, std::less<>> aktiveFelder_;
  Selektion selektion_;
  Selektion selektionAbsolut_;
};

}  // namespace torvelrules_46_0
