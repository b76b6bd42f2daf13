/*
 * Reads single fields of the sample report through the run of one rule and asks groups of fields
 * whether they are filled. A field is addressed by its name and one index per level, where e takes
 * the index from the iteration state and a range covers several occurrences. Values that fail the
 * formal check come back as excluded, which is neither filled nor missing. Partial validation and
 * schema variants repeat some questions to show how the answers change.
 */
#include "tests/runtime/eval/functions/Farm.h"

namespace torvelrules_46_0 {
namespace {

using namespace farm;
using namespace notation;
using quelt::test::occurrence;
using quelt::test::Variante;

TEST(FieldValues, ShowWhetherTheFieldIsFilledMissingOrRejected) {
  inRule([](RuntimeController& run) {
    // 5.5 is kept as the exact fraction 11/2, and Müllerhof has length 9 because characters count,
    // not bytes. Whether a missing number may also turn negative depends on the field, as Flaeche
    // and Menge show. The part after '#' picks the Lager by its Frucht: Hauptfrucht is W and leads
    // to the first one, "R" to the second, whose Bestand is rejected.
    const struct {
      const char *field, *text, *number, *length;
    } cases[] = {
        {"Flaeche@-2@1@3@1", "5.5", "11/2", "3"},
        {"Flaeche@-2@1@2@1", "|e", "0|+e", "0|+"},
        {"Menge@-2@1@1@2@1", "|e", "0|+-e", "0|+"},
        {"Notiz@-2@1@1", "|e", "0|+-e", "0|+"},
        {"Umsatz@-2@1@1", "|x", "0|xe", "0|x"},
        {"Name@e@e@e", "Müllerhof", "0", "9"},
        {"Bestand@-2@1@-4@1#Hauptfrucht@-2@1@1", "0", "0", "1"},
        {"Bestand@-2@1@-4@1#\"R\"", "|x", "0|xe", "0|x"},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.field);
      const FeldReferenz field = feld(c.field);
      EXPECT_EQ(print(run.getStringValue({field, once()})), c.text);
      EXPECT_EQ(print(run.getNumberValue({field, once()})), c.number);
      EXPECT_EQ(print(run.getLength({field, once()})), c.length);
    }
  });
}

TEST(FieldValues, SubstringsCountCharactersAndMustFit) {
  inRule([](RuntimeController& run) {
    const RtInternalIdentifier name("Name", {1, 1}, kKeinUsb);
    // The start is included and the end is not: 1 to 4 of Müllerhof is üll. An end one past the
    // text gives a blank result instead of a shortened one.
    EXPECT_EQ(print(run.getSubstring(name, 1, 4)), "üll");
    EXPECT_EQ(print(run.getSubstring(name, 6, 9)), "hof");
    EXPECT_EQ(print(run.getSubstring(name, 6, 10)), "");

    const RtInternalIdentifier phone("Telefon", {1, 1}, kKeinUsb);
    // 0042a from 0 to 4 reads as 42, while 2 to 5 includes the letter and gives 0. withIndex(1, 3)
    // moves to the third Telefon, which is not in the report, so the result is an omission.
    EXPECT_EQ(print(run.getSubstringNumber(phone, 0, 4)), "42");
    EXPECT_EQ(print(run.getSubstringNumber(phone, 2, 5)), "0");
    EXPECT_EQ(print(run.getSubstringNumber(phone.withIndex(1, 3), 0, 1)), "0|+");
  });
}

TEST(FieldValues, IndexesAndCopiesAreNumbersToo) {
  inRule([](RuntimeController& run) {
    // An occurrence that does not exist has no index, so the result is excluded rather than
    // missing. The counts end in '+' because further entries could still raise them.
    EXPECT_EQ(print(run.getFirstIndex({feld("Telefon@-2@1@2"), once()})), "1");
    EXPECT_EQ(print(run.getFirstIndex({feld("Telefon@-2@1@3"), once()})), "0|x");
    EXPECT_EQ(print(run.getCurrentIndex({feldReferenzAusText("/Hof/Lager@-2@1@-4#\"R\""), once()})), "2");
    EXPECT_EQ(print(run.getCurrentIndex({feldReferenzAusText("/Hof/Lager@-2@1@-4#\"K\""), once()})), "0|x");
    EXPECT_EQ(print(run.countIndexValues("Anlage", 2)), "1|+");
    EXPECT_EQ(print(run.countBlocks()), "2|+");
  });
}

TEST(FieldValues, DatesAreReadInTheFormatOfTheirField) {
  inRule([](RuntimeController& run) {
    const auto dateOf = [&](const char* field) { return print(run.getDateValue({feld(field), once()})); };
    EXPECT_EQ(dateOf("Gruendung@-2@1@1"), "15.11.1987");
    // 00.00.2023 leaves day and month open. getDateValue fills them to the start of the year, and
    // getDateValueWithFormat with false to its end.
    EXPECT_EQ(dateOf("Uebergabe@-2@1@1"), "01.01.2023");
    EXPECT_EQ(dateOf("Tag@-2@1@1@2@1"), "|e");
    EXPECT_EQ(dateOf("Umsatz@-2@1@1"), "|x");
    // Müllerhof passed the formal check but is no date, so the result is blank and not excluded. A
    // single date read as a range ends the same way below.
    EXPECT_EQ(dateOf("Name@-2@1@1"), "");

    EXPECT_EQ(print(run.getDateValueWithFormat({feld("Uebergabe@-2@1@1"), once()}, false, "dd.MM.yyyy")), "31.12.2023");
    EXPECT_EQ(print(run.getDateRangeStart({feld("Nutzung@-2@1@2@1"), once()})), "01.04.2023");
    EXPECT_EQ(print(run.getDateRangeEnd({feld("Nutzung@-2@1@2@1"), once()})), "30.06.2023");
    EXPECT_EQ(print(run.getDateRangeEnd({feld("Gruendung@-2@1@1"), once()})), "");
    EXPECT_EQ(print(run.dateFromText("31.05.", "dd.MM.")), "31.05.2023");
    // Both come from the fixed test time that inRule sets, so the results do not depend on the
    // system clock.
    EXPECT_EQ(print(run.today()), "24.12.2023");
    EXPECT_EQ(print(run.now()), "24.12.2023 18:30:00");
    EXPECT_EQ(print(run.getVeranlagungszeitraum()), "01.01.2023");
  });
}

/// The codes of: all filled, any filled, all missing, any missing, not together, more than one, not exactly one.
std::string filledTests(const RuntimeController& run, RuntimeController::References fields) {
  // One digit per test: 0 means the statement holds, 1 that it holds only subject to an omission,
  // 2 that nothing is reported.
  std::string codes;
  for (const auto test :
       {&RuntimeController::allFieldsFilled, &RuntimeController::anyFieldFilled, &RuntimeController::allFieldsMissing,
        &RuntimeController::anyFieldMissing, &RuntimeController::fieldsNotFilledTogether,
        &RuntimeController::moreThanOneFilled, &RuntimeController::notExactlyOneFilled}) {
    codes += std::to_string(static_cast<int>((run.*test)(once(), fields)));
  }
  return codes;
}

TEST(FilledTests, TakeARejectedValueForNeitherFilledNorMissing) {
  inRule([](RuntimeController& run) {
    const char* filled = "Name@-2@1@1";
    const char* missing = "Notiz@-2@1@1";
    const char* rejected = "Umsatz@-2@1@1";
    // With no fields, "all" statements hold trivially, and "not exactly one" holds because there
    // is none.
    EXPECT_EQ(filledTests(run, {}), "0212221");
    EXPECT_EQ(filledTests(run, refs(filled)), "0022222");
    EXPECT_EQ(filledTests(run, refs(missing, "Bio@-2@1@1")), "2211221");
    EXPECT_EQ(filledTests(run, refs(rejected)), "2222222");
    EXPECT_EQ(filledTests(run, refs(missing, filled)), "2021122");
    // Two filled fields settle "more than one" even though the third is rejected. Below, a
    // rejected field next to a missing one leaves open whether exactly one is filled, so that test
    // stays silent.
    EXPECT_EQ(filledTests(run, refs(rejected, filled, "Gruendung@-2@1@1")), "2022200");
    EXPECT_EQ(filledTests(run, refs(rejected, missing)), "2221222");
  });
}

TEST(FilledTests, WalkRangesAndWeakenWhatAFilterChose) {
  inRule([](RuntimeController& run) {
    EXPECT_EQ(filledTests(run, refs("Kennung@-2@1@1-3@1")), "0022200");
    // Ackers 4 and 5 do not exist but count as missing, so the range is no longer completely
    // filled.
    EXPECT_EQ(filledTests(run, refs("Kennung@-2@1@1-5@1")), "2021100");
    // Of these 16 places only Acker 3, Ernte 1 has a Menge.
    EXPECT_EQ(filledTests(run, refs("Menge@-2@1@2-5@1-4@1")), "2021122");
    EXPECT_EQ(filledTests(run, refs("Titel@2-9@1@1")), "2021122");
    EXPECT_EQ(filledTests(run, refs("/Hof/Acker/Ernte@-2@1@2@1-4")), "2211221");
    // The two remaining Ackers are both filled. Without a filter that would give 0022200, and the
    // filter turns each 0 into a 1.
    EXPECT_EQ(filledTests(run, filtered("Flaeche@-2@1@1-3@1")), "1122211");
  });
}

TEST(FilledTests, AContainerWithOnlyRejectedValuesIsNotMissing) {
  const auto lager = refs("/Hof/Lager@-2@1@3");
  inRule([&](RuntimeController& run) {
    EXPECT_EQ(filledTests(run, lager), "2222222");
    // The second Lager has an accepted Frucht, so the range has one filled container, while the
    // third still prevents any verdict about missing ones.
    EXPECT_EQ(filledTests(run, refs("/Hof/Lager@-2@1@2-3")), "2022222");
  });
  inRule({.variante = Variante::kHModell},
         [&](RuntimeController& run) { EXPECT_EQ(filledTests(run, lager), "2211221"); });
}

TEST(FilledTests, APartialValidationJudgesOnlyWhatChanged) {
  // Only the changed Flaeche is judged, and it is missing. The other Ackers count as unknown
  // although the report holds their values, so "any missing" is the one statement left for the
  // range.
  inRule({.changed = {occurrence("/Hof/Acker[2]/Flaeche")}}, [](RuntimeController& run) {
    EXPECT_EQ(filledTests(run, refs("Flaeche@-2@1@2@1")), "2211221");
    EXPECT_EQ(filledTests(run, refs("Flaeche@-2@1@1-3@1")), "2221222");
    EXPECT_EQ(filledTests(run, refs("Name@-2@1@1")), "2222222");
    EXPECT_EQ(print(run.countBlocks()), "0|x");
  });
}

TEST(RuleFunctions, NoRuleRunsWhileAFormCopyLacksItsNumber) {
  // The report is the same in both runs, so the refusal comes from the variant alone.
  inRule([](RuntimeController& run) { EXPECT_TRUE(run.checkUsbIndexFields()); });
  inRule({.variante = Variante::kUsbIndexFeld},
         [](RuntimeController& run) { EXPECT_FALSE(run.checkUsbIndexFields()); });
}

}  // namespace
}  // namespace torvelrules_46_0
