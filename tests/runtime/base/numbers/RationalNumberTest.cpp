/*
 * Tests exact fractions with 64-bit parts: parsing, normal form, rounding and the invalid state
 * that replaces overflow and division by zero. Literal tables fix the edge cases first. A
 * randomized test then computes the same operations with Boost's unbounded rationals and demands
 * the same value where the result fits and invalidity where it does not.
 */
#include <random>
#include <utility>

#include <boost/multiprecision/cpp_int.hpp>
#include <gmock/gmock.h>

#include "runtime/base/Exceptions.h"
#include "runtime/base/numbers/RationalNumber.h"

namespace torvelrules_46_0 {
namespace {

using boost::multiprecision::cpp_int;
using boost::multiprecision::cpp_rational;
using testing::StrEq;
using testing::ThrowsMessage;

// The valid range is symmetric, from -kMax to kMax, so the smallest 64-bit integer is itself
// invalid.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr const char* kInvalid = "Ungueltiger Wert";

static_assert(RationalNumber("0.19") == RationalNumber(19, 100), "rule constants cost nothing at run time");

TEST(RationalNumber, ParsesDigitsSeparatorAndSign) {
  // The first separator is the decimal one and later ones are skipped, so "1.234,5" is
  // 12345/10000, reduced to 2469/2000. A minus counts wherever it stands, and two do not cancel.
  // Zero keeps its denominator unreduced. The two longest invalid numbers are 2^64 + 1 and 2^128 +
  // 1, which would wrap around to 1.
  const std::pair<const char*, const char*> cases[] = {
      {"12,50", "25/2"},
      {"-10.00", "-10"},
      {"1.234,5", "2469/2000"},
      {"", "0"},
      {"abc", "0"},
      {"1-", "-1"},
      {"--5", "-5"},
      {"0,00", "0/100"},
      {"-9223372036854775807", "-9223372036854775807"},
      {"0000000000000000000000001", "1"},
      {"-9223372036854775808", kInvalid},
      {"18446744073709551617", kInvalid},
      {"340282366920938463463374607431768211457", kInvalid},
      {"0.0000000000000000001", kInvalid},
  };
  for (const auto& [text, fraction] : cases) EXPECT_EQ(RationalNumber(text).toString(), fraction) << text;
}

TEST(RationalNumber, KeepsLowestTermsAndTheSignOnTheNumerator) {
  EXPECT_EQ(RationalNumber(2, -4).toString(), "-1/2");
  EXPECT_EQ(RationalNumber(-2).kehrwert().toString(), "-1/2");
  EXPECT_EQ(RationalNumber(-7, 2).abs().toString(), "7/2");
  EXPECT_EQ(RationalNumber(-7, 2).ganzzahl(), -3);
  EXPECT_EQ((RationalNumber(1, 2) - RationalNumber(1, 2)).toString(), "0/2");
  EXPECT_TRUE(RationalNumber(0, 2) == 0);
}

TEST(RationalNumber, InvalidNumbersSpreadAndCompareToNothing) {
  const RationalNumber smallest(-kMax - 1);
  // Some cases fail by range alone: 2^62 times -2 is one below -kMax, and rounding to 19 places
  // needs the denominator 10^19, which exceeds kMax.
  const RationalNumber cases[] = {smallest,
                                  smallest.abs(),
                                  RationalNumber(1, 0),
                                  RationalNumber(1, 0).kehrwert(),
                                  RationalNumber(0).kehrwert(),
                                  RationalNumber(3) / 0,
                                  RationalNumber(kMax) + 1,
                                  RationalNumber(-kMax) - 1,
                                  RationalNumber(std::int64_t{1} << 62) * -2,
                                  RationalNumber(kMax).runde(1),
                                  RationalNumber(1, 3).runde(19)};
  for (const RationalNumber& x : cases) {
    SCOPED_TRACE(&x - cases);
    EXPECT_EQ(x.toString(2), kInvalid);
    for (const RationalNumber& y : {x + 1, 1 - x, x * 0, 1 / x, x.runde(0)}) EXPECT_TRUE(y.istUngueltig());
    // Even != is false, unlike for a floating-point NaN, so a negated comparison is not the same
    // as its opposite.
    EXPECT_FALSE(x == 0 || x != 0 || x < 0 || x <= 0 || x > 0 || x >= 0 || 0 != x);
  }
  // An integer has no invalid state, so this conversion throws. The message still shows 3 and 2,
  // as the failed division left the operand's parts in place.
  EXPECT_THAT([] { (RationalNumber(3, 2) / 0).ganzzahl(); },
              ThrowsMessage<DivisionByZero>(
                  StrEq("In Class RationalNumber. [Zaehler=3, Nenner=2, Gekuerzt=1, WertUngueltig=1]")));
}

TEST(RationalNumber, RoundsCommerciallyUpAndDown) {
  // Commercial rounding takes halves away from zero, while up and down mean towards plus and minus
  // infinity: -5/2 gives -3, -2 and -3. A result of zero loses its minus sign. kMax / 2 over kMax
  // lies just below one half, a difference that a double would lose.
  const struct {
    RationalNumber value;
    int places;
    const char *commercial, *up, *down;
  } cases[] = {
      {{5, 2}, 0, "3", "3", "2"},
      {{-5, 2}, 0, "-3", "-2", "-3"},
      {{1, 8}, 2, "0,13", "0,13", "0,12"},
      {{1, 3}, 2, "0,33", "0,34", "0,33"},
      {{-1, 1000}, 2, "0,00", "0,00", "-0,01"},
      {{1999, 200}, 2, "10,00", "10,00", "9,99"},
      {7, 2, "7,00", "7,00", "7,00"},
      {{kMax / 2, kMax}, 0, "0", "1", "0"},
      {{2, 3}, 18, "0,666666666666666667", "0,666666666666666667", "0,666666666666666666"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value.toString());
    EXPECT_EQ(c.value.toString(c.places), c.commercial);
    EXPECT_EQ(c.value.toString(c.places, Rundungsart::kAuf), c.up);
    EXPECT_EQ(c.value.toString(c.places, Rundungsart::kAb), c.down);
  }
  EXPECT_THAT(
      [] { RationalNumber(1).runde(-1); },
      ThrowsMessage<std::runtime_error>(StrEq("Fehlerhafter Aufruf: die Methode RationalNumber::runde darf nicht "
                                              "mit einem negativen Wert fuer 'kommastellen' aufgerufen werden.")));
}

/// Operands of every size, with many at the very edge of the range.
class Operands {
 public:
  RationalNumber next() {
    // Braces evaluate from left to right, so the fixed seed yields the same operands in each run.
    return {random_() % 2 == 0 ? magnitude() : -magnitude(), random_() % 3 == 0 ? 1 : magnitude()};
  }

