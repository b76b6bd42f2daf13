#include <gtest/gtest.h>

#include "runtime/checks/verifiers/ustidnr/UstIdNrValidatorRegistry.h"
#include "tests/support/ExpectIds.h"

namespace torvelrules_46_0 {
namespace {

using quelt::test::expectIds;

TEST(UStIdNr, NoticesOneWrongDigitInEveryKindOfNumber) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"ATU66193451", "ATU66195451"},       {"BE0311336148", "BE0311346148"},     {"BE1740380829", "BE1740080829"},
      {"BG295305256", "BG295305296"},       {"BG9203127651", "BG9203127351"},     {"BG6731151329", "BG6431151329"},
      {"BG0242142989", "BG0042142989"},     {"BG8299551162", "BG8299553162"},     {"BG2377027542", "BG2377017542"},
      {"CY56514575R", "CY56512575R"},       {"CZ57301611", "CZ37301611"},         {"CZ612692459", "CZ612642459"},
      {"CZ400721251", "CZ408721251"},       {"CZ385926971", "CZ385996971"},       {"CZ7160274132", "CZ7160774132"},
      {"CZ1902256884", "CZ1902456884"},     {"DE272735530", "DE272735570"},       {"DK12119178", "DK12419178"},
      {"EE104109933", "EE114109933"},       {"EL951699436", "EL953699436"},       {"ESB89378368", "ESB89308368"},
      {"ESV82794603", "ESV82794903"},       {"ESA8099288F", "ESA8199288F"},       {"ESW9776997J", "ESW9777997J"},
      {"ES46824927D", "ES46724927D"},       {"ESX9061111P", "ESX9063111P"},       {"ESY2434989Q", "ESY2434949Q"},
      {"ESZ1196218Q", "ESZ0196218Q"},       {"ESK0503596B", "ESK0303596B"},       {"FI20203059", "FI20203029"},
      {"FR68235195757", "FR68230195757"},   {"FRN9423517812", "FRN9425517812"},   {"FR5C859646788", "FR5C859646888"},
      {"FRLK134613363", "FRLK136613363"},   {"GB570616445", "GB540616445"},       {"GB870012365355", "GB870012395355"},
      {"GB006188881", "GB006288881"},       {"GB963303080", "GB963343080"},       {"HR46823078317", "HR46823073317"},
      {"HU60732750", "HU60702750"},         {"IE2786285A", "IE2786885A"},         {"IE2882647EA", "IE2842647EA"},
      {"IE0N30029J", "IE0N50029J"},         {"IT21975710019", "IT21955710019"},   {"IT71520961005", "IT71521961005"},
      {"IT20615891205", "IT00615891205"},   {"IT04006561213", "IT04006565213"},   {"IT19217748888", "IT19817748888"},
      {"IT44188879991", "IT44188849991"},   {"LT852543717", "LT852540717"},       {"LT115195005916", "LT115195035916"},
      {"LU91065103", "LU91063103"},         {"LV49058743423", "LV49058743723"},   {"MT24441120", "MT74441120"},
      {"NL897963489B01", "NL197963489B01"}, {"NL854689860B70", "NL850689860B70"}, {"PL4664934877", "PL4664984877"},
      {"PT983412170", "PT983416170"},       {"PT422755990", "PT428755990"},       {"RO98228", "RO99228"},
      {"RO75293344", "RO75299344"},         {"RO7638109667", "RO7638109677"},     {"SE247166612901", "SE247163612901"},
      {"SI55636136", "SI50636136"},         {"SI62365070", "SI62363070"},         {"SK4398952712", "SK4398958712"},
      {"XI335215482", "XI330215482"},
  };
  for (const auto& [richtig, vertippt] : cases) expectIds("UStIdNr", {{richtig, 0}, {vertippt, 905}});
}

