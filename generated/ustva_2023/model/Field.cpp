/*
 * Turns the field table into numbered handles, built once on the first call of Field::all(), and
 * resolves names by a linear search through them. Each handle points at its table row, which must
 * therefore stay in place.
 */
#include "generated/ustva_2023/model/Field.h"

#include <algorithm>
#include <stdexcept>

namespace quelt_ustva_2023 {
namespace {

Field fieldNamed(std::string_view name) {
  const auto field = std::ranges::find(Field::all(), name, &Field::name);
  if (field == Field::all().end()) throw std::logic_error("There is no field " + std::string(name));
  return *field;
}

}  // namespace

Field::Field(const char* name) : Field(fieldNamed(name)) {}

const std::vector<Field>& Field::all() {
  static const std::vector<Field> kFields = [] {
    std::vector<Field> fields;
    for (const FieldSection& section : fieldTable()) {
      for (const FieldRow& row : section.rows) fields.push_back({static_cast<int>(fields.size()), section.area, row});
    }
    return fields;
  }();
  return kFields;
}

std::string_view Field::element() const {
  // For "Name_0" the last non-digit is the underscore, leaving "Name"; for "Kz83" it is the z, so
  // the name stays whole.
  const std::size_t suffix = name().find_last_not_of("0123456789");
  return name()[suffix] == '_' ? name().substr(0, suffix) : name();
}

std::string Field::path() const { return std::string(area_.path).append("/").append(element()); }

}  // namespace quelt_ustva_2023
