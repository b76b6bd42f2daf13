/*
 * Completes a date text and its format in step, so that the two still fit each other when they are
 * parsed.
 */
#include "runtime/base/dates/DatumMitFormat.h"

#include "runtime/base/dates/DateFormats.h"
#include "runtime/base/text/Strings.h"

namespace torvelrules_46_0 {

void DatumMitFormat::addYear(int year) {
  if (contains(format, 'y') || contains(format, 'H')) return;
  const std::string separator(dateSeparator(format));
  // "24.12" with "dd.MM" becomes "24.12.2023" with "dd.MM.yyyy". An empty separator counts as
  // present, so nothing is put in between.
  if (!format.ends_with(separator)) {
    format += separator;
    wert += separator;
  }
  format += "yyyy";
  wert += std::to_string(year);
}

void DatumMitFormat::alignTrailingSeparator() {
  const std::string separator(dateSeparator(format));
  const bool formatHasIt = format.ends_with(separator);
  if (wert.ends_with(separator) != formatHasIt) (formatHasIt ? wert : format) += separator;
}

void completeDateValue(DatumMitFormat& datum, std::string_view format, bool align, int year) {
  // Asked first: `format` may be a view of the format that is about to grow.
  const bool lacksYear = isDayMonthFormat(format);
  // Must come before the year: "24.12" with "dd.MM." would otherwise become "24.122023".
  if (align) datum.alignTrailingSeparator();
  if (lacksYear) datum.addYear(year);
}

}  // namespace torvelrules_46_0
