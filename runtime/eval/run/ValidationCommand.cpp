/*
 * Runs a validation in two stages that share one store: the formal check, and then the rules if
 * `sollRegelnAusfuehren` permits them after it. Both entries fill the store before anything is
 * checked. A full run hands everything to the rules, while a partial one first works out the
 * relevant fields, limits the formal check to them and narrows the store's selection before the
 * rules start.
 */
#include "runtime/eval/run/ValidationCommand.h"

#include <string>

#include "runtime/eval/run/MainValidatorController.h"
#include "runtime/eval/run/PartialSelection.h"

namespace torvelrules_46_0 {

void ValidationCommand::checkAll(const IDaten& daten, const ApplikationsBedingungen& applikationsBedingungen,
                                 IErgebnis& ergebnis) {
  const auto start = getLogger().startTime();
  getSpeicher().setApplikationsBedingungen(applikationsBedingungen);
  getSpeicher().setDaten(daten);

  // The null pointer stands for no restriction; `check` passes its set of relevant fields here.
  formalCheck(nullptr, ergebnis);
  if (sollRegelnAusfuehren(ergebnis)) {
    MainValidatorController controller = createController(ergebnis);
    getLogger().info("Starte alleRegeln");
    getValidatorIntern().starteLauf(controller);
    getValidatorIntern().runRegeln(controller, getModus());
  }
  getLogger().logDuration("Die Validierung der neuen Schnittstelle benoetigt ", start);
}

void ValidationCommand::check(const IDaten& daten, const IdentifierSet& identifiers,
                              const ApplikationsBedingungen& applikationsBedingungen, IErgebnis& ergebnis) {
  const auto start = getLogger().startTime();
  getSpeicher().setDaten(daten);
  getSpeicher().setApplikationsBedingungen(applikationsBedingungen);
  getSpeicher().setRelevanteFelder(identifiers);

  const std::set<RtInternalIdentifier> relevant = collectRelevantFields(identifiers, getMetaDaten(), getSpeicher());
  formalCheck(&relevant, ergebnis);
  if (getLogger().isInfoEnabled()) {
    getLogger().info("Ende der formalen Ueberpruefung fuer relevante Felder - " + std::to_string(relevant.size()) +
                     " Fehler gefunden.");
  }
  if (sollRegelnAusfuehren(ergebnis)) runRulesFor(relevant, ergebnis);
  getLogger().logDuration("Die Teilvalidierung der neuen Schnittstelle benoetigt ", start);
}

void ValidationCommand::runRulesFor(const std::set<RtInternalIdentifier>& relevant, IErgebnis& ergebnis) {
  FeldWerteSpeicher& speicher = getSpeicher();
  std::set<RtInternalIdentifier> assigned;
  speicher.getUsbZuordnung().uebertrageMitUsb(relevant, assigned);

  // With three copies allowed and fields in copies 1 and 2, not all are covered, so index fields
  // count as incomplete. Forms without copies skip this.
  if (getMaxUsb() != kKeinUsbFeld) speicher.setUnvollstaendigeIndexFelder(!coversAllCopies(assigned, getMaxUsb()));
  selectFields(assigned, getMetaDaten(), speicher);

  MainValidatorController controller = createController(ergebnis);
  controller.setRelevantLayers();
  // Occurrences that differ in an index share one pattern with a wildcard there, so the rules get
  // one entry per field name.
  getValidatorIntern().runTeilvalidierung(controller, getModus(), mergeByName(assigned));
}

MainValidatorController ValidationCommand::createController(IErgebnis& ergebnis) {
  return {ergebnis, getSpeicher(), getLogger(), getModus(), getMetaDaten(), *this};
}

}  // namespace torvelrules_46_0