 private:
  std::int64_t magnitude() {
    if (random_() % 8 == 0) return kMax - static_cast<std::int64_t>(random_() % 3);
    const auto bits = static_cast<std::int64_t>(random_() >> 1);
    // The shift of 0 to 62 bits spreads the values over all sizes. The lower limit of 1 rules out
    // a zero denominator and a zero divisor in the exact quotient.
    return std::max<std::int64_t>(bits >> random_() % 63, 1);
  }

  std::mt19937_64 random_{2023};
};

cpp_rational exact(const RationalNumber& x) { return cpp_rational(x.getZaehler()) / x.getNenner(); }

/// `actual` is `expected` if that fits 64 bits when written over `nenner`, and invalid if not.
testing::AssertionResult agrees(const RationalNumber& actual, const cpp_rational& expected, const cpp_int& nenner) {
  const cpp_rational zaehler = expected * nenner;
  const bool fits = nenner <= kMax && zaehler <= kMax && zaehler >= -kMax;
  // Zero may keep an unreduced denominator, so its denominator is not compared.
  const bool same =
      actual.getZaehler() == numerator(expected) && (expected == 0 || actual.getNenner() == denominator(expected));
  if (fits ? !actual.istUngueltig() && same : actual.istUngueltig()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << actual.toString() << " instead of " << expected;
}

TEST(RationalNumber, AgreesWithArbitraryPrecision) {
  Operands operands;
  for (int i = 0; i < 10'000; ++i) {
    const RationalNumber a = operands.next();
    const RationalNumber b = operands.next();
    SCOPED_TRACE(a.toString() + " and " + b.toString());
    const cpp_rational x = exact(a);
    const cpp_rational y = exact(b);
    // Sums must fit over the common denominator, even if the reduced result would be smaller.
    const cpp_int common = lcm(cpp_int(a.getNenner()), cpp_int(b.getNenner()));
    const cpp_rational product = x * y;
    const cpp_rational quotient = x / y;
    ASSERT_TRUE(agrees(a + b, x + y, common));
    ASSERT_TRUE(agrees(a - b, x - y, common));
    // Products are judged in lowest terms, so kMax/2 times 2/kMax must give 1 instead of
    // overflowing on the way.
    ASSERT_TRUE(agrees(a * b, product, denominator(product)));
    ASSERT_TRUE(agrees(a / b, quotient, denominator(quotient)));
    ASSERT_EQ(a < b, x < y);
    ASSERT_EQ(a == b, x == y);

    // Adding half with the sign and then truncating rounds halves away from zero: -1/8 becomes
    // -12.5 - 0.5 = -13 cents.
    const cpp_rational awayFromZero = x * 100 + cpp_rational(x.sign()) / 2;
    const cpp_int cents = numerator(awayFromZero) / denominator(awayFromZero);
    ASSERT_TRUE(agrees(a.runde(2), cpp_rational(cents) / 100, 100));
  }
}

}  // namespace
}  // namespace torvelrules_46_0
