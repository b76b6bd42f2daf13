#pragma once

#include <map>
#include <string>
#include <string_view>

namespace torvelrules_46_0 {

/// The further columns of an enumeration: key, then column name, then text.
using EnumerationKategorien = std::map<std::string, std::map<std::string, std::string>>;

/// The names that `IFormatDefinition::getParameter` answers, grouped by the type of the value.
namespace format_parameter {

// int
inline constexpr std::string_view kMinLaenge = "MinLaenge";
inline constexpr std::string_view kMaxLaenge = "MaxLaenge";
inline constexpr std::string_view kVorkommastellen = "Vorkommastellen";
inline constexpr std::string_view kNachkommastellen = "Nachkommastellen";
inline constexpr std::string_view kMaxNachkommastellen = "MaxNachkommastellen";

// bool
inline constexpr std::string_view kZeilenumbruch = "Zeilenumbruch";
inline constexpr std::string_view kNoValueValidation = "NoValueValidation";
inline constexpr std::string_view kVorzeichen = "Vorzeichen";
inline constexpr std::string_view kNullErlaubt = "NullErlaubt";
inline constexpr std::string_view kFuehrendeNullen = "FuehrendeNullen";

// std::string
inline constexpr std::string_view kFeldtyp = "Feldtyp";
inline constexpr std::string_view kMuster = "Muster";
inline constexpr std::string_view kFehlertext = "Fehlertext";
inline constexpr std::string_view kSValue = "SValue";
inline constexpr std::string_view kFormat = "Format";
inline constexpr std::string_view kTeilBekanntArt = "TeilBekanntArt";
inline constexpr std::string_view kWertWahr = "WertWahr";
inline constexpr std::string_view kWertFalsch = "WertFalsch";

// std::vector<std::string>
inline constexpr std::string_view kEnumerationWerte = "EnumerationWerte";
inline constexpr std::string_view kEnumerationOberflaechenwerte = "EnumerationOberflaechenwerte";

// EnumerationKategorien
inline constexpr std::string_view kEnumerationCategoryValues = "EnumerationCategoryValues";

}  // namespace format_parameter

/// The values of the parameter "Feldtyp". A predefined type answers its type name instead.
namespace feldtyp {

inline constexpr std::string_view kZahl = "Zahl";
inline constexpr std::string_view kGeldBetragMitCent = "GeldBetragMitCent";
inline constexpr std::string_view kGeldBetragOhneCent = "GeldBetragOhneCent";
inline constexpr std::string_view kString = "String";
inline constexpr std::string_view kEnumeration = "Enumeration";
inline constexpr std::string_view kNichtAbgeschlosseneEnumeration = "NichtAbgeschlosseneEnumeration";
inline constexpr std::string_view kDatum = "Datum";
inline constexpr std::string_view kDatumBereich = "DatumBereich";
inline constexpr std::string_view kJa = "Ja";
inline constexpr std::string_view kJaNein = "JaNein";

}  // namespace feldtyp

}  // namespace torvelrules_46_0
