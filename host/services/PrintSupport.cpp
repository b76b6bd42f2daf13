/*
 * Formats tax numbers for a print and answers the module's other print questions without a
 * directory. formatStNr() checks the number's shape, finds the state by the first two digits and
 * joins the digit groups with the texts of that state's layout.
 */
#include "host/services/PrintSupport.h"

#include <algorithm>
#include <cstddef>

#include "util/Conversions.h"
#include "util/Strings.h"

namespace quelt::host {
namespace {

// A tax number is the tax office, a zero, district, third group and check digit.
constexpr std::size_t kPrefixDigits = 2;
// Also the index of the fixed zero that follows the office.
constexpr std::size_t kTaxOfficeDigits = 4;
constexpr std::size_t kTaxNumberDigits = 13;

}  // namespace

std::optional<std::string> PrintSupport::formatStNr(std::string_view steuernummer) const {
  if (steuernummer.size() != kTaxNumberDigits || !std::ranges::all_of(steuernummer, util::isDigit) ||
      steuernummer[kTaxOfficeDigits] != '0') {
    return std::nullopt;
  }
  const std::int32_t prefix = util::parseInt(steuernummer.substr(0, kPrefixDigits));
  // An unknown prefix would otherwise be printed in the default layout.
  if (taxNumbers_.getState(prefix).empty()) return std::nullopt;

  const iface::TaxNumberLayout layout = taxNumbers_.getLayout(prefix);
  const std::string_view taxOffice = steuernummer.substr(0, kTaxOfficeDigits);
  const std::string_view rest = steuernummer.substr(kTaxOfficeDigits + 1);
  // For 9198011310010 the layout has 3, 3 and 4 digits: office 9198 loses its first digit, the
  // rest 11310010 splits into 113, 1001 and 0, and the text is 198/113/10010.
  std::string text;
  text.append(layout.texts[0]).append(taxOffice.substr(kTaxOfficeDigits - layout.officeDigits));
  text.append(layout.texts[1]).append(rest.substr(0, layout.districtDigits));
  text.append(layout.texts[2]).append(rest.substr(layout.districtDigits, layout.thirdGroupDigits));
  text.append(layout.texts[3]).push_back(rest.back());
  return text;
}

std::optional<PrintSupport::FinanzamtName> PrintSupport::getFinanzamtName(std::string_view finanzamtsnummer) const {
  return FinanzamtName{.name = std::string(finanzamtsnummer)};
}

std::optional<std::string> PrintSupport::convertToBescheidEWAz(std::string_view /*aktenzeichen*/) const {
  return std::nullopt;
}

}  // namespace quelt::host
