#pragma once

#include <utility>

#include "runtime/data/meta/IMetaEntity.h"

namespace torvelrules_46_0 {

class DarstellungsInformation;
class IDefdatenSteuernummer;

/// Subject area (Sb) and code number (Kz) by occurrence.
using SbKzTabelle = std::map<std::vector<int>, std::pair<std::string, std::string>>;

/// The answer of the validity check for a value that it cannot examine.
enum class ValidType { kNichtGeprueft = 0 };

/// The metadata of one field.
class IMetaFeld : public IMetaEntity {
 public:
  // `std::string`.
  static constexpr std::string_view KEY_Name = "Name";
  static constexpr std::string_view KEY_PfadName = "PfadName";
  static constexpr std::string_view KEY_UniqueName = "UniqueName";
  static constexpr std::string_view KEY_FormatKennzeichen = "FormatKennzeichen";
  static constexpr std::string_view KEY_Sonderdruck = "Sonderdruck";
  static constexpr std::string_view KEY_EingefuegtKennzeichen = "EingefuegtKennzeichen";
  static constexpr std::string_view KEY_VordruckZeilennummer = "VordruckZeilennummer";
  static constexpr std::string_view KEY_DruckText = "DruckText";
  static constexpr std::string_view KEY_OberflaechenText = "OberflaechenText";

  // `bool`.
  static constexpr std::string_view KEY_Pflichtfeld = "Pflichtfeld";
  static constexpr std::string_view KEY_VordruckPflichtfeld = "VordruckPflichtfeld";
  static constexpr std::string_view KEY_ExplicitlyMandatory = "ExplicitlyMandatory";
  static constexpr std::string_view KEY_ErsteSeiteFeld = "ErsteSeiteFeld";
  static constexpr std::string_view KEY_GlobalesFeld = "GlobalesFeld";
  static constexpr std::string_view KEY_TransientField = "TransientField";
  static constexpr std::string_view KEY_IndexField = "IndexField";

  // `int`.
  static constexpr std::string_view KEY_MaxZeile = "MaxZeile";
  static constexpr std::string_view KEY_HierarchyLevel4UsbMapping = "HierarchyLevel4UsbMapping";
  static constexpr std::string_view KEY_InterneNr = "Validierung";

  /// `char`: the data type's.
  static constexpr std::string_view KEY_DezimalTrenner = "DezimalTrenner";
  /// `std::vector<int>`: the greatest index on each layer, outermost first, ending with "MaxZeile".
  static constexpr std::string_view KEY_MaxIndices = "MaxIndices";
  /// `SbKzTabelle`.
  static constexpr std::string_view KEY_SbKz = "SbKz";
  /// `std::vector<int>`: the layers whose index does not matter to "SbKz"; set only where there are any.
  static constexpr std::string_view KEY_SbKzRepetition1 = "SbKzRepetition1";
  /// `const IMetaFeld*`: the index field whose value `getSb` and `getKz` need, or null.
  static constexpr std::string_view KEY_IndexFieldRequired4SbKzQuery = "IndexFieldRequired4SbKzQuery";
  /// Never set.
  static constexpr std::string_view KEY_EnumerationFreitextBezeichnung = "EnumerationFreitextBezeichnung";

  /// With a value (`std::string`) and optionally an `IDefdatenSteuernummer*`: true for a formally valid value, a
  /// `ValidType` when the type needs those definitions and has none. Throws `std::runtime_error` for an invalid value.
  static constexpr std::string_view KEY_Validierung = "Validierung";

  // The parameters of the field's format, with the types that `IFormatDefinition` gives them.

  // `int`. A date or yes/no field takes a `DarstellungsInformation` as parameter and answers for the displayed text.
  static constexpr std::string_view KEY_MinLaenge = "MinLaenge";
  static constexpr std::string_view KEY_MaxLaenge = "MaxLaenge";

  static constexpr std::string_view KEY_Feldtyp = "Feldtyp";
  static constexpr std::string_view KEY_Muster = "Muster";
  static constexpr std::string_view KEY_Fehlertext = "Fehlertext";
  static constexpr std::string_view KEY_Zeilenumbruch = "Zeilenumbruch";
  static constexpr std::string_view KEY_Vorzeichen = "Vorzeichen";
  static constexpr std::string_view KEY_Nachkommastellen = "Nachkommastellen";
  static constexpr std::string_view KEY_MaxNachkommastellen = "MaxNachkommastellen";
  static constexpr std::string_view KEY_Vorkommastellen = "Vorkommastellen";
  static constexpr std::string_view KEY_NullErlaubt = "NullErlaubt";
  static constexpr std::string_view KEY_FuehrendeNullen = "FuehrendeNullen";
  static constexpr std::string_view KEY_Format = "Format";
  static constexpr std::string_view KEY_Zusatzpruefung = "Zusatzpruefung";
  static constexpr std::string_view KEY_TeilBekanntArt = "TeilBekanntArt";
  static constexpr std::string_view KEY_WertWahr = "WertWahr";
  static constexpr std::string_view KEY_WertFalsch = "WertFalsch";
  static constexpr std::string_view KEY_EnumerationWerte = "EnumerationWerte";
  static constexpr std::string_view KEY_EnumerationOberflaechenwerte = "EnumerationOberflaechenwerte";
  static constexpr std::string_view KEY_EnumerationCategoryValues = "EnumerationCategoryValues";
  static constexpr std::string_view KEY_SValue = "SValue";
  static constexpr std::string_view KEY_NoValueValidation = "NoValueValidation";

  /// The subject area and the code number of an occurrence; empty when it has none. `indexFeldWert` is the value of
  /// the "IndexFieldRequired4SbKzQuery" field, and must be empty where there is no such field.
  virtual const std::string& getSb(const std::vector<int>& indizes, std::string_view indexFeldWert) const = 0;
  virtual const std::string& getKz(const std::vector<int>& indizes, std::string_view indexFeldWert) const = 0;

  /// A stored value as it is displayed (`zurDarstellung`), or the reverse. Both pointers may be null. Throws
  /// `FormalUngueltigException` for a value that is formally invalid.
  virtual std::string konvertiere(std::string_view wert, const DarstellungsInformation* darstellung,
                                  bool zurDarstellung, IDefdatenSteuernummer* defdaten) const = 0;
};

using FelderListe = std::vector<const IMetaFeld*>;

}  // namespace torvelrules_46_0
