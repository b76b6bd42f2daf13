#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/checks/formats/IFormatDefinition.h"
#include "tests/support/RecordingErgebnis.h"
#include "tests/support/RecordingLogger.h"

namespace quelt::test {

/// Hands values to format definitions as the formal check does: for a field named "F", in a data type of the year 2023
/// with the decimal separator '.'.
class FormatProbe {
 public:
  using Format = torvelrules_46_0::IFormatDefinition;

  struct Case {
    std::string_view wert;
    /// What `check` must answer.
    std::string_view befund;
  };

  FormatProbe() = default;
  /// With display information, as keys and values.
  FormatProbe(std::initializer_list<std::pair<std::string_view, std::string_view>> einstellungen);

  torvelrules_46_0::FormalErgebnis validate(const Format& format, std::string_view wert);
  /// The one finding as "error key: text"; empty for a valid value.
  std::string check(const Format& format, std::string_view wert);
  void expect(const Format& format, std::initializer_list<Case> cases);
  /// Expects that the two forms convert into each other.
  void expectConversion(const Format& format, std::string_view gespeichert, std::string_view angezeigt) const;

  torvelrules_46_0::DarstellungsEinstellungen darstellung() const { return {'.', information, 2023}; }

  torvelrules_46_0::DarstellungsInformation information;
  torvelrules_46_0::IDefdatenSteuernummer* defdaten = nullptr;
  bool ohneMeldung = false;
  /// Holds the findings of the last value.
  RecordingErgebnis ergebnis;
  RecordingLogger logger;
};

}  // namespace quelt::test
