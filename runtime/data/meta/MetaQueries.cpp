/*
 * Answers single questions about metadata by forwarding each to one or two lookups, without
 * keeping any state. The functions on IMetaDatenartVZApp and IMetaFeld read a typed property of
 * the entity, so they depend on the value being set with exactly the requested type. Those on
 * IMetaDataValidierung call its query methods and adapt the result, for instance by resolving a
 * path first or by treating a missing format as a plain negative answer.
 */
#include "runtime/data/meta/MetaQueries.h"

#include "runtime/checks/formats/FormatDefinitionString.h"
#include "runtime/data/meta/Properties.h"

namespace torvelrules_46_0 {

// The reference points into the entity's stored value, so it must not be kept longer than that
// value.
const std::string& getAnhaengeNamespace(const IMetaDatenartVZApp& datenart) {
  return property<std::string>(datenart, IMetaDatenartVZApp::KEY_AnhaengeNamespace);
}

const std::string& getAnhaengeVersion(const IMetaDatenartVZApp& datenart) {
  return property<std::string>(datenart, IMetaDatenartVZApp::KEY_AnhaengeVersion);
}

const std::string& getDVLNamespace(const IMetaDatenartVZApp& datenart) {
  return property<std::string>(datenart, IMetaDatenartVZApp::KEY_DVLNamespace);
}

const std::string& getTXMLRootElementName(const IMetaDatenartVZApp& datenart) {
  return property<std::string>(datenart, IMetaDatenartVZApp::KEY_tXMLRootElementName);
}

const std::string& getTXMLSchemaSpecificationVersion(const IMetaDatenartVZApp& datenart) {
  return property<std::string>(datenart, IMetaDatenartVZApp::KEY_tXMLSchemaSpecificationVersion);
}

// A flag that was never set does not count as false: property throws boost::bad_any_cast for it.
bool isTXMLRootGroupLevelAsRoot(const IMetaDatenartVZApp& datenart) {
  return property<bool>(datenart, IMetaDatenartVZApp::KEY_tXMLRootGroupLevelAsRoot);
}

bool isTransientField(const IMetaFeld& feld) { return property<bool>(feld, IMetaFeld::KEY_TransientField); }

int getAnzahlEbenen(std::string_view uniqueName, const IMetaDataValidierung& meta) {
  return static_cast<int>(meta.getMaxIndicesFeld(uniqueName).size());
}

// Layers count from 0, so a field with two layers accepts 0 and 1. A negative ebene also ends in
// the exception, because at() takes an unsigned position.
int getMaxIndexAusMeta(std::string_view uniqueName, int ebene, const IMetaDataValidierung& meta) {
  return meta.getMaxIndicesFeld(uniqueName).at(ebene);
}

// A leading slash marks a path, which is translated first because getMaxUsb is asked by unique
// name; other text is passed on as it is.
int getMaxUsbDesFeldes(std::string_view pfadOderName, const IMetaDataValidierung& meta) {
  return meta.getMaxUsb(pfadOderName.starts_with('/') ? meta.getUniqueName(pfadOderName) : pfadOderName);
}

const std::string& getFeldUniqueName(std::string_view pfad, const IMetaDataValidierung& meta) {
  return meta.getUniqueName(pfad);
}

bool istFeld(std::string_view pfadOderName, const IMetaDataValidierung& meta) {
  return meta.existiertFeld(pfadOderName);
}

// A field without a format definition counts as not numeric, so callers need no check of their
// own.
bool isZahlFeld(std::string_view uniqueName, const IMetaDataValidierung& meta) {
  const IFormatDefinition* format = meta.getFormatDefinition(uniqueName);
  return format && format->getFormatTyp() == FormatTyp::kZahl;
}

bool hatUsbIndexFelder(const IMetaDataValidierung& meta) { return !meta.getUsbIndexFelder().empty(); }

std::string formatiereFeldwert(const IMetaDataValidierung& meta, std::string_view uniqueName, std::string_view wert,
                               std::string_view anzeigeSpalte) {
  // Only a string format can supply a display value. With no format, or one of another kind, the
  // result is empty and not the raw value.
  const IFormatDefinition* format = meta.getFormatDefinition(uniqueName);
  if (!format || !format->asString()) return {};
  return format->asString()->getAnzeigewert(wert, anzeigeSpalte);
}

const std::string& getVersionsText(const IMetaDataValidierung& meta) {
  return meta.isVZbasiert() ? meta.getVZ() : meta.getAppVersion();
}

}  // namespace torvelrules_46_0
