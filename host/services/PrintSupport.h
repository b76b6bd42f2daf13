#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/api/PrintDaten.h"
#include "host/services/TaxNumberService.h"

namespace quelt::host {

class PrintSupport final : public iface::PrintSupport {
 public:
  /// The state's entry form of a number of 13 digits, such as "198/113/10010". The check digit is not tested.
  std::optional<std::string> formatStNr(std::string_view steuernummer) const override;

  /// This host has no directory of offices, so an office goes by its number.
  std::optional<FinanzamtName> getFinanzamtName(std::string_view finanzamtsnummer) const override;

  /// Never has a value: this host has no tables of unit-value file numbers.
  std::optional<std::string> convertToBescheidEWAz(std::string_view aktenzeichen) const override;

 private:
  TaxNumberService taxNumbers_;
};

}  // namespace quelt::host
