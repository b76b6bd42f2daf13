/*
 * Finds an area's fields by comparing area paths across all of Field::all(), so each lookup is a
 * linear scan.
 */
#include "generated/ustva_2023/model/Area.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "generated/ustva_2023/model/Field.h"
#include "runtime/base/text/Paths.h"

namespace quelt_ustva_2023 {

int Area::depth() const { return torvelrules_46_0::countSlashes(path); }

std::vector<Field> Area::fields() const {
  std::vector<Field> own;
  std::ranges::copy_if(Field::all(), std::back_inserter(own),
                       [&](const Field& field) { return field.area() == *this; });
  return own;
}

// Takes the element name without its suffix: kBerater["Name"] yields the field Name_1,
// kMandant["Name"] yields Name_2.
Field Area::operator[](std::string_view element) const {
  for (const Field& field : Field::all()) {
    if (field.area() == *this && field.element() == element) return field;
  }
  throw std::logic_error("There is no field " + std::string(element) + " in " + std::string(path));
}

}  // namespace quelt_ustva_2023
