#pragma once

#include "runtime/data/meta/IMetaEntity.h"

namespace torvelrules_46_0 {

/// The metadata of one group element.
class IMetaContainer : public IMetaEntity {
 public:
  // `std::string`.
  static constexpr std::string_view KEY_Name = "Name";
  static constexpr std::string_view KEY_PfadName = "PfadName";

  // The direct children in table order, each as the list type of the key's name.
  static constexpr std::string_view KEY_ContainerListe = "ContainerListe";
  static constexpr std::string_view KEY_FelderListe = "FelderListe";
  static constexpr std::string_view KEY_RegelListe = "RegelListe";

  // `int`; not set where the container has none.
  static constexpr std::string_view KEY_MaxIndex = "MaxIndex";
  static constexpr std::string_view KEY_MaxUSB = "MaxUSB";

  /// `std::vector<int>`: the greatest index on each layer, outermost first.
  static constexpr std::string_view KEY_MaxIndices = "MaxIndices";
  /// `const IMetaFeld*`: the field whose value numbers the form copies, or null.
  static constexpr std::string_view KEY_USBIndexFeld = "USBIndexFeld";
  /// `const FelderListe*`: the fields whose values tell the rows apart.
  static constexpr std::string_view KEY_IndexFields = "IndexFields";
};

using ContainerListe = std::vector<const IMetaContainer*>;

}  // namespace torvelrules_46_0
