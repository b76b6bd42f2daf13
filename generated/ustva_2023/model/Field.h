#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "generated/ustva_2023/model/FieldTable.h"

namespace quelt_ustva_2023 {

/// A field of the data type: a handle on its row of the field table.
class Field {
 public:
  /// The field with this unique name, so that a rule can simply write "Kz83". Throws `std::logic_error` for a name
  /// that the table does not have.
  Field(const char* name);  // NOLINT(google-explicit-constructor)

  /// In table order.
  static const std::vector<Field>& all();

  int number() const { return number_; }
  Area area() const { return area_; }
  const FieldRow& row() const { return *row_; }
  /// The unique name, such as "Name_0".
  std::string_view name() const { return row_->name; }
  /// The element's name, such as "Name".
  std::string_view element() const;
  std::string path() const;
  /// The number of elements in the path.
  int depth() const { return area_.depth() + 1; }

 private:
  Field(int number, Area area, const FieldRow& row) : number_(number), area_(area), row_(&row) {}

  int number_;
  Area area_;
  const FieldRow* row_;
};

}  // namespace quelt_ustva_2023
