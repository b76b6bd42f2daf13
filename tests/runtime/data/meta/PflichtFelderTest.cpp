/*
 * Checks how a set of changed fields leads to the fields that must then be filled in. The first
 * tests cover the building blocks, index specs and wildcard matching. The others ask a built model
 * for its "PflichtFelder" property through one helper, first with requirements set per form and
 * then with local rules alone. An empty optional, meaning no answer, is kept apart from an empty
 * list.
 */
#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gmock/gmock.h>

#include "runtime/data/meta/Properties.h"
#include "tests/support/TestDatenart.h"

namespace torvelrules_46_0 {
namespace {

using quelt::test::occurrence;
using quelt::test::testMeta;
using quelt::test::TestTabellen;
using Texte = std::vector<std::string>;

std::optional<Texte> pflichtFelder(const MetaDatenartVZApp& modell, const std::vector<RtExternalIdentifier>& felder) {
  IdentifierSet geaendert;
  // The set holds addresses of the caller's elements, so the loop must bind by reference; a copy
  // per pass would leave dangling pointers when the query runs.
  for (const RtExternalIdentifier& feld : felder) geaendert.insert(&feld);
  const auto antwort = tryQueryProperty<std::set<RtExternalIdentifier>>(modell, "PflichtFelder", geaendert);
  if (!antwort) return std::nullopt;
  Texte texte;
  for (const RtExternalIdentifier& feld : *antwort) texte.push_back(quelt::test::describe(feld));
  return texte;
}

// An index of -1 takes the given number at its position: with {5, 7}, "A[-1][1,-1,-1]" yields {1,
// 7, -1}, as nothing is given for the third. In the leading bracket -1 takes the given 3, while a
// fixed [2], a missing bracket or a given 0 end as -2.
TEST(FeldIndexSpec, FillsItsOpenPositions) {
  const struct {
    std::string_view text;
    int gegebenerUsb;
    RtInternalIdentifier identifier;
  } cases[] = {
      {"Jahr_0[1,1,1,1]", 3, {"Jahr_0", {1, 1, 1, 1}, -2}},
      {"A[2][-1,3]", 3, {"A", {5, 3}, -2}},
      {"A[-1][1,-1,-1]", 3, {"A", {1, 7, -1}, 3}},
      {"A[-1][1]", 0, {"A", {1}, -2}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(parseFeldIndexSpec(c.text).toInternalIdentifier({5, 7}, c.gegebenerUsb), c.identifier) << c.text;
  }
}

TEST(FeldIndexSpec, RefusesMalformedText) {
  for (const char* text : {"", "A", "12", "A[", "A[]", "A[12"}) {
    EXPECT_THROW(parseFeldIndexSpec(text), std::invalid_argument) << text;
  }
  // A bad number raises another exception type than a broken bracket, and bad_lexical_cast does
  // not derive from invalid_argument, so a caller has to handle both.
  EXPECT_THROW(parseFeldIndexSpec("A[1,x]"), boost::bad_lexical_cast);
  EXPECT_THROW(parseFeldIndexSpec("A[x][1]"), boost::bad_lexical_cast);
  EXPECT_THROW(MetaLokalePflichtInfo(testMeta(), {}, {}, "1", "0-0"), std::runtime_error);
}

TEST(InternalIdentifier, IndexOneCoversAWildcardOnlyWhereNoOtherRowCanBe) {
  const RtInternalIdentifier ersterAcker("Flaeche", {1, 1, 1}, kKeinUsb);
  // Index 1 covers the 0 for Hof and for the field itself, but not the 0 for Acker, where row 1 is
  // one of several.
  EXPECT_TRUE(ersterAcker.matchesWithMaxIndices({"Flaeche", {0, 1, 0}, kKeinUsb}, testMeta()));
  EXPECT_FALSE(ersterAcker.matchesWithMaxIndices({"Flaeche", {1, 0, 1}, kKeinUsb}, testMeta()));
  EXPECT_FALSE(ersterAcker.matchesWithMaxIndices({"Flaeche", {1, 1, 1}, 2}, testMeta()));
}

TEST(PflichtFelder, FollowFromTheFormsOfTheChangedFields) {
  static constexpr unsigned kZweiteUndDritte[] = {2, 3};
  TestTabellen tabellen;
  tabellen.getContainer("/Anlage").maxIndex = 3;
  tabellen.getFeld("Nummer").vordruckPflicht = kZweiteUndDritte;
  const auto modell = tabellen.build();

  // Changes within one occurrence of Anlage fix its index in the answer. Changes in Anlage[1] and
  // Anlage[2] together give Titel the index 0 and list Nummer for the occurrences 2 and 3 that
  // demand it. Two different copies, a container, missing indexes or an empty set give no answer.
  const struct {
    std::vector<RtExternalIdentifier> geaendert;
    std::optional<Texte> pflicht;
  } cases[] = {
      {{occurrence("/Hof/Bio")}, Texte{"/Hof[1]/Acker[0]/Kennung[0]", "/Hof[1]/Name[0]"}},
      {{occurrence("/Anlage[1]/Titel", 4), occurrence("/Anlage[1]/Nummer")}, Texte{"/Anlage[1]/Titel[0]#4"}},
      {{occurrence("/Anlage[2]/Titel")}, Texte{"/Anlage[2]/Nummer[0]", "/Anlage[2]/Titel[0]"}},
      {{occurrence("/Anlage[1]/Titel"), occurrence("/Anlage[2]/Titel")},
       Texte{"/Anlage[2]/Nummer[0]", "/Anlage[3]/Nummer[0]", "/Anlage[0]/Titel[0]"}},
      {{occurrence("/Hof/Bio"), occurrence("/Anlage/Titel", 4)}, Texte{"/Hof[0]/Name[0]"}},
      {{occurrence("/Anlage/Titel", 1), occurrence("/Anlage/Titel", 2)}, std::nullopt},
      {{occurrence("/Hof/Acker")}, std::nullopt},
      {{RtExternalIdentifier("/Hof/Bio", {}, kKeinUsb)}, std::nullopt},
      {{}, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(pflichtFelder(*modell, c.geaendert), c.pflicht) << &c - cases;
}

TEST(PflichtFelder, ALocalRuleAddsItsFieldsAtTheChangedOccurrence) {
  TestTabellen tabellen;
  // With the form requirements cleared, the results below can come from the local rules alone.
  for (MetaFeldDaten& feld : tabellen.felder) feld.vordruckPflicht = {};
  const auto modell = tabellen.build();
  const IMetaDataValidierung& meta = modell->getMetaDataValidierung();
  const auto spec = parseFeldIndexSpec;
  // A rule lists the fields that must all have changed, then those it adds. Open positions must
  // agree: Tag and Boden in Acker[3] demand Flaeche there, but Tag in Acker[3] and Boden in
  // Acker[4] demand nothing. The closing texts limit the occurrences, so "1-2" admits Telefon[2]
  // and not Telefon[3].
  modell->setAdditivPflichtfeld({
      {meta, {spec("Bio[1,1]"), spec("Pacht[1,1]")}, {spec("Umsatz[1,1]")}, "0-0", "0-0"},
      {meta, {spec("Tag[1,-1,-1,1]"), spec("Boden[1,-1,1]")}, {spec("Flaeche[1,-1,1]")}, "", ""},
      {meta, {spec("Telefon[1,-1]")}, {spec("Notiz[1,1]")}, "0-0", "1-2"},
      {meta, {spec("Betrag[-1][-1,1,1]")}, {spec("Titel[-1][-1,1]")}, "1-1", "0-0"},
  });

  const struct {
    std::vector<RtExternalIdentifier> geaendert;
    Texte pflicht;
  } cases[] = {
      {{occurrence("/Hof/Bio"), occurrence("/Hof/Pacht[0]")}, {"/Hof[1]/Umsatz[1]"}},
      {{occurrence("/Hof/Bio"), occurrence("/Hof/Name")}, {}},
      {{occurrence("/Hof/Acker[3]/Ernte[2]/Tag"), occurrence("/Hof/Acker[3]/Boden")}, {"/Hof[1]/Acker[3]/Flaeche[1]"}},
      {{occurrence("/Hof/Acker[3]/Ernte[2]/Tag"), occurrence("/Hof/Acker[4]/Boden")}, {}},
      {{occurrence("/Hof/Telefon[2]")}, {"/Hof[1]/Notiz[1]"}},
      {{occurrence("/Hof/Telefon[3]")}, {}},
      {{occurrence("/Anlage[1]/Posten/Betrag", 5)}, {"/Anlage[1]/Titel[1]#5"}},
      {{occurrence("/Anlage[2]/Posten/Betrag", 5)}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(pflichtFelder(*modell, c.geaendert), c.pflicht) << &c - cases;
}

}  // namespace
}  // namespace torvelrules_46_0
