/*
 * Checks which address rules fire when a party has a given combination of fields. A case names the
 * fields that are present and the rules expected to report; a table turns a rule name into its
 * ids, its kind and the element it is reported at. The test runs a case once in the adviser's area
 * and once in the entrepreneur's, on a return without other findings, so both parties must be
 * judged alike except for ids and rule prefixes. The last test compares the message texts instead.
 */
#include <gtest/gtest.h>

#include "runtime/base/text/Strings.h"
#include "tests/generated/Block.h"

namespace quelt::test {
namespace {

// One rule that exists once for either party: the ids differ, the rest is shared. reportedAs is
// the tail of a summarised finding, that is, element and category such as "PLZ omission".
struct AddressRule {
  std::string adviserId;
  std::string entrepreneurId;
  std::string reportedAs;
  std::string kind = "Fehler";
};

// The map is static, so the references that the loop below takes from it stay valid. A rule name
// missing here makes at() throw instead of passing unnoticed.
const std::map<std::string, AddressRule>& addressRules() {
  static const std::map<std::string, AddressRule> kRules = {
      {"Adresse", {"110085145", "110085166", "Str omission"}},
      {"Anschrift", {"110085147", "110085168", "Str value"}},
      {"Hausnummerzusatz", {"110085161", "110085182", "HNrZusatz omission"}},
      {"Land", {"110085155", "110085176", "Land omission"}},
      {"Land_Ausland", {"110085157", "110085178", "Land omission"}},
      {"Name", {"110085144", "110085165", "Name omission"}},
      {"Ort", {"110085149", "110085170", "Ort omission"}},
      {"PLZ", {"110085153", "110085174", "PLZ omission"}},
      {"PostfachOrt", {"110085151", "110085172", "PostfachOrt omission"}},
      {"Postfachanschrift", {"110085159", "110085180", "Postfach omission"}},
      {"Str_Hausnummer", {"110085163", "110085184", "Str omission", "Hinweis"}},
  };
  return kRules;
}

TEST(AddressRulesTest, JudgeAdviserAndEntrepreneurAlike) {
  const struct {
    const char* given;
    // The order counts, because findings are compared as a sequence: "Anschrift" has to be
    // reported before "PLZ".
    std::vector<std::string> rules;
  } cases[] = {
      // Each kind of address, complete.
      {"Name Str Hausnummer PLZ Ort", {}},
      {"Bezeichnung Str Hausnummer HNrZusatz AnschriftenZusatz PLZ Ort", {}},
      {"Name Str Hausnummer AuslandsPLZ Ort Land", {}},
      {"Name Postfach PostfachPLZ PostfachOrt", {}},
      {"Name GKPLZ Ort", {}},
      // No name, or no address.
      {"Vorname", {"Name", "Adresse"}},
      {"Name Telefon", {"Adresse"}},
      {"Vorname GKPLZ Ort", {"Name"}},
      // Two kinds at once.
      {"Name PLZ Ort GKPLZ", {"Anschrift"}},
      {"Name Str Hausnummer PLZ AuslandsPLZ Ort", {"Anschrift"}},
      {"Name Str Ort GKPLZ", {"Anschrift"}},
      {"Name AuslandsPLZ Ort GKPLZ", {"Anschrift"}},
      {"Name Postfach PostfachPLZ PostfachOrt Ort", {"Anschrift"}},
      {"Name Postfach PostfachPLZ Ort", {"Anschrift", "PostfachOrt"}},
      {"Name HNrZusatz Postfach", {"Anschrift", "PLZ"}},
      {"Name Str Hausnummer PLZ Ort Land", {"Anschrift", "Land_Ausland"}},
      // An incomplete address.
      {"Name PLZ Ort", {"Str_Hausnummer"}},
      {"Name Str PLZ Ort", {"Str_Hausnummer"}},
      {"Name Hausnummer PLZ Ort", {"Str_Hausnummer"}},
      {"Name Str HNrZusatz PLZ Ort", {"Hausnummerzusatz", "Str_Hausnummer"}},
      {"Name Str Hausnummer PLZ", {"Ort"}},
      {"Name Str Hausnummer Ort", {"PLZ"}},
      {"Name AnschriftenZusatz", {"Ort", "PLZ", "Str_Hausnummer"}},
      {"Name GKPLZ", {"Ort"}},
      {"Name Str Hausnummer AuslandsPLZ Ort", {"Land"}},
      {"Name Str Hausnummer Ort Land", {"PLZ", "Land_Ausland"}},
      {"Name Land", {"Ort", "PLZ", "Str_Hausnummer"}},
      {"Name Postfach", {"PostfachOrt", "PLZ", "Postfachanschrift"}},
      {"Name PostfachPLZ", {"PostfachOrt", "Postfachanschrift"}},
      {"Name PostfachPLZ PostfachOrt", {"Postfachanschrift"}},
  };
  // Each blank closes one assignment, and the last field gets its value from the appended text:
  // "Name Ort" becomes "Name=12345 Ort=12345".
  for (const auto& [given, rules] : cases) {
    // Five digits suit every field of an address.
    const std::string values = torvelrules_46_0::replaceAll(given, " ", "=12345 ") + "=12345";
    Findings adviser;
    Findings entrepreneur;
    for (const std::string& name : rules) {
      const AddressRule& rule = addressRules().at(name);
      // For "Name Telefon" this builds "Fehler 110085145 Berater_Adresse Str omission".
      adviser.push_back(rule.kind + " " + rule.adviserId + " Berater_" + name + " " + rule.reportedAs);
      entrepreneur.push_back(rule.kind + " " + rule.entrepreneurId + " Unternehmer_" + name + " " + rule.reportedAs);
    }
    EXPECT_EQ(findingsOf(Block::clean(kReturn).with(kAdviser, values)), adviser) << given;
    EXPECT_EQ(findingsOf(Block::clean(kReturn).with(kEntrepreneur, values)), entrepreneur) << given;
  }
}

TEST(AddressRulesTest, NameThePartyInTheirTexts) {
  Validation validation;
  // A name without any address breaks the Adresse rule for both parties at once. One validation
  // collects both texts, the adviser's first.
  validation.checkAll(Block::clean(kReturn).with(kAdviser, "Name=Roth").with(kEntrepreneur, "Name=Weiß"));
  EXPECT_EQ(validation.ergebnis.texts(),
            (std::vector<std::string>{
                "Sie haben Angaben zum Berater gemacht. Bitte geben Sie auch die Anschrift des Beraters an.",
                "Sie haben Angaben zum Unternehmer gemacht. Bitte geben Sie auch die Anschrift des Unternehmers an."}));
}

}  // namespace
}  // namespace quelt::test
