/*
 * Turns stored numbers into German print forms, with the same text for field and Kennzahl except
 * for years. `ZahlFormatter` picks by number format between a year, an area and an ordinary
 * number, which may be an amount in cents.
 */
#include "comp/queltyxo2/print/formatters/Formatters.h"
#include "util/NumberTexts.h"
#include "util/Strings.h"
#include "util/Utf8.h"

namespace quelt::print2::businesslogic::formatter {
namespace {

constexpr int kCentDigits = 2;

std::string formatArea(std::string_view squareMetres) {
  constexpr std::size_t kUnitDigits = 2;
  // Five digits at least, so that one is left before the first slash: "56" becomes "00056" and
  // then "0/00/56".
  std::string rest = util::padLeft(squareMetres, 2 * kUnitDigits + 1, '0');
  const std::string metres = util::takeRight(rest, kUnitDigits);
  const std::string ares = util::takeRight(rest, kUnitDigits);
  return rest + '/' + ares + '/' + metres;
}

/// "-5" becomes "-0,05".
std::string centsToEuros(std::string_view cents) {
  const std::size_t signLength = cents.starts_with('-') || cents.starts_with('+') ? 1 : 0;
  std::string euros = util::padLeft(cents.substr(signLength), kCentDigits + 1, '0');
  const std::string fraction = util::takeRight(euros, kCentDigits);
  return std::string(cents.substr(0, signLength)) + euros + ',' + fraction;
}

std::string formatNumber(const FieldData& item) {
  std::string text = util::replaceAll(item.wert, ".", ",");
  // Only a text without a comma counts as cents: "12345" becomes "123,45", while "1234,5" stays as
  // it is.
  if (item.nachkommastellen == kCentDigits && !util::contains(text, ",")) text = centsToEuros(text);
  return text.empty() ? text : util::formatThousands(text);
}

}  // namespace

FormattedValue ZahlFormatter::format(const FieldContext& context) const {
  const FieldData& item = context.item;
  // Returned before any grouping, which would turn 2023 into "2.023".
  if (item.numberFormat == "JJJJ") return {item.wert, ""};
  const std::string text = item.numberFormat == "ha/a/m" ? formatArea(item.wert) : formatNumber(item);
  return {text, text};
}

}  // namespace quelt::print2::businesslogic::formatter
