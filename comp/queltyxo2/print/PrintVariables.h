#pragma once

#include <string_view>

// The print variables that one of the module's print classes sets and another reads, and their values.

namespace quelt::print2 {

namespace variable {
inline constexpr std::string_view kPluginName = "quelt.print.PluginName";
inline constexpr std::string_view kPluginVersion = "quelt.print.PluginVersion";
/// `kJa` or `kNein`.
inline constexpr std::string_view kIstSigniert = "export.steuerfall.istSigniert";
/// One of `betriebsmodus`.
inline constexpr std::string_view kBetriebsmodus = "export.queltprint.betriebsmodus";
/// One of `dokumenttyp`, where the template defines it.
inline constexpr std::string_view kDokumentTyp = "export.dokument.typ";
}  // namespace variable

inline constexpr std::string_view kJa = "ja";
inline constexpr std::string_view kNein = "nein";

namespace betriebsmodus {
inline constexpr std::string_view kServer = "server";
inline constexpr std::string_view kClient = "client";
inline constexpr std::string_view kUnbekannt = "unbekannt";
}  // namespace betriebsmodus

namespace dokumenttyp {
inline constexpr std::string_view kFZD = "FZD";
inline constexpr std::string_view kFZDoMStB = "FZDoMStB";
inline constexpr std::string_view kKEeU = "KEeU";
}  // namespace dokumenttyp

}  // namespace quelt::print2
