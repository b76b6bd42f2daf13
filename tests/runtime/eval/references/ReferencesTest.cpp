#include <stdexcept>
#include <string>
#include <vector>

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gmock/gmock.h>

#include "runtime/eval/references/MehrfeldIteration.h"
#include "runtime/eval/references/Resolution.h"
#include "tests/runtime/eval/run/RuleRun.h"

namespace torvelrules_46_0 {
namespace {

using quelt::test::occurrence;
using testing::ElementsAre;
using Texts = std::vector<std::string>;

Texts walk(const FeldIteration& iteration) {
  Texts seen;
  for (auto position = iteration.position(); position.hasNext();) seen.push_back(show(position.naechsterIdentifier()));
  return seen;
}

Texts walk(MehrfeldIteration& iteration) {
  Texts seen;
  while (const auto identifier = iteration.naechsterIdentifier()) seen.push_back(show(*identifier));
  return seen;
}

TEST(FeldReferenz, IsReadFromItsTextForm) {
  const FeldReferenz referenz = feldReferenzAusText(" Wert@e@1-3@-6@7 ->Gruppe#Hauptfrucht@-2@1@1");
  EXPECT_EQ(referenz.getName(), "Wert");
  EXPECT_THAT(referenz.getLayerSpecs(),
              ElementsAre(LayerSpec(-1, -1), LayerSpec(1, 3), LayerSpec(-6, -6), LayerSpec(7, 7)));
  EXPECT_EQ(referenz.getPfad(), "Gruppe");
  EXPECT_EQ(referenz.getTemplate().getReferenz().getName(), "Hauptfrucht");
  EXPECT_TRUE(referenz.istMehrfach());
  EXPECT_FALSE(referenz.istFeld() || referenz.istLeer());

  EXPECT_THROW(feldReferenzAusText("Wert"), std::runtime_error);
  EXPECT_THROW(feldReferenzAusText("Wert@x"), boost::bad_lexical_cast);
  EXPECT_THROW(feldReferenzAusText("Wert@1@-3"), boost::bad_lexical_cast);
}

TEST(FeldReferenz, DenotesOneOccurrenceAtAStateAndIsFixedOnlyWhenTheStateDoesNotMatter) {
  const IterationState state({3, 1, 4, 2}, "R");
  const struct {
    std::string_view referenz;
    std::string_view identifier;
    bool fixed;
  } cases[] = {
      {"Name@-2@1@1", "Name[1,1]", true},
      {"Bestand@-2@1@-4@1#\"W\"", "Bestand[1,-4,1]=W", true},
      {"Bestand@-2@1@-4@1#\"", "Bestand[1,-4,1]=", true},
      {"Titel@e@1@1", "Titel[1,1]#3", false},
      {"Titel@2-9@1@1", "Titel[1,1]#2", false},
      {"Flaeche@-2@e@e@1", "Flaeche[1,4,1]", false},
      {"Bestand@-2@1@-6@1", "Bestand[1,-4,1]=R", false},
      {"Bestand@-2@1@-6@1#Kennung@-2@e@e@1", "Bestand[1,-4,1]=<Kennung[1,4,1]>", false},
  };
  for (const auto& [text, identifier, fixed] : cases) {
    SCOPED_TRACE(text);
    const FeldReferenz referenz = feld(text);
    EXPECT_EQ(show(identifierFromReference(referenz, state)), identifier);
    EXPECT_EQ(show(FeldIteration(referenz, state).aktuellerIdentifier()), identifier);
    const RtInternalIdentifier* fester = referenz.getFesterIdentifier();
    EXPECT_EQ(fester ? show(*fester) : "", fixed ? identifier : "");
  }
}

TEST(FeldReferenz, RejectsAStateThatItDoesNotFit) {
  const IterationState state({3, 1});
  EXPECT_THROW(identifierFromReference(feld("Telefon@-2@1@1-3"), state), std::invalid_argument);
  EXPECT_THROW(identifierFromReference(feld("Flaeche@-2@e@e@1"), state), std::runtime_error);
  EXPECT_THROW(erzeugeIndexSpace(feld("Flaeche@-2@e@e@1"), state), std::invalid_argument);
  EXPECT_THROW(identifierAtState("Name", IterationState()), std::runtime_error);
}

TEST(FeldReferenz, FollowsTheParentStateWhenAskedTo) {
  const FeldReferenz referenz = FeldReferenzBuilder().copyFrom(feld("Titel@e@e@1")).setElternZustand(true).build();
  const IterationState parent({7, 2});
  const IterationState child({3, 1}, "", &parent);
  EXPECT_EQ(show(identifierFromReference(referenz, child)), "Titel[2,1]#7");
  EXPECT_THAT(walk(FeldIteration(referenz, child)), ElementsAre("Titel[2,1]#7"));

  EXPECT_THROW(identifierFromReference(referenz, parent), std::runtime_error);
  EXPECT_THROW(FeldIteration(referenz, parent), std::runtime_error);
}

TEST(FeldReferenz, ClosesOnlyTheRepetitionLayersThatFollowTheState) {
  const FeldReferenz closed = FeldReferenzBuilder().copyFrom(feld("Menge@e@e@2-4@e")).closeOpenRanges(5).build();
  EXPECT_THAT(closed.getLayerSpecs(),
              ElementsAre(LayerSpec(-1, -1), LayerSpec(5, 5), LayerSpec(2, 4), LayerSpec(5, 5)));
}

TEST(FeldReferenz, IsOrderedByNameRangesTemplateAndColumn) {
  const std::vector<FeldReferenz> ascending = {feld("A@1"),     feld("A@1->Z"),    feld("A@1#B@1"),
                                               feld("A@1#B@2"), feld("A@1#\"a\""), feld("A@1#\"b\""),
                                               feld("A@1@1"),   feld("A@2"),       feld("B@1")};
  for (std::size_t i = 0; i < ascending.size(); ++i) {
    for (std::size_t j = 0; j < ascending.size(); ++j) EXPECT_EQ(ascending[i] < ascending[j], i < j) << i << " " << j;
  }
}

TEST(FeldIteration, KeepsItsFilterAndStateWhenCopied) {
  struct OtherRows : IndexFilter {
    bool akzeptiert(const IterationState& state) const override {
      return state.getIndex(2) != state.getParent()->getIndex(2);
    }
  } const otherRows;
  const FeldReferenz referenz =
      FeldReferenzBuilder().copyFrom(feld("Kennung@-2@1@1-3@1")).setFilter(&otherRows).build();

  std::optional<FeldIteration> source(std::in_place, referenz, IterationState({-2, 1, 2, 1}));
  const FeldIteration copy = *source;
  source.reset();
  EXPECT_THAT(walk(copy), ElementsAre("Kennung[1,1,1]", "Kennung[1,3,1]"));
}

TEST(FeldIteration, IsNarrowedToTheStoreOnTheRelevantLayersOnly) {
  RuleRun run({{"/Hof/Acker[2]/Kennung", "N2"}, {"/Hof/Telefon[3]", "110"}});
  run.checkAll();
  const struct {
    int clearedBit;
    int combinations;
  } cases[] = {{0, 2 * 3}, {2, 5 * 3}, {3, 2 * 9}};
  for (const auto& [clearedBit, combinations] : cases) {
    SCOPED_TRACE(clearedBit);
    RelevantLayerBits bits(4);
    bits.clear(clearedBit);
    FeldIteration iteration(feld("Kennung@-2@1@1-5@1-9"));
    EXPECT_TRUE(iteration.beschraenkeAufSpeicher(run.speicher(), bits, 0));
    EXPECT_EQ(iteration.combinationCount(), combinations);
    EXPECT_FALSE(iteration.beschraenkeAufSpeicher(run.speicher(), bits, 0));
  }
}

TEST(FeldIteration, KnowsWhetherAPartialValidationLeavesSomeOfItOut) {
  const struct {
    std::vector<std::string_view> changed;
    std::string_view referenz;
    bool leftOut;
  } cases[] = {
      {{"/Hof/Name"}, "Flaeche@-2@1@1-5@1", true},
      {{"/Hof/Acker[0]/Flaeche"}, "Flaeche@-2@1@1-5@1", false},
      {{"/Hof/Acker[1]/Flaeche"}, "Flaeche@-2@1@1-5@1", true},
      {{"/Hof/Acker[0]/Flaeche", "/Hof/Acker[5]/Flaeche"}, "Flaeche@-2@1@1-4@1", false},
      {{"/Hof/Acker[2]/Flaeche"}, "Flaeche@-2@1@2@1", false},
      {{"/Hof/Acker[2]/Flaeche"}, "Flaeche@-2@1@3@1", true},
      {{"/Hof/Lager[0]"}, "Bestand@-2@1@-4@1#Hauptfrucht@-2@1@1", true},
      {{"/Hof/Lager[0]", "/Hof/Hauptfrucht"}, "Bestand@-2@1@-4@1#Hauptfrucht@-2@1@1", false},
  };
  for (const auto& [changed, referenz, leftOut] : cases) {
    SCOPED_TRACE(testing::PrintToString(changed) + " " + std::string(referenz));
    std::vector<RtExternalIdentifier> identifiers;
    for (const std::string_view pfad : changed) identifiers.push_back(occurrence(pfad));
    RuleRun run({{"/Hof/Hauptfrucht", "W"}, {"/Hof/Lager/Frucht", "W"}});
    run.check(identifiers);
    const FeldIteration iteration(feld(referenz), IterationState({-2, 1}));
    EXPECT_EQ(iteration.pruefeAuswahlMitTemplate(run.speicher(), false), leftOut);
  }
}

TEST(MehrfeldIteration, WalksRowByRowAndCanSkipTheRestOfARow) {
  RuleRun run({{"/Hof/Acker[2]/Ernte[2]/Menge", "7"}});
  run.checkAll();
  const std::vector felder = {feld("Kennung@-2@1@1-5@1"), feld("Menge@-2@1@1-5@1-4@1")};
  MehrfeldIteration iteration(feldReferenzAusText("/Hof/Acker@-2@1@1-5"), felder, IterationState());
  EXPECT_EQ(iteration.combinationCount(), 5);
  EXPECT_EQ(walk(iteration).size(), 25U);
  EXPECT_FALSE(iteration.naechsterIdentifier());

  iteration.vorbereiten(run.speicher(), {});
  EXPECT_THAT(walk(iteration), ElementsAre("Kennung[1,1,1]", "Menge[1,1,1,1]", "Menge[1,1,2,1]", "Kennung[1,2,1]",
                                           "Menge[1,2,1,1]", "Menge[1,2,2,1]"));

  iteration.vorbereiten(run.speicher(), {});
  iteration.naechsterIdentifier();
  iteration.ueberspringeGruppe();
  EXPECT_THAT(walk(iteration), ElementsAre("Kennung[1,2,1]", "Menge[1,2,1,1]", "Menge[1,2,2,1]"));

  EXPECT_THROW(MehrfeldIteration(feldReferenzAusText("/Hof/Acker@-2@1@2-1"), felder, {}), std::runtime_error);
}

}  // namespace
}  // namespace torvelrules_46_0
