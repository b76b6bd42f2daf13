#pragma once

#include "runtime/data/meta/IMetaEntity.h"

namespace torvelrules_46_0 {

/// The metadata of one data type, and the way to its containers, fields and rules, which live as long as it does.
class IMetaDatenartVZApp : public IMetaEntity {
 public:
  // `std::string`. "VZ", "BaseYear" and "AppVersion" are set only where the data type has them.
  static constexpr std::string_view KEY_Datenart = "Datenart";
  static constexpr std::string_view KEY_LangName = "LangName";
  static constexpr std::string_view KEY_VZ = "VZ";
  static constexpr std::string_view KEY_BaseYear = "BaseYear";
  static constexpr std::string_view KEY_AppVersion = "AppVersion";
  static constexpr std::string_view KEY_Anwendung = "Anwendung";
  static constexpr std::string_view KEY_Version = "Version";
  static constexpr std::string_view KEY_TRVersion = "TRVersion";
  static constexpr std::string_view KEY_BranchUrsprung = "BranchUrsprung";
  static constexpr std::string_view KEY_TRServletname = "TRServletname";
  static constexpr std::string_view KEY_TRHostname = "TRHostname";
  static constexpr std::string_view KEY_tXMLRootElementName = "tXMLRootElementName";
  static constexpr std::string_view KEY_tXMLSchemaSpecificationVersion = "tXMLSchemaSpecificationVersion";
  static constexpr std::string_view KEY_DVLNamespace = "DVLNamespace";
  static constexpr std::string_view KEY_AnhaengeVersion = "AnhaengeVersion";
  static constexpr std::string_view KEY_AnhaengeNamespace = "AnhaengeNamespace";

  // `bool`.
  static constexpr std::string_view KEY_VZbasiert = "VZbasiert";
  static constexpr std::string_view KEY_MitOberflaeche = "MitOberflaeche";
  static constexpr std::string_view KEY_Teilgenerierung = "Teilgenerierung";
  static constexpr std::string_view KEY_Jahressteuer = "Jahressteuer";
  static constexpr std::string_view KEY_isWithFkCheck = "isWithFkCheck";
  static constexpr std::string_view KEY_IndexFields = "IndexFields";
  static constexpr std::string_view KEY_tXMLRootGroupLevelAsRoot = "tXMLRootGroupLevelAsRoot";
  static constexpr std::string_view KEY_PfadDV = "PfadDV";

  /// `char`.
  static constexpr std::string_view KEY_Dezimaltrenner = "Dezimaltrenner";
  /// `int`; not set when there is no limit.
  static constexpr std::string_view KEY_MaxAnzahlUSB = "MaxAnzahlUSB";
  /// `boost::posix_time::ptime`: the start of the year that completes a date without one.
  static constexpr std::string_view KEY_VZFuerDatumsErgaenzung = "VZFuerDatumsErgaenzung";
  /// `ContainerListe`: the top-level containers.
  static constexpr std::string_view KEY_MetaContainerListe = "ContainerListe";
  /// `std::set<std::string>`.
  static constexpr std::string_view KEY_ApplikationsBedingungen = "ApplikationsBedingungen";
  /// `std::vector<MetaLokalePflichtInfo>`.
  static constexpr std::string_view KEY_AdditivPflichtfeld = "AdditivPflichtfeld";
  /// `SortInfo`.
  static constexpr std::string_view KEY_SortInfo = "SortInfo";
  /// `const IXMLReader*`, null until the rule set has supplied one.
  static constexpr std::string_view KEY_XMLReader = "XMLReader";
  /// `const IXMLWriter*`, likewise.
  static constexpr std::string_view KEY_XMLWriter = "XMLWriter";

  // The keys below need parameters. A lookup takes one `std::string` and answers a null pointer for an unknown one.

  /// Path → `const IMetaContainer*`.
  static constexpr std::string_view KEY_MetaContainer = "MetaContainer";
  /// Path or unique name → `const IMetaFeld*`.
  static constexpr std::string_view KEY_MetaFeld = "MetaFeld";
  /// Unique name → `const IMetaFeld*`.
  static constexpr std::string_view KEY_MetaFeldUnique = "MetaFeldEindeutig";
  /// Path or name → `const IMetaRegel*`.
  static constexpr std::string_view KEY_MetaRegel = "MetaRegel";
  /// Annotation name → `std::map<std::string, std::string>`: its text by the path of each entity that carries it.
  static constexpr std::string_view KEY_ALL_AnnotatedEntities = "ALL_AnnotatedEntities";
  /// The changed occurrences (`IdentifierSet`) → `std::set<RtExternalIdentifier>`, the occurrences that are then
  /// mandatory. Answers nothing unless they are fields of one form copy.
  static constexpr std::string_view KEY_PflichtFelder = "PflichtFelder";
  /// `IDaten*`, `IErgebnis*` and optionally `ILogger*` → `const IDaten*`: either the data given, unsorted (see
  /// `ISorter`), or a sorted copy, which the caller owns; only then has the data given been deleted.
  static constexpr std::string_view KEY_SortedData = "SortedData";

  /// Whether this is a rule set's own object and not the bare model.
  virtual bool isGeneratedModel() const = 0;
};

}  // namespace torvelrules_46_0
