/*
 * Turns one field record into stored properties and index limits, then answers queries from them
 * and falls back to the format for what is not stored. The constructor stores the record's values
 * first, then those that take precedence over the format, then the annotations. `link` follows
 * when the model holds its other fields, and has to run before an Sb or Kz is looked up. That
 * lookup turns the caller's indexes into a key of the table built here.
 */
#include "runtime/data/meta/MetaFeld.h"

#include <algorithm>

#include "runtime/base/text/Paths.h"
#include "runtime/base/text/Utf8.h"
#include "runtime/checks/formats/FormatDefinitionString.h"
#include "runtime/checks/formats/FormatFactory.h"
#include "runtime/data/meta/MetaContainer.h"
#include "runtime/data/meta/MetaDatenartVZApp.h"
#include "runtime/data/meta/Properties.h"

namespace torvelrules_46_0 {
namespace {

// One set serves all fields. It is static because each field's `MetaEntity` keeps a reference to
// it and views of its texts.
const SchluesselMenge& feldSchluessel() {
  using F = IMetaFeld;
  // clang-format off
  static const SchluesselMenge kSchluessel = makeSchluessel({
      F::KEY_Name, F::KEY_PfadName, F::KEY_UniqueName, F::KEY_MaxZeile, F::KEY_MaxIndices, F::KEY_MaxLaenge,
      F::KEY_MinLaenge, F::KEY_Feldtyp, F::KEY_Muster, F::KEY_Fehlertext, F::KEY_Zeilenumbruch, F::KEY_Vorzeichen,
      F::KEY_Nachkommastellen, F::KEY_MaxNachkommastellen, F::KEY_Vorkommastellen, F::KEY_NullErlaubt,
      F::KEY_FuehrendeNullen, F::KEY_Format, F::KEY_WertWahr, F::KEY_WertFalsch, F::KEY_EnumerationWerte,
      F::KEY_EnumerationOberflaechenwerte, F::KEY_EnumerationCategoryValues, F::KEY_EnumerationFreitextBezeichnung,
      F::KEY_TeilBekanntArt, F::KEY_SValue, F::KEY_NoValueValidation, F::KEY_DezimalTrenner, F::KEY_FormatKennzeichen,
      F::KEY_Sonderdruck, F::KEY_EingefuegtKennzeichen, F::KEY_ErsteSeiteFeld, F::KEY_Pflichtfeld,
      F::KEY_VordruckPflichtfeld, F::KEY_VordruckZeilennummer, F::KEY_DruckText, F::KEY_OberflaechenText,
      F::KEY_ExplicitlyMandatory, F::KEY_Validierung, F::KEY_GlobalesFeld, F::KEY_TransientField, F::KEY_SbKz,
      F::KEY_SbKzRepetition1, F::KEY_IndexFieldRequired4SbKzQuery, F::KEY_IndexField,
      F::KEY_HierarchyLevel4UsbMapping, F::KEY_Annotation,
      "InterneNr"});  // Defined but never set: the number is stored under "Validierung".
  // clang-format on
  return kSchluessel;
}

ElementInfo makeInfo(const MetaFeldDaten& daten, const ElementInfo& container, const IFormatDefinition* format) {
  // One limit per layer, outermost first, with the field's own `maxZeile` last: container limits
  // {3} and `maxZeile` 5 give {3, 5}, while {0} and 5 give {5}. The list is therefore never empty,
  // which `getMaxZeile` relies on.
  std::vector<int> maxIndices = container.maxIndices;
  std::erase(maxIndices, 0);  // A container without a greatest index gives its fields no layer.
  maxIndices.push_back(daten.maxZeile);
  return {.uniqueName = std::string(daten.uniqueName),
          .pfadName = std::string(daten.pfadName),
          .maxIndices = std::move(maxIndices),
          .maxUsb = container.maxUsb,
          .istFeld = true,
          .istIndexFeld = daten.indexField,
          .format = format,
          .parent = &container};
}

SbKzTabelle makeSbKzTabelle(std::span<const MetaSbKzDaten> eintraege, const std::vector<int>& maxIndices) {
  SbKzTabelle tabelle;
  for (const MetaSbKzDaten& eintrag : eintraege) {
    std::vector<int> key;
    key.reserve(maxIndices.size());
    std::size_t next = 0;
    // A record lists indexes only for layers that can repeat; the others get 1. With limits {1, 3,
    // 2} the indexes {2, 1} become the key {1, 2, 1}. A record with too few indexes throws
    // `std::out_of_range`.
    for (const int maxIndex : maxIndices) key.push_back(maxIndex > 1 ? eintrag.indizes.at(next++) : 1);
    tabelle[key] = {std::string(eintrag.sb), std::string(eintrag.kz)};
  }
  return tabelle;
}

// An entry 0 stands for every index. A list such as {1, 3} gives false, as does an empty one; the
// single indexes remain available through `getPflicht` and `getVordruckPflicht`.
bool istUeberallPflicht(std::span<const unsigned> indizes) { return std::ranges::count(indizes, 0U) > 0; }

/// The least and the greatest number of characters.
std::pair<int, int> laengenOf(const std::vector<std::string>& texte) {
  // Without elements there would be no shortest or longest text to dereference.
  if (texte.empty()) return {0, 0};
  const auto [kuerzester, laengster] = std::ranges::minmax_element(texte, {}, utf8Length);
  return {utf8Length(*kuerzester), utf8Length(*laengster)};
}

/// The counted-from-1 place of a value in a field's enumeration; 0 when it is not there.
int placeInEnumeration(const IMetaFeld& feld, std::string_view wert) {
  const auto* werte = findProperty<std::vector<std::string>>(feld, IMetaFeld::KEY_EnumerationWerte);
  if (!werte) return 0;
  const auto found = std::ranges::find(*werte, wert);
  return found == werte->end() ? 0 : static_cast<int>(found - werte->begin()) + 1;
}

}  // namespace

// The members are initialised in the order of their declaration, so `format_` exists before
// `info_` takes its address. The table cache is passed as a function because `getTableCache`
// throws for a model without one; that matters only if the format asks for it.
MetaFeld::MetaFeld(const MetaDatenartVZApp& app, const MetaFeldDaten& daten, const MetaContainer& container,
                   Annotationen annotationen)
    : app_(app),
      format_(createFormatDefinition(daten.format, [&app]() -> const ITableCache& { return app.getTableCache(); })),
      entity_(feldSchluessel()),
      info_(makeInfo(daten, container.getInfo(), format_.get())),
      nummer_(daten.nummer),
      pflicht_(daten.pflicht.begin(), daten.pflicht.end()),
      vordruckPflicht_(daten.vordruckPflicht.begin(), daten.vordruckPflicht.end()),
      sbKzIndexFeldName_(daten.indexFieldRequired4SbKzQuery) {
  storeProperties(daten);
  storeFormatProperties();
  entity_.setAnnotationen(std::move(annotationen));
}

void MetaFeld::storeProperties(const MetaFeldDaten& daten) {
  entity_.setText(KEY_Name, lastPathElement(daten.pfadName));
  entity_.setText(KEY_UniqueName, daten.uniqueName);
  entity_.setText(KEY_PfadName, daten.pfadName);
  entity_.setText(KEY_FormatKennzeichen, daten.formatKennzeichen);
  entity_.setText(KEY_EingefuegtKennzeichen, daten.eingefuegtKennzeichen);
  entity_.setText(KEY_Sonderdruck, daten.sonderdruck);
  entity_.setText(KEY_VordruckZeilennummer, daten.vordruckZeilennummer);
  entity_.setText(KEY_DruckText, daten.druckText);
  entity_.setText(KEY_OberflaechenText, daten.oberflaechenText);

  entity_.setWert(KEY_Pflichtfeld, istUeberallPflicht(daten.pflicht));
  entity_.setWert(KEY_VordruckPflichtfeld, istUeberallPflicht(daten.vordruckPflicht));
  entity_.setWert(KEY_ExplicitlyMandatory, daten.explicitlyMandatory);
  entity_.setWert(KEY_ErsteSeiteFeld, daten.ersteSeiteFeld);
  entity_.setWert(KEY_GlobalesFeld, daten.globalesFeld);
  entity_.setWert(KEY_TransientField, daten.transientField);
  entity_.setWert(KEY_IndexField, daten.indexField);

  entity_.setWert(KEY_InterneNr, daten.nummer);
  entity_.setWert(KEY_MaxZeile, daten.maxZeile);
  entity_.setWert(KEY_MaxIndices, info_.maxIndices);
  entity_.setWert(KEY_HierarchyLevel4UsbMapping, daten.hierarchyLevel4UsbMapping);
  // Taken over from the data type, which must already have it; `erzeugeEinstellungen` later reads
  // it as a `char`.
  entity_.setWert(KEY_DezimalTrenner, app_.getWert(IMetaDatenartVZApp::KEY_Dezimaltrenner));
  entity_.setWert(KEY_SbKz, makeSbKzTabelle(daten.sbKz, info_.maxIndices));
  // These are layer numbers counted from 0, which `findSbKz` uses as positions in its key.
  if (!daten.sbKzRepetition1.empty()) {
    entity_.setWert(KEY_SbKzRepetition1, std::vector<int>(daten.sbKzRepetition1.begin(), daten.sbKzRepetition1.end()));
  }
}

// Where the field answers otherwise than its format.
void MetaFeld::storeFormatProperties() {
  // The lengths come from the permitted values: "1", "10" and "100" give 1 and 3. The values
  // themselves are not stored in the field, so reading them through `*this` reaches the format.
  // The early return also leaves the category values to the format.
  if (format_ && format_->isEnumeration()) {
    const auto [minLaenge, maxLaenge] = laengenOf(property<std::vector<std::string>>(*this, KEY_EnumerationWerte));
    entity_.setWert(KEY_MinLaenge, minLaenge);
    entity_.setWert(KEY_MaxLaenge, maxLaenge);
    entity_.setWert(KEY_Fehlertext, format_->asString()->getFehlertext());
    return;
  }
  // An empty list is still a set value, so `getWert` returns it instead of asking the format.
  entity_.setWert(KEY_EnumerationCategoryValues, EnumerationKategorien());
  if (format_ && format_->getFeldtyp() == feldtyp::kString && format_->asString()) {
    entity_.setWert(KEY_MinLaenge, format_->asString()->getAnzeigeMinLaenge());
    entity_.setWert(KEY_MaxLaenge, format_->asString()->getAnzeigeMaxLaenge());
  }
}

void MetaFeld::link() {
  // Stored as exactly `const IMetaFeld*`, the type `findSbKz` reads, since `boost::any` does not
  // convert between pointer types. A name the model does not define stores null, which means that
  // no index field is needed.
  entity_.setWert(KEY_IndexFieldRequired4SbKzQuery, static_cast<const IMetaFeld*>(app_.findFeld(sbKzIndexFeldName_)));
}

const std::string& MetaFeld::getName() const { return property<std::string>(entity_, KEY_Name); }

const boost::any& MetaFeld::getWert(std::string_view key) const {
  // The one format parameter that is answered without being a defined key.
  if (key == KEY_Zusatzpruefung) return getFormatParameter(key);
  const boost::any& wert = entity_.getWert(key);
  // A defined key that was not set is left to the format; an undefined one has already thrown in
  // the line above.
  return wert.empty() ? getFormatParameter(key) : wert;
}

const boost::any& MetaFeld::getFormatParameter(std::string_view key) const {
  return format_ ? format_->getParameter(key) : leererWert();
}

boost::any MetaFeld::getWertParams(std::string_view key, const MetaParameter& parameter) const {
  // With parameters this key runs a check of the value passed in; `getWert` with the same key runs
  // none.
  if (key == KEY_Validierung) return validiere(parameter);
  if (key == KEY_MinLaenge || key == KEY_MaxLaenge) return getLaenge(key, parameter);
  if (key == KEY_Annotation) return entity_.getWertParams(key, parameter);
  return getWert(key);
}

const IMetaContainer* MetaFeld::getTopContainer() const {
  return app_.findContainerByPfad(pathPrefix(info_.pfadName, 0));
}

const SbKzTabelle::mapped_type& MetaFeld::findSbKz(const std::vector<int>& indizes,
                                                   std::string_view indexFeldWert) const {
  static const SbKzTabelle::mapped_type kKeinEintrag;

  const auto inRange = [](int index, int maxIndex) { return index >= 1 && index <= maxIndex; };
  // This compares the number of layers too, so `key` has one position for each limit afterwards.
  // With limits {1, 3}, the indexes {1, 3} pass, while {1, 4}, {0, 1} and {1} find no entry.
  if (!std::ranges::equal(indizes, info_.maxIndices, inRange)) return kKeinEintrag;

  std::vector<int> key = indizes;
  if (const auto* indexFeld = property<const IMetaFeld*>(entity_, KEY_IndexFieldRequired4SbKzQuery)) {
    // The row of the index field's group counts by what the row is about, not by where it stands.
    const int place = placeInEnumeration(*indexFeld, indexFeldWert);
    if (place == 0) return kKeinEintrag;
    // Depth counts from 1 and positions from 0. If the index field has depth 2 and its value
    // stands second in the enumeration, {1, 5} becomes {1, 2}.
    key.at(pathDepth(property<std::string>(*indexFeld, KEY_PfadName)) - 1) = place;
  } else if (!indexFeldWert.empty()) {
    // A value was given, but this field has no index field to look it up in.
    return kKeinEintrag;
  }
  // Repetitions share the entry of the first one: with layer 1 listed, {2, 3} becomes {2, 1}. This
  // comes last, so it also overrides a place set from the index field.
  for (const int ebene : propertyOr<std::vector<int>>(entity_, KEY_SbKzRepetition1)) key.at(ebene) = 1;

  const auto& tabelle = property<SbKzTabelle>(entity_, KEY_SbKz);
  const auto eintrag = tabelle.find(key);
  return eintrag == tabelle.end() ? kKeinEintrag : eintrag->second;
}

}  // namespace torvelrules_46_0
