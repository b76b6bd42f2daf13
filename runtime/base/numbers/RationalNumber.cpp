/*
 * Adds, multiplies, rounds and prints exact fractions of 64-bit integers. Arithmetic and rounding
 * form their result in 128 bits and pass it to `setzeBruch`, which checks that it fits and reduces
 * it. An invalid operand makes the result invalid; `ganzzahl` turns that state into an exception,
 * while the text forms write it out. Decimal text is built from the result of `runde`, so both
 * follow the same rounding rules.
 */
#include "runtime/base/numbers/RationalNumber.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "runtime/base/Exceptions.h"

namespace torvelrules_46_0 {
namespace {

// 18, since 10^18 fits 64 bits and 10^19 does not.
constexpr int kMaxExponent = std::numeric_limits<std::int64_t>::digits10;
constexpr const char* kUngueltigerWert = "Ungueltiger Wert";

void requireKommastellen(int kommastellen, const char* methode) {
  if (kommastellen >= 0) return;
  throw std::runtime_error(std::string("Fehlerhafter Aufruf: die Methode RationalNumber::") + methode +
                           " darf nicht mit einem negativen Wert fuer 'kommastellen' aufgerufen werden.");
}

/// Whether a magnitude that was cut off with `rest` / `nenner` left over has to grow by one.
bool rundetWegVonNull(Rundungsart art, bool negativ, std::int64_t rest, std::int64_t nenner) {
  switch (art) {
    case Rundungsart::kAuf:
      return rest != 0 && !negativ;
    case Rundungsart::kAb:
      return rest != 0 && negativ;
    default:
      // Doubling `rest` could overflow, so it is compared with what is missing to `nenner`: 1 of 2
      // rounds (1 >= 1), 1 of 3 does not (1 < 2).
      return rest >= nenner - rest;
  }
}

/// What both can be divided by; 1 when either is 0.
std::int64_t gemeinsamerTeiler(std::int64_t a, std::int64_t b) {
  // The callers divide by this result, so the 0 that `ggT` gives for a zero operand must not get
  // through.
  return b == 1 ? 1 : std::max<std::int64_t>(ggT(a, b), 1);
}

}  // namespace

std::int64_t zehnHoch(int n) {
  if (n < -kMaxExponent || n > kMaxExponent) throw std::out_of_range("10^" + std::to_string(n) + " ist zu gross.");
  std::int64_t potenz = 1;
  for (int i = std::abs(n); i > 0; --i) potenz *= 10;
  return potenz;
}

RationalNumber& RationalNumber::operator+=(const RationalNumber& other) {
  if (wertUngueltig_ || other.wertUngueltig_) {
    setzeUngueltig();
  } else if (nenner_ == other.nenner_) {
    setzeBruch(Wide{zaehler_} + other.zaehler_, nenner_);
  } else {
    // The least common denominator keeps the values small: 1/6 + 1/4 has `teiler` 2 and becomes
    // (1*2 + 1*3) / (6*2) = 5/12.
    const std::int64_t teiler = gemeinsamerTeiler(nenner_, other.nenner_);
    const Wide faktor = other.nenner_ / teiler;
    const Wide otherFaktor = nenner_ / teiler;
    setzeBruch(zaehler_ * faktor + other.zaehler_ * otherFaktor, nenner_ * faktor);
  }
  return *this;
}

RationalNumber& RationalNumber::operator*=(const RationalNumber& other) {
  if (wertUngueltig_ || other.wertUngueltig_) {
    setzeUngueltig();
    return *this;
  }
  // Cancelling first keeps every product valid whose lowest terms fit.
  const std::int64_t teiler = gemeinsamerTeiler(zaehler_, other.nenner_);
  const std::int64_t otherTeiler = gemeinsamerTeiler(other.zaehler_, nenner_);
  setzeBruch(Wide{zaehler_ / teiler} * (other.zaehler_ / otherTeiler),
             Wide{nenner_ / otherTeiler} * (other.nenner_ / teiler));
  return *this;
}

// The constructor moves the sign back to the numerator, so -2/3 gives -3/2.
RationalNumber RationalNumber::kehrwert() const { return wertUngueltig_ ? *this : RationalNumber(nenner_, zaehler_); }

std::int64_t RationalNumber::ganzzahl() const {
  if (wertUngueltig_) {
    throw DivisionByZero("In Class RationalNumber. [Zaehler=" + std::to_string(zaehler_) +
                         ", Nenner=" + std::to_string(nenner_) + ", Gekuerzt=1, WertUngueltig=1]");
  }
  return zaehler_ / nenner_;
}

RationalNumber RationalNumber::runde(int kommastellen, Rundungsart art) const {
  requireKommastellen(kommastellen, "runde");
  RationalNumber result = *this;
  // Too many places must be caught before `zehnHoch`, which would throw instead of giving an
  // invalid number.
  if (wertUngueltig_ || kommastellen > kMaxExponent) {
    result.setzeUngueltig();
    return result;
  }
  const bool negativ = zaehler_ < 0;
  const std::int64_t potenz = zehnHoch(kommastellen);
  const Wide skaliert = Wide{std::abs(zaehler_)} * potenz;
  Wide betrag = skaliert / nenner_;
  // `betrag` is cut off toward zero. For -1/3 and two places it is 33 with 1 left over, which
  // gives -33/100, but -34/100 with `kAb`.
  if (rundetWegVonNull(art, negativ, static_cast<std::int64_t>(skaliert % nenner_), nenner_)) ++betrag;
  result.setzeBruch(negativ ? -betrag : betrag, potenz);
  return result;
}

std::string RationalNumber::toString(int kommastellen, Rundungsart art) const {
  requireKommastellen(kommastellen, "toString");
  const RationalNumber gerundet = runde(kommastellen, art);
  if (gerundet.wertUngueltig_) return kUngueltigerWert;

  const std::int64_t betrag = std::abs(gerundet.zaehler_);
  // The integer part of -1/3 is 0 and would lose the sign, so the sign is written separately.
  std::string text = (gerundet.zaehler_ < 0 ? "-" : "") + std::to_string(betrag / gerundet.nenner_);
  if (kommastellen > 0) {
    // The denominator of a rounded number divides the power of ten.
    const std::string stellen = std::to_string(betrag % gerundet.nenner_ * (zehnHoch(kommastellen) / gerundet.nenner_));
    // Leading zeros would be lost: 21/20 with two places leaves 1 * (100 / 20) = 5, padded to "05"
    // for "1,05".
    text.append(1, ',').append(static_cast<std::size_t>(kommastellen) - stellen.size(), '0').append(stellen);
  }
  return text;
}

std::string RationalNumber::toString() const {
  if (wertUngueltig_) return kUngueltigerWert;
  return nenner_ == 1 ? std::to_string(zaehler_) : std::to_string(zaehler_) + '/' + std::to_string(nenner_);
}

}  // namespace torvelrules_46_0
