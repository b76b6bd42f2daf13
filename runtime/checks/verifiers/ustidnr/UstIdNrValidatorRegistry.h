#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace torvelrules_46_0 {

inline constexpr std::string_view kLaenderCodeDeutschland = "DE";
inline constexpr std::size_t kDeutscheUStIdNrStellen = 9;

/// One kind of number that a country gives out.
struct UstIdNrArt {
  std::string_view countryCode;
  /// A regular expression for what follows the country code.
  std::string_view form;
  /// Sees only numbers of that shape. Null where the shape is all there is to test.
  bool (*pruefung)(std::string_view nummer) = nullptr;
};

/// The test of one country's VAT identification numbers. Any thread may call.
class UstIdNrValidator {
 public:
  /// `arten` are of one country, not empty, and outlive the validator.
  explicit UstIdNrValidator(std::span<const UstIdNrArt> arten) : arten_(arten) {}

  std::string_view getCountryCode() const { return arten_.front().countryCode; }
  /// Whether the number, given without its country code, is valid as any of the country's kinds.
  bool isValid(std::string_view nummer) const;

 private:
  std::span<const UstIdNrArt> arten_;
};

class UstIdNrValidatorRegistry {
 public:
  /// Nothing for an unknown country. Greece is "EL", and Northern Ireland "XI".
  static std::optional<UstIdNrValidator> getValidator(std::string_view countryCode);
};

}  // namespace torvelrules_46_0
