#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "generated/ustva_2023/TRValidator_quelt_ustva_2023.h"
#include "runtime/base/ValidierungsModus.h"
#include "tests/support/RecordingErgebnis.h"
#include "tests/support/RecordingLogger.h"
#include "tests/support/TestDaten.h"

namespace quelt::test {

inline constexpr std::string_view kRoot = "/Anmeldungssteuern";
inline constexpr std::string_view kSupplier = "/Anmeldungssteuern/DatenLieferant";
inline constexpr std::string_view kAdviser = "/Anmeldungssteuern/Steuerfall/Berater";
inline constexpr std::string_view kClient = "/Anmeldungssteuern/Steuerfall/Mandant";
inline constexpr std::string_view kEntrepreneur = "/Anmeldungssteuern/Steuerfall/Unternehmer";
inline constexpr std::string_view kReturn = "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung";
inline constexpr std::string_view kExtension = "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung";
inline constexpr std::string_view kSpecialPayment = "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung";

/// The user data of one block of UStVA 2023.
class Block {
 public:
  /// The creation date and the data supplier, but no declaration.
  static Block header();
  /// A block without findings that holds a declaration of this kind.
  static Block clean(std::string_view declaration) { return header().withClean(declaration); }

  /// A copy with values of one area changed. "Kz35=100 Kz83=" sets the first field and removes the second.
  Block with(std::string_view area, std::string_view changes) const;
  Block withClean(std::string_view declaration) const;

  TestDaten daten() const;

 private:
  std::map<std::string, std::string> values_;
};

using Findings = std::vector<std::string>;

/// One validation and all that it leaves behind. Its test date is in 2024.
struct Validation {
  Validation();

  /// Each finding as "Fehler 110085065 UStVA_Kz35_36_Gemeinsam Kz35 omission": its kind, id, rule, element and
  /// category.
  Findings checkAll(const Block& block);
  /// `changed` are paths.
  Findings check(const Block& block, const std::vector<std::string>& changed);

  /// The timing entries of the rules, without "mvk_" and the time. A rule that runs before any occurrence has "(0)".
  std::vector<std::string> rulesRun() const;

  quelt_ustva_2023::TRValidator_quelt_ustva_2023 validator;
  torvelrules_46_0::ValidierungsModus modus;
  RecordingErgebnis ergebnis;
  RecordingLogger logger;
};

inline Findings findingsOf(const Block& block) { return Validation().checkAll(block); }

inline std::string path(std::string_view area, std::string_view element) {
  return std::string(area).append("/").append(element);
}

}  // namespace quelt::test
