/*
 * Tests the model built from metadata tables: the data type, its containers, fields and rules, and
 * the view of them that the validation uses. Questions that leave the tables unchanged go to the
 * shared test data type, the others alter a TestTabellen and build a model of their own. The
 * answers hold pointers and references into the model, so it has to stay alive while they are
 * compared. The tests also fix how a search that finds nothing answers, since some calls return
 * null or an empty result and others throw.
 */
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <gmock/gmock.h>

#include "runtime/data/meta/MetaQueries.h"
#include "runtime/data/meta/Properties.h"
#include "tests/support/TestDatenart.h"

namespace torvelrules_46_0 {
namespace {

using quelt::test::testDatenart;
using quelt::test::testMeta;
using quelt::test::TestTabellen;
using quelt::test::Variante;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::StrEq;
using testing::ThrowsMessage;
using Indizes = std::vector<int>;
using Texte = std::map<std::string, std::string>;

// Turns a list of pointers into names, which keeps the order and makes a failed comparison
// readable. The entries must not be null.
template <typename Entity>
std::vector<std::string> namesOf(const std::vector<const Entity*>& entities) {
  std::vector<std::string> names;
  names.reserve(entities.size());
  for (const Entity* entity : entities) names.push_back(entity->getName());
  return names;
}

TEST(MetaModell, AnswersTheDataTypeByKey) {
  const MetaDatenartVZApp& modell = testDatenart();
  EXPECT_EQ(modell.getName(), "test_Ernte_2023_46.0.1");
  EXPECT_EQ(modell.getSchluessel().size(), 40U);
  EXPECT_EQ(property<std::string>(modell, "VZ"), "2023");
  EXPECT_EQ(property<std::string>(modell, "BaseYear"), "2023");
  // This key needs no parameters, and superfluous ones are tolerated. The keys tested in
  // RefusesWrongKeysAndParameters are stricter.
  EXPECT_EQ(queryProperty<std::string>(modell, "Datenart", 1, 2), "Ernte");
  EXPECT_EQ(property<boost::posix_time::ptime>(modell, "VZFuerDatumsErgaenzung"),
            boost::posix_time::ptime(boost::gregorian::date(2023, 1, 1)));
  EXPECT_THAT(namesOf(property<ContainerListe>(modell, "ContainerListe")), ElementsAre("Hof", "Anlage"));
  // Not the same as an empty answer: the key has a value of the requested type, which is a null
  // pointer. AppVersion and MaxAnzahlUSB below have no value at all.
  EXPECT_EQ(property<const IXMLReader*>(modell, "XMLReader"), nullptr);
  EXPECT_TRUE(modell.getWert("AppVersion").empty());
  EXPECT_TRUE(modell.getWert("MaxAnzahlUSB").empty());
  // Expects the sort fields of the container in their order of priority, each with its own
  // direction.
  EXPECT_THAT(testMeta().getSortInfo().at("/Hof/Acker"),
              ElementsAre(Pair("Flaeche", SortOrder::kDescending), Pair("Kennung", SortOrder::kAscending)));
  EXPECT_EQ(getVersionsText(testMeta()), "2023");
  EXPECT_EQ(testMeta().getVZJahr(), 2023);
  EXPECT_FALSE(testMeta().isHModell());
  EXPECT_TRUE(testMeta(Variante::kHModell).isHModell());
}

// Without a year the application version takes its place in the name and the version text. The two
// ways to ask for the year differ: getVZ throws because there is no value to cast, while getVZJahr
// falls back to 2000.
TEST(MetaModell, WithoutAYearItGoesByTheApplicationVersion) {
  TestTabellen tabellen;
  tabellen.datenart.vz = 0;
  tabellen.datenart.vzBasiert = false;
  tabellen.datenart.appVersion = "7b";
  const auto modell = tabellen.build();

  EXPECT_EQ(modell->getName(), "test_Ernte_7b_46.0.1");
  EXPECT_TRUE(modell->getWert("BaseYear").empty());
  EXPECT_THROW(modell->getMetaDataValidierung().getVZ(), boost::bad_any_cast);
  EXPECT_EQ(modell->getMetaDataValidierung().getVZJahr(), 2000);
  EXPECT_EQ(getVersionsText(modell->getMetaDataValidierung()), "7b");
}

TEST(MetaModell, RefusesWrongKeysAndParameters) {
  const MetaDatenartVZApp& modell = testDatenart();
  // An unknown key has its own exception type, which callers can tell apart from a known key used
  // with wrong parameters.
  EXPECT_THAT([&] { modell.getWert("DezimalTrenner"); },
              ThrowsMessage<SchluesselNichtDefiniertException>(
                  StrEq("Unbekannter Schluessel 'DezimalTrenner' beim Zugriff auf die Metadatenschnittstelle.")));
  EXPECT_THAT([&] { modell.getWert("MetaFeldEindeutig"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("'KEY_MetaFeldUnique' muss ein Parameter")));

  // A std::string object and not a literal, because the type of a parameter is tested: the key
  // expects exactly std::string.
  const std::string text = "Name";
  const struct {
    std::string_view key;
    MetaParameter parameter;
    std::string message;
  } cases[] = {
      {"MetaFeld", {text, text}, "Anzahl der Parameter muss 1 sein"},
      {"MetaRegel", {}, "Anzahl der Parameter muss 1 sein"},
      {"MetaFeld", {1}, "Falscher Datentyp fuer Parameter (erwartet: std::string als Feldpfad)."},
      {"MetaContainer", {1}, "Falscher Datentyp fuer Parameter (erwartet: std::string als Pfadname)."},
      {"Annotation", {}, "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 1 sein"},
      {"ALL_AnnotatedEntities", {1}, "Falscher Datentyp fuer Parameter (erwartet: std::string als Annotation key)."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    // StrEq compares the whole message, so even a small change of wording fails here.
    EXPECT_THAT([&] { modell.getWertParams(c.key, c.parameter); }, ThrowsMessage<std::runtime_error>(StrEq(c.message)));
  }
}

// The search takes a full path or a unique name literally. Different case, a trailing slash or
// indexes in the path find nothing, and a container's path is no field, nor the other way round.
TEST(MetaModell, FindsByExactPathOrName) {
  const MetaDatenartVZApp& modell = testDatenart();
  ASSERT_NE(findFeld(modell, "Menge"), nullptr);
  EXPECT_EQ(findFeld(modell, "/Hof/Acker/Ernte/Menge"), findFeld(modell, "Menge"));
  for (const char* unknown : {"", "menge", "/Hof/Name/", "/Hof[1]/Name[1]", "/Hof"}) {
    EXPECT_EQ(findFeld(modell, unknown), nullptr) << unknown;
  }
  // This key searches by unique name alone, so a path gives null although the field exists.
  EXPECT_EQ(queryProperty<const IMetaFeld*>(modell, "MetaFeldEindeutig", std::string("/Hof/Name")), nullptr);
  EXPECT_EQ(findContainer(modell, "/Hof/Name"), nullptr);
}

// Both rules stay reachable by path. The bare name leads to the one added last, with code 2 in
// place of 1005.
TEST(MetaModell, OfTwoRulesWithOneNameTheLaterIsFoundByName) {
  TestTabellen tabellen;
  tabellen.regeln.push_back({.name = "Titel_fehlt", .pfadName = "/Hof/Titel_fehlt", .fehlercode = "2"});
  const auto modell = tabellen.build();
  EXPECT_EQ(property<std::string>(*findRegel(*modell, "Titel_fehlt"), "Fehlercode"), "2");
  EXPECT_EQ(property<std::string>(*findRegel(*modell, "/Anlage/Titel_fehlt"), "Fehlercode"), "1005");
}

// Each fault breaks one condition of build(): the order of the containers, unique paths and names,
// an existing parent for fields and rules, and a field number other than 0.
TEST(MetaModell, RefusesTablesThatDoNotFit) {
  using Fault = void (*)(TestTabellen&);
  const Fault faults[] = {
      [](TestTabellen& t) { std::swap(t.container[1], t.container[2]); },
      [](TestTabellen& t) { t.container.push_back({.pfadName = "/Hof"}); },
      [](TestTabellen& t) { t.getFeld("Bio").pfadName = "/Stall/Bio"; },
      [](TestTabellen& t) { t.getFeld("Bio").uniqueName = "Name"; },
      [](TestTabellen& t) { t.getFeld("Bio").nummer = 0; },
      [](TestTabellen& t) { t.regeln[0].pfadName = "/Stall/Regel"; },
  };
  for (const Fault& fault : faults) {
    // Every fault gets fresh tables, so an earlier fault cannot be the reason for the exception.
    TestTabellen tabellen;
    fault(tabellen);
    EXPECT_THROW(tabellen.build(), std::invalid_argument) << &fault - faults;
  }

  // Kept apart from the list because the type differs: a table format without a table cache throws
  // std::runtime_error, and std::invalid_argument is not derived from that.
  TestTabellen tabellen;
  tabellen.getFeld("Bio").format = MetaFormatTabellenEnumerationDaten{};
  EXPECT_THAT([&] { tabellen.build(); }, ThrowsMessage<std::runtime_error>(HasSubstr("not provided any ITableCache")));
}

// When a key occurs twice on one entity, the later value wins, here "Amt" over "alt". Annotations
// are not inherited: /Hof has none although Bio and a rule below it do.
TEST(MetaModell, CollectsAnnotationsOfEveryKind) {
  static constexpr MetaAnnotationDaten kZweimal[] = {{"Quelle", "alt"}, {"Quelle", "Amt"}};
  static constexpr MetaAnnotationDaten kEinmal[] = {{"Quelle", "Hof"}};
  TestTabellen tabellen;
  tabellen.datenart.annotationen = kZweimal;
  tabellen.getContainer("/Anlage").annotationen = kEinmal;
  tabellen.getFeld("Bio").annotationen = kEinmal;
  tabellen.regeln[0].annotationen = kEinmal;
  const auto modell = tabellen.build();

  EXPECT_EQ(findAnnotation(*modell, "Quelle"), "Amt");
  EXPECT_EQ(findAnnotation(*findFeld(*modell, "Bio"), "Quelle"), "Hof");
  EXPECT_EQ(findAnnotation(*findFeld(*modell, "Bio"), "Ziel"), std::nullopt);
  EXPECT_EQ(findAnnotation(*findContainer(*modell, "/Hof"), "Quelle"), std::nullopt);
  // The map is keyed by path, and the data type itself stands under the empty path.
  EXPECT_EQ(queryProperty<Texte>(*modell, "ALL_AnnotatedEntities", std::string("Quelle")),
            (Texte{{"", "Amt"}, {"/Anlage", "Hof"}, {"/Hof/Bio", "Hof"}, {"/Hof/Name_Pflichtfeld", "Hof"}}));
  EXPECT_THAT(queryProperty<Texte>(*modell, "ALL_AnnotatedEntities", std::string("Ziel")), IsEmpty());
}

// Children are the direct ones: Acker and Lager belong to /Hof, but Ernte, which lies below Acker,
// is not listed.
TEST(MetaContainer, ListsItsDirectChildrenAndIndexFields) {
  TestTabellen tabellen(Variante::kUsbIndexFeld);
  // Index fields may be given by path or by name. The answer follows the order of the fields in
  // the container, so Kennung comes before Boden although it is named second.
  tabellen.getContainer("/Hof/Acker").indexFelder = "/Hof/Acker/Boden,Kennung";
  const auto modell = tabellen.build();

  const IMetaContainer& acker = *findContainer(*modell, "/Hof/Acker");
  EXPECT_THAT(namesOf(property<FelderListe>(acker, "FelderListe")),
              ElementsAre("Kennung", "Flaeche", "Boden", "Nutzung"));
  EXPECT_THAT(namesOf(property<RegelListe>(acker, "RegelListe")), ElementsAre("Flaeche_fehlt"));
  EXPECT_THAT(namesOf(*property<const FelderListe*>(acker, "IndexFields")), ElementsAre("Kennung", "Boden"));
  // /Hof/Acker has no Usb, so its index field is a null pointer and MaxUSB is empty. /Anlage below
  // shows the opposite case.
  EXPECT_EQ(property<const IMetaFeld*>(acker, "USBIndexFeld"), nullptr);
  EXPECT_TRUE(acker.getWert("MaxUSB").empty());
  EXPECT_THAT(namesOf(property<ContainerListe>(*findContainer(*modell, "/Hof"), "ContainerListe")),
              ElementsAre("Acker", "Lager"));

  const IMetaContainer& anlage = *findContainer(*modell, "/Anlage");
  EXPECT_EQ(property<int>(anlage, "MaxUSB"), 9);
  EXPECT_EQ(property<const IMetaFeld*>(anlage, "USBIndexFeld"), findFeld(*modell, "Nummer"));
  EXPECT_THAT(modell->getMetaDataValidierung().getUsbIndexFelder(), ElementsAre("Nummer"));
}

// With a greatest index of 0 the layer stays in the list of a container below it, {1, 0, 4}, but
// disappears for a field: Menge normally has four layers and is left with {1, 4, 1}.
TEST(MetaContainer, WithoutAGreatestIndexItIsALayerOfContainersButNotOfFields) {
  TestTabellen tabellen;
  tabellen.getContainer("/Hof/Acker").maxIndex = 0;
  const auto modell = tabellen.build();
  EXPECT_TRUE(findContainer(*modell, "/Hof/Acker")->getWert("MaxIndex").empty());
  EXPECT_EQ(property<Indizes>(*findContainer(*modell, "/Hof/Acker/Ernte"), "MaxIndices"), (Indizes{1, 0, 4}));
  EXPECT_EQ(property<Indizes>(*findFeld(*modell, "Menge"), "MaxIndices"), (Indizes{1, 4, 1}));
}

// A reference becomes an identifier with a name, indexes and a Usb. Where the row is chosen by the
// value of an index field, the index is -4, and the value is either fixed, as "W", or taken from
// another field, as Hauptfrucht.
TEST(MetaRegel, BuildsTheIdentifiersOfItsReferences) {
  // Copies the identifiers behind the pointers so that they can be compared by value.
  const auto referenzen = [](const IMetaDataValidierung& meta, std::string_view regel) {
    std::vector<RtInternalIdentifier> identifiers;
    for (const RtInternalIdentifier* identifier : meta.getReferenzierteFelder(regel))
      identifiers.push_back(*identifier);
    return identifiers;
  };
  using Id = RtInternalIdentifier;
  EXPECT_THAT(referenzen(testMeta(), "Titel_fehlt"), ElementsAre(Id("Titel", {1, 1}, 0), Id("Betrag", {1, 0, 1}, 0)));
  EXPECT_THAT(referenzen(testMeta(), "Bestand_Weizen"),
              ElementsAre(Id("Bestand", {1, -4, 1}, -2, "", SemanticIndexSpec("W"))));
  EXPECT_THAT(referenzen(testMeta(), "/Hof/Lager/Bestand_Hauptfrucht"),
              ElementsAre(Id("Bestand", {1, -4, 1}, -2, "", SemanticIndexSpec(Id("Hauptfrucht", {1, 1}, -2)))));
  EXPECT_THAT(referenzen(testMeta(), "Unbekannt"), IsEmpty());

  // The record is gone by the time the model is asked.
  std::unique_ptr<MetaDatenartVZApp> modell;
  {
    // These objects end with the inner block, so the model must not keep views into them. The data
    // is also irregular on purpose: 99 leads to no identifier, and the "x" in the index text is
    // dropped, which leaves {1, 2} for Telefon, the field with number 8.
    const std::string indexSpec = "1,x,2";
    const std::vector<MetaRegelRefDaten> refs = {{99, "1,1"}, {8, indexSpec}};
    TestTabellen tabellen;
    tabellen.regeln = {{.name = "R", .pfadName = "/Hof/R", .refs = refs, .fehlerfeld = "/Hof/Fax"}};
    modell = tabellen.build();
  }
  EXPECT_THAT(referenzen(modell->getMetaDataValidierung(), "R"), ElementsAre(Id("Telefon", {1, 2}, -2)));
  const IMetaRegel& regel = *findRegel(*modell, "R");
  EXPECT_THAT((property<std::map<std::string, FelderListe>>(regel, "RefFelder")),
              ElementsAre(Pair("", ElementsAre(findFeld(*modell, "Telefon")))));
  // An error field that is not in the tables does not stop build() but gives a null pointer.
  EXPECT_EQ(property<const IMetaFeld*>(regel, "Fehlerfeld"), nullptr);
}

TEST(MetaDataValidierung, DescribesAnElementInOneLookup) {
  const ElementInfo* betrag = testMeta().findElement("/Anlage/Posten/Betrag");
  ASSERT_NE(betrag, nullptr);
  // Path and unique name lead to the same object, so comparing pointers is enough to tell whether
  // two elements are the same.
  EXPECT_EQ(betrag, testMeta().findElement("Betrag"));
  EXPECT_TRUE(betrag->istFeld);
  EXPECT_EQ(betrag->maxIndices, (Indizes{1, 3, 1}));
  EXPECT_EQ(betrag->maxUsb, 9);
  EXPECT_EQ(betrag->parent, testMeta().findElement("/Anlage/Posten"));
  EXPECT_FALSE(betrag->parent->istFeld);
  EXPECT_EQ(betrag->parent->uniqueName, "/Anlage/Posten");
  // Betrag leads to Posten and then to Anlage. There the chain ends with null, so a loop over the
  // parents needs no special root element.
  EXPECT_EQ(betrag->parent->parent->parent, nullptr);
}

TEST(MetaDataValidierung, AnswersAboutFieldsAndContainers) {
  const IMetaDataValidierung& meta = testMeta();
  EXPECT_EQ(meta.getPfadName("Tag"), "/Hof/Acker/Ernte/Tag");
  EXPECT_EQ(meta.getUniqueName("/Hof/Acker/Ernte/Tag"), "Tag");
  // The result is a reference, and for a container it equals the path passed in. Changing the
  // argument afterwards shows that the reference does not point to the caller's string.
  std::string pfad = "/Hof/Acker";
  const std::string& name = meta.getUniqueName(pfad);
  pfad = "/Anlage";
  EXPECT_EQ(name, "/Hof/Acker");

  EXPECT_EQ(meta.getMaxIndicesFeld("Telefon"), (Indizes{1, 3}));
  EXPECT_EQ(meta.getMaxZeile("Telefon"), 3);
  EXPECT_EQ(meta.getInterneNr("Telefon"), 8);
  EXPECT_EQ(meta.getMaxUsb("Telefon"), -2);
  EXPECT_EQ(meta.getMaxUsb("/Anlage/Posten"), 9);
  EXPECT_EQ(getMaxUsbDesFeldes("/Anlage/Titel", meta), 9);
  EXPECT_EQ(getAnzahlEbenen("Menge", meta), 4);
  // Layers are counted from 0, so the four layers of Menge end at 3.
  EXPECT_THROW(getMaxIndexAusMeta("Menge", 4, meta), std::out_of_range);
  EXPECT_TRUE(meta.isIndexFeld("Frucht"));
  EXPECT_FALSE(meta.isIndexFeld("Hauptfrucht"));
  EXPECT_TRUE(meta.isExplicitlyMandatory("/Hof/Name"));
  EXPECT_TRUE(isZahlFeld("Umsatz", meta));
  EXPECT_FALSE(isZahlFeld("Tag", meta));
  EXPECT_EQ(formatiereFeldwert(meta, "Frucht", "K", "Gruppe"), "Hackfrucht");
  // A field without categories gives an empty text and not an error.
  EXPECT_EQ(formatiereFeldwert(meta, "Menge", "1", "Gruppe"), "");
  // Containers come first and appear with their path, fields follow with their unique name.
  EXPECT_THAT(meta.getKindNamen("/Anlage"), ElementsAre("/Anlage/Posten", "Nummer", "Titel"));
}

// Lookups such as the greatest Usb or the child names answer an unknown name with a neutral value,
// so such an answer does not prove that the element exists. Calls that have no neutral value throw
// std::invalid_argument.
TEST(MetaDataValidierung, AnUnknownNameGetsANeutralAnswerOrThrows) {
  const IMetaDataValidierung& meta = testMeta();
  EXPECT_EQ(meta.findElement("X"), nullptr);
  EXPECT_EQ(meta.getFormatDefinition("X"), nullptr);
  EXPECT_EQ(meta.getMaxUsb("X"), -2);
  EXPECT_EQ(meta.getMaxZeile("X"), 0);
  EXPECT_FALSE(meta.isIndexFeld("X"));
  EXPECT_THAT(meta.getKindNamen("X"), IsEmpty());

  // Builds the matcher for an exact message. Whether the text speaks of a field or a container
  // depends on the method called and not on the name: getPfadName says container, although it also
  // accepts fields.
  const auto refuses = [](const char* text) { return ThrowsMessage<std::invalid_argument>(StrEq(text)); };
  const auto alsFeld = refuses("Feld <X> in Regelmenge nicht definiert");
  const auto alsContainer = refuses("Container <X> in Regelmenge nicht definiert");
  EXPECT_THAT([&] { meta.getUniqueName("X"); }, alsFeld);
  EXPECT_THAT([&] { meta.getMaxIndicesFeld("X"); }, alsFeld);
  EXPECT_THAT([&] { meta.getPfadName("X"); }, alsContainer);
  EXPECT_THAT([&] { meta.getIndexFelder("X"); }, alsContainer);
  EXPECT_THAT([&] { meta.isExplicitlyMandatory("X"); }, refuses("The set of fields does not contain <X>."));
}

}  // namespace
}  // namespace torvelrules_46_0
