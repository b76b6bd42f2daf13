/*
 * Tests the rules that judge a declaration as a whole: mandatory fields, the choice of exactly one
 * kind of declaration, the year and the period, and fields that depend on one another. Most tests
 * start from a clean block, change a few fields of one area and compare all findings in order. The
 * last ones set the test date to judge periods, and check that a formally wrong value stops these
 * rules from reporting at all.
 */
#include <gtest/gtest.h>

#include "tests/generated/Block.h"

namespace quelt::test {
namespace {

// The area is where the changes are made. In JudgeEachKindByItsOwnFields it also selects the kind
// of declaration that the clean block holds.
struct Case {
  std::string_view area;
  const char* changes;
  Findings expected;
};

TEST(DeclarationRulesTest, DemandTheCreationDateAndTheDataSupplier) {
  // Each case removes a single value from a clean return, so exactly one finding may appear.
  const Case cases[] = {
      {kRoot, "Erstellungsdatum=", {"Fehler 110085074 Erstellungsdatum_Pflichtfeld Erstellungsdatum omission"}},
      {kSupplier, "Name=", {"Fehler 110085075 Name_Pflichtfeld Name omission"}},
      {kSupplier, "Strasse=", {"Fehler 110085076 Strasse_Pflichtfeld Strasse omission"}},
      {kSupplier, "PLZ=", {"Fehler 110085077 PLZ_Pflichtfeld PLZ omission"}},
      {kSupplier, "Ort=", {"Fehler 110085078 Ort_Pflichtfeld Ort omission"}},
  };
  for (const auto& [area, changes, expected] : cases) {
    EXPECT_EQ(findingsOf(Block::clean(kReturn).with(area, changes)), expected) << changes;
  }
}

TEST(DeclarationRulesTest, DemandExactlyOneKindOfDeclaration) {
  // The header alone holds no declaration, which is reported as an omission. The same rule and id
  // serve for too many declarations, but then the category is a wrong value.
  EXPECT_EQ(findingsOf(Block::header()), Findings{"Fehler 110085099 UStVA_Df_oder_Svz Steuernummer omission"});

  const Findings tooMany{"Fehler 110085099 UStVA_Df_oder_Svz Steuernummer value"};
  EXPECT_EQ(findingsOf(Block::clean(kReturn).withClean(kSpecialPayment)), tooMany);
  // Three declarations still give one finding, not one for each surplus declaration.
  EXPECT_EQ(findingsOf(Block::clean(kReturn).withClean(kExtension).withClean(kSpecialPayment)), tooMany);
}

TEST(DeclarationRulesTest, JudgeEachKindByItsOwnFields) {
  // An empty change checks that the clean block of that kind has no findings, without which the
  // other expectations of its group would mean little. Fields that a case does not mention keep
  // their clean values: "Kz29=1 Kz10=1" runs with Kz83=190.00, so it is Kz10 that permits Kz29
  // there.
  const Case cases[] = {
      {kReturn, "", {}},
      {kReturn, "Jahr=", {"Fehler 110085048 UStVA_Jahr_Pflichtfeld Jahr omission"}},
      {kReturn, "Jahr=2022", {"Fehler 110085047 UStVA_Jahr_gleich_VZ Jahr value"}},
      {kReturn, "Zeitraum=", {"Fehler 110085037 UStVA_Zeitraum_Pflichtfeld Zeitraum omission"}},
      {kReturn, "Steuernummer=", {"Fehler 110085044 UStVA_Steuernummer_Pflichtfeld Steuernummer omission"}},
      {kReturn, "Kz09=", {"Fehler 110085045 UStVA_Kz09_Pflichtfeld Kz09 omission"}},
      {kReturn, "Kz83=", {"Fehler 110085064 UStVA_Kz83_Gesamtsaldo_Pflichtfeld Kz83 omission"}},
      {kReturn, "Kz83=0.00", {}},
      {kReturn, "Kz23=1", {"Fehler 11085137 UStVA_Kz23_Begr_Gemeinsam Kz23 omission"}},
      {kReturn, "Kz23_Begruendung=Umzug", {"Fehler 11085137 UStVA_Kz23_Begr_Gemeinsam Kz23 omission"}},
      {kReturn, "Kz23=1 Kz23_Begruendung=Umzug", {"Hinweis 110085049 UStVA_Kz23_Hinweis Kz23 value"}},
      {kReturn, "Kz29=1 Kz83=0.00", {"Fehler 11085149 UStVA_KZ29_bei_positiver_Kz83 Kz29 omission"}},
      {kReturn, "Kz29=1 Kz83=0.01", {"Fehler 11085149 UStVA_KZ29_bei_positiver_Kz83 Kz29 omission"}},
      {kReturn, "Kz29=1 Kz83=-0.01", {}},
      {kReturn, "Kz29=1 Kz10=1", {}},
      {kReturn, "Kz29=1 Kz83=", {"Fehler 110085064 UStVA_Kz83_Gesamtsaldo_Pflichtfeld Kz83 omission"}},
      {kReturn, "Kz61=12.50", {"Hinweis 11085152 UstVA_Kz61_ohne_Kz89_Kz93_Kz95 Kz61 omission"}},
      {kReturn, "Kz61=-0.01", {"Hinweis 11085152 UstVA_Kz61_ohne_Kz89_Kz93_Kz95 Kz61 omission"}},
      {kReturn, "Kz61=12.50 Kz89=100", {}},
      {kReturn, "Kz61=12.50 Kz93=100", {}},
      {kReturn, "Kz61=12.50 Kz95=100 Kz98=12.50", {}},

      {kExtension, "", {}},
      {kExtension, "Jahr=", {"Fehler 110085048 Df_Jahr_Pflichtfeld Jahr omission"}},
      {kExtension, "Jahr=2024", {"Fehler 110085130 Df_Jahr_gleich_VZ Jahr value"}},
      {kExtension, "Steuernummer=", {"Fehler 110085044 Steuernummer_Pflichtfeld Steuernummer omission"}},
      {kExtension, "Kz09=", {"Fehler 110085045 Df_Kz09_Pflichtfeld Kz09 omission"}},
      {kExtension, "Kz23=1", {"Fehler 11085137 Df_Kz23_Begr_Gemeinsam Kz23 omission"}},
      {kExtension, "Kz23=1 Kz23_Begruendung=Umzug", {"Hinweis 110085049 Df_Kz23_Hinweis Kz23 value"}},

      {kSpecialPayment, "", {}},
      {kSpecialPayment, "Jahr=", {"Fehler 110085048 Svz_Jahr_Pflichtfeld Jahr omission"}},
      {kSpecialPayment, "Jahr=2022", {"Fehler 110085131 Svz_Jahr_gleich_VZ Jahr value"}},
      {kSpecialPayment, "Steuernummer=", {"Fehler 110085044 Steuernummer_Pflichtfeld Steuernummer omission"}},
      {kSpecialPayment, "Kz09=", {"Fehler 110085045 Svz_Kz09_Pflichtfeld Kz09 omission"}},
      {kSpecialPayment, "Kz38=", {"Fehler 110085143 Svz_Kz38_Pflichtfeld Kz38 omission"}},
      {kSpecialPayment, "Kz38=0", {}},
      {kSpecialPayment, "Kz23_Begruendung=Umzug", {"Fehler 11085137 Svz_Kz23_Begr_Gemeinsam Kz23 omission"}},
      {kSpecialPayment, "Kz23=1 Kz23_Begruendung=Umzug", {"Hinweis 110085049 Svz_Kz23_Hinweis Kz23 value"}},
      {kSpecialPayment, "Kz29=1", {"Fehler 11085150 Svz_Kz29_ohne_Kz10 Kz29 omission"}},
      {kSpecialPayment, "Kz29=1 Kz10=1", {}},
  };
  for (const auto& [area, changes, expected] : cases) {
    SCOPED_TRACE(path(area, changes));
    Validation validation;
    EXPECT_EQ(validation.checkAll(Block::clean(area).with(area, changes)), expected);
    for (const auto& finding : validation.ergebnis.findings) {
      // The summary keeps only the last part of each path, and kinds share ids and even rule
      // names, such as Steuernummer_Pflichtfeld. These two checks make sure that rule and field
      // belong to the declaration under test.
      EXPECT_TRUE(finding.regel.starts_with(area)) << finding.regel;
      EXPECT_TRUE(finding.feld.getPfad().starts_with(area)) << finding.feld.getPfad();
    }
  }
}

TEST(DeclarationRulesTest, AllowOnlyTheMakersNumberInKz09BesideAParty) {
  const std::pair<std::string_view, std::string> kinds[] = {
      {kReturn, "Fehler 110085046 UStVA_Laenge_Kz09 Kz09 value"},
      {kExtension, "Fehler 110085046 Df_Kz09_Laenge Kz09 value"},
      {kSpecialPayment, "Fehler 110085046 Svz_Kz09_Laenge Kz09 value"},
  };
  for (const auto& [kind, finding] : kinds) {
    SCOPED_TRACE(kind);
    // The asterisks pass through Block::with unchanged, since it splits only at blanks and equals
    // signs.
    const Block longKz09 = Block::clean(kind).with(kind, "Kz09=12345*a*b*c*d*e");
    EXPECT_EQ(findingsOf(longKz09), Findings{});
    EXPECT_EQ(findingsOf(longKz09.with(kClient, "Name=Roth")), Findings{finding});
    // Adviser and entrepreneur need a complete address, or the address rules would add findings of
    // their own. GKPLZ with Ort is the shortest one. The client above gets by with a name.
    EXPECT_EQ(findingsOf(longKz09.with(kAdviser, "Name=Roth GKPLZ=12345 Ort=Au")), Findings{finding});
    EXPECT_EQ(findingsOf(longKz09.with(kEntrepreneur, "Name=Roth GKPLZ=12345 Ort=Au")), Findings{finding});
    // The party alone is no error; it takes a long Kz09 beside it.
    EXPECT_EQ(findingsOf(Block::clean(kind).with(kClient, "Name=Roth")), Findings{});
  }
  // A missing Kz09 beside a party breaks two rules, and the length rule reports first, with an
  // omission instead of a wrong value.
  EXPECT_EQ(findingsOf(Block::clean(kReturn).with(kReturn, "Kz09=").with(kClient, "Name=Roth")),
            (Findings{"Fehler 110085046 UStVA_Laenge_Kz09 Kz09 omission",
                      "Fehler 110085045 UStVA_Kz09_Pflichtfeld Kz09 omission"}));
}

TEST(DeclarationRulesTest, HoldEveryPeriodAgainstTheTestDate) {
  // The position in this list is the column in the strings below. 01 to 12 are the months, 41 to
  // 44 the quarters.
  constexpr std::string_view kCodes[] = {"01", "02", "03", "04", "05", "06", "07", "08",
                                         "09", "10", "11", "12", "41", "42", "43", "44"};
  const std::map<char, Findings> verdicts = {
      {'.', {}},
      {'N', {"Hinweis 11085136 UStVA_Zeitraum_nicht_beendet Zeitraum value"}},
      {'F', {"Hinweis 11085134 UStVA_Zeitraum_Zukunft Zeitraum value"}},
  };
  // For each code: the period is over (.), has not ended (N) or lies in the future (F).
  const std::pair<boost::gregorian::date, std::string_view> days[] = {
      {{2022, 12, 31}, "FFFFFFFFFFFFFFFF"}, {{2023, 1, 1}, "NFFFFFFFFFFFNFFF"},  {{2023, 3, 31}, "..NFFFFFFFFFNFFF"},
      {{2023, 4, 1}, "...NFFFFFFFF.NFF"},   {{2023, 9, 30}, "........NFFF..NF"}, {{2023, 10, 1}, ".........NFF...N"},
      {{2023, 12, 31}, "...........N...N"}, {{2024, 1, 1}, "................"},
  };
  // On 2023-04-01 the string "...NFFFFFFFF.NFF" says that months 01 to 03 and quarter 41 are over,
  // 04 and 42 are running and the rest lies ahead. One day earlier, 03 and 41 have not ended yet,
  // because the last day still belongs to the period.
  for (const auto& [day, expected] : days) {
    for (std::size_t i = 0; i < std::size(kCodes); ++i) {
      Validation validation;
      // An hour before midnight shows that the time of day does not count: a period is not over
      // late on its last day.
      validation.modus.aktuellesDatumFuerTest = {day, boost::posix_time::hours(23)};
      EXPECT_EQ(validation.checkAll(Block::clean(kReturn).with(kReturn, "Zeitraum=" + std::string(kCodes[i]))),
                verdicts.at(expected[i]))
          << kCodes[i] << " in " << expected;
    }
  }
}

TEST(DeclarationRulesTest, AreSilencedByAFormalErrorInAFieldTheyRead) {
  // Most cases hold a value that would also break a rule if it were judged. Kz36=900 lacks its
  // decimals, and as an amount it would lie far above the 200.00 allowed for a base of 1000. Only
  // the formal check may report it.
  const std::pair<std::string_view, const char*> cases[] = {
      {kSupplier, "PLZ=1234567890123"},
      {kReturn, "Jahr=1899"},
      {kReturn, "Zeitraum=13"},
      {kReturn, "Kz83=190 Kz29=1"},
      {kReturn, "Kz35=1000 Kz36=900"},
      {kReturn, "Kz35=0.00"},
      {kReturn, "Kz10=2 Kz21=0 Kz29=1"},
      {kReturn, "Kz23=x Kz23_Begruendung=Umzug"},
      {kReturn, "Kz61=1.00 Kz89=1.00"},
      {kAdviser, "Name=Roth Str=Feldweg Hausnummer=1a HNrZusatz=b PLZ=12345 Ort=Au"},
      {kAdviser, "Name=Roth Str=Feldweg Hausnummer=1 PLZ=1234 Ort=Au"},
  };
  for (const auto& [area, changes] : cases) {
    Validation validation;
    validation.checkAll(Block::clean(kReturn).with(area, changes));
    // The whole list is compared, so one additional rule that reports would fail the case.
    EXPECT_EQ(validation.ergebnis.regeln(), std::vector<std::string>{"formalePruefung"}) << changes;
  }
}

}  // namespace
}  // namespace quelt::test
