/*
 * Builds the records that tie changed fields to the fields they make mandatory; specs() turns
 * lists of fields into sorted names with indexes, and localMandatoryFields() pairs two such lists
 * per record.
 */
#include "generated/ustva_2023/model/LocalMandatoryFields.h"

#include <algorithm>

#include "generated/ustva_2023/model/Field.h"

namespace quelt_ustva_2023 {

using namespace torvelrules_46_0;

namespace {

/// The fields' only occurrences, in the order of their names.
std::vector<FeldIndexSpec> specs(std::vector<Field> fields) {
  // The list is taken by value, so sorting it leaves the caller's list alone and the lists below
  // may be written in any order.
  std::ranges::sort(fields, {}, &Field::name);
  std::vector<FeldIndexSpec> result;
  result.reserve(fields.size());
  for (const Field& field : fields) {
    // One index per level of the field's depth, each 1 for the first occurrence: depth 3 gives {1,
    // 1, 1}.
    result.push_back({.name = std::string(field.name()), .indexes = std::vector<int>(field.depth(), 1)});
  }
  return result;
}

}  // namespace

std::vector<MetaLokalePflichtInfo> localMandatoryFields(const IMetaDataValidierung& meta) {
  // No index is left open, so the two ranges are never consulted.
  const auto record = [&](std::vector<Field> changed, std::vector<Field> mandatory) {
    return MetaLokalePflichtInfo(meta, specs(std::move(changed)), specs(std::move(mandatory)), "0-0", "0-0");
  };
  // The first four records react to particular fields, the last three to any field of a whole
  // declaration.
  return {
      record({"Kz23_0", "Kz23_Begruendung_0"}, {"Jahr_0", "Kz09_0", "Kz23_0", "Kz23_Begruendung_0", "Steuernummer_0"}),
      record({"Kz23_1", "Kz23_Begruendung_1"},
             {"Jahr_1", "Kz09_1", "Kz23_1", "Kz23_Begruendung_1", "Kz38", "Steuernummer_1"}),
      record({"Kz10_0", "Kz29_0"}, {"Jahr_1", "Kz09_1", "Kz10_0", "Kz38", "Steuernummer_1"}),
      record({"Kz23_2", "Kz23_Begruendung_2"},
             {"Jahr_2", "Kz09_2", "Kz23_2", "Kz23_Begruendung_2", "Kz83", "Steuernummer_2", "Zeitraum"}),
      record(kDauerfristverlaengerung.fields(), {"Jahr_0", "Kz09_0", "Steuernummer_0"}),
      record(kSondervorauszahlung.fields(), {"Jahr_1", "Kz09_1", "Kz38", "Steuernummer_1"}),
      record(kVoranmeldung.fields(), {"Jahr_2", "Kz09_2", "Kz83", "Steuernummer_2", "Zeitraum"}),
  };
}

}  // namespace quelt_ustva_2023
