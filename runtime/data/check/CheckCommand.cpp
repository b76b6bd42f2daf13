/*
 * Runs the formal check and decides whether the rules run after it. Each run of formalCheck adds
 * its tolerated errors to a running total and keeps the highest getMaxUsb so far;
 * sollRegelnAusfuehren compares that total with the error count in the result, so it has to come
 * after the check.
 */
#include "runtime/data/check/CheckCommand.h"

#include <algorithm>

#include "runtime/data/check/FormalCheck.h"
#include "runtime/data/check/FormalErrorReporter.h"

namespace torvelrules_46_0 {

// The parameter has been moved from, so darstellung_ and speicher_ read the member modus_. Members
// are initialised in the order of their declaration, so the class must declare modus_ before
// darstellung_, and both before speicher_.
CheckCommand::CheckCommand(const IValidatorIntern& validatorIntern, ValidierungsModus modus,
                           const IMetaDataValidierung& metaDaten, ILogger& logger)
    : logger_(logger),
      modus_(std::move(modus)),
      darstellung_(metaDaten.getDezimaltrenner(), modus_.darstellungsInformation, metaDaten.getVZJahr()),
      validatorIntern_(validatorIntern),
      metaDaten_(metaDaten),
      speicher_(metaDaten, modus_, darstellung_) {}

CheckCommand::CheckCommand(const IValidatorIntern& validatorIntern, const IMetaDataValidierung& metaDaten,
                           ILogger& logger, const IDaten& daten)
    : CheckCommand(validatorIntern, ValidierungsModus(), metaDaten, logger) {
  speicher_.setDaten(daten);
}

void CheckCommand::formalCheck(const std::set<RtInternalIdentifier>* selection, IErgebnis& ergebnis) {
  if (logger_.isDebugEnabled()) logger_.debug("Starte die formale Pruefung");
  const ValidationLogger::Zeitpunkt start = logger_.startTime();

  FormalCheck pass(*this, selection, ergebnis);
  pass.run();
  tolerierteFormaleFehler_ += pass.getTolerierteFehler();
  maxUsb_ = std::max(maxUsb_, pass.getMaxUsb());

  logger_.logDuration("Die formale Pruefung benoetigt ", start);
}

bool CheckCommand::sollRegelnAusfuehren(const IErgebnis& ergebnis) {
  const auto beende = [this](std::string_view grund) {
    if (logger_.isInfoEnabled()) logger_.info(grund);
    return false;
  };
  if (modus_.pruefungsart == Pruefungsart::kNurFormalOhnePflichtFeldPruefung) {
    return beende("Ende der Plausibilitaetspruefung, da nur formale Pruefung.");
  }
  // With three tolerated errors, three value errors still let the rules run and a fourth stops
  // them. Only this kind of check stops because of errors.
  if (modus_.pruefungsart == Pruefungsart::kGesamtPruefungMitAbbruchBeiFormalenFehlern &&
      ergebnis.getAnzahl(FehlerKategorie::kWertFehler) > tolerierteFormaleFehler_) {
    return beende("Ende der Plausibilitaetspruefung, da Fehlern in der formalen Pruefung");
  }
  return true;
}

void CheckCommand::reportFormalError(IErgebnis& ergebnis, const IIdentifier& identifier, std::string_view key,
                                     std::string_view text, std::string_view wert, FehlerKategorie kategorie) {
  // Built anew for each error, so it takes the data that speicher_ holds at that moment. The last
  // argument is the negated answer of meldeFormaleFehler.
  const FormalErrorReporter reporter(ergebnis, speicher_.getDaten(), logger_, !meldeFormaleFehler());
  reporter.reportWithWert(identifier, key, text, wert, kategorie);
}

}  // namespace torvelrules_46_0
