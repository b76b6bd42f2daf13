#pragma once

#include <string_view>

// The element names that the reader and the writer of the result document share.

namespace quelt::yxo2::element {

inline constexpr std::string_view kRoot = "QueltBearbeiteVorgang";

/// What tells an error from a hint.
struct Meldung {
  std::string_view name;
  std::string_view id;
  /// Written in place of an empty ticket.
  std::string_view missingTicket;
};

inline constexpr Meldung kFehler{.name = "FehlerRegelpruefung", .id = "FachlicheFehlerId", .missingTicket = "-"};
inline constexpr Meldung kHinweis{.name = "Hinweis", .id = "FachlicheHinweisId"};

inline constexpr std::string_view kNutzdatenticket = "Nutzdatenticket";
inline constexpr std::string_view kFeldidentifikator = "Feldidentifikator";
inline constexpr std::string_view kMehrfachzeilenindex = "Mehrfachzeilenindex";
inline constexpr std::string_view kLfdNrVordruck = "LfdNrVordruck";
inline constexpr std::string_view kVordruckZeilennummer = "VordruckZeilennummer";
inline constexpr std::string_view kSemantischerIndex = "SemantischerIndex";
inline constexpr std::string_view kUntersachbereich = "Untersachbereich";
inline constexpr std::string_view kPrivateKennnummer = "PrivateKennnummer";
inline constexpr std::string_view kRegelName = "RegelName";
inline constexpr std::string_view kText = "Text";

}  // namespace quelt::yxo2::element
