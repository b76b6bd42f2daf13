/*
 * Pins down the value types that rules share: identifiers as keys, wildcards and paths, the store
 * sorted by them, and the result and logging types that report what a rule found. Identifiers link
 * these, since the store looks values up by them, the facade attaches them to entries and the
 * logger prints them as indexed paths.
 */
#include <gmock/gmock.h>

#include "runtime/base/DatenImpl.h"
#include "runtime/base/ErgebnisFacade.h"
#include "runtime/base/ValidationLogger.h"
#include "runtime/base/ValidationResult.h"
#include "tests/support/RecordingLogger.h"

namespace torvelrules_46_0 {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;
using Id = RtInternalIdentifier;

TEST(InternalIdentifier, OrdersByLengthAndPlaceBeforeLetters) {
  // Name length decides first, then index count, usb, index values and the letters of the name.
  // Hence Kz81 with {1, 1} precedes Kz35 with {1, 2}, and the longer name comes last despite its
  // single index. Rows equal up to there sort by semantic index: none, identifier, text.
  const Id ascending[] = {
      {"Kz81", {9}, 5},
      {"Kz81", {1, 1}, kKeinUsb},
      {"Kz35", {1, 2}, kKeinUsb},
      {"Kz81", {1, 2}, kKeinUsb},
      {"Kz81", {1, 2}, kKeinUsb, "", SemanticIndexSpec(Id("A", {1}, 1))},
      {"Kz81", {1, 2}, kKeinUsb, "", SemanticIndexSpec(Id("B", {1}, 1))},
      {"Kz81", {1, 2}, kKeinUsb, "", SemanticIndexSpec("")},
      {"Kz81", {1, 2}, kKeinUsb, "", SemanticIndexSpec("a")},
      {"Kz81", {1, 1}, 1},
      {"Kz09_2", {1}, kKeinUsb},
  };
  for (std::size_t a = 0; a < std::size(ascending); ++a) {
    for (std::size_t b = 0; b < std::size(ascending); ++b) {
      EXPECT_EQ(ascending[a] < ascending[b], a < b) << a << " against " << b;
      EXPECT_EQ(ascending[a] == ascending[b], a == b) << a << " against " << b;
    }
  }
}

TEST(InternalIdentifier, IsTheSameKeyHoweverItWasMade) {
  Id changed("Kz81", {7}, 7, "Spalte");
  changed.setIndices({1, 2});
  changed.setUsb(3);
  EXPECT_EQ(changed, Id("Kz81", {1, 2}, 3));
  // Replacing the index must also drop the semantic index, or the result would stay unequal to a
  // plain key.
  EXPECT_EQ(Id("Kz81", {1, kSemantischerIndex}, 3, "", SemanticIndexSpec("a")).withIndex(1, 2), changed);
}

TEST(InternalIdentifier, FillsAndMatchesWildcards) {
  // Zero is a wildcard for an index or the usb. Instantiating takes 5 and usb 3 from the context,
  // keeps the fixed 2 where the context has 0, and ignores the context's name and surplus index.
  const Id pattern("Feld", {0, 2}, 0);
  EXPECT_EQ(pattern.instantiate({"Anderes", {5, 0, 9}, 3}), Id("Feld", {5, 2}, 3));
  EXPECT_EQ(pattern.instantiate({"Feld", {5, 3}, 3}), std::nullopt);
  EXPECT_EQ(pattern.instantiate({"Feld", {5}, 3}), std::nullopt);
  EXPECT_EQ(Id("Feld", {0}, 1).instantiate({"Feld", {5}, 3}), std::nullopt);

  EXPECT_TRUE(pattern.matches({"Feld", {7, 2}, 4}));
  // Matching is stricter than instantiating: a zero in the candidate does not satisfy the fixed 2.
  EXPECT_FALSE(pattern.matches({"Feld", {7, 0}, 4}));
  EXPECT_FALSE(pattern.matches({"Feld", {7, 2, 1}, 4}));
  EXPECT_FALSE(pattern.matches({"Anderes", {7, 2}, 4}));
}

TEST(InternalIdentifier, ClimbsToItsContainer) {
  // The index list is cut to the length of the remaining path, so a shorter list stays whole.
  EXPECT_EQ(parentIdentifier({"C", {1, 2, 3}, 4}, "/A/B/C"), Id("/A/B", {1, 2}, 4));
  EXPECT_EQ(parentIdentifier({"C", {7}, 4}, "/A/B/C"), Id("/A/B", {7}, 4));
  EXPECT_EQ(parentIdentifier({"/A", {1}, 4}, "/A"), std::nullopt);
}

TEST(DatenImpl, KeepsFirstValuesInOrderOfPathAndUsb) {
  DatenImpl daten;
  daten.setWert(RtExternalIdentifier("/B", {1}, kKeinUsb), "last");
  daten.setWert(RtExternalIdentifier("/A", {1}, 2), "second");
  // Usb outranks the index values, so this entry precedes the one with index 1 and usb 2.
  daten.setWert(RtExternalIdentifier("/A", {2}, 1), "first");
  daten.setWert(RtExternalIdentifier("/A", {2}, 1), "dropped");

  std::vector<std::string> values;
  for (auto entry = daten.createIterator(); entry->hasNext(); entry->next()) values.push_back(entry->getWert());
  EXPECT_THAT(values, ElementsAre("first", "second", "last"));
  EXPECT_EQ(daten.getWert(RtExternalIdentifier("/A", {1}, 1)), "");
}

TEST(DatenImpl, WritesPathsWithTheirIndexes) {
  const DatenImpl daten;
  EXPECT_EQ(daten.getPfadText(RtExternalIdentifier("A/B/C", {1, 2, 3}, kKeinUsb)), "/[]/A[1]/B[2]/C[3]");
  // Given fewer indexes than path parts, the last index belongs to the last part and the gap stays
  // empty. A leading slash counts as an empty first part, which takes the 4 below.
  EXPECT_EQ(daten.getPfadText(RtExternalIdentifier("A/B/C", {1, 3}, 7)), "/[7]/A[1]/B[]/C[3]");
  EXPECT_EQ(daten.getPfadText(RtExternalIdentifier("/A/B", {4, 5}, 1)), "/[1]/[4]/A[]/B[5]");
  EXPECT_EQ(daten.getPfadText(RtExternalIdentifier("A", {4, 5}, 1)), "/[1]/A[4]");
}

TEST(ErgebnisFacade, CountsByCategoryWhateverTheKind) {
  const RtExternalIdentifier feld("/A", {1}, 1);
  ErgebnisFacade facade;
  facade.addFehler({.identifier = feld, .text = "falsch"});
  facade.addInfo({.identifier = feld});
  facade.addHinweis({.identifier = feld, .kategorie = FehlerKategorie::kAuslassungsFehler});
  EXPECT_EQ(facade.getAnzahl(FehlerKategorie::kWertFehler), 2);
  EXPECT_EQ(facade.getAnzahl(FehlerKategorie::kAuslassungsFehler), 1);
  EXPECT_EQ(facade.getEintraege().front().text, "falsch");
}

TEST(ValidationResult, AndTakesTheGreaterCodeOrTheSmaller) {
  for (int left = 0; left < 3; ++left) {
    for (int right = 0; right < 3; ++right) {
      EXPECT_EQ(ValidationResult{left} && ValidationResult{right}, ValidationResult{std::max(left, right)});
      EXPECT_EQ(ValidationResult{left} || ValidationResult{right}, ValidationResult{std::min(left, right)});
    }
  }
  // An overloaded operator does not short-circuit, so the right operand is checked even when the
  // left one would decide.
  EXPECT_THROW(ValidationResult{0} && ValidationResult{3}, std::invalid_argument);
  EXPECT_THROW(ValidationResult{0} || ValidationResult{-1}, std::invalid_argument);
}

TEST(ValidationLogger, TracesRulesOnlyWhileTraceIsOn) {
  quelt::test::RecordingLogger log;
  ValidationLogger logger(log);
  const auto traceEverything = [&] {
    logger.logRuleChecked("R");
    logger.logRuleNotEvaluated("R", "Grund.");
    logger.logRuleFires("R", RtExternalIdentifier("A", {1}, kKeinUsb), DatenImpl());
    logger.logRuleDuration("mvk_R", 1, logger.startTime());
    logger.logRuleDuration("mvk_R", 2, logger.startTime());
  };
  // With trace off even the info lines are missing, so the five expected lines all come from the
  // second run.
  traceEverything();
  log.traceEnabled = true;
  traceEverything();
  EXPECT_THAT(log.lines,
              ElementsAre("trace: Regel 'R' wird geprueft.", "info: Regel <R> wird nicht ausgewertet. Grund.",
                          "info: Regel 'R' feuert fuer '/[]/A[1]'", MatchesRegex("trace: mvk_R: [0-9]+ microsec"),
                          MatchesRegex("trace: mvk_R\\(2\\): [0-9]+ microsec")));
}

}  // namespace
}  // namespace torvelrules_46_0
