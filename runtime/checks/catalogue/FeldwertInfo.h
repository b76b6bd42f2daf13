#pragma once

#include <string_view>

#include "runtime/base/DarstellungsEinstellungen.h"
#include "runtime/base/interfaces/IDaten.h"
#include "runtime/base/interfaces/IErgebnis.h"
#include "runtime/base/interfaces/ILogger.h"

namespace torvelrules_46_0 {

class IDefdatenSteuernummer;

/// One value on its way through a format's check, with all that is needed to report on it. Everything is borrowed.
struct FeldwertInfo {
  std::string_view wert;
  const IIdentifier& identifier;
  IErgebnis& ergebnis;
  /// The check only answers; nothing goes to `ergebnis`.
  bool ohneMeldung;
  const DarstellungsEinstellungen& darstellung;
  /// May be null.
  IDefdatenSteuernummer* defdatenSteuernummer;
  ILogger& logger;
  /// Names the field in messages.
  const IDaten& feldnamen;
};

/// What the formal check of one value comes to.
enum class FormalErgebnis {
  kGueltig = 0,
  kFehler = 1,
  /// Reported as an error, but the rules may use the value: a tax identification number meant for tests.
  kTolerierterFehler = 2,
};

}  // namespace torvelrules_46_0
