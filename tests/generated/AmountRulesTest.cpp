/*
 * Tests the rules about amounts in the return: hints at declared zeros, base and tax that must
 * come together, and a tax that has to lie in a band around what its base suggests. The tests
 * write field assignments over a clean return and compare the complete list of findings, so an
 * additional finding fails them as well. The pairs of base and tax are described once in lines(),
 * with their rule ids and limits, and three of the tests walk through that table.
 */
#include <array>

#include <gtest/gtest.h>

#include "tests/generated/Block.h"

namespace quelt::test {
namespace {

Findings findingsWith(const std::string& changes) { return findingsOf(Block::clean(kReturn).with(kReturn, changes)); }

// For Kz21 this is "Hinweis 110085202 UStVA_Kz21_Nullwertangabe_Hinweis Kz21 omission". A zero
// counts as an omission here, not as a wrong value.
Findings zeroHint(const std::string& field, const std::string& id) {
  return {"Hinweis " + id + " UStVA_" + field + "_Nullwertangabe_Hinweis " + field + " omission"};
}

/// "-12.05" for -1205.
std::string euros(int cents) {
  // Adding 100 keeps the leading zero of the cents: 5 becomes "105" and, without its first digit,
  // "05".
  const std::string digits = std::to_string(100 + std::abs(cents) % 100);
  // The sign is written separately because the whole euros may be zero: -5 cents gives "-0.05",
  // while -5 / 100 alone would lose the minus.
  return (cents < 0 ? "-" : "") + std::to_string(std::abs(cents) / 100) + "." + digits.substr(1);
}

struct Line {
  // An empty argument leaves "Kz36=", which Block::with takes as an order to remove the field.
  // That is how the tests leave out one half of a pair.
  std::string set(const std::string& baseValue, const std::string& taxValue) const {
    return "Kz" + base + "=" + baseValue + " Kz" + tax + "=" + taxValue;
  }

