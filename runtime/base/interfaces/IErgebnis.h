#pragma once

#include <string>
#include <string_view>

#include "runtime/base/interfaces/IIdentifier.h"

namespace torvelrules_46_0 {

/// Whether a finding rests on a missing value or on a wrong one.
enum class FehlerKategorie { kAuslassungsFehler = 0, kWertFehler = 1 };

/// How grave a finding is.
enum class Meldungsart { kFehler = 0, kHinweis = 1, kInfo = 2 };

/// The rule name of every formal error.
inline constexpr std::string_view kFormalePruefung = "formalePruefung";

/// The message id for a tax identification number that is valid for tests only. Some sinks drop it.
inline constexpr std::string_view kTestIdNummer = "testIDNummer";

/// One finding on its way to a sink. What it refers to is borrowed for that call.
struct Meldung {
  std::string regelName;
  std::string meldungsId;
  /// The occurrence that the finding is reported on.
  const IIdentifier& identifier;
  std::string text;
  FehlerKategorie kategorie = FehlerKategorie::kWertFehler;
  /// The occurrences that the rule refers to; for a formal error, the value under test.
  IdentifierSet beteiligteFelder;
  /// Always empty in the findings of this runtime.
  IdentifierSet weitereFelder;
  /// Those of a rule's `beteiligteFelder` that no failed semantic lookup stands behind.
  IdentifierSet aufgeloesteFelder;
};

/// Receives the findings of a validation run, in the order in which they are found.
class IErgebnis {
 public:
  virtual ~IErgebnis() = default;

  virtual void addInfo(const Meldung& meldung) = 0;
  virtual void addHinweis(const Meldung& meldung) = 0;
  virtual void addFehler(const Meldung& meldung) = 0;
  /// How many findings of the category were reported so far.
  virtual int getAnzahl(FehlerKategorie kategorie) const = 0;
};

}  // namespace torvelrules_46_0
