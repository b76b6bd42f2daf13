#pragma once

#include <set>
#include <string_view>

#include "runtime/base/DarstellungsEinstellungen.h"
#include "runtime/base/ValidationLogger.h"
#include "runtime/base/ValidierungsModus.h"
#include "runtime/base/interfaces/IErgebnis.h"
#include "runtime/base/interfaces/IValidatorIntern.h"
#include "runtime/data/store/FeldWerteSpeicher.h"

namespace torvelrules_46_0 {

/// The formal check of one block, and the owner of all that a run over it needs. Built, run once and destroyed. The
/// mode is copied; everything else is borrowed for the command's life.
class CheckCommand {
 public:
  /// What `getMaxUsb` answers while no field on a form with copies has been met.
  static constexpr int kKeinUsbFeld = -1;

  /// Throws `UngueltigeDarstellungsInformationException`. The store needs its data before `formalCheck`.
  CheckCommand(const IValidatorIntern& validatorIntern, ValidierungsModus modus, const IMetaDataValidierung& metaDaten,
               ILogger& logger);
  /// With the default mode.
  CheckCommand(const IValidatorIntern& validatorIntern, const IMetaDataValidierung& metaDaten, ILogger& logger,
               const IDaten& daten);
  virtual ~CheckCommand() = default;

  /// Tests each value on its own and fills the store with those that pass. A selection that is neither null nor empty
  /// limits the test of the texts to the occurrences it covers; indexes and paths are always tested.
  void formalCheck(const std::set<RtInternalIdentifier>* selection, IErgebnis& ergebnis);

  /// The mode gate: whether the rules run after the formal check. Logs why they do not.
  bool sollRegelnAusfuehren(const IErgebnis& ergebnis);

  /// Logs and reports a formal error that a rule found, unless the mode asks for no errors. In the catalogue text,
  /// "$<fieldName>.Value$" becomes `wert`, which is taken as it stands, and any other "<fieldName>" the path text.
  void reportFormalError(IErgebnis& ergebnis, const IIdentifier& identifier, std::string_view key,
                         std::string_view text, std::string_view wert, FehlerKategorie kategorie);

  ValidationLogger& getLogger() { return logger_; }
  const ValidierungsModus& getModus() const { return modus_; }
  const DarstellungsEinstellungen& getDarstellung() const { return darstellung_; }
  const IValidatorIntern& getValidatorIntern() const { return validatorIntern_; }
  const IMetaDataValidierung& getMetaDaten() const { return metaDaten_; }
  FeldWerteSpeicher& getSpeicher() { return speicher_; }
  const FeldWerteSpeicher& getSpeicher() const { return speicher_; }

  /// Whether the mode asks for errors. If not, the formal check works the same but reports nothing.
  bool meldeFormaleFehler() const { return modus_.regelart == Regelart::kFehler || modus_.regelart == Regelart::kAlle; }
  /// The greatest number of form copies that any field met by the formal check may have.
  int getMaxUsb() const { return maxUsb_; }

 private:
  ValidationLogger logger_;
  ValidierungsModus modus_;
  DarstellungsEinstellungen darstellung_;
  const IValidatorIntern& validatorIntern_;
  const IMetaDataValidierung& metaDaten_;
  FeldWerteSpeicher speicher_;
  /// Values that were reported as valid for tests only, and stored all the same.
  int tolerierteFormaleFehler_ = 0;
  int maxUsb_ = kKeinUsbFeld;
};

}  // namespace torvelrules_46_0