  std::string base;
  std::string tax;
  std::string togetherId;
  std::string zeroId;
  std::string ratioId;
  /// The least and the greatest plausible tax on 1000 euros, in cents.
  int least;
  int greatest;
};

// The limits are cents with a digit separator after the euros, so 43'00 is 43.00 euros. A least
// tax may be negative, as for Kz84.
std::array<Line, 7> lines() {
  return {{
      {"35", "36", "110085065", "110085192", "11085142", 40'00, 200'00},
      {"46", "47", "110085066", "110085204", "11085143", 40'00, 200'00},
      {"73", "74", "110085068", "110085205", "11085144", 40'00, 200'00},
      {"76", "80", "110085069", "110085194", "11085145", 43'00, 110'00},
      {"84", "85", "110085072", "110085206", "11085146", -10'00, 200'00},
      {"94", "96", "110085071", "110085199", "11085147", 150'00, 200'00},
      {"95", "98", "110085070", "110085198", "11085148", 40'00, 200'00},
  }};
}

TEST(AmountRulesTest, HintAtADeclaredZeroUnlessTheReturnIsCorrected) {
  const struct {
    std::string field;
    std::string zero;
    std::string id;
  } cases[] = {
      {"Kz21", "0", "110085202"},    {"Kz37", "0.00", "110085217"}, {"Kz39", "0.00", "110085215"},
      {"Kz41", "0", "110085186"},    {"Kz42", "0", "110085200"},    {"Kz43", "0", "110085189"},
      {"Kz44", "0", "110085187"},    {"Kz45", "0", "110085203"},    {"Kz48", "0", "110085190"},
      {"Kz49", "0", "110085188"},    {"Kz50", "0", "110085216"},    {"Kz59", "0.00", "110085212"},
      {"Kz60", "0", "110085201"},    {"Kz61", "0.00", "110085207"}, {"Kz62", "0.00", "110085208"},
      {"Kz63", "0.00", "110085210"}, {"Kz64", "0.00", "110085211"}, {"Kz65", "0.00", "110085213"},
      {"Kz67", "0.00", "110085209"}, {"Kz69", "0.00", "110085214"}, {"Kz77", "0", "110085193"},
      {"Kz86", "0", "110085191"},    {"Kz89", "0", "110085196"},    {"Kz91", "0", "110085195"},
      {"Kz93", "0", "110085197"},
  };
  for (const auto& [field, zero, id] : cases) {
    SCOPED_TRACE(field);
    EXPECT_EQ(findingsWith(field + "=" + zero), zeroHint(field, id));
    EXPECT_EQ(findingsWith(field + "=" + zero + " Kz10=1"), Findings{});
    // Kz93 is there for Kz61, which wants an acquisition.
    EXPECT_EQ(findingsWith("Kz93=5 " + field + "=" + (zero == "0" ? "1" : "0.01")), Findings{});
  }
  // None of these gets a zero hint: a negative amount, a removed field, and zeros in fields that
  // are not in the table above.
  EXPECT_EQ(findingsWith("Kz21=-1 Kz50= Kz66=0.00 Kz81=0 Kz87=0 Kz90=0"), Findings{});
}

TEST(AmountRulesTest, HintAtAZeroBaseOnlyWhenItsTaxIsZeroToo) {
  for (const Line& line : lines()) {
    SCOPED_TRACE(line.base);
    EXPECT_EQ(findingsWith(line.set("0", "0.00")), zeroHint("Kz" + line.base, line.zeroId));
    EXPECT_EQ(findingsWith(line.set("0", "0.00") + " Kz10=1"), Findings{});
    EXPECT_EQ(findingsWith(line.set("0", "0.01")), Findings{});
    EXPECT_EQ(findingsWith(line.set("1", "0.00")), Findings{});
  }
}

TEST(AmountRulesTest, DemandBaseAndTaxTogether) {
  for (const Line& line : lines()) {
    // The finding names the base even when the base is present and the tax is missing. A base of 0
    // counts as present.
    const Findings error{"Fehler " + line.togetherId + " UStVA_Kz" + line.base + "_" + line.tax + "_Gemeinsam Kz" +
                         line.base + " omission"};
    EXPECT_EQ(findingsWith(line.set("0", "")), error);
    EXPECT_EQ(findingsWith(line.set("", "190.00")), error);
  }
}

TEST(AmountRulesTest, HintAtATaxOneCentOutsideItsBand) {
  for (const Line& line : lines()) {
    const Findings hint{"Hinweis " + line.ratioId + " UStVA_Kz" + line.base + "_und_" + line.tax +
                        "_Verhaeltnis_Hinweis Kz" + line.tax + " value"};
    const struct {
      const char* base;
      int least;
      int greatest;
    } bands[] = {{"1000", line.least, line.greatest}, {"0", -10'00, 10'00}, {"-1000", -line.greatest, -line.least}};
    // A negative base mirrors the band, so the limits change places: for Kz76, 1000 allows 43.00
    // to 110.00 and -1000 allows -110.00 to -43.00. A zero base still leaves 10 euros either way.
    // Both limits belong to the band.
    for (const auto& [base, least, greatest] : bands) {
      SCOPED_TRACE(line.set(base, ""));
      EXPECT_EQ(findingsWith(line.set(base, euros(least - 1))), hint);
      EXPECT_EQ(findingsWith(line.set(base, euros(least))), Findings{});
      EXPECT_EQ(findingsWith(line.set(base, euros(greatest))), Findings{});
      EXPECT_EQ(findingsWith(line.set(base, euros(greatest + 1))), hint);
    }
  }
}

TEST(AmountRulesTest, ComputeTheBandExactlyForTheLargestAmounts) {
  const Findings hint{"Hinweis 11085145 UStVA_Kz76_und_80_Verhaeltnis_Hinweis Kz80 value"};
  // The lower limit is 52999999989.947.
  EXPECT_EQ(findingsWith("Kz76=999999999999 Kz80=52999999989.95"), Findings{});
  // The two taxes are the neighbouring cents around the limit, which equals 0.053 times the base
  // less 10, just as 1000 gives 43. A limit that came out only 0.004 higher would already reject
  // 52999999989.95.
  EXPECT_EQ(findingsWith("Kz76=999999999999 Kz80=52999999989.94"), hint);
  EXPECT_EQ(findingsWith("Kz76=9999999999999 Kz80=99999999999.99"), hint);
  EXPECT_EQ(findingsWith("Kz76=-9999999999999 Kz80=-99999999999.99"), hint);
}

}  // namespace
}  // namespace quelt::test
