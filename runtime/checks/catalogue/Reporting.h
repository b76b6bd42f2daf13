#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "runtime/checks/catalogue/DefaultFehlerLookup.h"
#include "runtime/checks/catalogue/FeldwertInfo.h"

// How a formal error gets its text and reaches the result sink.

namespace torvelrules_46_0 {

// Placeholders that the texts of several checks share.
inline constexpr std::string_view kFieldNamePlatzhalter = "<fieldName>";
inline constexpr std::string_view kMinLengthPlatzhalter = "<minLength>";
inline constexpr std::string_view kMaxLengthPlatzhalter = "<maxLength>";

struct Platzhalter {
  std::string_view name;
  std::string_view wert;
};

/// Replaces every occurrence of each placeholder, one placeholder after the other.
std::string ersetzePlatzhalter(std::string text, std::initializer_list<Platzhalter> platzhalter);
/// The same around every occurrence of `wert`'s placeholder, which then takes the value: nothing inside the value is
/// taken for a placeholder.
std::string ersetzePlatzhalterUmWert(std::string_view text, Platzhalter wert,
                                     std::initializer_list<Platzhalter> platzhalter);

std::string getFeldname(const FeldwertInfo& info);
/// Fills "<fieldName>".
std::string ersetzeFeldname(std::string_view text, const FeldwertInfo& info);
/// Fills "$Feld.Wert$", "$Feld$" and "<fieldName>", the placeholders of a format's own text, the value last. The name
/// keeps its dollar signs where "$Feld$" stood.
std::string ersetzeFeldwert(std::string_view text, const FeldwertInfo& info);

/// Reports a finished text as a formal error, unless `ohneMeldung` is set. The result depends on the key alone.
FormalErgebnis meldeFehler(IErgebnis& ergebnis, std::string_view errorKey, const IIdentifier& identifier,
                           std::string text, bool ohneMeldung);
/// Fills "<fieldName>" and reports the text.
FormalErgebnis meldeFormalenFehler(std::string_view errorKey, std::string_view text, const FeldwertInfo& info);
/// The same for a text of the catalogue, whose other placeholders are filled first.
FormalErgebnis meldeFormalenFehler(std::string_view errorKey, RuntimeFormalErrorEnum id, const FeldwertInfo& info,
                                   std::initializer_list<Platzhalter> platzhalter = {});

}  // namespace torvelrules_46_0
