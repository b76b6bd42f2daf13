#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/api/TaxNumbers.h"
#include "host/services/Iface.h"

namespace quelt::host {

/// The layouts and check digits of the sixteen states. The tables are general knowledge of the numbering scheme, not an
/// official list: there is no directory of offices, so every four-digit number with a state's prefix counts as one.
class TaxNumberService final : public iface::ITaxNumberService {
 public:
  /// An unknown prefix gets a layout all the same, and a procedure that fails every number.
  iface::TaxNumberLayout getLayout(std::int32_t prefix) const override;
  iface::CheckDigitProcedure getCheckDigitProcedure(std::int32_t prefix, std::int32_t taxOffice,
                                                    std::int32_t district) const override;
  std::vector<std::pair<std::string, std::string>> getExcludedPatterns(std::int32_t prefix) const override;
  std::string getState(std::int32_t prefix) const override;

  bool isValidStateCode(std::string_view code) const override;
  bool isValidTaxOffice(std::int32_t taxOffice) const override;
  bool isKnownValuationOffice(std::int32_t taxOffice) const override;
};

}  // namespace quelt::host
