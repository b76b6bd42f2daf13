/*
 * Runs the functions that combine many field occurrences (sums, extremes, first values, counts) on
 * the example farm and compares their printed results. `expectNumbers` calls one member function
 * for a table of reference lists, all inside a single rule run, and functions with other
 * signatures are called directly within `inRule`. A printed result is the value, followed after a
 * bar by marks for what is still open about it. The expected numbers depend on the values of the
 * farm, so changing one there can affect several tests.
 */
#include "runtime/eval/functions/Combiners.h"
#include "tests/runtime/eval/functions/Farm.h"

namespace torvelrules_46_0 {
namespace {

using namespace farm;
using namespace notation;
using quelt::test::occurrence;

using NumberFunction = YXORationalNumber (RuntimeController::*)(const IterationState&,
                                                                RuntimeController::References) const;

// One row of a table: the references to combine, and the printed result. An empty list is allowed
// and gives a plain "0" in the tables below.
struct Case {
  std::vector<FeldReferenz> fields;
  const char* expected;
};

void expectNumbers(NumberFunction function, std::initializer_list<Case> cases, Setting setting = {}) {
  inRule(std::move(setting), [&](RuntimeController& run) {
    int row = 0;
    for (const auto& [fields, expected] : cases) {
      // Rows are counted from 1, so the number in a failure is the position in the test's table.
      EXPECT_EQ(print((run.*function)(once(), fields)), expected) << "case " << ++row;
    }
  });
}

TEST(Aggregates, ASumMayMoveTheWayItsMissingAddendsCould) {
  // Rows 1 to 3 of Erloes are filled and give a plain 7/2, and adding the empty row 4 keeps the
  // value but marks it. The marks depend on the whole list: row 2 of Flaeche alone gives "0|+-",
  // but rows 1 to 3 give "31/2|+". A filter over the same rows widens that to "31/2|+-".
  expectNumbers(&RuntimeController::summe, {
                                               {refs("Erloes@-2@1@1@1-3@1"), "7/2"},
                                               {refs("Erloes@-2@1@1@1-4@1"), "7/2|+-"},
                                               {refs("Flaeche@-2@1@1-3@1"), "31/2|+"},
                                               {refs("Menge@-2@1@1-5@1-4@1"), "12|+-"},
                                               {refs("Flaeche@-2@1@1@1", "Bestand@-2@1@1@1"), "10"},
                                               {refs("Flaeche@-2@1@2@1"), "0|+-"},
                                               {refs("Betrag@1-2@1@1@1"), "120"},
                                               {refs("Betrag@1-9@1@1@1"), "120|+-"},
                                               {filtered("Flaeche@-2@1@1-3@1"), "31/2|+-"},
                                               {refs("Bestand@-2@1@1-3@1"), "0|x"},
                                               {{}, "0"},
                                           });
}

TEST(Aggregates, ExtremesAndFirstValuesPassOverEmptyRows) {
  // An empty row could only raise a maximum and only lower a minimum, hence "7|+" and "3|-" for
  // the same rows of Menge.
  expectNumbers(&RuntimeController::maxWert, {{refs("Menge@-2@1@1@1-3@1"), "7|+"}, {refs("Erloes@-2@1@1@1-3@1"), "2"}});
  expectNumbers(&RuntimeController::minWert,
                {{refs("Menge@-2@1@1@1-3@1"), "3|-"}, {refs("Erloes@-2@1@1@1-3@1"), "1/2"}});
  // Only an empty row before the value found matters. Row 1 is filled and gives a plain 3, but
  // starting at row 2 passes over an empty one and marks the 7. The dates below behave alike.
  expectNumbers(&RuntimeController::firstValue<YXORationalNumber>,
                {{refs("Menge@-2@1@1@1-3@1"), "3"}, {refs("Menge@-2@1@1@2-3@1"), "7|-"}});
  inRule([](RuntimeController& run) {
    EXPECT_EQ(print(run.maxValue(once(), refs("Tag@-2@1@1@1-3@1"))), "05.08.2023|e");
    EXPECT_EQ(print(run.minValue(once(), refs("Tag@-2@1@1@1@1", "Gruendung@-2@1@1"))), "15.11.1987");
    EXPECT_EQ(print(run.firstValue<YXODate>(once(), refs("Tag@-2@1@1@1-4@1"))), "05.08.2023");
    EXPECT_EQ(print(run.firstValue<YXODate>(once(), refs("Tag@-2@1@1@2-4@1"))), "01.07.2023|e");
    EXPECT_EQ(print(run.firstValue<YXOString>(once(), refs("Notiz@-2@1@1", "Kennung@-2@1@2-5@1"))), "N2");
    EXPECT_EQ(print(run.firstValue<YXOString>(once(), refs("Boden@-2@1@1-5@1"))), "|e");
    // Name is filled, and yet the one reference to Umsatz makes the whole result unusable.
    EXPECT_EQ(print(run.firstValue<YXOString>(once(), refs("Name@-2@1@1", "Umsatz@-2@1@1"))), "|x");
  });
}

TEST(Aggregates, GivenValuesAllCount) {
  // An empty number that is passed in directly takes part as 0, unlike an empty row of a field: it
  // beats -4 as the maximum and 4 as the minimum. An empty date, in contrast, leaves both extremes
  // below unchanged.
  EXPECT_EQ(print(maxWert({number("-4"), number("0|+e")})), "0|+");
  EXPECT_EQ(print(minWert({number("4"), number("0|+e")})), "0|+");
  const YXODate dates[] = {date("02.01.2023"), YXODate::NONE, date("01.01.2023")};
  EXPECT_EQ(print(maxValue(dates)), "02.01.2023");
  EXPECT_EQ(print(minValue(dates)), "01.01.2023");
}

TEST(Aggregates, DifferentValuesAreToldApartByTheirType) {
  // Both fields hold the number 10, but in different spellings, so they are one value as numbers
  // and two as texts.
  const auto tenTwice = refs("Telefon@-2@1@2", "Flaeche@-2@1@1@1");
  expectNumbers(&RuntimeController::numberOfDifferentValues<YXORationalNumber>, {{tenTwice, "1"}});
  expectNumbers(&RuntimeController::numberOfDifferentValues<YXOString>, {{tenTwice, "2"},
                                                                         {refs("Kennung@-2@1@1-3@1"), "2"},
                                                                         {refs("Kennung@-2@1@1-5@1"), "2|+"},
                                                                         {filtered("Kennung@-2@1@1-3@1"), "1|+-"}});
  expectNumbers(&RuntimeController::numberOfDifferentValues<YXODate>, {{refs("Tag@-2@1@1@1-3@1"), "2|+"}});
}

TEST(Counting, FilledOccurrences) {
  expectNumbers(&RuntimeController::countFilled, {
                                                     {refs("Name@-2@1@1", "Kennung@-2@1@1-3@1"), "4"},
                                                     {refs("Name@-2@1@1", "Notiz@-2@1@1"), "1|+"},
                                                     {refs("Kennung@-2@1@1-5@1"), "3|+"},
                                                     {filtered("Kennung@-2@1@1-3@1"), "2|+-"},
                                                     {refs("Name@-2@1@1", "Umsatz@-2@1@1"), "0|x"},
                                                     {refs("/Hof/Lager@-2@1@3"), "0|x"},
                                                     {{}, "0"},
                                                 });
  // The empty third Telefon could raise the highest filled index, so asking for it turns a plain 2
  // into "2|+".
  expectNumbers(&RuntimeController::maxFilledIndex,
                {{refs("Telefon@-2@1@1-2"), "2"}, {refs("Telefon@-2@1@1-3"), "2|+"}, {refs("Umsatz@-2@1@1"), "0|x"}});
}

TEST(Counting, RowsAndEqualValues) {
  inRule([](RuntimeController& run) {
    const auto rows = [&](const char* group, auto... fields) {
      return print(run.countFilledRows(once(), {{feldReferenzAusText(group), refs(fields...)}}));
    };
    // A row counts once if at least one of its fields is filled. Kennung is filled in all three
    // rows, so a Flaeche beside it adds nothing to the 3.
    EXPECT_EQ(rows("/Hof/Acker@-2@1@1-3", "Flaeche@-2@1@1-3@1", "Kennung@-2@1@1-3@1"), "3");
    EXPECT_EQ(rows("/Hof/Acker@-2@1@1-5", "Menge@-2@1@1-5@1-4@1"), "2|+");
    EXPECT_EQ(rows("/Hof/Lager@-2@1@1-3", "Bestand@-2@1@1-3@1"), "0|x");

    EXPECT_EQ(print(run.countEqualText("N1", once(), refs("Kennung@-2@1@1-3@1"))), "2");
    EXPECT_EQ(print(run.countEqualText("N2", once(), filtered("Kennung@-2@1@1-3@1"))), "0|+");
    EXPECT_EQ(print(run.countEqualText("N1", once(), filtered("Kennung@-2@1@1-3@1"))), "2|+-");
    // An empty Flaeche is not counted as equal to 0, but the mark says that it could still become
    // so.
    EXPECT_EQ(print(run.countEqualNumber(number("0"), once(), refs("Flaeche@-2@1@1-3@1"))), "0|+");
    EXPECT_EQ(print(run.countEqualNumber(number("0.5"), once(), refs("Erloes@-2@1@1@1-3@1"))), "1");
    EXPECT_EQ(print(run.countEqualNumber(number("0"), once(), refs("Bestand@-2@1@1-2@1"))), "0|x");
  });
}

TEST(Counting, ProductsPairTheFirstReferenceWithTheLast) {
  // In the second case 3 * 2 + 7 * 1/2 gives 19/2, with the amounts and proceeds that the extremes
  // above also find in these rows. The empty Menge between them adds nothing but leaves the marks.
  expectNumbers(&RuntimeController::sumOfProducts, {
                                                       {refs("Menge@-2@1@1@1@1", "Erloes@-2@1@1@1-3@1"), "6"},
                                                       {refs("Menge@-2@1@1@1-3@1", "Erloes@-2@1@1@1-3@1"), "19/2|+-"},
                                                       {refs("Erloes@-2@1@1@1-3@1"), "2"},
                                                       {refs("Erloes@-2@1@1@1-4@1"), "2|+-"},
                                                       {refs("Flaeche@-2@1@1@1", "Umsatz@-2@1@1"), "0|x"},
                                                       {{}, "0"},
                                                   });
}

TEST(Aggregates, APartialValidationNeedsEveryOccurrenceSelected) {
  const auto areas = refs("Flaeche@-2@1@1-5@1");
  const auto amounts = refs("Betrag@1-9@1@1@1");
  // Selects only the first occurrence of each field. A list that reaches beyond it gives "0|x",
  // while Flaeche of row 1 alone still yields 10.
  const Setting some{.changed = {occurrence("/Hof/Acker[1]/Flaeche"), occurrence("/Anlage/Posten/Betrag", 1)}};
  // Index 0 and `kJederIndex` select every occurrence, and the results are then the same as
  // without a selection.
  const Setting all{.changed = {occurrence("/Hof/Acker[0]/Flaeche"), occurrence("/Anlage/Posten/Betrag", kJederIndex)}};
  expectNumbers(&RuntimeController::summe, {{areas, "0|x"}, {amounts, "0|x"}, {refs("Flaeche@-2@1@1@1"), "10"}}, some);
  expectNumbers(&RuntimeController::summe, {{areas, "31/2|+"}, {amounts, "120|+-"}}, all);
  expectNumbers(&RuntimeController::countFilled, {{areas, "0|x"}, {amounts, "0|x"}}, some);
  expectNumbers(&RuntimeController::countFilled, {{areas, "2|+"}, {amounts, "2|+"}}, all);
}

}  // namespace
}  // namespace torvelrules_46_0
