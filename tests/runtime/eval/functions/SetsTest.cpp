/*
 * Tests membership of field values in given lists, in the values of other fields, in enumerations
 * and in predefined types. A definite match or mismatch gives kWertFehler, one that rests on
 * missing data or on a filter gives kAuslassungsFehler, and rejected values give no error. Number
 * fields compare by value and text fields by their characters, so the type of the field decides
 * whether 10 and 10.0 are equal.
 */
#include "tests/runtime/eval/functions/Farm.h"

namespace torvelrules_46_0 {
namespace {

using namespace farm;
using namespace notation;
using enum ValidationResult;

TEST(SetTests, OneFieldAgainstGivenValues) {
  inRule([](RuntimeController& run) {
    // The third Acker has a Flaeche of 5.5 and the second has none. withIndex returns a changed
    // copy, so area keeps pointing at the third.
    const RtInternalIdentifier area("Flaeche", {1, 3, 1}, kKeinUsb);
    const RtInternalIdentifier noArea = area.withIndex(1, 2);
    EXPECT_EQ(run.isInNumberSet(area, {number("1"), number("5.50")}), kWertFehler);
    EXPECT_EQ(run.isInNumberSet(area, {number("5.5|+")}), kKeinFehler);
    // A missing number reads as 0 but must not match a 0 in the list.
    EXPECT_EQ(run.isInNumberSet(noArea, {number("0")}), kKeinFehler);
    EXPECT_EQ(run.isNotInNumberList(area, {number("1")}), kWertFehler);
    // An entry with an omission might end up different, so it neither matches nor clearly fails. A
    // plain match elsewhere in the list outweighs a missing entry, as the next line shows.
    EXPECT_EQ(run.isNotInNumberList(area, {number("5.5|+")}), kAuslassungsFehler);
    EXPECT_EQ(run.isNotInNumberList(area, {number("0|+e"), number("5.5")}), kKeinFehler);
    EXPECT_EQ(run.isNotInNumberList(area, {number("0|x")}), kKeinFehler);
    EXPECT_EQ(run.isNotInNumberList(noArea, {number("1")}), kKeinFehler);

    EXPECT_EQ(run.isInTextSet(area, {text("5.5")}), kWertFehler);
    EXPECT_EQ(run.isInTextSet(noArea, {YXOString::EMPTY}), kKeinFehler);
    // Asked as text, the same field compares by spelling, so 5.50 is not found although its value
    // is equal.
    EXPECT_EQ(run.isNotInTextList(area, {text("5.50")}), kWertFehler);
    // This list and the next both mix a missing and an excluded entry, but only the one that
    // begins with the missing entry reports an omission.
    EXPECT_EQ(run.isNotInTextList(area, {text("|e"), text("a|x")}), kAuslassungsFehler);
    EXPECT_EQ(run.isNotInTextList(area, {text("|x"), text("a|e")}), kKeinFehler);
    EXPECT_EQ(run.isNotInTextList(area, {text("|e"), text("5.5")}), kKeinFehler);
  });
}

TEST(SetTests, OccurrencesAgainstAList) {
  // Each row gives the results of noneInList, anyInList and anyNotInList. Kennung holds N1, N2,
  // N1, and Ackers 4 and 5 are missing, so "none is S" becomes an omission. Flaeche matches 10.00
  // and even 5,5 by value, but Telefon is text and its 10.0 is not 10. With no fields, "none"
  // holds trivially.
  const struct {
    std::vector<FeldReferenz> fields;
    TextSet list;
    ValidationResult none, any, anyNot;
  } cases[] = {
      {refs("Kennung@-2@1@1-3@1"), {"N2"}, kKeinFehler, kWertFehler, kWertFehler},
      {refs("Kennung@-2@1@1-3@1"), {"N1", "N2"}, kKeinFehler, kWertFehler, kKeinFehler},
      {refs("Kennung@-2@1@1-3@1"), {}, kWertFehler, kKeinFehler, kWertFehler},
      {refs("Kennung@-2@1@1-5@1"), {"S"}, kAuslassungsFehler, kKeinFehler, kWertFehler},
      {filtered("Kennung@-2@1@1-3@1"), {"N2"}, kAuslassungsFehler, kKeinFehler, kAuslassungsFehler},
      {refs("Flaeche@-2@1@1-3@1"), {"10.00", "5,5"}, kKeinFehler, kWertFehler, kKeinFehler},
      {refs("Telefon@-2@1@2"), {"10"}, kWertFehler, kKeinFehler, kWertFehler},
      {refs("Flaeche@-2@1@2@1"), {"0"}, kAuslassungsFehler, kKeinFehler, kKeinFehler},
      {refs("Umsatz@-2@1@1"), {"1"}, kKeinFehler, kKeinFehler, kKeinFehler},
      {{}, {"1"}, kWertFehler, kKeinFehler, kKeinFehler},
  };
  inRule([&](RuntimeController& run) {
    for (const auto& c : cases) {
      // The row number is a pointer difference, which is why the loop must take c by reference.
      SCOPED_TRACE(&c - cases);
      EXPECT_EQ(run.noneInList(once(), c.fields, c.list), c.none);
      EXPECT_EQ(run.anyInList(once(), c.fields, c.list), c.any);
      EXPECT_EQ(run.anyNotInList(once(), c.fields, c.list), c.anyNot);
    }
  });
}

TEST(SetTests, OccurrencesAgainstTheValuesOfOtherFields) {
  // Menge 2 in Acker 3 equals Erloes 2.00 by value. Menge 3 in Acker 1 is in none of the first
  // three Erloes values, but widening the range to the missing fourth turns that into an omission.
  // The rejected Bestand prevents a verdict altogether, and a match found through a filter is
  // weakened to an omission.
  const struct {
    std::vector<FeldReferenz> fields, others;
    ValidationResult none, any, anyNot;
  } cases[] = {
      {refs("Menge@-2@1@3@1@1"), refs("Erloes@-2@1@1@1-4@1"), kKeinFehler, kWertFehler, kKeinFehler},
      {refs("Menge@-2@1@1@1@1"), refs("Erloes@-2@1@1@1-3@1"), kWertFehler, kKeinFehler, kWertFehler},
      {refs("Menge@-2@1@1@1@1"), refs("Erloes@-2@1@1@1-4@1"), kAuslassungsFehler, kKeinFehler, kAuslassungsFehler},
      {refs("Menge@-2@1@1@1@1"), refs("Bestand@-2@1@1-2@1"), kKeinFehler, kKeinFehler, kKeinFehler},
      {refs("Kennung@-2@1@1@1"), filtered("Kennung@-2@1@2-3@1"), kKeinFehler, kAuslassungsFehler, kKeinFehler},
  };
  inRule([&](RuntimeController& run) {
    for (const auto& c : cases) {
      SCOPED_TRACE(&c - cases);
      EXPECT_EQ(run.noneInValuesOf(once(), c.fields, c.others), c.none);
      EXPECT_EQ(run.anyInValuesOf(once(), c.fields, c.others), c.any);
      EXPECT_EQ(run.anyNotInValuesOf(once(), c.fields, c.others), c.anyNot);
    }
  });
}

TEST(SetTests, AValueAgainstTheKeysOfItsEnumeration) {
  inRule({.variante = quelt::test::Variante::kFruchtTabelle}, [](RuntimeController& run) {
    // Hauptfrucht is W, which belongs to Getreide. Only a key that the enumeration knows and W
    // does not belong to is reported.
    const YXOString own[] = {text("Getreide")};
    const YXOString known[] = {text("Hackfrucht")};
    const YXOString unknown[] = {YXOString::EMPTY};
    EXPECT_EQ(run.valueNotInEnumeration(once(), refs("Hauptfrucht@-2@1@1"), own), kKeinFehler);
    EXPECT_EQ(run.valueNotInEnumeration(once(), refs("Hauptfrucht@-2@1@1"), known), kWertFehler);
    EXPECT_EQ(run.valueNotInEnumeration(once(), refs("Hauptfrucht@-2@1@1"), unknown), kKeinFehler);
    // The third Lager has no Frucht, and a missing value is never reported. A field without an
    // enumeration and an empty reference list are evaluation errors instead.
    EXPECT_EQ(run.valueNotInEnumeration(once(), refs("Frucht@-2@1@3@1"), known), kKeinFehler);
    EXPECT_THROW(run.valueNotInEnumeration(once(), refs("Gruendung@-2@1@1"), known), std::runtime_error);
    EXPECT_THROW(run.valueNotInEnumeration(once(), {}, known), std::out_of_range);
  });
}

TEST(SetTests, ATextAgainstAPredefinedType) {
  inRule({.daten = {{"/Hof/Telefon[1]", "9198011310010"}, {"/Hof/Telefon[2]", "keine"}}}, [](RuntimeController& run) {
    // Both questions are asked of the same occurrence because they are not plain opposites: for
    // the absent third Telefon neither reports an error.
    const auto verdicts = [&](int index) {
      const RtInternalIdentifier field("Telefon", {1, index}, kKeinUsb);
      return std::pair(run.isValidPredefined(field, "Steuernummer"), run.isInvalidPredefined(field, "Steuernummer"));
    };
    EXPECT_EQ(verdicts(1), std::pair(kWertFehler, kKeinFehler));
    EXPECT_EQ(verdicts(2), std::pair(kKeinFehler, kWertFehler));
    EXPECT_EQ(verdicts(3), std::pair(kKeinFehler, kKeinFehler));
  });
}

}  // namespace
}  // namespace torvelrules_46_0
