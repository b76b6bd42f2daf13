/*
 * Fills the placeholders of error texts and hands the finished messages to the result sink. A
 * catalogue text first gets the placeholders of its check, then the field's name, and ends in
 * meldeFehler, which also decides what the check answers. A format's own text goes through
 * ersetzeFeldwert instead, which protects the checked value from being searched for placeholders.
 */
#include "runtime/checks/catalogue/Reporting.h"

#include <utility>

#include "runtime/base/text/Strings.h"

namespace torvelrules_46_0 {

std::string ersetzePlatzhalter(std::string text, std::initializer_list<Platzhalter> platzhalter) {
  // A later placeholder is also replaced inside the values put in by earlier ones, so the order of
  // the list matters.
  for (const auto& [name, wert] : platzhalter) {
    if (contains(text, name)) text = replaceAll(text, name, wert);
  }
  return text;
}

std::string ersetzePlatzhalterUmWert(std::string_view text, Platzhalter wert,
                                     std::initializer_list<Platzhalter> platzhalter) {
  std::string ersetzt;
  // Only the pieces between the value's placeholders are filled. With the name X and the value
  // "$Feld$", "'$Feld.Wert$' in $Feld$" becomes "'$Feld$' in $X$". The placeholder's name must not
  // be empty, or the position would stay 0 and the loop never end.
  while (true) {
    const std::size_t position = text.find(wert.name);
    ersetzt += ersetzePlatzhalter(std::string(text.substr(0, position)), platzhalter);
    if (position == std::string_view::npos) return ersetzt;
    ersetzt += wert.wert;
    text.remove_prefix(position + wert.name.size());
  }
}

std::string getFeldname(const FeldwertInfo& info) { return info.feldnamen.getPfadText(info.identifier); }

std::string ersetzeFeldname(std::string_view text, const FeldwertInfo& info) {
  return replaceAll(text, kFieldNamePlatzhalter, getFeldname(info));
}

std::string ersetzeFeldwert(std::string_view text, const FeldwertInfo& info) {
  const std::string feldname = getFeldname(info);
  // Platzhalter holds only views; the temporary string for "$Feld$" lives until the call has
  // returned.
  return ersetzePlatzhalterUmWert(text, {"$Feld.Wert$", info.wert},
                                  {{"$Feld$", "$" + feldname + "$"}, {kFieldNamePlatzhalter, feldname}});
}

FormalErgebnis meldeFehler(IErgebnis& ergebnis, std::string_view errorKey, const IIdentifier& identifier,
                           std::string text, bool ohneMeldung) {
  if (!ohneMeldung) {
    ergebnis.addFehler({.regelName = std::string(kFormalePruefung),
                        .meldungsId = std::string(errorKey),
                        .identifier = identifier,
                        .text = std::move(text),
                        .kategorie = FehlerKategorie::kWertFehler,
                        .beteiligteFelder = {&identifier}});
  }
  // Decided outside the block above, so a silent check gets the same answer as a reporting one.
  return errorKey == kTestIdNummer ? FormalErgebnis::kTolerierterFehler : FormalErgebnis::kFehler;
}

FormalErgebnis meldeFormalenFehler(std::string_view errorKey, std::string_view text, const FeldwertInfo& info) {
  return meldeFehler(info.ergebnis, errorKey, info.identifier, ersetzeFeldname(text, info), info.ohneMeldung);
}

FormalErgebnis meldeFormalenFehler(std::string_view errorKey, RuntimeFormalErrorEnum id, const FeldwertInfo& info,
                                   std::initializer_list<Platzhalter> platzhalter) {
  // The field's name goes in last, so nothing inside it is taken for one of the check's
  // placeholders.
  return meldeFormalenFehler(errorKey, ersetzePlatzhalter(getFormalenFehlertext(id), platzhalter), info);
}

}  // namespace torvelrules_46_0
