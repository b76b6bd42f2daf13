#pragma once

#include <cstdint>
#include <set>
#include <string_view>

#include "runtime/base/numbers/RationalNumber.h"
#include "runtime/eval/values/YXOValue.h"

namespace torvelrules_46_0 {

class IFormatDefinition;
class YXOString;

/// The flags of a number. An empty field is read as 0, so its uncertainty has two directions.
struct NumberFlags {
  bool excluded = false;      ///< must not be judged
  bool mayBeGreater = false;  ///< the true value may be greater
  bool mayBeSmaller = false;  ///< the true value may be smaller
  bool empty = false;         ///< came from an empty text

  /// Uncertain in both directions, or in none.
  static constexpr NumberFlags uncertainIf(bool uncertain) {
    return {.mayBeGreater = uncertain, .mayBeSmaller = uncertain};
  }
};

/// An exact number in a rule. Arithmetic carries the flags along: a sum with an empty unsigned amount in it may be
/// greater than computed, but not smaller. An invalid operand gives `INVALID`. Nothing here allocates.
class YXORationalNumber final : public YXOValue {
 public:
  static const YXORationalNumber INVALID;
  static const YXORationalNumber EXCLUDED_ZERO;
  static const YXORationalNumber EMPTY_ZERO;

  constexpr explicit YXORationalNumber(RationalNumber wert, NumberFlags flags = {}) : wert_(wert), flags_(flags) {}
  constexpr explicit YXORationalNumber(int wert, NumberFlags flags = {}) : wert_(wert), flags_(flags) {}
  /// A constant such as "0.19".
  constexpr explicit YXORationalNumber(std::string_view text) : wert_(text) {}
  /// A field's text as a number. The format, which may be null, tells whether an empty field could be negative.
  YXORationalNumber(const YXOString& value, const IFormatDefinition* format);

  constexpr const RationalNumber& getWert() const { return wert_; }
  constexpr NumberFlags getFlags() const { return flags_; }
  constexpr bool getMayBeGreater() const { return flags_.mayBeGreater; }
  constexpr bool getMayBeSmaller() const { return flags_.mayBeSmaller; }

  bool isExcluded() const override { return flags_.excluded; }
  bool isUncertain() const override { return flags_.mayBeGreater || flags_.mayBeSmaller; }
  bool hasContent() const override { return !flags_.empty; }

  /// The number overflowed, or comes from a division by zero.
  constexpr bool isInvalid() const { return wert_.istUngueltig(); }
  constexpr bool istNegativ() const { return wert_ < 0; }
  constexpr bool istPositiv() const { return wert_ > 0; }
  /// The integer part. Throws `DivisionByZero` for an invalid number.
  std::int64_t ganzzahl() const { return wert_.ganzzahl(); }

  YXORationalNumber operator+(const YXORationalNumber& other) const;
  YXORationalNumber operator-(const YXORationalNumber& other) const;
  YXORationalNumber operator*(const YXORationalNumber& other) const;
  YXORationalNumber operator/(const YXORationalNumber& other) const;
  YXORationalNumber abs() const;
  YXORationalNumber kehrwert() const;
  /// Of two equal values, both choose `other`.
  YXORationalNumber maximum(const YXORationalNumber& other) const;
  YXORationalNumber minimum(const YXORationalNumber& other) const;

  /// A rounded number is never empty. Throws like `RationalNumber::runde`.
  YXORationalNumber runde(int kommastellen, Rundungsart art = Rundungsart::kKaufmaennisch) const;
  YXORationalNumber rundeAuf(int kommastellen) const { return runde(kommastellen, Rundungsart::kAuf); }
  YXORationalNumber rundeAb(int kommastellen) const { return runde(kommastellen, Rundungsart::kAb); }

  /// By value alone, and all false for an invalid number. Rules use `compare`, which heeds the flags.
  constexpr std::partial_ordering operator<=>(const YXORationalNumber& other) const { return wert_ <=> other.wert_; }
  constexpr bool operator==(const YXORationalNumber& other) const { return wert_ == other.wert_; }
  constexpr bool operator!=(const YXORationalNumber& other) const { return wert_ != other.wert_; }

 private:
  RationalNumber wert_;
  NumberFlags flags_;
};

/// By value, with invalid numbers first. Unlike `<`, this is a strict weak order.
struct NumberOrder {
  constexpr bool operator()(const YXORationalNumber& a, const YXORationalNumber& b) const {
    return a.isInvalid() ? !b.isInvalid() : a < b;
  }
};

using NumberSet = std::set<YXORationalNumber, NumberOrder>;

/// Whether a field of this format could hold a negative number: true unless it is a number format without sign.
bool mayBeNegative(const IFormatDefinition* format);

}  // namespace torvelrules_46_0
