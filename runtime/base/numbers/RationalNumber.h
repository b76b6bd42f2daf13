#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <numeric>
#include <string>
#include <string_view>

namespace torvelrules_46_0 {

enum class Rundungsart {
  kKaufmaennisch = 0,  ///< to the nearest value, halves away from zero
  kAuf = 1,            ///< toward positive infinity
  kAb = 2,             ///< toward negative infinity
};

/// The greatest common divisor of the absolute values, which must fit 64 bits; 0 when either is 0.
constexpr std::int64_t ggT(std::int64_t a, std::int64_t b) { return a == 0 || b == 0 ? 0 : std::gcd(a, b); }

/// 10 to the power of |n|. Throws `std::out_of_range` beyond 10^18.
std::int64_t zehnHoch(int n);

/// An exact fraction of two 64-bit integers, in lowest terms unless it is zero, with the sign on the numerator.
///
/// Overflow and division by zero do not throw: they give an invalid number, and so does every operation on one. Every
/// comparison with an invalid number is false, even `!=`. The range is symmetric, so negating cannot overflow.
class RationalNumber {
 public:
  constexpr RationalNumber() = default;
  constexpr RationalNumber(int n) : zaehler_(n) {}  // NOLINT(google-explicit-constructor)
  constexpr explicit RationalNumber(unsigned n) : zaehler_(n) {}
  constexpr explicit RationalNumber(std::int64_t n) : zaehler_(n), wertUngueltig_(n < -kMax) {}
  constexpr RationalNumber(std::int64_t zaehler, std::int64_t nenner) { setzeBruch(zaehler, nenner); }

  /// Reads the digits of a decimal text. Those after the first '.' or ',' are decimal places, a '-' anywhere makes the
  /// number negative, and all else is skipped; so the empty text is 0.
  constexpr explicit RationalNumber(std::string_view text) {
    Wide zaehler = 0;
    Wide nenner = 1;
    bool nachkomma = false;
    bool negativ = false;
    for (const char c : text) {
      if (c >= '0' && c <= '9') {
        zaehler = zaehler * 10 + (c - '0');
        if (nachkomma) nenner *= 10;
        if (zaehler > kMax || nenner > kMax) break;
      }
      nachkomma = nachkomma || c == '.' || c == ',';
      negativ = negativ || c == '-';
    }
    setzeBruch(negativ ? -zaehler : zaehler, nenner);
  }

  constexpr std::int64_t getZaehler() const { return zaehler_; }
  constexpr std::int64_t getNenner() const { return nenner_; }
  constexpr bool istUngueltig() const { return wertUngueltig_; }
  constexpr void setzeUngueltig() { wertUngueltig_ = true; }

  RationalNumber& operator+=(const RationalNumber& other);
  RationalNumber& operator-=(const RationalNumber& other) { return *this += other.negiert(); }
  RationalNumber& operator*=(const RationalNumber& other);
  RationalNumber& operator/=(const RationalNumber& other) { return *this *= other.kehrwert(); }

  friend RationalNumber operator+(RationalNumber a, const RationalNumber& b) { return a += b; }
  friend RationalNumber operator-(RationalNumber a, const RationalNumber& b) { return a -= b; }
  friend RationalNumber operator*(RationalNumber a, const RationalNumber& b) { return a *= b; }
  friend RationalNumber operator/(RationalNumber a, const RationalNumber& b) { return a /= b; }

  friend constexpr std::partial_ordering operator<=>(const RationalNumber& a, const RationalNumber& b) {
    if (a.wertUngueltig_ || b.wertUngueltig_) return std::partial_ordering::unordered;
    return Wide{a.zaehler_} * b.nenner_ <=> Wide{b.zaehler_} * a.nenner_;
  }
  friend constexpr bool operator==(const RationalNumber& a, const RationalNumber& b) { return std::is_eq(a <=> b); }
  friend constexpr bool operator!=(const RationalNumber& a, const RationalNumber& b) { return a < b || a > b; }

  constexpr RationalNumber negiert() const {
    RationalNumber result = *this;
    if (!wertUngueltig_) result.zaehler_ = -zaehler_;
    return result;
  }
  constexpr RationalNumber abs() const { return zaehler_ < 0 ? negiert() : *this; }
  /// Invalid for 0.
  RationalNumber kehrwert() const;

  /// The integer part, truncated toward zero. Throws `DivisionByZero` for an invalid number.
  std::int64_t ganzzahl() const;

  /// Invalid when the number, scaled by 10^`kommastellen`, leaves 64 bits. Throws `std::runtime_error` for a negative
  /// `kommastellen`.
  RationalNumber runde(int kommastellen, Rundungsart art = Rundungsart::kKaufmaennisch) const;

  /// Rounded, with a decimal comma and exactly `kommastellen` places: "-0,33". Throws like `runde`.
  std::string toString(int kommastellen, Rundungsart art = Rundungsart::kKaufmaennisch) const;
  /// As a fraction: "5", "-1/3". Both forms write an invalid number as "Ungueltiger Wert".
  std::string toString() const;

 private:
  /// Holds any product of two 64-bit values, and the sum of two such products.
  using Wide = __int128_t;

  static constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

  /// Takes the fraction and reduces it, or becomes invalid when it does not fit as it stands.
  constexpr void setzeBruch(Wide zaehler, Wide nenner) {
    if (zaehler > kMax || zaehler < -kMax || nenner > kMax || nenner < -kMax) {
      wertUngueltig_ = true;
      return;
    }
    zaehler_ = static_cast<std::int64_t>(nenner < 0 ? -zaehler : zaehler);
    nenner_ = static_cast<std::int64_t>(nenner < 0 ? -nenner : nenner);
    wertUngueltig_ = nenner_ == 0;
    if (nenner_ == 1) return;
    if (const std::int64_t teiler = ggT(zaehler_, nenner_); teiler > 1) {
      zaehler_ /= teiler;
      nenner_ /= teiler;
    }
  }

  std::int64_t zaehler_ = 0;
  std::int64_t nenner_ = 1;
  bool wertUngueltig_ = false;
};

}  // namespace torvelrules_46_0