TEST(UStIdNr, KeepsToTheRangesAndFormsOfEachCountry) {
  expectIds("UStIdNr", {
                           {"BE9422273954", 905},    // must begin with 0 or 1
                           {"BG5061060352", 905},    // no such month
                           {"CY12618238C", 905},     // begins with 12
                           {"CZ95473777", 905},      // begins with 9
                           {"CZ531231123", 0},       // nine digits up to 1953
                           {"CZ540101123", 905},     // nine digits after 1953
                           {"CZ530431123", 905},     // 31 April
                           {"CZ5401015114", 0},      // ten digits from 1954
                           {"CZ5301019339", 905},    // born in 2053
                           {"DE096487727", 905},     // begins with 0
                           {"DK04590570", 905},      // begins with 0
                           {"EE150702164", 905},     // must begin with 10
                           {"ESU8593065I", 905},     // U takes a check digit
                           {"ESR07675796", 905},     // R takes a check letter
                           {"FRCX388001680", 0},     // the company's own check digit is not tested
                           {"FRIX388001680", 905},   // no I in a key
                           {"GBGD499", 0},           // the last government department
                           {"GBGD500", 905},         // one too high
                           {"XIHA500", 0},           // the first health authority
                           {"XIHA499", 905},         // one too low
                           {"GB000000000", 905},     // all zeros
                           {"GB851143157001", 0},    // with a branch
                           {"GB851143157000", 905},  // branch 000
                           {"IE4166242NW", 905},     // the last letter ends at I
                           {"IT33452650006", 905},   // office 000
                           {"IT45477421015", 905},   // office 101
                           {"LT468008019", 0},       // the second sum, although the first yields a digit too
                           {"LT377291322", 905},     // the last digit but one must be 1
                           {"LV15036688657", 0},     // a birthday with any check digit
                           {"LV31046688227", 905},   // 31 April
                           {"MT10000034", 905},      // too small
                           {"MT10000125", 0},        // the smallest
                           {"NL199573002B00", 905},  // suffix 00
                           {"NL199573002C09", 905},  // the old form needs its B
                           {"NLM+*651581886", 0},    // '+' and '*' count as digits
                           {"NLm+*651581886", 905},  // small letters do not
                           {"NL054420985B01", 905},  // the new form with suffix 01
                           {"NL510719310B99", 905},  // the new form with suffix 99
                           {"NL467946102B+5", 905},  // "+5" is no number
                           {"RO08853", 0},           // a leading zero
                           {"SE218838374502", 905},  // must end in 01
                           {"SI05489121", 905},      // begins with 0
                           {"SI13675851", 905},      // remainder 0
                           {"SK6153232162", 905},    // third digit 5
                           {"SK0120051371", 905},    // begins with 0
                       });
}

TEST(UStIdNr, RefusesBritishRangesThatWereNotGivenOut) {
  expectIds("UStIdNr", {{"GB009999914", 0}, {"GB010000090", 905}, {"GB099999948", 905}, {"GB100000089", 0}});
  expectIds("UStIdNr", {{"GB949000040", 0}, {"GB949000138", 905}, {"GB970000073", 905}, {"GB970000171", 0}});
  expectIds("UStIdNr", {{"GB999000005", 0}, {"GB999000103", 905}});
  expectIds("UStIdNr", {{"GB099999990", 905}, {"GB100000034", 0}});  // the second series
}

TEST(UStIdNr, TestsFormAndLengthBeforeTheCountry) {
  expectIds("UStIdNr", {
                           {"", 901},
                           {"de308225731", 901},
                           {"DE 308225731", 901},
                           {"DE", 902},
                           {"DE30822573", 902},
                           {"DE3082257310", 902},
                           {"RO3023", 903},
                           {"US1234", 903},
                           {"US1234567890123", 904},
                           {"US123456789012", 905},
                           {"EL072771760", 0},
                           {"GR072771760", 905},
                           {"LU+1234563", 905},
                           {"DE30822573*", 905},
                           {"ATu39099603", 905},
                       });
}

TEST(UStIdNr, TheGermanTypeTakesTheNumberWithoutItsCountry) {
  expectIds("deutscheUStIdNr", {
                                   {"308225731", 0},
                                   {"30822573", 1101},
                                   {"DE308225731", 1101},
                                   {"008225731", 1102},
                                   {"30822573x", 1102},
                                   {"308225732", 1103},
                               });
}

TEST(UStIdNr, NorthernIrelandHasAValidatorOfItsOwn) {
  EXPECT_EQ(UstIdNrValidatorRegistry::getValidator("XI").value().getCountryCode(), "XI");
  EXPECT_FALSE(UstIdNrValidatorRegistry::getValidator("CH"));
}

}  // namespace
}  // namespace torvelrules_46_0
