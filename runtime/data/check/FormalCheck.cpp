/*
 * Walks a block's values once, tests each and gathers the accepted ones in `records_`, which then
 * go to the store in one piece. Paths known as fields pass through the index, Usb, selection and
 * text tests in that order, and containers count only where `pfadDv_` holds. Afterwards the
 * enclosing containers are added, the records are sorted and renumbered if their order matters,
 * and unknown paths are reported in a second walk. Errors go through the shared `reporter_`, which
 * may be silent, while the results are gathered either way.
 */
#include "runtime/data/check/FormalCheck.h"

#include <algorithm>
#include <map>
#include <optional>

#include "runtime/base/text/Strings.h"
#include "runtime/base/text/Utf8.h"
#include "runtime/checks/formats/IFormatDefinition.h"
#include "runtime/data/check/FeldWerteIteratorWrapper.h"
#include "runtime/data/check/LayoutCheck.h"
#include "runtime/data/store/IndexSelection.h"

namespace torvelrules_46_0 {
namespace {

using Id = RuntimeFormalErrorEnum;

constexpr FormalerFehler kWertZuLang = {.id = Id::kWertZuLang, .key = "wertZuLang"};
constexpr FormalerFehler kFeldLeer = {.id = Id::kFeldLeer, .key = "feldLeer"};
constexpr FormalerFehler kFalschesZeichen = {.id = Id::kZeichenNichtImZeichensatz, .key = "ZeichenNichtImZeichensatz"};
constexpr FormalerFehler kFuehrendesBlank = {.id = Id::kFuehrendesBlank, .key = "fuehrendesBlank"};
constexpr FormalerFehler kNachfolgendesBlank = {.id = Id::kNachfolgendesBlank, .key = "nachfolgendesBlank"};
constexpr FormalerFehler kFeldUnbekannt = {.id = Id::kFeldUnbekannt, .key = "feldUnbekannt"};

constexpr int kMaxZeichen = 99'999;
/// Room for an ordinary block.
constexpr std::size_t kErwarteteWerte = 64;

/// The record of an occurrence of which only the presence counts.
Feldwert nurVorhanden(RtInternalIdentifier identifier, const ElementInfo& element) {
  return {std::move(identifier), &element, "X", "X"};
}

// The limit counts characters, and exactly 99,999 still pass. The byte count is the cheap first
// test: only a longer value is measured, such as 60,000 two-byte letters with their 120,000 bytes.
bool isZuLang(std::string_view wert) { return wert.size() > kMaxZeichen && utf8Length(wert) > kMaxZeichen; }

// Compares all indexes but the last, so {1, 2, 3} and {1, 2, 7} under one parent and Usb match.
// With fewer than two indexes the answer is false, which costs the caller only another climb.
bool liegenImSelbenContainer(const Feldwert& a, const Feldwert& b) {
  const std::vector<int>& indizesA = a.identifier.getIndices();
  const std::vector<int>& indizesB = b.identifier.getIndices();
  return a.element->parent == b.element->parent && a.identifier.getUsb() == b.identifier.getUsb() &&
         indizesA.size() > 1 && indizesB.size() > 1 &&
         std::equal(indizesA.begin(), indizesA.end() - 1, indizesB.begin(), indizesB.end() - 1);
}

/// Only the numbering of form copies and the choice between equal index values depend on the order of storing.
bool reihenfolgeZaehlt(const Feldwert& wert) { return wert.element->maxUsb != kKeinUsb || wert.element->istIndexFeld; }

}  // namespace

// The later members are built from the earlier ones, `reporter_` from `daten_`, `logger_` and
// `ohneMeldung_`, so the declaration order in the class must stay. The store must have its data by
// now.
FormalCheck::FormalCheck(CheckCommand& command, const std::set<RtInternalIdentifier>* selection, IErgebnis& ergebnis)
    : meta_(command.getMetaDaten()),
      speicher_(command.getSpeicher()),
      daten_(speicher_.getDaten()),
      darstellung_(command.getDarstellung()),
      steuernummerDefinition_(command.getModus().defdatenSteuernummer),
      logger_(command.getLogger()),
      ergebnis_(ergebnis),
      ohneMeldung_(!command.meldeFormaleFehler()),
      trace_(logger_.isTraceEnabled()),
      pfadDv_(!meta_.isHModell()),
      reporter_(ergebnis, daten_, logger_, ohneMeldung_),
      zeichenTester_(meta_.getErlaubteZeichen()) {
  // Null and an empty set both leave `selektion_` empty, which `isSelected` takes as everything.
  if (selection != nullptr) select(*selection);
  records_.reserve(kErwarteteWerte);
}

void FormalCheck::run() {
  for (FeldWerteIteratorWrapper werte(&logger_, daten_.createIterator()); werte.isGueltig(); werte.weiter()) {
    const IIdentifier& identifier = werte.getAktuellesElement();
    const ElementInfo* element = meta_.findElement(identifier.getPfad());
    if (element != nullptr && element->istFeld) {
      checkFeld(identifier, *element, werte.getAktuellerWert());
    } else if (element != nullptr && pfadDv_) {
      checkContainer(identifier, *element, werte.getAktuellerWert());
    } else {
      // Only noted here; the flag decides whether `reportUnknownElements` has to walk the data
      // again.
      unbekannteGefunden_ = true;
    }
  }
  // Must come before `storeRecords`, which takes the list out of `records_`.
  if (pfadDv_) recordEnclosingContainers();
  storeRecords();
  reportUnknownElements();
}

void FormalCheck::select(const std::set<RtInternalIdentifier>& selection) {
  for (const RtInternalIdentifier& identifier : selection) {
    std::optional<RtInternalIdentifier> next = identifier;
    // Where containers count, the climb adds each enclosing container too. It stops at one already
    // in the set, whose own containers were added when it went in. Otherwise the insertion still
    // happens, but the loop ends after the identifier itself.
    while (next && selektion_[next->getName()].insert(*next).second && pfadDv_) {
      next = parentIdentifier(*next, meta_.getPfadName(next->getName()));
    }
  }
}

bool FormalCheck::isSelected(const RtInternalIdentifier& identifier) const {
  return matchesIndexSelectionOrAll(identifier, selektion_.empty() ? nullptr : &selektion_);
}

void FormalCheck::checkFeld(const IIdentifier& feld, const ElementInfo& element, std::string wert) {
  if (!pruefeIndizes(feld, element, reporter_)) return;
  // Stands before the Usb test and the selection, so a field with a wrong Usb or outside the
  // selection still counts, but one with wrong indexes does not.
  maxUsb_ = std::max(maxUsb_, element.maxUsb);
  if (!pruefeUsb(feld, element, reporter_)) return;
  if (trace_) logger_.trace("Field == " + daten_.getPfadText(feld));

  RtInternalIdentifier identifier(element.uniqueName, feld.getIndizes(), feld.getUsb());
  if (!isSelected(identifier)) return;

  const IFormatDefinition* format = element.format;
  // The delivered value is not looked at, not even for being empty; the record holds a
  // placeholder.
  if (format != nullptr && format->isNoValueValidation()) {
    recordFeld(nurVorhanden(std::move(identifier), element));
    return;
  }

  // May change `wert`: conversion and record below see the normalised line breaks.
  const FormalErgebnis ergebnis = checkWert(feld, format, wert);
  if (ergebnis == FormalErgebnis::kFehler) {
    // The faulty value gets no record; the store learns only that the field was there.
    speicher_.addVorhandenesFeld(feld);
    return;
  }
  if (ergebnis == FormalErgebnis::kTolerierterFehler) ++tolerierteFehler_;
  // Made before `wert` is moved into the record, which keeps both the delivered and the internal
  // text. Without a format they are the same.
  std::string intern = format != nullptr
                           ? format->konvertiereWert(wert, darstellung_, /*zurAnzeige=*/false, steuernummerDefinition_)
                           : wert;
  recordFeld({std::move(identifier), &element, std::move(wert), std::move(intern)});
}

void FormalCheck::checkContainer(const IIdentifier& container, const ElementInfo& element, const std::string& wert) {
  // The indexes are tested first, so even an empty container can report a wrong one, though it
  // leaves no record.
  if (!pruefeIndizes(container, element, reporter_) || wert.empty()) return;
  records_.insert({{element.uniqueName, container.getIndizes(), container.getUsb()}, &element, wert, wert});
}

// Runs from the general tests to the format's own and stops at the first fault, so `validate` sees
// no text that is empty, too long or has a blank at either end. The length is taken before
// normalising, so "\r\n" still counts in full.
FormalErgebnis FormalCheck::checkWert(const IIdentifier& feld, const IFormatDefinition* format, std::string& wert) {
  if (isZuLang(wert)) {
    reporter_.report(feld, kWertZuLang);
    return FormalErgebnis::kFehler;
  }
  // The search spares values without '\r' a copy. A '\r' with no '\n' after it stays and goes on
  // to the character test.
  if (contains(wert, '\r')) wert = replaceAll(wert, "\r\n", "\n");
  if (const FormalerFehler* fehler = findTextFehler(wert, format)) {
    reporter_.report(feld, *fehler);
    return FormalErgebnis::kFehler;
  }
  if (format == nullptr) return FormalErgebnis::kGueltig;
  return format->validate({.wert = wert,
                           .identifier = feld,
                           .ergebnis = ergebnis_,
                           .ohneMeldung = ohneMeldung_,
                           .darstellung = darstellung_,
                           .defdatenSteuernummer = steuernummerDefinition_,
                           .logger = logger_,
                           .feldnamen = daten_},
                          meta_);
}

// Returns the first fault in a fixed order, or null. The pointers lead to constants of this file,
// so they stay valid. With blanks permitted, " a " yields the leading blank only.
const FormalerFehler* FormalCheck::findTextFehler(std::string_view wert, const IFormatDefinition* format) const {
  if (wert.empty()) return &kFeldLeer;
  // An enumeration's display texts are not bound to the data type's characters.
  const bool anzeigeText = darstellung_.isKonvertiereEnumerationen() && format != nullptr && format->isEnumeration();
  if (!anzeigeText && !zeichenTester_.isLegal(wert)) return &kFalschesZeichen;
  if (startsWithBlank(wert)) return &kFuehrendesBlank;
  return endsWithBlank(wert) ? &kNachfolgendesBlank : nullptr;
}

void FormalCheck::recordFeld(Feldwert&& wert) {
  const Feldwert* neu = records_.insert(std::move(wert));
  // Null means that no record was added, and then no Usb is assigned. Numbers are assigned during
  // the walk, from the internal value, and read back in `storeRecords`.
  if (neu != nullptr && neu->element->maxUsb != kKeinUsb) {
    speicher_.getUsbZuordnung().vergebeUsb(neu->identifier, neu->intern);
  }
}

void FormalCheck::recordEnclosingContainers() {
  // The list grows meanwhile, so it is walked by position.
  const std::vector<Feldwert>& records = records_.getWerte();
  // Fixed before anything is added: the new containers need no visit, as the inner loop has
  // already climbed on from them.
  const std::size_t anzahl = records.size();
  std::optional<std::size_t> vorheriger;
  for (std::size_t i = 0; i < anzahl; ++i) {
    // `vorheriger` is the last record that was climbed from, so neighbouring fields of one
    // container climb only once.
    if (vorheriger && liegenImSelbenContainer(records[*vorheriger], records[i])) continue;
    if (!isSelected(records[i].identifier)) continue;
    vorheriger = i;
    for (const Feldwert* kind = &records[i]; kind != nullptr && kind->element->parent != nullptr;) {
      std::optional<RtInternalIdentifier> container = parentIdentifier(kind->identifier, kind->element->pfadName);
      // The insertion may move the records, so identifier and parent are read from `kind` before
      // it, and `kind` is then replaced. The `ElementInfo` objects belong to the metadata and stay
      // put. A null result ends the climb.
      kind = container ? records_.insert(nurVorhanden(std::move(*container), *kind->element->parent)) : nullptr;
    }
  }
}

void FormalCheck::storeRecords() {
  std::vector<Feldwert> records = records_.release();
  if (std::ranges::any_of(records, reihenfolgeZaehlt)) {
    // Sorted by the delivered Usb, which the next line replaces by the assigned one. Swapping the
    // two steps would change the order.
    std::ranges::sort(records, std::less<>(), &Feldwert::identifier);
    for (Feldwert& wert : records) wert.identifier.setUsb(speicher_.getUsbZuordnung().getUsb(wert.identifier));
  }
  // The values go in first, since the registrations below get no arguments and can only work from
  // what the store holds.
  speicher_.setWerte(std::move(records));
  speicher_.registriereIndexFelder();
  speicher_.registriereVorhandeneFelder();
}

// Must match the last branch of `run`, which sets `unbekannteGefunden_`.
bool FormalCheck::isUnknown(const ElementInfo* element) const {
  return element == nullptr || (!element->istFeld && !pfadDv_);
}

// A block may have as many unknown paths as elements, so they are found again rather than kept. The data iterate by
// path, and a path is reported once, with its first occurrence, unless the selection of a partial validation named it.
void FormalCheck::reportUnknownElements() const {
  const std::map<std::string, RtExternalIdentifier>& benannte = speicher_.getFehlerhafteIdentifier();
  auto naechster = benannte.begin();
  const auto report = [this](const IIdentifier& element) {
    // A delivered Usb is widened to `kJederIndex`, as one report stands for the path on all
    // copies.
    const int usb = element.getUsb() == kKeinUsb ? kKeinUsb : kJederIndex;
    reporter_.report(RtExternalIdentifier(element.getPfad(), element.getIndizes(), usb), kFeldUnbekannt);
  };
  // Merges the named paths, sorted by the map, into the walk. With "a" and "c" named and "b" and
  // "c" unknown in the data, "a" is reported on reaching "b", then "b", then "c" once, with its
  // named identifier.
  const auto reportBenannteBis = [&](std::string_view pfad) {
    for (; naechster != benannte.end() && naechster->first < pfad; ++naechster) report(naechster->second);
  };

  std::optional<std::string> letzterPfad;
  // Without the wrapper, whose trace the first walk has written already.
  for (auto werte = daten_.createIterator(); unbekannteGefunden_ && werte->hasNext(); werte->next()) {
    const IIdentifier& identifier = werte->getIdentifier();
    const std::string& pfad = identifier.getPfad();
    if (pfad == letzterPfad) continue;
    letzterPfad = pfad;
    if (!isUnknown(meta_.findElement(pfad))) continue;
    reportBenannteBis(pfad);
    if (naechster != benannte.end() && naechster->first == pfad) {
      report((naechster++)->second);
    } else {
      report(identifier);
    }
  }
  // Named paths that the walk did not reach, which is all of them when it was skipped.
  for (; naechster != benannte.end(); ++naechster) report(naechster->second);
}

}  // namespace torvelrules_46_0
