/*
 * Feeds IBANs and BICs to the verifiers by type name and compares the numeric result, where 0
 * means valid. For an IBAN the ids separate general form (601), country (602), the country's own
 * structure (603) and check digits (604); a BIC has form (101) and country (102). The tables pair
 * values just inside a rule with values just outside it.
 */
#include <string>

#include <gtest/gtest.h>

#include "tests/support/ExpectIds.h"

namespace torvelrules_46_0 {
namespace {

using quelt::test::expectIds;

TEST(Iban, KnowsTheFormOfEveryCountry) {
  // One valid number for each supported country, with differing lengths and letter positions. The
  // loop below derives its faulty variants from these, so an entry must be correct in itself.
  const std::string gueltige[] = {
      "AD4529019425EN1JXX76RNGT",
      "AT861412910129850464",
      "BE64244249820456",
      "BG52LHRC751604VNJGBSX9",
      "CH0231431HMZLJIY0FEUE",
      "CY3374267108WN0D7CQCJ9EKOBGA",
      "CZ9268248032565480461041",
      "DE75978473972133282708",
      "DK6130269743982654",
      "EE631193687034749626",
      "ES4524207354224124724911",
      "FI3433010508668804",
      "FR1513152717105QFHDD1XG7J83",
      "GB68QMUX03322365428619",
      "GI33SMBRVKUZCWA31DAXMAW",
      "GR457476871ZOTD7A8GC8KDXSXB",
      "HR8542923134363315417",
      "HU52859392177004848749580956",
      "IE81HSOG92013333284992",
      "IS356266621437392106626190",
      "IT82T2747398191A1FXMT3KN666",
      "LI27273211HDZRHR097Y8",
      "LT356775764754323353",
      "LU63275B2X719E9M90LT",
      "LV42AJMX3H92Z08YNG31L",
      "MC767714660341DFDV75Y6MWF72",
      "MT60QMWP20452DWX8WR1CV5NW6L5BST",
      "NL36EHTF4721084928",
      "NO8674314846821",
      "PL24424913891190411233383485",
      "PT54447375237487642121793",
      "RO44FVVDVNPQS4STC4HPOXP2",
      "SE6119298687268491548040",
      "SI93941579070085521",
      "SK6966232722784867133278",
      "SM18J8826112898DEQT21L21R38",
      "VA66508872204912332136",
  };
  for (const std::string& iban : gueltige) {
    std::string vertippt = iban;
    // Index 3 is the second check digit. Flipping its lowest bit swaps 0 with 1, 2 with 3 and so
    // on up to 8 with 9, so it stays a digit and the form stays right. The check number changes by
    // one, which always changes the remainder modulo 97.
    vertippt[3] ^= 1;
    // One character more or less stays within the general form and is therefore a matter of the
    // country's structure, 603.
    expectIds("IBAN", {{iban, 0}, {vertippt, 604}, {iban + "0", 603}, {iban.substr(0, iban.size() - 1), 603}});
  }
}

TEST(Iban, TellsWhatIsWrong) {
  // A country in small letters counts as unsupported, 602, not as bad form. The long MT value has
  // 35 characters, one above the limit of 34. Whether small letters pass further on depends on the
  // country: CH takes them in the account part, NL refuses them in the bank part. Check digits 00,
  // 01 and 99 pass because they leave the same remainder modulo 97 as 97, 98 and 02.
  expectIds("IBAN", {
                        {"", 601},
                        {"DE75", 601},
                        {"DE75 5653 0456 3829 4827 55", 601},
                        {"DEX5565304563829482755", 601},
                        {"MT72QXQS20817KA669FIGJL2GRNYOXU1234", 601},
                        {"US75565304563829482755", 602},
                        {"de75565304563829482755", 602},
                        {"GP285736226997QGYO76BL8RC76", 602},  // has BICs, but no IBANs of its own
                        {"DE44123456780000000000", 603},       // account 0
                        {"AT971234500000000000", 0},           // which only Germany refuses
                        {"NL14xlup8944076364", 603},
                        {"CH3202204abz10JU5Z5SK", 0},
                        {"DE00708088224691247351", 0},  // congruent to 97
                        {"DE01682305134632897347", 0},  // to 98
                        {"DE99235980663176722820", 0},  // to 02
                    });
}

TEST(Bic, NeedsItsFormAndASupportedCountry) {
  // Lengths 8 and 11 pass, while 7, 10 and 12 fail. The first six places must be letters, but only
  // the country among them needs capitals: "quelADm1" passes and "queldem1" gives 102.
  expectIds("BIC", {
                       {"QUELDEM1", 0},
                       {"QUELDEM1X2z", 0},
                       {"quelADm1", 0},
                       {"QUELYTM1", 0},
                       {"", 101},
                       {"QUELDEM", 101},
                       {"QUELDEM1XX", 101},
                       {"QUELDEM1XXXX", 101},
                       {"QU3LDEM1", 101},
                       {"QUELD3M1", 101},
                       {"queldem1", 102},
                       {"QUELUSM1", 102},
                   });
}

}  // namespace
}  // namespace torvelrules_46_0
