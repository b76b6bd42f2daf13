#include "runtime/eval/functions/RepetitionNotUniqueErrorCache.h"
#include "tests/runtime/eval/functions/Farm.h"

namespace torvelrules_46_0 {
namespace {

using namespace farm;
using enum ValidationResult;
using quelt::test::occurrence;

TEST(Uniqueness, DuplicatesAreFoundByValueOnlyInNumberFields) {
  inRule([](RuntimeController& run) {
    EXPECT_EQ(run.hasDuplicateValues(once(), refs("Kennung@-2@1@1-5@1")), kWertFehler);
    EXPECT_EQ(run.hasDuplicateValues(once(), refs("Kennung@-2@1@2-5@1")), kKeinFehler);
    EXPECT_EQ(run.hasDuplicateValues(once(), filtered("Kennung@-2@1@1-5@1")), kAuslassungsFehler);
    EXPECT_EQ(run.hasDuplicateValues(once(), refs("Boden@-2@1@1-5@1")), kKeinFehler);
    EXPECT_EQ(run.hasDuplicateValues(once(), refs("Flaeche@-2@1@1-5@1", "Telefon@-2@1@2")), kWertFehler);
    EXPECT_EQ(run.hasDuplicateValues(once(), refs("Telefon@-2@1@2", "Flaeche@-2@1@1-5@1")), kKeinFehler);
  });
}

TEST(Uniqueness, RangesThatShareOneDayOverlap) {
  inRule([](RuntimeController& run) {
    EXPECT_EQ(run.rangesOverlap(once(), refs("Nutzung@-2@1@1-5@1")), kWertFehler);
    EXPECT_EQ(run.rangesOverlap(once(), refs("Nutzung@-2@1@1-2@1", "Saison@-2@1@1")), kKeinFehler);
    EXPECT_THROW(run.rangesOverlap(once(), refs("Gruendung@-2@1@1")), std::runtime_error);

    const FeldReferenz second = feld("Nutzung@-2@1@2@1");
    EXPECT_EQ(run.rangeOverlapsOthers(once(), second, refs("Nutzung@-2@1@3-5@1")), kWertFehler);
    EXPECT_EQ(run.rangeOverlapsOthers(once(), second, filtered("Nutzung@-2@1@1-2@1")), kKeinFehler);
    EXPECT_EQ(run.rangeOverlapsOthers(once(), second, filtered("Nutzung@-2@1@1-5@1")), kAuslassungsFehler);
    EXPECT_EQ(run.rangeOverlapsOthers(once(), feld("Saison@-2@1@1"), refs("Nutzung@-2@1@1-5@1")), kKeinFehler);
  });
}

TEST(Uniqueness, EveryRowThatRepeatsAnotherIsMarked) {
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
    daten.add({path + "Menge", "1"});
    if (!row.tag.empty()) daten.add({path + "Tag", row.tag});
    if (!row.erloes.empty()) daten.add({path + "Erloes", row.erloes});
  }

  inRule({.daten = daten}, [&](RuntimeController& run) {
    const auto fields = refs("Tag@e@e@e@e@1", "Erloes@e@e@e@e@1");
    const int layers[] = {2, 3};
    RepetitionNotUniqueErrorCache cache;
    for (const auto& row : rows) {
      const IterationState state({kKeinUsb, 1, row.acker, row.ernte, 1});
      EXPECT_EQ(run.repetitionNotUnique(state, fields, layers, cache, -1), row.expected)
          << row.acker << ", " << row.ernte;
    }
  });
}

TEST(Uniqueness, ALayerThatTheRuleLacksIsAnEvaluationError) {
  inRule([](RuntimeController& run) {
    for (const int layer : {0, 3}) {
      RepetitionNotUniqueErrorCache cache;
      EXPECT_THROW(run.repetitionNotUnique(once(), refs("Name@e@e@e"), {&layer, 1}, cache, -1), std::runtime_error);
    }
    EXPECT_THROW(run.zeilenNichtAufsteigend(IterationState({kKeinUsb, 1}), {}), std::runtime_error);
    EXPECT_THROW(run.filledNumbersContiguous(once(), refs("/Hof@-2@1")), std::runtime_error);
  });
}

TEST(Numbering, RowsMustFollowEachOther) {
  inRule([](RuntimeController& run) {
    const auto afterGap = [&](const char* field, int row) {
      return run.zeilenNichtAufsteigend(IterationState({kKeinUsb, 1, row}), refs(field));
    };
    EXPECT_EQ(afterGap("Flaeche@e@e@e@1", 1), kKeinFehler);
    EXPECT_EQ(afterGap("Flaeche@e@e@e@1", 3), kAuslassungsFehler);
    EXPECT_EQ(afterGap("Flaeche@e@e@e@1", 5), kKeinFehler);
    EXPECT_EQ(afterGap("Kennung@e@e@e@1", 3), kKeinFehler);

    EXPECT_EQ(run.filledNumbersContiguous(once(), refs("Kennung@-2@1@1-5@1")), kAuslassungsFehler);
    EXPECT_EQ(run.filledNumbersContiguous(once(), refs("Flaeche@-2@1@1-5@1")), kKeinFehler);
    EXPECT_EQ(run.filledNumbersContiguous(once(), refs("Boden@-2@1@1-5@1")), kKeinFehler);
    EXPECT_EQ(run.filledNumbersContiguous(once(), refs("Bestand@-2@1@1-3@1")), kKeinFehler);
  });
}

TEST(Numbering, GapsBetweenFormCopiesShowInTheDeliveredNumbers) {
  inRule([](RuntimeController& run) {
    EXPECT_EQ(run.blockNumbersNotContiguous("Anlage"), kAuslassungsFehler);
    EXPECT_EQ(run.blockNumbersNotContiguous("Hof"), kKeinFehler);
  });
  inRule({.daten = {{"/Anlage/Titel", "a", 1}, {"/Anlage/Titel", "b", 2}}},
         [](RuntimeController& run) { EXPECT_EQ(run.blockNumbersNotContiguous("Anlage"), kKeinFehler); });
}

TEST(Numbering, FormsAreFoundByOccurrenceAndCopy) {
  inRule([](RuntimeController& run) {
    // The test data type has no form that repeats within a copy, so the store is given one directly.
    run.getStore().setWert({"Titel", {3, 1}, 2}, "Silo", "Silo");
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
      EXPECT_EQ(run.containerOccurrenceMissing(form, occurrence, usb), exists ? kKeinFehler : kAuslassungsFehler);
    }
    EXPECT_EQ(run.occurrenceNumbersNotContiguous("Anlage", 1), kKeinFehler);
    EXPECT_EQ(run.occurrenceNumbersNotContiguous("Anlage", 2), kAuslassungsFehler);
    EXPECT_EQ(run.occurrenceNumbersNotContiguous("Anlage", 3), kKeinFehler);
  });
}

TEST(Numbering, APartialValidationMissesNothing) {
  inRule({.changed = {occurrence("/Anlage/Titel", 3)}}, [](RuntimeController& run) {
    EXPECT_EQ(run.blockNumbersNotContiguous("Anlage"), kKeinFehler);
    EXPECT_EQ(run.containerOccurrenceMissing("Hof", 0, 0), kKeinFehler);
  });
}

}  // namespace
}  // namespace torvelrules_46_0
