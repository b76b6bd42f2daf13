#pragma once

#include <utility>

#include "runtime/checks/formats/FormatParameter.h"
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

  // The parameters of the field's format, with the types that `format_parameter` gives them.

  // `int`. A date or yes/no field takes a `DarstellungsInformation` as parameter and answers for the displayed text.
  static constexpr std::string_view KEY_MinLaenge = format_parameter::kMinLaenge;
  static constexpr std::string_view KEY_MaxLaenge = format_parameter::kMaxLaenge;

  static constexpr std::string_view KEY_Feldtyp = format_parameter::kFeldtyp;
  static constexpr std::string_view KEY_Muster = format_parameter::kMuster;
  static constexpr std::string_view KEY_Fehlertext = format_parameter::kFehlertext;
  static constexpr std::string_view KEY_Zeilenumbruch = format_parameter::kZeilenumbruch;
  static constexpr std::string_view KEY_Vorzeichen = format_parameter::kVorzeichen;
  static constexpr std::string_view KEY_Nachkommastellen = format_parameter::kNachkommastellen;
  static constexpr std::string_view KEY_MaxNachkommastellen = format_parameter::kMaxNachkommastellen;
  static constexpr std::string_view KEY_Vorkommastellen = format_parameter::kVorkommastellen;
  static constexpr std::string_view KEY_NullErlaubt = format_parameter::kNullErlaubt;
  static constexpr std::string_view KEY_FuehrendeNullen = format_parameter::kFuehrendeNullen;
  static constexpr std::string_view KEY_Format = format_parameter::kFormat;
  static constexpr std::string_view KEY_Zusatzpruefung = "Zusatzpruefung";
  static constexpr std::string_view KEY_TeilBekanntArt = format_parameter::kTeilBekanntArt;
  static constexpr std::string_view KEY_WertWahr = format_parameter::kWertWahr;
  static constexpr std::string_view KEY_WertFalsch = format_parameter::kWertFalsch;
  static constexpr std::string_view KEY_EnumerationWerte = format_parameter::kEnumerationWerte;
  static constexpr std::string_view KEY_EnumerationOberflaechenwerte = format_parameter::kEnumerationOberflaechenwerte;
  static constexpr std::string_view KEY_EnumerationCategoryValues = format_parameter::kEnumerationCategoryValues;
  static constexpr std::string_view KEY_SValue = format_parameter::kSValue;
  static constexpr std::string_view KEY_NoValueValidation = format_parameter::kNoValueValidation;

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
