/*
 * Publishes the properties of each field's data item as local print variables. `beginIteration`
 * reads the export mode from the configuration, and `mapPropertyName` uses it for every property
 * that `processField` visits. Until an iteration has begun, the mode is pass-through. A property
 * that gets no variable name or has no value is logged and skipped, and the field's remaining
 * properties are still handled.
 */
#include "comp/queltyxo2/print/attendants/PropertyPublisherAttendant.h"

#include <algorithm>

#include "comp/queltyxo2/Log.h"
#include "comp/queltyxo2/print/EngineAccess.h"
#include "host/api/print/Names.h"
#include "util/Characters.h"

namespace quelt::print2 {
namespace {

using Properties = DataItemSetQueltData2;

struct Mapping {
  std::string_view property;
  std::string_view variable;
};

// Used in mapping mode only. A property that is neither listed here nor starts with the index
// prefix gets no variable and is logged as an error.
constexpr Mapping kMappings[] = {
    {Properties::getPropertyFeldkennung(), "feld.kennung"},
    {Properties::getPropertyKennzahl(), "feld.kennzahl"},
    {Properties::getPropertyKennzahl_ignoriert(), "feld.kennzahlIgnoriert"},
    {Properties::getPropertyLfdnr_vordruck(), "feld.lfdnrvordruck"},
    {Properties::getPropertyMzi(), "feld.mzi"},
    {Properties::getPropertySachbereich(), "feld.sachbereich"},
    {Properties::getPropertySonderdruck(), "feld.sonderdruck"},
    {Properties::getPropertyUntersachbereich(), "feld.untersachbereich"},
    {Properties::getPropertyWert(), "feld.wert"},
    {Properties::getPropertyWertlaenge(), "feld.wert.laenge"},
    {Properties::getPropertyFormat(), "feld.format"},
    {Properties::getPropertyAnzahlnachkommastellen(), "feld.anzahlNachkommastellen"},
    {Properties::getPropertyFeldformat(), "feld.feldformat.wird.nicht.exportiert"},
    {Properties::getPropertyErste_seite_feld(), "feld.ersteSeiteFeld.wird.nicht.exportiert"},
};

/// Both names are prefixes, followed by the level.
constexpr Mapping kIndexMapping = {Properties::getPropertyIndex(), "feld.index."};

std::optional<std::string> mappedName(std::string_view property) {
  // The level is open-ended, so it cannot be listed in the table: the index prefix followed by "2"
  // becomes "feld.index.2".
  if (property.starts_with(kIndexMapping.property)) {
    return std::string(kIndexMapping.variable).append(property.substr(kIndexMapping.property.size()));
  }
  const Mapping* mapping = std::ranges::find(kMappings, property, &Mapping::property);
  if (mapping == std::end(kMappings)) return std::nullopt;
  return std::string(mapping->variable);
}

}  // namespace

void PropertyPublisherAttendant::beginIteration(FormatState& /*state*/) {
  // Any text other than "MAPPING" selects pass-through, so a misspelt mode raises no error.
  const bool mapping = util::toUpper(textOf(getConfiguration(), "exportModus")) == "MAPPING";
  exportMode_ = mapping ? ExportMode::kMapping : ExportMode::kPassThrough;
}

void PropertyPublisherAttendant::processField(FormatState& state, const DataField& field) {
  FormatStateVariables* locals = state.getVariables(Scope::kLocal);
  if (locals == nullptr) return;
  const AbstractDataItem* item = findDataItem(field);
  if (item == nullptr) return;

  for (const auto& [name, value] : item->getProperties()) {
    const std::optional<std::string> variable = mapPropertyName(name);
    if (!variable) {
      yxo2::logError("Fehlende Information, worunter die Property [", name,
                     "] veroeffentlicht werden soll - wird ignoriert");
    } else if (std::holds_alternative<std::monostate>(value)) {
      // A property without a value leaves a local variable of the same name as it was.
      yxo2::logWarning("Property nicht exportiert: ", name);
    } else {
      locals->setVariable(*variable, value);
    }
  }
}

std::optional<std::string> PropertyPublisherAttendant::mapPropertyName(std::string_view property) const {
  switch (exportMode_) {
    case ExportMode::kPassThrough:
      return std::string(property);
    case ExportMode::kMapping:
      return mappedName(property);
  }
  // Reached only when `exportMode_` holds a number that is no enumerator, since both cases above
  // return.
  yxo2::logError("Unbekannter Exportmodus: ", static_cast<int>(exportMode_));
  return std::nullopt;
}

}  // namespace quelt::print2
