#pragma once

#include <string>
#include <string_view>

namespace torvelrules_46_0 {

/// The text of a date and the format it is written in.
struct DatumMitFormat {
  DatumMitFormat() = default;
  DatumMitFormat(std::string_view wertText, std::string_view formatText) : wert(wertText), format(formatText) {}

  /// Appends the year to value and format, unless the format has a year or an hour.
  void addYear(int year);

  /// When only one of value and format ends with the separator, appends it to the other.
  void alignTrailingSeparator();

  bool operator==(const DatumMitFormat&) const = default;

  std::string wert;
  std::string format;
};

/// Aligns the trailing separator if asked to, and adds the year when `format` has only day and month.
void completeDateValue(DatumMitFormat& datum, std::string_view format, bool align, int year);

}  // namespace torvelrules_46_0
