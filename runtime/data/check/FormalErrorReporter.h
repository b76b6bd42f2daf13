#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "runtime/checks/catalogue/Reporting.h"

namespace torvelrules_46_0 {

/// A formal error that does not depend on the field's format.
struct FormalerFehler {
  RuntimeFormalErrorEnum id;
  std::string_view key;
  /// Whether it also goes to the log.
  bool geloggt = true;
};

/// Files the formal errors of one block. Everything is borrowed.
class FormalErrorReporter {
 public:
  /// With `ohneMeldung` it neither reports nor logs.
  FormalErrorReporter(IErgebnis& ergebnis, const IDaten& daten, ILogger& logger, bool ohneMeldung)
      : ergebnis_(ergebnis), daten_(daten), logger_(logger), ohneMeldung_(ohneMeldung) {}

  /// Reports the error's catalogue text as a value error.
  void report(const IIdentifier& identifier, const FormalerFehler& fehler,
              std::initializer_list<Platzhalter> platzhalter = {}) const;

  /// Logs and reports a text that may quote the field's value. Nothing inside the value is taken for a placeholder.
  void reportWithWert(const IIdentifier& identifier, std::string_view key, std::string_view text, std::string_view wert,
                      FehlerKategorie kategorie) const;

 private:
  void log(std::string_view feldname, std::string_view key, std::string_view text) const;
  void file(const IIdentifier& identifier, std::string_view key, std::string text, FehlerKategorie kategorie) const;

  IErgebnis& ergebnis_;
  const IDaten& daten_;
  ILogger& logger_;
  bool ohneMeldung_;
};

}  // namespace torvelrules_46_0
