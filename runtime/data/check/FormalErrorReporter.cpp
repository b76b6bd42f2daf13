/*
 * Turns a fault into an entry of the result and, where wanted, a line in the log. Both public
 * methods resolve the placeholders and the field's path text, then hand over to `log` and `file`.
 * With `ohneMeldung_` they return before any text is built.
 */
#include "runtime/data/check/FormalErrorReporter.h"

#include "runtime/base/text/Strings.h"

namespace torvelrules_46_0 {
namespace {

// Contains the field name's placeholder, so it has to be recognised before that one is replaced.
constexpr std::string_view kWertPlatzhalter = "$<fieldName>.Value$";

}  // namespace

void FormalErrorReporter::report(const IIdentifier& identifier, const FormalerFehler& fehler,
                                 std::initializer_list<Platzhalter> platzhalter) const {
  if (ohneMeldung_) return;
  const std::string text = ersetzePlatzhalter(getFormalenFehlertext(fehler.id), platzhalter);
  const std::string feldname = daten_.getPfadText(identifier);
  // The log line names the field itself, so the text goes there before its field name placeholder
  // is filled in.
  if (fehler.geloggt) log(feldname, fehler.key, text);
  file(identifier, fehler.key, replaceAll(text, kFieldNamePlatzhalter, feldname), FehlerKategorie::kWertFehler);
}

void FormalErrorReporter::reportWithWert(const IIdentifier& identifier, std::string_view key, std::string_view text,
                                         std::string_view wert, FehlerKategorie kategorie) const {
  if (ohneMeldung_) return;
  const std::string feldname = daten_.getPfadText(identifier);
  log(feldname, key, replaceAll(text, kWertPlatzhalter, wert));
  // Value and field name are filled in by one call, so a value that contains "<fieldName>" keeps
  // it.
  file(identifier, key, ersetzePlatzhalterUmWert(text, {kWertPlatzhalter, wert}, {{kFieldNamePlatzhalter, feldname}}),
       kategorie);
}

void FormalErrorReporter::log(std::string_view feldname, std::string_view key, std::string_view text) const {
  if (!logger_.isInfoEnabled()) return;
  logger_.info(
      std::string("Feld <").append(feldname).append("> hat formalen Fehler ").append(key).append(": ").append(text));
}

void FormalErrorReporter::file(const IIdentifier& identifier, std::string_view key, std::string text,
                               FehlerKategorie kategorie) const {
  // The list of fields involved points to the caller's identifier, which must outlive this call.
  ergebnis_.addFehler({.regelName = std::string(kFormalePruefung),
                       .meldungsId = std::string(key),
                       .identifier = identifier,
                       .text = std::move(text),
                       .kategorie = kategorie,
                       .beteiligteFelder = {&identifier}});
}

}  // namespace torvelrules_46_0
