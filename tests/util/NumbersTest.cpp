/*
 * Checks how numbers and versions are written, read, classified and normalised while the global
 * locale uses a decimal comma and grouped thousands. The fixture installs that locale before each
 * test and puts the former one back afterwards. Strict readers return a fallback or throw, whereas
 * the lenient ones return zero, a leading number or a clamped value. The fallback 7 is chosen so
 * that it cannot be mistaken for a parsed value in the tables.
 */
#include <limits>
#include <locale>
#include <tuple>

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gmock/gmock.h>

#include "util/Conversions.h"
#include "util/NumberTexts.h"
#include "util/Version.h"

namespace quelt::util {
namespace {

// The host may have set any locale. All these tests run under one that would show.
class Numbers : public testing::Test {
 protected:
  ~Numbers() override { std::locale::global(previous_); }

 private:
  struct GermanPunctuation : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
  };

  // Setting the global locale returns the former one, which this member keeps for the destructor.
  // The new locale owns the facet and deletes it, so there is no delete here.
  std::locale previous_ = std::locale::global(std::locale(std::locale::classic(), new GermanPunctuation));
};

TEST_F(Numbers, AreWrittenWithoutGrouping) {
  // Doubles keep 13 significant digits and floats only four, so 1234.5678F is rounded to 1235. The
  // decimal comma comes from the locale, but its thousands separator must not appear.
  const std::pair<std::string, std::string_view> cases[] = {
      {toString(-4200), "-4200"},
      {toString(4294967295U), "4294967295"},
      {toString(true), "true"},
      {toString(1234.5678), "1234,5678"},
      {toString(1234.5678F), "1235"},
      {toString(1.0 / 3), "0,3333333333333"},
      {toString(1e20), "1e+20"},
      {toHexString(std::uint16_t{10}), "000a"},
      {toHexString(std::uint32_t{0xABCDEF}, true), "00ABCDEF"},
      {toHexString(std::uint64_t{1}), "0000000000000001"},
      {formatFixed(1234.5, 2), "1234,50"},
      {decimalPointText(), ","},
  };
  for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
  // 301 digits, the comma and one decimal make 303 characters, far more than a small fixed buffer
  // would hold.
  EXPECT_EQ(formatFixed(1e300, 1).size(), 303U);
}

TEST_F(Numbers, IntegersAreReadOnlyWholeAndInRange) {
  // The columns are the expected results as signed 32-bit, unsigned 32-bit and signed 64-bit
  // numbers. 2147483648 is one too large for the first and 4294967296 one too large for the
  // second. The unsigned reader refuses a minus sign even before zero.
  const std::tuple<std::string_view, std::int32_t, std::uint32_t, std::int64_t> cases[] = {
      {"12", 12, 12, 12},
      {"+012", 12, 12, 12},
      {"-1", -1, 7, -1},
      {"-0", 0, 7, 0},
      {"", 7, 7, 7},
      {" 12", 7, 7, 7},
      {"12a", 7, 7, 7},
      {"1.000", 7, 7, 7},
      {"+-1", 7, 7, 7},
      {"+", 7, 7, 7},
      {"2147483648", 7, 2147483648, 2147483648},
      {"4294967296", 7, 7, 4294967296},
  };
  for (const auto& [text, asInt, asUnsigned, asInt64] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(toInt(text, 7), asInt);
    EXPECT_EQ(toLong(text, 7), asInt);
    EXPECT_EQ(toUnsigned(text, 7), asUnsigned);
    EXPECT_EQ(toInt64(text, 7), asInt64);
  }
  EXPECT_EQ(toUnsigned("4294967295"), 4294967295U);
  EXPECT_THROW(toUnsigned(" -1"), boost::bad_lexical_cast);
}

TEST_F(Numbers, FlagsAndDecimalsAreRead) {
  for (const char* word : {"TRUE", "yes", "Ja", "OK", "1"}) EXPECT_TRUE(parseBool(word)) << word;
  // The fallback is true, so a false result can only come from the word itself.
  for (const char* word : {"False", "no", "Nein", "0"}) EXPECT_FALSE(toBool(word, true)) << word;
  EXPECT_THROW(parseBool(" true"), boost::bad_lexical_cast);

  // Comma and point both mark decimals here, so 1.250 is 1.25 and not 1250. Empty text is zero
  // rather than the fallback, while a number too large for the type gives the fallback.
  const std::pair<std::string_view, double> cases[] = {
      {" -1,5 ", -1.5}, {",5", 0.5},  {"1.250", 1.25}, {"+2e3", 2000}, {"", 0},
      {"1e", 7},        {"1.5.3", 7}, {"inf", 7},      {"1e999", 7},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(asDouble(text, 7), value) << text;
  EXPECT_EQ(toFloat("1e99", 7), 7);
  EXPECT_THROW(parseDouble("x"), boost::bad_lexical_cast);
}

TEST_F(Numbers, TextsAreClassified) {
  // The columns after the text are integer, decimal with comma, and amount with exactly two
  // decimals. A sign alone passes as a decimal, but a point does not.
  const std::tuple<std::string_view, bool, bool, bool> cases[] = {
      {" + 42 ", true, true, false}, {"", false, false, false},       {"-", false, true, false},
      {",5", false, true, false},    {"-4,20 ", false, true, true},   {"4 2", false, false, false},
      {"1.50", false, false, false}, {"1,2,30", false, false, false},
  };
  for (const auto& [text, integer, decimal, amount] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(isInteger(text), integer);
    EXPECT_EQ(isDecimalWithComma(text), decimal);
    EXPECT_EQ(isAmountWithTwoDecimals(text), amount);
  }
}

TEST_F(Numbers, TextsAreNormalised) {
  struct Case {
    std::string_view text, number, sign, padded;
  };
  // The sign does not count towards the width of two, but the comma does: a lone minus becomes
  // -00, while ,5 is already wide enough.
  const Case cases[] = {
      {" -007,50", "-7,50", "-007,50", "-007,50"},
      {"000", "0", "000", "000"},
      {"0,5", "0,5", "0,5", "0,5"},
      {",5", ",5", "0,5", ",5"},
      {"+ 5", "5", "5", "05"},
      {"  ", "0", "0", "00"},
      {"-", "-0", "-0", "-00"},
      {"0a", "a", "0a", "0a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(normalizeNumber(c.text), c.number);
    EXPECT_EQ(normalizeSign(c.text), c.sign);
    EXPECT_EQ(zeroPadSigned(c.text, 2), c.padded);
  }
}

TEST_F(Numbers, ThousandsAreGrouped) {
  // The sign is not a digit, so -123 gets no point after the minus, and decimals are never
  // grouped.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"1234567,8901", "1.234.567,8901"},
      {"-1234", "-1.234"},
      {"+100000,5", "+100.000,5"},
      {"-123", "-123"},
      {",50", ",50"},
      {"-", "-"},
  };
  for (const auto& [text, grouped] : cases) EXPECT_EQ(formatThousands(text), grouped);
  EXPECT_THROW(formatThousands(""), std::out_of_range);
}

TEST_F(Numbers, LenientReadersNeitherFailNorOverflow) {
  EXPECT_EQ(parseDecimal(" -1234,5"), -1234.5);
  EXPECT_EQ(parseDecimal("1.5"), 0);
  EXPECT_EQ(parseDecimalAsFloat("-1" + std::string(40, '0')), -std::numeric_limits<float>::infinity());
  EXPECT_EQ(parseInt64Text("- 9000000000,75"), -9000000000);
  EXPECT_EQ(parseInt64Text("12abc"), 0);
  EXPECT_EQ(atoiText(" 12abc"), 12);
  // 4294967297 is 2^32 + 1. Wrapping would give 1, but the value is clamped to the 32-bit limit,
  // also in atolText, whatever the platform's width of long.
  EXPECT_EQ(atoiText("4294967297"), 2147483647);
  EXPECT_EQ(atolText("-99999999999999999999999"), -2147483648);
}

TEST_F(Numbers, VersionsAreParsedAndWritten) {
  // Other characters only separate the numbers, and a fifth number is ignored. Reading stops at a
  // part that is too large: after 40000, the 3 and 4 are not taken over. All zeros are valid but
  // are written as empty text.
  const std::tuple<std::string_view, bool, std::string_view> cases[] = {
      {"2023, 38, 3, 8", true, "2023, 38, 3, 8"},
      {"v1-02..3.4.5", true, "1, 2, 3, 4"},
      {"1.2", false, "1, 2, 0, 0"},
      {"1.40000.3.4", false, "1, 0, 0, 0"},
      {"0.0.0.0", true, ""},
      {"", false, ""},
  };
  for (const auto& [text, valid, written] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(Version(text).isValid(), valid);
    EXPECT_EQ(Version(text).toString(), written);
  }
}

TEST_F(Numbers, VersionsCompareByTheirFirstFourNumbers) {
  EXPECT_EQ(createProductVersion(), Version(38, 3, 8, 0));
  EXPECT_GT(createProductVersion(), Version("38.3.7.9"));
  // Parts compare as numbers, so 3 is less than 10, though as text it would sort after it.
  EXPECT_LT(createProductVersion(), Version("38.10.0.0"));
  EXPECT_EQ(createFileVersion(), Version("2023.38.3.8.1"));

  Version version = createFileVersion();
  // A part may be negative and then sorts below zero.
  version.setPart4(-1);
  EXPECT_EQ(version.compare(createFileVersion()), -1);
}

}  // namespace
}  // namespace quelt::util
