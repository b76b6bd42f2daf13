#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/api/Export.h"

namespace quelt::plugin2::iface {

/// How a federal state writes its tax numbers: text 1, office, text 2, district, text 3, third group, text 4, check
/// digit. The texts serve as output and as regular expressions, so they are plain literals.
struct TaxNumberLayout {
  std::int32_t districtDigits = 0;
  std::int32_t officeDigits = 0;
  /// Passed on to the rule runtime, which does not read it.
  std::int32_t reservedDigits = 0;
  std::int32_t thirdGroupDigits = 0;
  std::array<std::string, 4> texts;
};

struct CheckDigitProcedure {
  /// "11er-Verfahren", "2er-Verfahren", "modifiziertes 11er-Verfahren" or "11er-Verfahren-NRW"; any other name fails
  /// every number.
  std::string name;
  /// Exactly twelve.
  std::vector<std::int32_t> factors;
  /// For the "2er-Verfahren".
  std::vector<std::int32_t> summands;
};

/// What the host knows of tax numbers; a module has no tables of its own. A tax office has four digits, and its first
/// two are the prefix.
class QUELT_API ITaxNumberService {
 public:
  virtual ~ITaxNumberService() = default;

  virtual TaxNumberLayout getLayout(std::int32_t prefix) const = 0;
  /// `taxOffice` is -1 for a federal tax number.
  virtual CheckDigitProcedure getCheckDigitProcedure(std::int32_t prefix, std::int32_t taxOffice,
                                                     std::int32_t district) const = 0;
  /// Pairs whose first text is a regular expression of numbers that are not given out.
  virtual std::vector<std::pair<std::string, std::string>> getExcludedPatterns(std::int32_t prefix) const = 0;
  /// The abbreviation of the prefix's federal state; empty when it has none.
  virtual std::string getState(std::int32_t prefix) const = 0;

  virtual bool isValidStateCode(std::string_view code) const = 0;
  virtual bool isValidTaxOffice(std::int32_t taxOffice) const = 0;
  /// The tax-office test of unit-value file numbers.
  virtual bool isKnownValuationOffice(std::int32_t taxOffice) const = 0;
};

}  // namespace quelt::plugin2::iface
