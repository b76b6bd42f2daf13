#pragma once

#include "runtime/data/meta/IMetaEntity.h"

namespace torvelrules_46_0 {

/// The metadata of one plausibility rule.
class IMetaRegel : public IMetaEntity {
 public:
  // `std::string`.
  static constexpr std::string_view KEY_Name = "Name";
  static constexpr std::string_view KEY_PfadName = "PfadName";
  static constexpr std::string_view KEY_Fehlercode = "Fehlercode";
  static constexpr std::string_view KEY_Fehlertext = "Fehlertext";
  static constexpr std::string_view KEY_Regelart = "Regelart";

  /// `const IMetaFeld*`: the field that findings are reported on, or null.
  static constexpr std::string_view KEY_Fehlerfeld = "Fehlerfeld";
  /// `std::map<std::string, FelderListe>`: the fields that the rule reads, all under the empty key.
  static constexpr std::string_view KEY_RefFelder = "RefFelder";
  /// `std::set<const RtInternalIdentifier*>`: their occurrences.
  static constexpr std::string_view KEY_ReferenzierteFeldIdentifierIntern = "ReferenzierteFeldIdentifierIntern";

  // Never set.
  static constexpr std::string_view KEY_Container = "Container";
  static constexpr std::string_view KEY_RefVordrucke = "RefVordrucke";
  static constexpr std::string_view KEY_RefIdentifier = "RefIdentifier";
};

using RegelListe = std::vector<const IMetaRegel*>;

}  // namespace torvelrules_46_0
