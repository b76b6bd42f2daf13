#pragma once

#include <string_view>

#include "runtime/checks/verifiers/IFeldtypVordefiniert.h"

namespace torvelrules_46_0 {

/// The names by which formats refer to the predefined types.
namespace feldtyp {

inline constexpr std::string_view kBic = "BIC";
inline constexpr std::string_view kBundesfinanzamtsnummer = "Bundesfinanzamtsnummer";
inline constexpr std::string_view kBundessteuernummer = "Bundessteuernummer";
inline constexpr std::string_view kDatumMMJJ = "DATUM_MMJJ";
inline constexpr std::string_view kDatumTTMMJJ = "DATUM_TTMMJJ";
inline constexpr std::string_view kDeutscheUStIdNr = "deutscheUStIdNr";
inline constexpr std::string_view kEMail = "EMail";
inline constexpr std::string_view kEinheitswertAktenzeichen = "EinheitswertAktenzeichen";
inline constexpr std::string_view kIban = "IBAN";
inline constexpr std::string_view kIdNr = "IDNr";
inline constexpr std::string_view kLaenderkuerzel = "Laenderkuerzel";
inline constexpr std::string_view kSteuernummer = "Steuernummer";
inline constexpr std::string_view kUStIdNr = "UStIdNr";

}  // namespace feldtyp

/// A row of the table of predefined types.
struct Feldtyp {
  std::string_view name;
  /// The key under which the type's errors are looked up and reported.
  std::string_view errorKey;
  /// Creates the verifier on first use; it lives until the module is unloaded.
  const IFeldtypVordefiniert& (*getVerifier)();
  /// Whether the display setting "KonvertiereSteuernummer" applies to the type.
  bool konvertiert = false;
};

class FeldtypVerifierFactory {
 public:
  /// Null for a name that is no predefined type. Case matters.
  static const Feldtyp* findFeldtyp(std::string_view typName);
  /// Throws `std::runtime_error` for a name that is no predefined type.
  static const IFeldtypVordefiniert& getVerifier(std::string_view typName);
  /// The same for what `findFeldtyp` answered.
  static const IFeldtypVordefiniert& getVerifier(const Feldtyp* typ);
};

}  // namespace torvelrules_46_0
