/*
 * Checks comparisons, pattern matches and filled tests on numbers, dates and texts that may carry
 * marks for missing or excluded content. Rules describe faults, so a comparison that holds gives
 * kWertFehler, one that holds but that a missing value could overturn gives kAuslassungsFehler,
 * and the rest give kKeinFehler. The tables are read by one shared helper, which turns both
 * operands from text notation into values of one type before comparing them. Operators that a type
 * does not support must throw instead of giving a result.
 */
#include <gmock/gmock.h>

#include "runtime/eval/functions/Comparisons.h"
#include "tests/runtime/eval/values/ValueNotation.h"

namespace torvelrules_46_0 {
namespace {

using namespace notation;
using enum ValidationResult;
using enum Vergleichsoperator;

struct Case {
  const char* a;
  Vergleichsoperator op;
  const char* b;
  ValidationResult expected;
};

// Value is deduced from the reader passed in, so one table format serves numbers, dates and texts,
// and both operands of a row have the same type.
template <typename Value>
void expectResults(Value (*read)(std::string_view), std::initializer_list<Case> cases) {
  for (const auto& [a, op, b, expected] : cases) {
    // The operator is printed as its number, the same form in which the exception messages further
    // down name it.
    EXPECT_EQ(compare(op, read(a), read(b)), expected) << a << " <" << static_cast<int>(op) << "> " << b;
  }
}

TEST(Comparisons, NumbersGiveAnOmissionWhenAMissingValueCouldChangeTheOutcome) {
  // The marks after '|' tell which way a value may still move. 2 > 0|+e holds now, but the missing
  // value could grow past 2, so it is only an omission. 0|+e >= 0 stays true however far the left
  // side grows, so it is a definite error. A comparison that is false now, such as 1 != 1|+, gives
  // no error even if a later value could make it true. An excluded operand never counts as a hit.
  expectResults(number, {
                            {"2", kGroesser, "1", kWertFehler},
                            {"1", kGroesser, "1", kKeinFehler},
                            {"2|+", kGroesser, "1|-", kWertFehler},
                            {"2", kGroesser, "0|+e", kAuslassungsFehler},
                            {"0|+e", kGroesserGleich, "0", kWertFehler},
                            {"0|+-e", kGroesserGleich, "0", kAuslassungsFehler},
                            {"0|+e", kKleiner, "0", kKeinFehler},
                            {"0|+e", kKleiner, "100", kAuslassungsFehler},
                            {"1|-", kKleiner, "2|+", kWertFehler},
                            {"1", kKleinerGleich, "1.00|-", kAuslassungsFehler},
                            {"1", kGleich, "1.00", kWertFehler},
                            {"0", kGleich, "0|+e", kAuslassungsFehler},
                            {"1", kUngleich, "1|+", kKeinFehler},
                            {"1|+", kUngleich, "2", kAuslassungsFehler},
                            {"3|+", kUngleich, "2", kWertFehler},
                            {"0|x", kKleiner, "1", kKeinFehler},
                            {"1", kUngleich, "invalid", kKeinFehler},
                        });
}

TEST(Comparisons, ADifferenceMustExceedItsTolerance) {
  // A gap equal to the tolerance passes: 100 and 110 differ by exactly 10, while 110.01 exceeds
  // it. The direction of an omission matters here too: raising 100|+ narrows its gap to 110.01,
  // which leaves an omission, whereas raising 105.01|+ only widens its gap to 100.
  expectResults(number, {
                            {"100", kDifferenzUeber10, "110", kKeinFehler},
                            {"100", kDifferenzUeber10, "110.01", kWertFehler},
                            {"100|+", kDifferenzUeber10, "110.01", kAuslassungsFehler},
                            {"105", kDifferenzUeber5, "100", kKeinFehler},
                            {"105.01|+", kDifferenzUeber5, "100", kWertFehler},
                            {"-1", kDifferenzUeber2, "1", kKeinFehler},
                            {"-1", kDifferenzUeber2, "1.01", kWertFehler},
                            {"0", kDifferenzUeber1, "1", kKeinFehler},
                            {"0", kDifferenzUeber1, "1.01", kWertFehler},
                        });
}

TEST(Comparisons, DatesNeedContent) {
  // Time of day is part of the value, so one second makes two dates unequal. A missing date is not
  // unequal to a filled one. The last row gives no error although dates have no tolerance
  // operators, because the blank operand settles the result before the operator is judged.
  expectResults(date, {
                          {"02.01.2023", kGroesser, "01.01.2023", kWertFehler},
                          {"01.01.2023", kGroesserGleich, "01.01.2023", kWertFehler},
                          {"01.01.2023", kKleiner, "01.01.2023", kKeinFehler},
                          {"01.01.2023", kKleinerGleich, "02.01.2023|e", kAuslassungsFehler},
                          {"01.01.2023", kGleich, "01.01.2023 00:00:01", kKeinFehler},
                          {"01.01.2023|x", kGleich, "01.01.2023", kKeinFehler},
                          {"01.01.2023", kUngleich, "02.01.2023", kWertFehler},
                          {"01.01.2023", kUngleich, "|e", kKeinFehler},
                          {"", kDifferenzUeber1, "01.01.2023", kKeinFehler},
                      });
}

TEST(Comparisons, TextsAreEqualOrUnequalByTheirBytes) {
  // A text marked e counts as missing even when it has characters, so a|e does not equal a. As
  // with dates, a blank operand hides an unsuitable operator: kKleiner gives no error here, but
  // throws for two filled texts.
  expectResults(text, {
                          {"a", kGleich, "a", kWertFehler},
                          {"a", kGleich, "A", kKeinFehler},
                          {"a", kUngleich, "A", kWertFehler},
                          {"a", kUngleich, "", kKeinFehler},
                          {"a|e", kGleich, "a", kKeinFehler},
                          {"a", kGleich, "a|x", kKeinFehler},
                          {"", kKleiner, "a", kKeinFehler},
                      });
  // Plain strings may stand on either side of a text value, and an exclusion mark on the other
  // side must still suppress the match.
  EXPECT_EQ(compare(kGleich, text("41"), "41"), kWertFehler);
  EXPECT_EQ(compare(kGleich, text("41|x"), "41"), kKeinFehler);
  EXPECT_EQ(compare(kGleich, "41", text("41|x")), kKeinFehler);
}

TEST(Comparisons, AnUnsuitableOperatorIsAFaultOfTheRuleSet) {
  const auto throws = [](const std::string& reason) {
    // The whole message is compared, so the line break that ends some of these texts and not
    // others is part of the expectation.
    return testing::ThrowsMessage<std::runtime_error>("Fehlerhafte Codeerzeugung: " + reason);
  };
  // 7 is passed as a raw number. The messages below also pin kDifferenzUeber10 to 8 and
  // kPasstNicht to 12, so renumbering the enum breaks them.
  EXPECT_THAT([] { compare(Vergleichsoperator{7}, number("1"), number("1")); },
              throws("Unbekannter Vergleichsoperator <7>"));
  EXPECT_THAT([] { compare(kDifferenzUeber10, date("01.01.2023"), date("01.01.2023")); },
              throws("Unbekannter Vergleichsoperator <8>\n"));
  EXPECT_THAT([] { compare(kPasstNicht, "a", "b"); }, throws("Unbekannter Vergleichsoperator <12>\n"));
  EXPECT_THAT([] { compare(kKleiner, "a", "b"); },
              throws("Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' erlaubt."));
  EXPECT_THAT([] { compare(kDifferenzUeber1, "a", "b"); },
              throws("Aufruf eines ToleranzVergleichs mit Stringparametern"));
}

TEST(Comparisons, PatternsJudgeOnlyWholeFilledTexts) {
  // The pattern must cover the whole text: 1234 contains three digits in a row but does not match.
  // A missing text does not match either, yet kPasstNicht reports nothing for it.
  EXPECT_EQ(matchesPattern(kGleich, text("123"), "\\d{3}"), kWertFehler);
  EXPECT_EQ(matchesPattern(kGleich, text("1234"), "\\d{3}"), kKeinFehler);
  EXPECT_EQ(matchesPattern(kPasstNicht, text("1234"), "\\d{3}"), kWertFehler);
  EXPECT_EQ(matchesPattern(kPasstNicht, text("|e"), "\\d{3}"), kKeinFehler);
}

TEST(Comparisons, AnExcludedValueIsNeitherFilledNorEmpty) {
  // Zero counts as filled, but 1|+ does not, since part of it is still missing.
  EXPECT_EQ(testFilledValue(number("0")), kWertFehler);
  EXPECT_EQ(testFilledValue(number("1|+")), kKeinFehler);
  EXPECT_EQ(testFilledValue(text("a|x")), kKeinFehler);
  // A blank date is definitely empty, a missing number is empty only by omission, and an excluded
  // text is not reported as empty.
  EXPECT_EQ(testEmptyValue(YXODate::NONE), kWertFehler);
  EXPECT_EQ(testEmptyValue(YXORationalNumber::EMPTY_ZERO), kAuslassungsFehler);
  EXPECT_EQ(testEmptyValue(YXOString::EXCLUDED), kKeinFehler);
}

}  // namespace
}  // namespace torvelrules_46_0
