#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "runtime/base/interfaces/IMetaDataValidierung.h"
#include "runtime/checks/formats/FormatDaten.h"

// The records in which a rule set hands its data type to `MetaDatenartVZApp`. A row names only the columns that differ
// from the defaults. The model copies what it keeps, so what a record points at need only outlive the construction.
// Paths are absolute, such as "/Anmeldungssteuern/Steuerfall/Berater/Str".

namespace torvelrules_46_0 {

/// A number column without a value.
inline constexpr int kKeineAngabe = -1;

/// The year that stands in where a data type has no assessment year.
inline constexpr int kJahrOhneVZ = 2000;

/// Of two annotations with one name, the later counts.
struct MetaAnnotationDaten {
  std::string_view name;
  std::string_view text;
};

struct MetaSortKriteriumDaten {
  /// The field's element name.
  std::string_view feld;
  SortOrder reihenfolge = SortOrder::kAscending;
};

/// How the rows of one group are ordered.
struct MetaSortInfoDaten {
  /// The group's path.
  std::string_view name;
  std::span<const MetaSortKriteriumDaten> eintraege;
};

/// The data type itself.
struct MetaDatenartDaten {
  std::string_view trVersion;
  char dezimaltrenner = '.';
  TextListe applikationsBedingungen;
  std::span<const MetaSortInfoDaten> sortInfo;
  std::string_view datenart;
  std::string_view langName;
  /// The assessment year; 0 for none.
  int vz = 0;
  /// The year that completes a date without one.
  std::uint16_t jahr = kJahrOhneVZ;
  std::string_view appVersion;
  std::string_view anwendung;
  std::string_view version;
  std::string_view branchUrsprung;
  /// The data type goes by `vz`, not by `appVersion`.
  bool vzBasiert = false;
  int maxAnzahlUsb = kKeineAngabe;
  std::string_view servletName;
  std::string_view hostName;
  bool teilgenerierung = false;
  bool mitOberflaeche = false;
  bool jahressteuer = false;
  bool withFkCheck = false;
  bool rootGroupLevelAsRoot = false;
  std::string_view rootElementName;
  std::string_view schemaSpecificationVersion;
  std::string_view dvlNamespace;
  std::string_view anhaengeVersion;
  std::string_view anhaengeNamespace;
  /// False for an "H model".
  bool pfadDv = true;
  std::span<const MetaAnnotationDaten> annotationen;
};

/// A group element. In its table it follows its parent.
struct MetaContainerDaten {
  std::string_view pfadName;
  /// How often the group may occur; 0 when that is not given.
  int maxIndex = 1;
  /// The names or paths of its index fields, separated by commas.
  std::string_view indexFelder;
  /// For a top-level container: how many copies of the form there may be, and the path of the field that numbers them.
  int maxUsb = kKeineAngabe;
  std::string_view usbIndexFeld;
  std::span<const MetaAnnotationDaten> annotationen;
};

/// The subject area and code number of one occurrence of a field.
struct MetaSbKzDaten {
  /// One index for each layer that repeats, outermost first.
  std::array<int, 5> indizes = {kKeineAngabe, kKeineAngabe, kKeineAngabe, kKeineAngabe, kKeineAngabe};
  std::string_view sb;
  std::string_view kz;
};

/// A field. The columns without a comment become the property of the same name.
struct MetaFeldDaten {
  /// How rule references and partial validations name the field.
  int nummer = 0;
  /// The indexes on the first layer at which the field is mandatory, within its form or in the whole block; 0 is all.
  std::span<const unsigned> vordruckPflicht;
  std::span<const unsigned> pflicht;
  std::string_view uniqueName;
  std::string_view pfadName;
  /// How often the field itself may occur.
  int maxZeile = 1;
  /// The field is among the data type's mandatory ones.
  bool pflichtKennung = false;
  /// Which record it holds decides the field's type.
  MetaFormatDaten format;
  std::string_view formatKennzeichen;
  std::string_view sonderdruck;
  std::string_view eingefuegtKennzeichen;
  bool ersteSeiteFeld = false;
  /// "0" for a field without a line on the form.
  std::string_view vordruckZeilennummer = "0";
  bool globalesFeld = false;
  bool transientField = false;
  std::string_view druckText;
  std::string_view oberflaechenText;
  bool explicitlyMandatory = false;
  /// The path or unique name of that field.
  std::string_view indexFieldRequired4SbKzQuery;
  bool indexField = false;
  int hierarchyLevel4UsbMapping = kKeineAngabe;
  std::span<const int> sbKzRepetition1;
  std::span<const MetaSbKzDaten> sbKz;
  std::span<const MetaAnnotationDaten> annotationen;
};

/// An occurrence that a rule reads.
struct MetaRegelRefDaten {
  /// A reference to a number that no field has is skipped.
  int feldNummer = 0;
  /// One index for each path element, such as "1,1,0,1". A piece that is no integer is skipped.
  std::string_view indexSpec;
  int usb = kKeinUsb;
  /// The semantic index: a literal, or else the value of another occurrence.
  std::string_view semantischesLiteral;
  const MetaRegelRefDaten* semantischeRef = nullptr;
};

/// A plausibility rule.
struct MetaRegelDaten {
  /// Need not be unique.
  std::string_view name;
  /// Its container's path, "/" and its name.
  std::string_view pfadName;
  /// The message id.
  std::string_view fehlercode;
  std::string_view fehlertext;
  /// "Fehler" or "Hinweis".
  std::string_view regelart = "Fehler";
  std::span<const MetaRegelRefDaten> refs;
  /// The path or unique name of the field that findings are reported on.
  std::string_view fehlerfeld;
  std::span<const MetaAnnotationDaten> annotationen;
};

}  // namespace torvelrules_46_0
