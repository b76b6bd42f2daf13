/*
 * Checks the rule values through short texts: operands are parsed by the notation helpers,
 * computed, and printed back, so one string compares payload and flags together. The tests show
 * how uncertainty spreads, which operand wins, and what an invalid or missing value does to the
 * result.
 */
#include <gmock/gmock.h>

#include "tests/runtime/eval/values/ValueNotation.h"

namespace torvelrules_46_0 {
namespace {

using namespace notation;

YXORationalNumber apply(const YXORationalNumber& x, std::string_view op, const YXORationalNumber& y) {
  if (op == "+") return x + y;
  if (op == "-") return x - y;
  if (op == "*") return x * y;
  if (op == "/") return x / y;
  // An op not named above, so also a mistyped one, runs as minimum.
  return op == "max" ? x.maximum(y) : x.minimum(y);
}

TEST(RuleNumbers, ArithmeticCarriesTheDirectionOfUncertainty) {
  // A subtrahend turns its direction round: 5 minus 1|- is 4|+, because taking away less leaves
  // more. A divisor that may shrink could pass zero, so 6 / 4|- gets both directions. In sums, e
  // lasts only if both sides have it.
  const struct {
    const char *x, *op, *y, *expected;
  } cases[] = {
      {"0.1", "+", "0.2", "3/10"},
      {"0|+e", "+", "0|+-e", "0|+-e"},
      {"0|+e", "+", "5", "5|+"},
      {"0|x", "+", "5", "5|x"},
      {"0|+e", "-", "5", "-5|+"},
      {"5", "-", "0|+e", "5|-"},
      {"5", "-", "1|-", "4|+"},
      {"0|+e", "*", "0.19", "0|+"},
      {"0|+e", "*", "-2", "0|-"},
      {"-2", "*", "3|-", "-6|+"},
      {"2", "*", "3|-", "6|-"},
      {"0|+e", "*", "0", "0"},
      {"0|+e", "*", "0|+e", "0|+e"},
      {"0|-", "*", "0|-", "0|+"},
      {"0|+", "*", "0|-", "0|-"},
      {"6", "/", "4|+", "3/2|-"},
      {"6", "/", "4|-", "3/2|+-"},
      {"6", "/", "-4|+", "-3/2|+-"},
      {"6|x", "/", "0|+e", "invalid"},
      {"invalid", "+", "1|x+", "invalid"},
      {"1|+", "max", "invalid", "invalid"},
      {"3|-", "max", "3", "3"},
      {"4|-", "max", "3|+", "4|+-"},
      {"3|+", "min", "3", "3"},
      {"2|+", "min", "3|-", "2|+-"},
  };
  for (const auto& [x, op, y, expected] : cases) {
    EXPECT_EQ(print(apply(number(x), op, number(y))), expected) << x << ' ' << op << ' ' << y;
  }
}

TEST(RuleNumbers, AbsoluteValueAndRoundingKeepWhatIsUncertain) {
  EXPECT_EQ(print(number("-3|-").abs()), "3|+");
  EXPECT_EQ(print(number("-3|+").abs()), "3|+-");
  EXPECT_EQ(print(number("0|+-e").abs()), "0|+e");
  // Halves go away from zero, -2.5 to -3, while rundeAuf goes towards the greater number, -2.
  EXPECT_EQ(print(number("-2.5|+e").runde(0)), "-3|+");
  EXPECT_EQ(print(number("-2.5|x").rundeAuf(0)), "-2|x");
  EXPECT_EQ(print(number("2.59").rundeAb(1)), "5/2");
}

TEST(RuleNumbers, AnInvalidOneComparesWithNothingYetHasItsPlaceInASet) {
  const YXORationalNumber invalid = number("invalid");
  EXPECT_FALSE(invalid == number("1") || invalid != number("1") || invalid <= number("1") || invalid > number("1"));

  std::vector<std::string> order;
  // Equal payloads count as duplicates whatever their flags: 2 is inserted first, so 2.0|+ is
  // dropped. The two invalid ones also become one, at the front.
  for (const auto& element : NumberSet{invalid, number("2"), number("-1"), number("2.0|+"), invalid}) {
    order.push_back(print(element));
  }
  EXPECT_THAT(order, testing::ElementsAre("invalid", "-1", "2"));
}

TEST(RuleDates, MinimumAndMaximumPassOverMissingDates) {
  // A missing date without a flag leaves no trace, one with e passes its e on, and one with x
  // takes over the whole result.
  const struct {
    const char *x, *y, *minimum, *maximum;
  } cases[] = {
      {"02.01.2023", "01.01.2023", "01.01.2023", "02.01.2023"},
      {"|e", "01.01.2023", "01.01.2023|e", "01.01.2023|e"},
      {"01.01.2023", "", "01.01.2023", "01.01.2023"},
      {"", "|e", "|e", "|e"},
      {"01.01.2023|e", "|x", "|x", "|x"},
  };
  for (const auto& [x, y, minimum, maximum] : cases) {
    EXPECT_EQ(print(date(x).minimum(date(y))), minimum) << x << ", " << y;
    EXPECT_EQ(print(date(x).maximum(date(y))), maximum) << x << ", " << y;
  }
}

TEST(RuleTexts, ConcatenationIsEmptyOnlyWhenBothPartsAre) {
  EXPECT_EQ(print(YXOString::EMPTY + text("a")), "a");
  EXPECT_EQ(print(YXOString::EMPTY + YXOString::EMPTY), "|e");
  // The excluded part adds no text but marks the whole.
  EXPECT_EQ(print(text("a") + YXOString::EXCLUDED), "a|x");
  EXPECT_EQ(print(YXOString::EMPTY + ""), "|e");
  EXPECT_EQ(print(text("a|x") + "b"), "ab|x");
}

}  // namespace
}  // namespace torvelrules_46_0
