/*
 * Covers rules about repeated values, overlapping date ranges, gaps in row or copy numbers and the
 * existence of form copies. Most tests run on the sample report, while others supply their own
 * rows or write straight into the store. Definite findings give kWertFehler, and those that depend
 * on missing or filtered occurrences give kAuslassungsFehler. Asking about a level that the
 * iteration state lacks throws.
 */
#include "runtime/eval/functions/RepetitionNotUniqueErrorCache.h"
#include "tests/runtime/eval/functions/Farm.h"

namespace torvelrules_46_0 {
namespace {

using namespace farm;
using enum ValidationResult;
using quelt::test::occurrence;

TEST(Uniqueness, DuplicatesAreFoundByValueOnlyInNumberFields) {
  inRule([](RuntimeController& run) {
    // Ackers 1 and 3 share N1. From 2 onwards the filled values differ, and the missing Ackers 4
    // and 5 do not count as repeating each other.
    EXPECT_EQ(run.hasDuplicateValues(once(), refs("Kennung@-2@1@1-5@1")), kWertFehler);
    EXPECT_EQ(run.hasDuplicateValues(once(), refs("Kennung@-2@1@2-5@1")), kKeinFehler);
    // The filter skips Acker 2, yet both N1 remain, so the duplicate is still found but only as an
    // omission.
    EXPECT_EQ(run.hasDuplicateValues(once(), filtered("Kennung@-2@1@1-5@1")), kAuslassungsFehler);
    EXPECT_EQ(run.hasDuplicateValues(once(), refs("Boden@-2@1@1-5@1")), kKeinFehler);
    // The first reference decides how values are compared: starting with the number field, 10
    // equals 10.0, and starting with the text field in the next line it does not.
    EXPECT_EQ(run.hasDuplicateValues(once(), refs("Flaeche@-2@1@1-5@1", "Telefon@-2@1@2")), kWertFehler);
    EXPECT_EQ(run.hasDuplicateValues(once(), refs("Telefon@-2@1@2", "Flaeche@-2@1@1-5@1")), kKeinFehler);
  });
}

TEST(Uniqueness, RangesThatShareOneDayOverlap) {
  inRule([](RuntimeController& run) {
    // The second range ends on 30.06.2023 and the third starts that day. The first ends the day
    // before the second begins, so those two do not overlap.
    EXPECT_EQ(run.rangesOverlap(once(), refs("Nutzung@-2@1@1-5@1")), kWertFehler);
    EXPECT_EQ(run.rangesOverlap(once(), refs("Nutzung@-2@1@1-2@1", "Saison@-2@1@1")), kKeinFehler);
    // Gruendung is filled with a single date, which is an evaluation error, unlike the missing
    // Saison above.
    EXPECT_THROW(run.rangesOverlap(once(), refs("Gruendung@-2@1@1")), std::runtime_error);

    const FeldReferenz second = feld("Nutzung@-2@1@2@1");
    EXPECT_EQ(run.rangeOverlapsOthers(once(), second, refs("Nutzung@-2@1@3-5@1")), kWertFehler);
    // The filter passes over the second Acker, which would otherwise be compared with itself. Up
    // to 5 the third remains and does overlap, weakened to an omission.
    EXPECT_EQ(run.rangeOverlapsOthers(once(), second, filtered("Nutzung@-2@1@1-2@1")), kKeinFehler);
    EXPECT_EQ(run.rangeOverlapsOthers(once(), second, filtered("Nutzung@-2@1@1-5@1")), kAuslassungsFehler);
    EXPECT_EQ(run.rangeOverlapsOthers(once(), feld("Saison@-2@1@1"), refs("Nutzung@-2@1@1-5@1")), kKeinFehler);
  });
}

TEST(Uniqueness, EveryRowThatRepeatsAnotherIsMarked) {
  // Tag and Erloes together form the key, and rows are compared across all Ackers: row 2, 4
  // repeats 1, 1. A row with the same Tag but no Erloes might still become a repeat, so it is an
  // omission. Rows with nothing in the key, or with a rejected Erloes, repeat nothing.
  const struct {
    int acker, ernte;
    std::string tag, erloes;
    ValidationResult expected;
  } rows[] = {
      {1, 1, "01.07.2023", "0.00", kWertFehler},
      {1, 2, "01.07.2023", "", kAuslassungsFehler},
      {1, 3, "01.07.2023", "0.00", kWertFehler},
      {1, 4, "01.07.2023", "5.00", kKeinFehler},
      {2, 1, "", "", kKeinFehler},
      {2, 2, "", "", kKeinFehler},
      {2, 3, "01.07.2023", "", kAuslassungsFehler},
      {2, 4, "01.07.2023", "0.00", kWertFehler},
      {3, 1, "02.07.2023", "viel", kKeinFehler},
      {3, 2, "02.07.2023", "viel", kKeinFehler},
  };
  quelt::test::TestDaten daten;
  for (const auto& row : rows) {
    const std::string path = "/Hof/Acker[" + std::to_string(row.acker) + "]/Ernte[" + std::to_string(row.ernte) + "]/";
    // Menge is set everywhere so that a row exists even when both key fields are left out.
    daten.add({path + "Menge", "1"});
    if (!row.tag.empty()) daten.add({path + "Tag", row.tag});
    if (!row.erloes.empty()) daten.add({path + "Erloes", row.erloes});
  }

  inRule({.daten = daten}, [&](RuntimeController& run) {
    const auto fields = refs("Tag@e@e@e@e@1", "Erloes@e@e@e@e@1");
    // Positions in the iteration state, counted from 0: 2 is the Acker and 3 the Ernte.
    const int layers[] = {2, 3};
    // One cache serves all ten calls, so each verdict must also be right with what the earlier
    // rows left in it.
    RepetitionNotUniqueErrorCache cache;
    for (const auto& row : rows) {
      const IterationState state({kKeinUsb, 1, row.acker, row.ernte, 1});
      EXPECT_EQ(run.repetitionNotUnique(state, fields, layers, cache, -1), row.expected)
          << row.acker << ", " << row.ernte;
    }
  });
}

TEST(Uniqueness, NumbersTooLargeToComputeWithRepeatNothing) {
  inRule({.daten = {}}, [](RuntimeController& run) {
    // No format of the test data type lets these through, so they go straight into the store.
    run.getStore().setWert({"Flaeche", {1, 1, 1}, kKeinUsb}, "", "11111111111111111111");
    // Both values exceed the largest signed 64-bit integer. They differ, and must not count as
    // equal just because neither can be computed with.
    run.getStore().setWert({"Flaeche", {1, 2, 1}, kKeinUsb}, "", "22222222222222222222");
    const int layers[] = {2};
    RepetitionNotUniqueErrorCache cache;
    EXPECT_EQ(run.repetitionNotUnique(IterationState({kKeinUsb, 1, 2, 1}), refs("Flaeche@e@e@e@1"), layers, cache, -1),
              kKeinFehler);
    EXPECT_EQ(run.hasDuplicateValues(once(), refs("Flaeche@-2@1@1-5@1")), kKeinFehler);
  });
}

TEST(Uniqueness, ALayerThatTheRuleLacksIsAnEvaluationError) {
  inRule([](RuntimeController& run) {
    // The state from once() has positions 0 to 2, so 3 lies beyond it, and 0, the place of the
    // form copy, is refused as well.
    for (const int layer : {0, 3}) {
      RepetitionNotUniqueErrorCache cache;
      EXPECT_THROW(run.repetitionNotUnique(once(), refs("Name@e@e@e"), {&layer, 1}, cache, -1), std::runtime_error);
    }
    // The state ends before the row level, so there is no row whose predecessor could be looked
    // up.
    EXPECT_THROW(run.zeilenNichtAufsteigend(IterationState({kKeinUsb, 1}), {}), std::runtime_error);
    EXPECT_THROW(run.filledNumbersContiguous(once(), refs("/Hof@-2@1")), std::runtime_error);
  });
}

TEST(Numbering, RowsMustFollowEachOther) {
  inRule([](RuntimeController& run) {
    // Asks about one row at a time, with e in the reference taking the row from the state.
    const auto afterGap = [&](const char* field, int row) {
      return run.zeilenNichtAufsteigend(IterationState({kKeinUsb, 1, row}), refs(field));
    };
    EXPECT_EQ(afterGap("Flaeche@e@e@e@1", 1), kKeinFehler);
    // Row 3 has a Flaeche and row 2 has none. Row 5 also follows an empty row but is empty itself,
    // so it is not reported.
    EXPECT_EQ(afterGap("Flaeche@e@e@e@1", 3), kAuslassungsFehler);
    EXPECT_EQ(afterGap("Flaeche@e@e@e@1", 5), kKeinFehler);
    EXPECT_EQ(afterGap("Kennung@e@e@e@1", 3), kKeinFehler);

    // Kennung is filled from 1 to 3 without a gap, which is what this test reports. Flaeche has a
    // gap at 2, Boden has no values at all, and the second Bestand is rejected, so none of those
    // is reported.
    EXPECT_EQ(run.filledNumbersContiguous(once(), refs("Kennung@-2@1@1-5@1")), kAuslassungsFehler);
    EXPECT_EQ(run.filledNumbersContiguous(once(), refs("Flaeche@-2@1@1-5@1")), kKeinFehler);
    EXPECT_EQ(run.filledNumbersContiguous(once(), refs("Boden@-2@1@1-5@1")), kKeinFehler);
    EXPECT_EQ(run.filledNumbersContiguous(once(), refs("Bestand@-2@1@1-3@1")), kKeinFehler);
  });
}

TEST(Numbering, GapsBetweenFormCopiesShowInTheDeliveredNumbers) {
  inRule([](RuntimeController& run) {
    // The report delivers copies 1 and 3 of Anlage, so number 2 is absent. With copies 1 and 2
    // below nothing is reported.
    EXPECT_EQ(run.blockNumbersNotContiguous("Anlage"), kAuslassungsFehler);
    EXPECT_EQ(run.blockNumbersNotContiguous("Hof"), kKeinFehler);
  });
  inRule({.daten = {{"/Anlage/Titel", "a", 1}, {"/Anlage/Titel", "b", 2}}},
         [](RuntimeController& run) { EXPECT_EQ(run.blockNumbersNotContiguous("Anlage"), kKeinFehler); });
}

/// The second copy of Anlage has the occurrences 1 and 3.
Setting repeatedForms() {
  // The name of the Hof matches the title of the third occurrence, so a reference to Name can be
  // used to find that form.
  return {.daten = {{"/Hof/Name", "Silo"},
                    {"/Anlage[1]/Titel", "Stall", 1},
                    {"/Anlage[1]/Titel", "Scheune", 2},
                    {"/Anlage[3]/Titel", "Silo", 2}},
          .variante = quelt::test::Variante::kWiederholteAnlage};
}

TEST(Numbering, FormsAreFoundByOccurrenceAndCopy) {
  inRule(repeatedForms(), [](RuntimeController& run) {
    // An occurrence or copy of 0 sets no restriction: Anlage 3 is found in any copy, but not in
    // copy 1, which has only the first occurrence. The last row asks for an index value that no
    // state supplies.
    const struct {
      const char* form;
      int occurrence, usb;
      bool exists;
    } cases[] = {
        {"Hof", 0, 0, true},     {"Hof", 1, 0, true},
        {"Hof", 2, 0, false},    {"Weide", 0, 0, false},
        {"Anlage", 0, 2, true},  {"Anlage", 0, 3, false},
        {"Anlage", 3, 0, true},  {"Anlage", 3, 2, true},
        {"Anlage", 3, 1, false}, {"Anlage", kSemantischeEbene, 1, false},
    };
    for (const auto& [form, occurrence, usb, exists] : cases) {
      SCOPED_TRACE(testing::Message() << form << ' ' << occurrence << ' ' << usb);
      EXPECT_EQ(run.containerOccurrenceExists(form, occurrence, usb), exists ? kWertFehler : kKeinFehler);
      // Existence is a definite finding, absence only an omission, so the two methods differ in
      // the kind of error as well as in the answer.
      EXPECT_EQ(run.containerOccurrenceMissing(form, occurrence, usb), exists ? kKeinFehler : kAuslassungsFehler);
    }
    EXPECT_EQ(run.occurrenceNumbersNotContiguous("Anlage", 1), kKeinFehler);
    // Copy 2 has occurrences 1 and 3. Copy 3 does not exist and therefore has no gap.
    EXPECT_EQ(run.occurrenceNumbersNotContiguous("Anlage", 2), kAuslassungsFehler);
    EXPECT_EQ(run.occurrenceNumbersNotContiguous("Anlage", 3), kKeinFehler);
  });
}

TEST(Numbering, AFormIsFoundByItsIndexValueOnlyWithinAGivenCopy) {
  // Gives the state an index value in place of an occurrence number, which kSemantischeEbene then
  // looks up.
  const auto at = [](const char* titel) { return IterationState({2, kSemantischeEbene, 1}, titel); };
  // Silo is the third occurrence in copy 2, so it is not found in copy 1, nor when the copy is
  // left open with kJederIndex. kSemantischerIndex takes the value from the reference instead, so
  // without one the value in the state does not help. When the reference points to Name, the state
  // is needed too: the empty one finds nothing.
  const struct {
    int occurrence, usb;
    FeldReferenz reference;
    IterationState state;
    bool exists;
  } cases[] = {
      {kSemantischeEbene, 2, {}, at("Silo"), true},
      {kSemantischeEbene, 1, {}, at("Silo"), false},
      {kSemantischeEbene, 1, {}, at("Scheune"), false},
      {kSemantischeEbene, kJederIndex, {}, at("Silo"), false},
      {kSemantischeEbene, 2, {}, at("Weide"), false},
      {kSemantischerIndex, 2, feld(R"(Nummer@2@-4@1#"Silo")"), once(), true},
      {kSemantischerIndex, 2, feld(R"(Nummer@2@-4@1#"Weide")"), once(), false},
      {kSemantischerIndex, 2, feld("Nummer@2@-4@1#Name@-2@1@1"), once(), true},
      {kSemantischerIndex, 2, feld("Nummer@2@-4@1#Name@-2@1@1"), {}, false},
      {kSemantischerIndex, 2, {}, at("Silo"), false},
  };
  inRule(repeatedForms(), [&](RuntimeController& run) {
    for (const auto& c : cases) {
      SCOPED_TRACE(&c - cases);
      EXPECT_EQ(holds(run.containerOccurrenceExists("Anlage", c.occurrence, c.usb, c.reference, c.state)), c.exists);
      // The two methods must answer oppositely in each row, including those where the index value
      // cannot be determined.
      EXPECT_NE(holds(run.containerOccurrenceMissing("Anlage", c.occurrence, c.usb, c.reference, c.state)), c.exists);
    }
  });
}

TEST(Numbering, APartialValidationMissesNothing) {
  // Only copy 3 of Anlage is marked as changed. The gap before it, and a Hof that was not part of
  // the change, say nothing about missing data, so neither is reported.
  inRule({.changed = {occurrence("/Anlage/Titel", 3)}}, [](RuntimeController& run) {
    EXPECT_EQ(run.blockNumbersNotContiguous("Anlage"), kKeinFehler);
    EXPECT_EQ(run.containerOccurrenceMissing("Hof", 0, 0), kKeinFehler);
  });
}

}  // namespace
}  // namespace torvelrules_46_0
