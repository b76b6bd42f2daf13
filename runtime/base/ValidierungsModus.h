#pragma once

#include "runtime/base/DarstellungsInformation.h"
#include "runtime/base/dates/GermanTime.h"

namespace torvelrules_46_0 {

class IDefdatenSteuernummer;

/// What a run checks.
enum class Pruefungsart {
  kNurFormalOhnePflichtFeldPruefung = 0,
  kGesamtPruefungMitAbbruchBeiFormalenFehlern = 1,
  kGesamtPruefung = 2,
};

/// Which rules run. Formal errors are reported only with `kFehler` and `kAlle`.
enum class Regelart { kFehler = 0, kHinweis = 1, kInfo = 2, kAlle = 3 };

/// The caller's wishes for one validation run.
struct ValidierungsModus {
  /// Borrowed. Without them, a tax number is tested for its shape only.
  IDefdatenSteuernummer* defdatenSteuernummer = nullptr;
  DarstellungsInformation darstellungsInformation;
  Pruefungsart pruefungsart = Pruefungsart::kGesamtPruefung;
  Regelart regelart = Regelart::kAlle;
  /// What the rules take as now.
  Zeitpunkt aktuellesDatumFuerTest = currentTimeGermany();
};

}  // namespace torvelrules_46_0
