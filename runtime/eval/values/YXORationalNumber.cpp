/*
 * Calculates with exact numbers while tracking in which direction the true value may lie. Each
 * operation works out the value and the two directions, and `resultOf` adds what they have in
 * common: invalid operands, exclusion and emptiness. Division is built from `kehrwert` and the
 * product, so their rules for signs and zero apply to it too.
 */
#include "runtime/eval/values/YXORationalNumber.h"

#include "runtime/checks/formats/FormatDefinitionZahl.h"
#include "runtime/eval/values/YXOString.h"

namespace torvelrules_46_0 {
namespace {

/// The result of an operation on two numbers, given its value and the directions in which it is uncertain.
YXORationalNumber resultOf(const YXORationalNumber& x, const YXORationalNumber& y, const RationalNumber& wert,
                           bool mayBeGreater, bool mayBeSmaller) {
  // Invalidity outranks the flags, so an excluded operand does not show in the result. Further
  // down, one operand with content is enough to make the result non-empty.
  if (x.isInvalid() || y.isInvalid()) return YXORationalNumber::INVALID;
  return YXORationalNumber(wert, {.excluded = x.isExcluded() || y.isExcluded(),
                                  .mayBeGreater = mayBeGreater,
                                  .mayBeSmaller = mayBeSmaller,
                                  .empty = !x.hasContent() && !y.hasContent()});
}

/// Whether the uncertainty of `p` can raise its product with the value of `q`.
bool mayRaise(const YXORationalNumber& p, const YXORationalNumber& q) {
  // A greater `p` raises the product if `q` is positive, and a smaller `p` does if `q` is
  // negative. If `q` is 0, neither holds.
  return (p.getMayBeGreater() && q.istPositiv()) || (p.getMayBeSmaller() && q.istNegativ());
}

bool mayLower(const YXORationalNumber& p, const YXORationalNumber& q) {
  return (p.getMayBeSmaller() && q.istPositiv()) || (p.getMayBeGreater() && q.istNegativ());
}

}  // namespace

constinit const YXORationalNumber YXORationalNumber::INVALID(RationalNumber(0, 0));
constinit const YXORationalNumber YXORationalNumber::EXCLUDED_ZERO(0, {.excluded = true});
constinit const YXORationalNumber YXORationalNumber::EMPTY_ZERO(0, {.mayBeGreater = true,
                                                                    .mayBeSmaller = true,
                                                                    .empty = true});

// An empty unsigned field becomes a number that may be greater but not smaller. The text is parsed
// only if it is neither excluded nor uncertain; otherwise the value keeps its default.
YXORationalNumber::YXORationalNumber(const YXOString& value, const IFormatDefinition* format)
    : flags_{.excluded = value.isExcluded(),
             .mayBeGreater = value.isUncertain(),
             .mayBeSmaller = value.isUncertain() && mayBeNegative(format),
             .empty = !value.hasContent()} {
  if (!value.isExcluded() && !value.isUncertain()) wert_ = RationalNumber(value.getText());
}

YXORationalNumber YXORationalNumber::operator+(const YXORationalNumber& other) const {
  return resultOf(*this, other, wert_ + other.wert_, getMayBeGreater() || other.getMayBeGreater(),
                  getMayBeSmaller() || other.getMayBeSmaller());
}

// The directions of the subtrahend are swapped: if it may be greater, the difference may be
// smaller.
YXORationalNumber YXORationalNumber::operator-(const YXORationalNumber& other) const {
  return resultOf(*this, other, wert_ - other.wert_, getMayBeGreater() || other.getMayBeSmaller(),
                  getMayBeSmaller() || other.getMayBeGreater());
}

YXORationalNumber YXORationalNumber::operator*(const YXORationalNumber& other) const {
  const NumberFlags x = flags_;
  const NumberFlags y = other.flags_;
  // Covers both factors moving at once, which the sign tests miss at zero. For two empty unsigned
  // fields, 0 * 0 is 0 and neither factor is positive, yet the product may be greater.
  const bool mayMoveTogether = (x.mayBeGreater && y.mayBeGreater) || (x.mayBeSmaller && y.mayBeSmaller);
  const bool mayMoveApart = (x.mayBeGreater && y.mayBeSmaller) || (x.mayBeSmaller && y.mayBeGreater);
  return resultOf(*this, other, wert_ * other.wert_,
                  mayMoveTogether || mayRaise(*this, other) || mayRaise(other, *this),
                  mayMoveApart || mayLower(*this, other) || mayLower(other, *this));
}

YXORationalNumber YXORationalNumber::operator/(const YXORationalNumber& other) const {
  // A divisor of 0 has an invalid reciprocal, which makes the product `INVALID`.
  return *this * other.kehrwert();
}

YXORationalNumber YXORationalNumber::abs() const {
  // A 5 that may be smaller could be 2 or -9, so its absolute value may be smaller or greater. For
  // 0, it cannot be smaller.
  const bool mayNearZero = (istPositiv() && getMayBeSmaller()) || (istNegativ() && getMayBeGreater());
  return resultOf(*this, *this, wert_.abs(), isUncertain(), mayNearZero);
}

// A 4 that may be smaller could be 2, with the greater reciprocal 1/2, or -1, with the smaller
// reciprocal -1. Both directions are then set.
YXORationalNumber YXORationalNumber::kehrwert() const {
  // The reciprocal moves the other way, until the value crosses zero.
  return resultOf(*this, *this, wert_.kehrwert(), getMayBeSmaller() || (istNegativ() && getMayBeGreater()),
                  getMayBeGreater() || (istPositiv() && getMayBeSmaller()));
}

// Either operand can push the maximum up, but it falls only with the chosen one: 7 and a 3 that
// may be greater give a 7 that may be greater. `minimum` mirrors this.
YXORationalNumber YXORationalNumber::maximum(const YXORationalNumber& other) const {
  const YXORationalNumber& chosen = *this > other ? *this : other;
  return resultOf(*this, other, chosen.wert_, getMayBeGreater() || other.getMayBeGreater(), chosen.getMayBeSmaller());
}

YXORationalNumber YXORationalNumber::minimum(const YXORationalNumber& other) const {
  const YXORationalNumber& chosen = *this < other ? *this : other;
  return resultOf(*this, other, chosen.wert_, chosen.getMayBeGreater(), getMayBeSmaller() || other.getMayBeSmaller());
}

YXORationalNumber YXORationalNumber::runde(int kommastellen, Rundungsart art) const {
  if (isInvalid()) return INVALID;
  NumberFlags flags = flags_;
  // The directions survive rounding, so a rounded empty field has content but is still uncertain.
  flags.empty = false;
  return YXORationalNumber(wert_.runde(kommastellen, art), flags);
}

// Without a number format the cautious answer is true, which makes an empty field uncertain in
// both directions.
bool mayBeNegative(const IFormatDefinition* format) {
  const FormatDefinitionZahl* zahl = format ? format->asZahl() : nullptr;
  return !zahl || zahl->isVorzeichenErlaubt();
}

}  // namespace torvelrules_46_0
