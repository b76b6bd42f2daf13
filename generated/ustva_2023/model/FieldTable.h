#pragma once

#include <span>
#include <string_view>

#include "generated/ustva_2023/model/Area.h"
#include "runtime/checks/formats/FormatDaten.h"

namespace quelt_ustva_2023 {

/// What differs from field to field.
struct FieldRow {
  /// The unique name: the element's name, followed by "_" and a digit where several areas have such an element.
  std::string_view name;
  torvelrules_46_0::MetaFormatDaten format;
  /// Every block must give the field.
  bool mandatory = false;
  /// The inserted-field indicator. User data must not hold a field with "J" or "P".
  std::string_view eingefuegt;
  /// The line on the form; "0" for none.
  std::string_view line = "0";
  /// The code number (Kennzahl).
  std::string_view kz;
  /// The caption in print.
  std::string_view caption;
  std::string_view screenCaption = caption;
};

struct FieldSection {
  Area area;
  std::span<const FieldRow> rows;
};

/// All fields. Their numbers count the rows from 0, through all sections.
std::span<const FieldSection> fieldTable();

}  // namespace quelt_ustva_2023
