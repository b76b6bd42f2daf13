#pragma once

#include <cstdint>
#include <string_view>

// The names of the variables and properties on which an engine and a module agree.

namespace quelt::print2 {

enum class PrintMode : std::int32_t { kUnknown = 0, kPreview = 1, kLive = 2, kDebug = 3 };
enum class OperatingMode : std::int32_t { kServer = 1, kClient = 2 };

// Global variables that the engine sets before the fixation runs.

/// A `PrintMode`, as an integer.
constexpr std::string_view getQUELTPRINT2_CONTEXT_PRINT_MODE() { return "quelt.print.druckmodus"; }
/// An `OperatingMode`, as a number. Without it a module warns and assumes a client.
inline constexpr std::string_view kOperatingModeVariable = "quelt.betriebsmodus";
/// The engine's version, such as "1, 2, 3, 0". The last part is not printed.
inline constexpr std::string_view kEngineVersionVariable = "quelt.print.queltPrintVersion";

// Local variables that an attendant sets for each field.

constexpr std::string_view getPrintOutput_VAR_FIELD_VALUE() { return "feld.wert"; }
constexpr std::string_view getPrintOutput_VAR_FIELD_SB() { return "feld.sb"; }
constexpr std::string_view getPrintOutput_VAR_FIELD_SBKEY() { return "feld.sbkey"; }
constexpr std::string_view getPrintOutput_VAR_FIELD_KZ() { return "feld.kz"; }
constexpr std::string_view getPrintOutput_VAR_FIELD_KZVALUE() { return "feld.kzwert"; }

/// The properties of a data item made from print data, in their order, with what feeds each. Flags are 0 or 1.
struct DataItemSetQueltData2 {
  /// The identifier's path.
  static constexpr std::string_view getPropertyFeldkennung() { return "feldkennung"; }
  /// `getKennzahl`, and whether that is empty.
  static constexpr std::string_view getPropertyKennzahl() { return "kennzahl"; }
  static constexpr std::string_view getPropertyKennzahl_ignoriert() { return "kennzahl_ignoriert"; }
  /// The identifier's first and last index.
  static constexpr std::string_view getPropertyLfdnr_vordruck() { return "lfdnr_vordruck"; }
  static constexpr std::string_view getPropertyMzi() { return "mzi"; }
  /// `getSachbereich`.
  static constexpr std::string_view getPropertySachbereich() { return "sachbereich"; }
  /// `getSonderdruck`.
  static constexpr std::string_view getPropertySonderdruck() { return "sonderdruck"; }
  /// The identifier's `getUsb`.
  static constexpr std::string_view getPropertyUntersachbereich() { return "untersachbereich"; }
  /// `getWert`, and its length in bytes as an unsigned.
  static constexpr std::string_view getPropertyWert() { return "wert"; }
  static constexpr std::string_view getPropertyWertlaenge() { return "wertlaenge"; }
  /// `getFormat`.
  static constexpr std::string_view getPropertyFormat() { return "format"; }
  /// `getNachkommastellen`.
  static constexpr std::string_view getPropertyAnzahlnachkommastellen() { return "anzahlnachkommastellen"; }
  /// `getFeldtyp`.
  static constexpr std::string_view getPropertyFeldformat() { return "feldformat"; }
  /// `isErsteSeiteFeld`.
  static constexpr std::string_view getPropertyErste_seite_feld() { return "erste_seite_feld"; }
  /// A prefix: "index1" is the identifier's first index, and so on.
  static constexpr std::string_view getPropertyIndex() { return "index"; }
};

}  // namespace quelt::print2
