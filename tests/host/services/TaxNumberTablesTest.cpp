/*
 * Checks the tables that describe the tax numbers of the German states: how a 13-digit number is
 * printed, which state and offices a prefix belongs to, and what the check digit is computed with.
 * PrintSupport gives the printed form, TaxNumberService the rest.
 */
#include <gmock/gmock.h>

#include "host/services/PrintSupport.h"
#include "host/services/TaxNumberService.h"

namespace quelt::host {
namespace {

TEST(TaxNumberTables, PrintEachStatesNumbersInItsEntryForm) {
  // The fifth digit, a zero, is left out in print. For BY, 9143025847264 splits into 9, 143, 0,
  // 258 and 47264 and gives 143/258/47264. NW groups the last eight digits as 4 + 4, and HE puts a
  // zero before its two office digits, so 14 becomes 014.
  const struct {
    const char* state;
    std::string number;
    const char* printed;
  } cases[] = {
      {"BW", "2873031547262", "73315/47262"},   {"BY", "9143025847264", "143/258/47264"},
      {"BE", "1137031550018", "37/315/50018"},  {"BB", "3046031547260", "046/315/47260"},
      {"HB", "2457031547264", "57 315 47264"},  {"HH", "2243031547269", "43/315/47269"},
      {"HE", "2614031547261", "014 315 47261"}, {"MV", "4072031547260", "072/315/47260"},
      {"NI", "2326031550018", "26/315/50018"},  {"NW", "5214058317262", "214/5831/7262"},
      {"RP", "2726039547263", "26/395/47263"},  {"SL", "1045031547263", "045/315/47263"},
      {"SN", "3213031547260", "213/315/47260"}, {"ST", "3116031547267", "116/315/47267"},
      {"SH", "2119031547268", "19/315/47268"},  {"TH", "4153031547260", "153/315/47260"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.state);
    EXPECT_EQ(PrintSupport().formatStNr(each.number), each.printed);
    EXPECT_TRUE(TaxNumberService().isValidStateCode(each.state));
    // The first two digits identify the state, even where its prefix is a single digit: 91 gives
    // BY.
    EXPECT_EQ(TaxNumberService().getState(std::stoi(each.number.substr(0, 2))), each.state);
  }
}

TEST(TaxNumberTables, HaveNoPrintedFormForWhatIsNoTaxNumber) {
  // In turn empty, a digit short, a digit too long, a fifth digit other than zero, a sign in place
  // of a digit, and an unknown prefix.
  for (const char* text : {"", "914302584726", "91430258472640", "9143125847264", "-143025847264", "7743025847264"}) {
    EXPECT_EQ(PrintSupport().formatStNr(text), std::nullopt) << text;
  }
}

TEST(TaxNumberTables, KnowAnOfficeByItsFourDigitsAndItsPrefix) {
  const TaxNumberService service;
  // Only the range of the prefix counts, not whether such an office exists.
  for (const int office : {1000, 1199, 5000, 5999, 9000, 9999}) EXPECT_TRUE(service.isValidTaxOffice(office)) << office;
  for (const int office : {-9143, -1, 0, 91, 914, 1200, 4999, 6000, 8999, 10000, 91430}) {
    EXPECT_FALSE(service.isValidTaxOffice(office)) << office;
  }
  for (const char* code : {"", "by", "OP", "BYE"}) EXPECT_FALSE(service.isValidStateCode(code)) << code;
}

TEST(TaxNumberTables, AnswerForAnUnknownPrefixAndForFederalNumbers) {
  const TaxNumberService service;
  // An unknown prefix raises no error: the state is an empty text, but a layout and twelve factors
  // still come back.
  EXPECT_EQ(service.getState(77), "");
  EXPECT_THAT(service.getLayout(77), testing::FieldsAre(3, 2, 0, 4, testing::_));
  EXPECT_THAT(service.getCheckDigitProcedure(77, 7743, 258), testing::FieldsAre("", testing::SizeIs(12), testing::_));
  EXPECT_THAT(service.getCheckDigitProcedure(11, -1, 258).factors,
              testing::ElementsAre(0, 0, 2, 9, 0, 8, 7, 6, 5, 4, 3, 2));
}

}  // namespace
}  // namespace quelt::host
