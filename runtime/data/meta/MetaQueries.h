#pragma once

#include <string>
#include <string_view>

#include "runtime/base/interfaces/IMetaDataValidierung.h"

// Short questions to a data type's metadata. They throw as the query behind them does.

namespace torvelrules_46_0 {

class IMetaDatenartVZApp;

// How the data type is written as TXML.

const std::string& getAnhaengeNamespace(const IMetaDatenartVZApp& datenart);
const std::string& getAnhaengeVersion(const IMetaDatenartVZApp& datenart);
const std::string& getDVLNamespace(const IMetaDatenartVZApp& datenart);
const std::string& getTXMLRootElementName(const IMetaDatenartVZApp& datenart);
const std::string& getTXMLSchemaSpecificationVersion(const IMetaDatenartVZApp& datenart);
bool isTXMLRootGroupLevelAsRoot(const IMetaDatenartVZApp& datenart);
bool isTransientField(const IMetaFeld& feld);

// What a validation run asks.

/// The number of indexes in an occurrence of the field.
int getAnzahlEbenen(std::string_view uniqueName, const IMetaDataValidierung& meta);
/// Throws `std::out_of_range` for a layer that the field lacks.
int getMaxIndexAusMeta(std::string_view uniqueName, int ebene, const IMetaDataValidierung& meta);
/// `kKeinUsb` on a form without copies.
int getMaxUsbDesFeldes(std::string_view pfadOderName, const IMetaDataValidierung& meta);
const std::string& getFeldUniqueName(std::string_view pfad, const IMetaDataValidierung& meta);
bool istFeld(std::string_view pfadOderName, const IMetaDataValidierung& meta);
/// Whether the field holds a number or an amount of money.
bool isZahlFeld(std::string_view uniqueName, const IMetaDataValidierung& meta);
bool hatUsbIndexFelder(const IMetaDataValidierung& meta);
/// The text in one column of the field's enumeration for the key `wert`; empty when there is none.
std::string formatiereFeldwert(const IMetaDataValidierung& meta, std::string_view uniqueName, std::string_view wert,
                               std::string_view anzeigeSpalte);
/// The assessment year of a year-based data type, else its application version.
const std::string& getVersionsText(const IMetaDataValidierung& meta);

}  // namespace torvelrules_46_0
