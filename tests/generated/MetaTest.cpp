/*
 * Tests the descriptive model behind the validator: the answers to getMetaInfo, the model shared
 * by all validators, the permitted characters, the properties of single fields and the lists of
 * fields that rules refer to. Fields and rules are looked up in the model by path or name and
 * their properties read by key. The expected numbers are fixed samples and totals, so a change to
 * the table of fields is likely to require new values here.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "generated/ustva_2023/Meta_quelt_ustva_2023.h"
#include "generated/ustva_2023/model/Field.h"
#include "runtime/data/meta/Properties.h"
#include "tests/generated/Block.h"

namespace quelt::test {
namespace {

using namespace torvelrules_46_0;
using quelt_ustva_2023::getMeta;
using quelt_ustva_2023::TRValidator_quelt_ustva_2023;
using testing::ElementsAre;
using testing::ThrowsMessage;

const std::string& text(const IMetaEntity& entity, std::string_view key) { return property<std::string>(entity, key); }

// Takes the list stored under the empty key of the rule's RefFelder and returns a copy. A rule
// without such an entry makes at() throw.
FelderListe referencesOf(std::string_view rule) {
  return property<std::map<std::string, FelderListe>>(*findRegel(getMeta(), rule), "RefFelder").at("");
}

TEST(MetaTest, AnswersMetaInformationByKey) {
  const TRValidator_quelt_ustva_2023 validator;
  const std::pair<const char*, const char*> texts[] = {
      {"Datenart", "UStVA"},  {"LangName", "UStVA"},   {"Version", "5.0"}, {"Anwendung", "quelt"},
      {"BranchUrsprung", ""}, {"TRVersion", "46.0.1"}, {"VZ", "2023"},     {"TRServletname", "generator"}};
  // any_cast throws if the stored type is not exactly the one named, so these loops check the type
  // of an answer as well as its value.
  for (const auto& [key, value] : texts) EXPECT_EQ(boost::any_cast<std::string>(validator.getMetaInfo(key)), value);

  const std::pair<const char*, bool> flags[] = {{"VZbasiert", true},
                                                {"PfadDV", true},
                                                {"MitOberflaeche", true},
                                                {"Teilgenerierung", false},
                                                {"Jahressteuer", false}};
  for (const auto& [key, value] : flags) EXPECT_EQ(boost::any_cast<bool>(validator.getMetaInfo(key)), value) << key;

  EXPECT_EQ(boost::any_cast<char>(validator.getMetaInfo("Dezimaltrenner")), '.');
  // An empty answer means that the key is known but has no value. An unknown key throws instead,
  // and case matters: "VZ" is answered above, "vz" is refused.
  EXPECT_TRUE(validator.getMetaInfo("AppVersion").empty());
  EXPECT_TRUE(validator.getMetaInfo("MaxAnzahlUSB").empty());
  for (const char* key : {"vz", "BaseYear"}) {
    EXPECT_THAT([&] { validator.getMetaInfo(key); },
                ThrowsMessage<std::runtime_error>("Der Schlüssel wird nicht unterstützt!"));
  }
}

TEST(MetaTest, IsOneCompleteModelForAllValidators) {
  const TRValidator_quelt_ustva_2023 validator;
  const IMetaDatenartVZApp& meta = validator.getMetaDatenartVZApp();

  // The second validator is a temporary, and the first is still alive while the addresses are
  // compared. Equal addresses therefore mean that the model belongs to neither of them.
  EXPECT_EQ(&meta, &TRValidator_quelt_ustva_2023().getMetaDatenartVZApp());
  EXPECT_EQ(meta.getName(), "quelt_UStVA_2023_46.0.1");
  EXPECT_TRUE(meta.isGeneratedModel());
  EXPECT_NE(property<const IXMLReader*>(meta, "XMLReader"), nullptr);
  EXPECT_NE(property<const IXMLWriter*>(meta, "XMLWriter"), nullptr);
  EXPECT_EQ(property<std::vector<MetaLokalePflichtInfo>>(meta, "AdditivPflichtfeld").size(), 7U);
}

TEST(MetaTest, PermitsMostOfLatin9) {
  // The set is indexed by Unicode code point, not by the Latin-9 byte: the euro sign is found at
  // 0x20AC, while 0xA4, its byte in Latin-9, is not permitted. A line feed is allowed, a tab is
  // not.
  const Zeichensatz& permitted = getMeta().getMetaDataValidierung().getErlaubteZeichen();
  EXPECT_EQ(permitted.count(), 188U);
  for (const int code : {0x0A, 0x20, 0x7E, 0xDF, 0xFF, 0x160, 0x20AC}) EXPECT_TRUE(permitted[code]) << code;
  for (const int code : {0x09, 0x7F, 0xA0, 0xA4, 0xA9, 0xAD, 0xB6, 0xB7}) EXPECT_FALSE(permitted[code]) << code;
}

TEST(MetaTest, NumbersAndDescribesTheFields) {
  // Only the mandatory fields spell out the last member; the others rely on its default.
  const struct {
    std::string path;
    int number;
    const char* name;
    const char* indicator;
    const char* line;
    bool mandatory = false;
  } cases[] = {
      {path(kRoot, "Erstellungsdatum"), 0, "Erstellungsdatum", "E", "0", true},
      {path(kSupplier, "Ort"), 4, "Ort_0", "E", "0", true},
      {path(kEntrepreneur, "Str"), 35, "Str_1", "", "0"},
      {path(kReturn, "Kz10"), 53, "Kz10_1", "S", "10"},
      {path(kReturn, "Kz23_Begruendung"), 57, "Kz23_Begruendung_2", "", "55"},
      {path(kReturn, "Kz90"), 98, "Kz90", "", "26"},
      {path(kExtension, "Kz09"), 105, "Kz09_0", "", "5"},
      {"/Anmeldungssteuern/TVQ/Transferaufgabe", 117, "Transferaufgabe", "J", "0"},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.path);
    const IMetaFeld* feld = findFeld(getMeta(), expected.path);
    // Stops the test here, since the checks below dereference the pointer.
    ASSERT_NE(feld, nullptr);
    EXPECT_EQ(property<int>(*feld, "Validierung"), expected.number);
    // Element names repeat between areas, so the unique name may carry a suffix: Ort of the
    // supplier is Ort_0, while Kz90 needs none.
    EXPECT_EQ(text(*feld, "UniqueName"), expected.name);
    EXPECT_EQ(text(*feld, "EingefuegtKennzeichen"), expected.indicator);
    EXPECT_EQ(text(*feld, "VordruckZeilennummer"), expected.line);
    EXPECT_EQ(property<bool>(*feld, "Pflichtfeld"), expected.mandatory);
  }

  // findFeld takes the unique name as well as the full path used above.
  EXPECT_EQ(findFeld(getMeta(), "Kz09_2")->getSb({1, 1, 1, 1}, ""), "11");
  EXPECT_EQ(findFeld(getMeta(), "Kz09_2")->getKz({1, 1, 1, 1}, ""), "9");
  // A field has separate texts for print and for the user interface, and they may differ.
  EXPECT_EQ(text(*findFeld(getMeta(), "Land_0"), "DruckText"), "Land (falls Anschrift im Ausland)");
  EXPECT_EQ(text(*findFeld(getMeta(), "Land_0"), "OberflaechenText"), "Land");
  EXPECT_EQ(text(*findFeld(getMeta(), "Str_0"), "OberflaechenText"), "Straße");
}

TEST(MetaTest, ListsTheFieldsThatARuleReads) {
  // The totals catch a field that is added to or dropped from a rule's references, without listing
  // them all.
  EXPECT_EQ(referencesOf("UStVA_Laenge_Kz09").size(), 96U);
  EXPECT_EQ(referencesOf("UStVA_Df_oder_Svz").size(), 68U);
  EXPECT_EQ(referencesOf("Berater_PostfachOrt").size(), 11U);
  // 101 before 99.
  EXPECT_THAT(referencesOf("UStVA_Kz94_und_96_Verhaeltnis_Hinweis"),
              ElementsAre(findFeld(getMeta(), "Kz96"), findFeld(getMeta(), "Kz94")));
  // The later of two rules with this name.
  EXPECT_EQ(referencesOf("Steuernummer_Pflichtfeld").size(), 9U);
}

TEST(MetaTest, RefusesAFieldThatTheTableDoesNotHave) {
  EXPECT_THROW(quelt_ustva_2023::Field("Kz99"), std::logic_error);
  // Kz83 is a field of the return but not of the extension, so the lookup has to respect the area
  // and not just the name.
  EXPECT_THROW(quelt_ustva_2023::kDauerfristverlaengerung["Kz83"], std::logic_error);
}

}  // namespace
}  // namespace quelt::test
