/*
 * Publishes the position of the walk and the current field as local variables of the format state.
 * The `begin` methods set numbers and names, and `processField` adds the field's Sachbereich,
 * formatted value and Kennzahl. The methods are linked by the spacing flag: `beginBlock` and
 * `beginMzi` raise it, and the next `processField` uses it up. The class has no data members, so
 * everything that must last between calls lives in the format state.
 */
#include "comp/queltyxo2/print/attendants/BasicIteratorAttendant.h"

#include <string>

#include "comp/queltyxo2/Log.h"
#include "comp/queltyxo2/print/EngineAccess.h"
#include "comp/queltyxo2/print/formatters/FormatterRegistry.h"
#include "host/api/print/Names.h"

namespace quelt::print2 {
namespace {

using businesslogic::formatter::FormattedValue;
using businesslogic::formatter::FormatterRegistry;
using yxo2::logDebug;
using yxo2::logError;

/// 1 from the start of a block or row until its first field.
constexpr std::string_view kSpacingFlag = "setzeAbstandVorErstemFeld";
// A template can set this variable to replace the default spacing below.
constexpr std::string_view kSpacing = "layout.pdf.zeilenabstand.erstesFeldImBlock";
constexpr std::string_view kDefaultSpacing = "5";
constexpr std::string_view kSachbereichKey = "99";

// Differs from `localsOrIgnore` only in its message; with both, null tells the caller to leave out
// its work.
FormatStateVariables* localsOrAbort(FormatState& state) {
  FormatStateVariables* locals = state.getVariables(Scope::kLocal);
  if (locals == nullptr) logError("Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch");
  return locals;
}

FormatStateVariables* localsOrIgnore(FormatState& state) {
  FormatStateVariables* locals = state.getVariables(Scope::kLocal);
  if (locals == nullptr) {
    logError("Kann auf den Variablenspeicher mit Gueltigkeitsbereich ", static_cast<int>(Scope::kLocal),
             " nicht zugreifen - wird ignoriert!");
  }
  return locals;
}

void spaceFirstField(FormatState& state, FormatStateVariables& locals) {
  // A flag that was never set compares unequal to 1 as well, so a field outside a block or row
  // gets no extra space.
  if (locals.getIntVariable(kSpacingFlag) != 1) return;
  const std::optional<std::string> spacing = locals.getStringVariable(kSpacing);
  if (!spacing) {
    logDebug("Abstandswert nicht als Variable '", kSpacing,
             "' in der Seitenbeschreibung definiert - ignoriere und benutze Default: ", kDefaultSpacing);
  }
  // Goes into the field's own variables and so applies to this field, while the flag has to be
  // cleared one context further out.
  locals.setStringVariable("haru.platzDavor", spacing ? *spacing : kDefaultSpacing);
  // The field's own context ends with it; the next field reads the flag from the block's.
  if (auto* enclosing = state.getEnclosingVariables(Scope::kLocal)) enclosing->setIntVariable(kSpacingFlag, 0);
}

void setAndLog(FormatStateVariables& locals, std::string_view name, const std::string& value) {
  locals.setStringVariable(name, value);
  logDebug('\t', name, "\t:\t", value);
}

// Null when the service is absent. `formatValue` passes that on to the formatter, so formatters
// must expect a missing `printDaten`.
const iface::IPrintDaten* findPrintDaten(const FormatState& state) {
  if (const auto* service = DataSetServiceQueltDataImpl::of(state)) return service->getPrintDaten();
  logError("Kann Service ", DataSetServiceQueltDataImpl::getDataSetServiceName(),
           " zum Zugriff auf QueltData nicht auffinden - wird ignoriert");
  logError("DataSetService nicht gefunden - wird ignoriert");
  return nullptr;
}

}  // namespace

void BasicIteratorAttendant::beginVordruck(FormatState& state, const Vordruck& vordruck, std::int32_t number) {
  if (FormatStateVariables* locals = localsOrIgnore(state)) {
    locals->setStringVariable("vordrucknr", std::to_string(number));
    locals->setStringVariable("vordruck.name", vordruck.getName());
  }
}

void BasicIteratorAttendant::beginUntersachbereich(FormatState& state, std::int32_t number) {
  if (FormatStateVariables* locals = localsOrIgnore(state)) {
    locals->setStringVariable("untersachbereich.aktuellerUSB", std::to_string(number));
  }
}

void BasicIteratorAttendant::beginBlock(FormatState& state) {
  if (FormatStateVariables* locals = localsOrAbort(state)) locals->setIntVariable(kSpacingFlag, 1);
}

void BasicIteratorAttendant::beginMzi(FormatState& state, std::int32_t index) {
  if (FormatStateVariables* locals = localsOrIgnore(state)) {
    locals->setStringVariable("mzibereich.aktuellerMZI", std::to_string(index));
    // Raised again for each row, so the first field of every row is set off, not just the first of
    // the block.
    locals->setIntVariable(kSpacingFlag, 1);
  }
}

void BasicIteratorAttendant::processField(FormatState& state, const DataField& field) {
  FormatStateVariables* locals = localsOrAbort(state);
  if (locals == nullptr) return;
  logDebug("Befuellung des Contexts mit Context-ID=", locals->getContextId(),
           "mit Werten aus Feld mit Kennung = ", field.getKennung());
  // Runs for each field, with or without a Sachbereich or Kennzahl, because the first one must use
  // up the flag.
  spaceFirstField(state, *locals);

  // Set even when the field has no Sachbereich; the Sachbereich variable itself is then not
  // written at all, rather than set to empty.
  locals->setStringVariable(getPrintOutput_VAR_FIELD_SBKEY(), kSachbereichKey);
  if (field.hasSachbereich()) {
    setAndLog(*locals, getPrintOutput_VAR_FIELD_SB(), field.getData().sachbereich);
  } else {
    logDebug("Kein Sachbereich fuer Feld mit ID=", field.getKennung(), " gesetzt");
  }

  // One formatting call yields both texts: `text` is published for each field, `kzWert` only for a
  // field with a Kennzahl.
  const FormattedValue value = formatValue(state, field);
  locals->setStringVariable(getPrintOutput_VAR_FIELD_VALUE(), value.text);
  if (field.hasKennzahl()) {
    setAndLog(*locals, getPrintOutput_VAR_FIELD_KZ(), field.getData().kennzahl);
    locals->setStringVariable(getPrintOutput_VAR_FIELD_KZVALUE(), value.kzWert);
  } else {
    logDebug("Keine Kennzahl fuer Feld mit ID=", field.getKennung(), " gesetzt");
  }
}

// Virtual, so a derived attendant can change the formatting while `processField` keeps handling
// spacing and variables.
FormattedValue BasicIteratorAttendant::formatValue(FormatState& state, const DataField& field) const {
  const auto& formatter = FormatterRegistry::getInstance().getFormatter(field.getData().formatName);
  // `processField` has checked this already, but the method is public and can be called by itself.
  // Without local variables it still formats, with an empty `veranlagungszeitraum`.
  const FormatStateVariables* locals = localsOrIgnore(state);
  return formatter.format(
      {.item = field.getData(),
       .formatState = state,
       .veranlagungszeitraum = locals != nullptr ? textOf(*locals, "export.meta.veranlagungszeitraum") : "",
       .printDaten = findPrintDaten(state)});
}

}  // namespace quelt::print2
