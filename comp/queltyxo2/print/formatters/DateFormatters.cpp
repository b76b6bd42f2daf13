/*
 * Formats single dates and date ranges for print, each as a text for the field and a value for its
 * Kennzahl. `DatumFormatter` chooses by the field's date format and may add the assessment year.
 * `DatumBereichFormatter` leaves the printed range alone and uses `clipToYear` for the Kennzahl of
 * certain fields.
 */
#include <algorithm>

#include "comp/queltyxo2/print/formatters/Formatters.h"
#include "util/Strings.h"
#include "util/Utf8.h"

namespace quelt::print2::businesslogic::formatter {
namespace {

constexpr std::string_view kRangeForm = "TT.MM.JJJJ-TT.MM.JJJJ";
constexpr std::string_view kRangeDigits = "TTMMJJJJTTMMJJJJ";

/// The fields whose Kennzahl takes only the part of a range that lies in the assessment year.
constexpr std::string_view kClippedFields[] = {"/0500703", "/0501903", "/0503903"};

struct DateDigits {
  std::string dayAndMonth;
  std::string year;
};

/// Takes a date off the front of the digits.
DateDigits takeDate(std::string& digits) {
  constexpr std::size_t kPartDigits = 4;
  // Braced initialisers run from left to right, so day and month come off before the year, and a
  // second call finds the end date.
  return {util::takeLeft(digits, kPartDigits), util::takeLeft(digits, kPartDigits)};
}

/// From the digits of a whole range to "TTMMTTMM".
std::string clipToYear(std::string digits, const std::string& year) {
  const DateDigits start = takeDate(digits);
  const DateDigits end = takeDate(digits);
  // Years compare as texts, which works because both have four digits. For 2023,
  // "0111202231012023" gives "01013101", and a range wholly in 2022 gives "keinWert".
  if ((start.year < year && end.year < year) || (start.year > year && end.year > year)) return "keinWert";
  return (start.year < year ? "0101" : start.dayAndMonth) + (end.year > year ? "3112" : end.dayAndMonth);
}

}  // namespace

FormattedValue DatumFormatter::format(const FieldContext& context) const {
  const std::string& wert = context.item.wert;
  const std::string& format = context.item.dateFormat;
  // Guards the `substr` calls below; a shorter value falls through to the last line and is printed
  // as it is.
  const bool complete = wert.size() >= format.size();
  if (format == "MM") {
    const std::string text = wert + '.' + context.veranlagungszeitraum;
    return {text, text};
  }
  if (format == "TT.MM.") return {wert + context.veranlagungszeitraum, util::digitsOnly(wert)};
  if (format == "TTMM" && complete) return {wert.substr(0, 2) + '.' + wert.substr(2, 2) + '.', ""};
  if (format == "JJJJMMTT" && complete) {
    return {wert.substr(6, 2) + '.' + wert.substr(4, 2) + '.' + wert.substr(0, 4), ""};
  }
  return {wert, util::digitsOnly(wert)};
}

FormattedValue DatumBereichFormatter::format(const FieldContext& context) const {
  const FieldData& item = context.item;
  const std::string digits = util::digitsOnly(item.wert);
  // Both lengths must fit, 21 characters and 16 digits, since `clipToYear` cuts at fixed places.
  const bool clipped =
      item.wert.size() == kRangeForm.size() && digits.size() == kRangeDigits.size() &&
      std::ranges::any_of(kClippedFields, [&item](std::string_view field) { return item.kennung.ends_with(field); });
  return {item.wert, clipped ? clipToYear(digits, context.veranlagungszeitraum) : digits};
}

}  // namespace quelt::print2::businesslogic::formatter
