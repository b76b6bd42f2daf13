/*
 * Checks how print preparation turns the fields of a tax form, the print options and a set of
 * parameters into export variables. fixate() and fixateBlock() run the whole UStVA preparation,
 * while other tests call single steps of BaseFixation2 directly. Where block data are needed,
 * fill() writes the values and open() offers them to the state. Results land in exports, except
 * for the operating mode and the signature flag, which go to global variables. The exports member
 * outlives a single call, so a loop that expects an absent variable empties it first.
 */
#include <typeinfo>

#include "comp/queltyxo2/UStVAModule.h"
#include "comp/queltyxo2/print/fixations/BaseFixation2.h"
#include "comp/queltyxo2/print/fixations/UStVAVorbereitung.h"
#include "host/api/print/PrintException.h"
#include "host/services/PrintSupport.h"
#include "tests/comp/print/PrintTest.h"

namespace quelt::test {
namespace {

using print2::PrintException;
using print2::PrintMode;
using print2::businesslogic::NameRule;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class FixationTest : public PrintTest {
 protected:
  // Sets the standing case: client mode, given as 2, and a preview print, given as 1, for tax
  // office 9198 of kind F.
  FixationTest() {
    block.setEmpfaengerId("F");
    block.setEmpfaenger("9198");
    globals.setVariables({{"quelt.betriebsmodus", "2"}, {"quelt.print.queltPrintVersion", "4, 1"}});
    globals.setIntVariable(print2::getQUELTPRINT2_CONTEXT_PRINT_MODE(), 1);
  }

  /// Runs the UStVA fixation over these fields below "Steuerfall", and answers the exports that start with `prefix`.
  Texts fixate(const Texts& fields, std::string_view prefix = "") {
    fill(fields, "/Anmeldungssteuern/Steuerfall/");
    return fixateBlock(prefix);
  }

  Texts fixateBlock(std::string_view prefix = "") {
    open(ustva::getValidator().getMetaDatenartVZApp());
    // Exports and log are emptied after open() and right before the run, so in a test with several
    // cases complaints() speaks of the last one only.
    exports = {};
    log.clear();
    ustva::UStVAVorbereitung().fixate(state, {}, parameters, exports);
    return textsOf(exports, prefix);
  }

  std::optional<std::string> exported(std::string_view name) const { return exports.getStringVariable(name); }

  // With stpfl.name.optional on ja, a form without a taxpayer name gives an empty export instead
  // of a complaint, so tests on other matters need not supply one.
  print2::SimplyTypedMap parameters = {
      {"feldid.stpfl1.nachname", "/Anmeldungssteuern/Steuerfall/Mandant/Name"},
      {"feldid.stpfl1.vorname", "/Anmeldungssteuern/Steuerfall/Mandant/Vorname"},
      {"stpfl.name.optional", "ja"},
      {"prefix.steuernummer", "Steuernummer "},
      {"prefix.feldvariablen", "export.feld."},
      {"absender.prefix.telefonnr", "Telefon: "},
      {"absender.prefix.email", "E-Mail: "},
      {"absender.datenlieferant.ueberschrift", "Von"},
      {"absender.berater.ueberschrift", "Fragen an"},
  };
  print2::SimplyTypedMap exports;
  print2::businesslogic::BaseFixation2 base;
};

TEST_F(FixationTest, ExportsAWholeReturnWithoutComplaint) {
  options.isSigned = true;
  options.preview = false;
  options.firstPagePrint = true;
  options.testIndicator = "700000004";
  // Fourteen digits, split into the date 12.04.2023 and the time 08:30:05.
  options.transmissionTime = "20230412083005";
  options.hashCode = "C0FFEE";
  options.footerText = "Kanzlei Linde";
  globals.setIntVariable(print2::getQUELTPRINT2_CONTEXT_PRINT_MODE(), 2);
  // An optional field without a value, like Fehlt, is passed over silently. One with a value is
  // exported under prefix.feldvariablen followed by its full path.
  parameters.setStringVariable("feldvariablen.feldids.optional",
                               "/Anmeldungssteuern/Fehlt,/Anmeldungssteuern/DatenLieferant/Ort");
  fill({{"DatenLieferant/Name", "Linde"},
        {"DatenLieferant/Strasse", "Am Bach 1"},
        {"DatenLieferant/PLZ", "12345"},
        {"DatenLieferant/Ort", "Talheim"},
        {"DatenLieferant/Telefon", ""},
        {"DatenLieferant/Email", "post@linde.example"},
        {"Steuerfall/Mandant/Name", "Muster"},
        {"Steuerfall/Mandant/Vorname", "Max"},
        {"Steuerfall/Umsatzsteuervoranmeldung/Jahr", "2023"},
        {"Steuerfall/Umsatzsteuervoranmeldung/Zeitraum", "03"},
        {"Steuerfall/Umsatzsteuervoranmeldung/Steuernummer", "123"}},
       "/Anmeldungssteuern/");
  // The period combines code 03 with the year 2023, and the file name strings together year, UStVA
  // and tax number; a live print adds no _Preview. The empty Telefon yields no telephone export,
  // not even the bare prefix.
  EXPECT_EQ(fixateBlock(), (Texts{{"datensatz.testmerker", "700000004"},
                                  {"export.absender.1.ueberschrift", "Von"},
                                  {"export.absender.1.name", "Linde"},
                                  {"export.absender.1.strasseMitHausNr", "Am Bach 1"},
                                  {"export.absender.1.plzort", "12345 Talheim"},
                                  {"export.absender.1.email", "E-Mail: post@linde.example"},
                                  {"export.anmeldungszeitraum", "März 2023"},
                                  {"export.druckmodus", "LIVE"},
                                  {"export.druckmodus.hinweis", " "},
                                  {"export.feld./Anmeldungssteuern/DatenLieferant/Ort", "Talheim"},
                                  {"export.hashcode", "C0FFEE"},
                                  {"export.ist_erste_seite_druck", "1"},
                                  {"export.meta.copyright", ""},
                                  {"export.meta.datenuebermittlung.datum", "12.04.2023"},
                                  {"export.meta.datenuebermittlung.zeit", "08:30:05"},
                                  {"export.meta.finanzamtname", "Talheim"},
                                  {"export.meta.fusstext", "Kanzlei Linde"},
                                  {"export.meta.programmversion", "gedruckt mit Quelt-Print 4/morlaz_2023 38.3.8"},
                                  {"export.meta.unterfallart", "58"},
                                  {"export.steuerfall.anmeldetyp", "58"},
                                  {"export.steuerfall.istTestfall", "ja"},
                                  {"export.steuernamen", "Muster Max"},
                                  {"export.steuernummer", "Steuernummer StNr(123)"},
                                  {"queltprint.output.filename", "2023UStVA123.pdf"}}));
  EXPECT_EQ(textsOf(globals, "export."),
            (Texts{{"queltprint.betriebsmodus", "client"}, {"steuerfall.istSigniert", "ja"}}));
  EXPECT_THAT(complaints(), IsEmpty());
}

TEST_F(FixationTest, TakesTheFirstDeclarationThatHasAYear) {
  // Umsatzsteuervoranmeldung goes first, then Dauerfristverlaengerung, then
  // Umsatzsteuersondervorauszahlung. A missing year rules a declaration out even if it has a
  // number: the second case skips number 1 and takes 2022 with number 2. Slashes, backslashes and
  // control characters each become one underscore in the file name, so the slash and backslash
  // after the two dots give two, and the line feed, delete and U+0085 after ä give three.
  const std::pair<Texts, std::string> cases[] = {
      {{{"Umsatzsteuervoranmeldung/Jahr", "2023"}, {"Dauerfristverlaengerung/Jahr", "2022"}}, "58 2023UStVA"},
      {{{"Umsatzsteuervoranmeldung/Steuernummer", "1"},
        {"Dauerfristverlaengerung/Jahr", "2022"},
        {"Dauerfristverlaengerung/Steuernummer", "2"},
        {"Umsatzsteuersondervorauszahlung/Jahr", "2021"}},
       "57 2022UStVA2"},
      {{{"Umsatzsteuersondervorauszahlung/Jahr", "2021"}}, "57 2021UStVA"},
      {{{"Umsatzsteuervoranmeldung/Jahr", "../\\"}, {"Umsatzsteuervoranmeldung/Steuernummer", "ä\n\x7F\u0085"}},
       "58 ..__UStVAä___"},
      {{{"Umsatzsteuervoranmeldung/Zeitraum", "01"}}, " UStVA"},
  };
  for (const auto& [fields, expected] : cases) {
    Texts texts = fixate(fields);
    EXPECT_EQ(texts["export.meta.unterfallart"] + ' ' + texts["queltprint.output.filename"], expected + "_Preview.pdf");
  }
  // Looks at the last case only: with no declaration chosen there is no tax number to convert.
  EXPECT_EQ(exported("export.steuernummer"), std::nullopt);
  EXPECT_THAT(complaints(), ElementsAre("4 Weder UStVA, UStDfV noch UStSV",
                                        "4 Kann Steuernummer nicht in das laenderspezifische Format konvertieren"));
}

TEST_F(FixationTest, NamesThePeriod) {
  // Codes 01 to 12 are months, 41 to 44 quarters, and both an empty code and 19 give the whole
  // year. Other numbers leave the name blank but keep the year, so 13 gives a space and 2023,
  // along with a complaint.
  const std::pair<const char*, const char*> cases[] = {
      {"01", "Januar 2023"},
      {"12", "Dezember 2023"},
      {"41", "1. Kalendervierteljahr 2023"},
      {"", "Kalenderjahr 2023"},
      {"19", "Kalenderjahr 2023"},
      {"44", "4. Kalendervierteljahr 2023"},
      {"0", " 2023"},
      {"13", " 2023"},
      {"45", " 2023"},
  };
  for (const auto& [code, text] : cases) {
    base.exportPeriod(exports, "zeitraum", "2023", code);
    EXPECT_EQ(exported("zeitraum"), text);
  }
  EXPECT_THAT(complaints(), ElementsAre(HasSubstr("aufloesbar: 0 "), HasSubstr(": 13 "), HasSubstr(": 45 ")));
  // A code that does not read as a number throws instead of being logged.
  EXPECT_THROW(base.exportPeriod(exports, "zeitraum", "2023", "1x"), std::bad_cast);
}

TEST_F(FixationTest, ComposesASendersNameAndAddress) {
  // Expected texts read name, street, then postcode and town. Without Name or Bezeichnung nothing
  // is exported, so the third case loses even its 12345. House number 007 is shortened to 7.
  // AuslandsPLZ wins over GKPLZ and brings the country along, which the domestic address leaves
  // out. GKPLZ 2 takes the town of the box but gives no street line, and a box with its own
  // postcode beats a street that has none.
  const std::pair<Texts, std::string> cases[] = {
      {{{"Bezeichnung", "Firma"}}, "Firma ||"},
      {{{"Bezeichnung", "Firma"}, {"Vorname", "Max"}, {"Name", "Muster"}}, "Firma Max Muster||"},
      {{{"Vorname", "Max"}, {"PLZ", "12345"}}, "||"},
      {{{"Name", "M"},
        {"Str", "Weg"},
        {"Hausnummer", "007"},
        {"HNrZusatz", "a"},
        {"PLZ", "12345"},
        {"Ort", "Tal"},
        {"Postfach", "9"},
        {"Land", "Fern"}},
       "M|Weg 7 a|12345 Tal"},
      {{{"Name", "M"}, {"AuslandsPLZ", "A1"}, {"GKPLZ", "2"}, {"Ort", "Tal"}, {"Land", "Fern"}}, "M||A1 Tal Fern"},
      {{{"Name", "M"}, {"GKPLZ", "2"}, {"Postfach", "9"}, {"Ort", "Tal"}, {"PostfachOrt", "Berg"}}, "M||2 Berg"},
      {{{"Name", "M"}, {"Str", "Weg"}, {"Postfach", "9"}, {"PostfachPLZ", "3"}, {"Ort", "Tal"}}, "M|Postfach 9|3 Tal"},
      {{{"Name", "M"}, {"Postfach", "9"}, {"PostfachOrt", "Berg"}}, "M|Postfach 9| Berg"},
  };
  for (const auto& [fields, expected] : cases) {
    // No value of an earlier case may survive here, or the third case would still find a name.
    fill(fields, "/Anmeldungssteuern/Steuerfall/Unternehmer/");
    Texts sender = fixateBlock("export.absender.2.");
    EXPECT_EQ(sender["name"] + '|' + sender["strasseMitHausNr"] + '|' + sender["plzort"], expected);
  }
}

TEST_F(FixationTest, TheAdviserMovesUpWithoutAnEntrepreneur) {
  Texts fields = {{"Berater/Name", "Rat"}, {"Berater/Telefon", "0815"}, {"Berater/Email", "a@b.example"}};
  const Texts adviser = {{"ueberschrift", "Fragen an"},
                         {"name", "Rat"},
                         {"plzort", ""},
                         {"telefonnr", "Telefon: 0815"},
                         {"email", "E-Mail: a@b.example"}};
  // Slot 1 belongs to DatenLieferant and is not given away when that is absent, so the adviser
  // starts at 2 and moves to 3 once an Unternehmer has a name.
  EXPECT_EQ(fixate(fields, "export.absender.2."), adviser);
  fields["Unternehmer/Name"] = "Muster";
  EXPECT_EQ(fixate(fields, "export.absender.3."), adviser);
}

TEST_F(FixationTest, ComposesASenderFromFieldNames) {
  // An empty string leaves that part of the sender without a field. The entries are positional, so
  // each one must keep its place.
  print2::businesslogic::SenderFieldNames names{.containerPath = "/_S/",
                                                .person = {"Titel", "Firma", "", "Vorname", "Name", "", "", "Tel", ""},
                                                .domestic = {"Str", "Nr", "Zusatz", "", "PLZ", "Ort"},
                                                .foreign = {"AStr", "", "", "", "APLZ", "AOrt", "Land"},
                                                .postOfficeBox = {"", "", "", "", "PPLZ", "POrt", "", "Fach"}};
  // House number 07 keeps its zero, unlike in the UStVA sender, and a postcode alone makes a place
  // line without a trailing blank. The foreign address puts the country first: F A1 Lac.
  // kSurnameOnly finds no name in Firma and then drops the whole sender, as rule value 4 does even
  // with a surname present.
  const struct {
    NameRule rule;
    Texts fields;
    std::string expected;
  } cases[] = {
      {NameRule::kFullName,
       {{"Titel", "Dr."}, {"Vorname", "Eva"}, {"Name", "M"}, {"Str", "Weg"}, {"Nr", "07"}, {"PLZ", "1"}, {"Tel", "5"}},
       "Dr. Eva M|Weg 07|1|Telefon: 5"},
      {NameRule::kSurname,
       {{"Name", "M"}, {"AStr", "Rue"}, {"APLZ", "A1"}, {"AOrt", "Lac"}, {"Land", "F"}},
       "M|Rue|F A1 Lac|"},
      {NameRule::kOrganisation, {{"Firma", "AG"}, {"Fach", "9"}, {"POrt", "Berg"}}, "AG|Postfach 9|Berg|"},
      {NameRule::kSurnameOnly, {{"Firma", "AG"}, {"PLZ", "1"}}, "|||"},
      {NameRule{4}, {{"Name", "M"}}, "|||"},
  };
  for (const auto& [rule, fields, expected] : cases) {
    fill(fields, "/_S/");
    open();
    exports = {};
    names.nameRule = rule;
    // The result tells whether a sender was exported; the heading is written either way, as the
    // next check shows for the cases that expect only bars.
    EXPECT_EQ(base.exportSenderFromValues(state, parameters, exports, {4, "Kopf"}, names), expected != "|||");
    Texts sender = textsOf(exports, "export.absender.4.");
    EXPECT_EQ(sender["ueberschrift"], "Kopf");
    EXPECT_EQ(sender["name"] + '|' + sender["strasseMitHausNr"] + '|' + sender["plzort"] + '|' + sender["telefonnr"],
              expected);
  }
}

TEST_F(FixationTest, NamesOneOrTwoTaxpayers) {
  parameters = {{"feldid.stpfl1.nachname", "/_N1"},
                {"feldid.stpfl1.vorname", "/_V1"},
                {"feldid.stpfl2.nachname", "/_N2"},
                {"feldid.stpfl2.vorname", "/_V2"}};
  // A surname or a first name is enough for a taxpayer, and "und" joins two of them. The first one
  // is required: Beispiel as second taxpayer alone exports nothing and leaves a complaint.
  const std::pair<Texts, std::optional<std::string>> cases[] = {
      {{{"V1", "Max"}}, "Max"},
      {{{"N1", "Muster"}, {"V2", "Erika"}}, "Muster und Erika"},
      {{{"N1", "Muster"}, {"V1", "Max"}, {"N2", "Beispiel"}, {"V2", "Erika"}}, "Muster Max und Beispiel Erika"},
      {{{"N2", "Beispiel"}}, std::nullopt},
  };
  for (const auto& [fields, expected] : cases) {
    fill(fields, "/_");
    open();
    exports = {};
    base.exportTaxpayerNames(*service, parameters, exports);
    EXPECT_EQ(exported("export.steuernamen"), expected);
  }
  EXPECT_THAT(complaints(), ElementsAre(HasSubstr("Entweder >/_N1< oder >/_V1<")));

  // Runs on the data of the last case, with exports still empty: now the missing name is exported
  // as an empty text.
  parameters.setStringVariable("stpfl.name.optional", "ja");
  base.exportTaxpayerNames(*service, parameters, exports);
  EXPECT_EQ(exported("export.steuernamen"), "");
}

TEST_F(FixationTest, NamesTheTaxOfficeOrElseGivesItsNumber) {
  // Kind and number are trimmed before the lookup. The number 9198 has a name under kind F but not
  // under L, and an office without a name is exported by its number.
  const std::array<const char*, 3> cases[] = {
      {" F\n", " 9199 ", "Talheim Nord"}, {"F", "1111", "1111"}, {"L", "9198", "9198"}};
  for (const auto& [kind, number, name] : cases) {
    block.setEmpfaengerId(kind);
    block.setEmpfaenger(number);
    base.exportTaxOfficeName(&open(), exports);
    EXPECT_EQ(exported("export.meta.finanzamtname"), name);
  }
  EXPECT_THAT(complaints(), ElementsAre("4 Kann Namen fuer Finanzamt mit Nr=1111 nicht ermitteln - vermerke Nummer",
                                        HasSubstr("Nr=9198")));

  // The loop leaves kind L in the block, so F is put back; the number is still 9198. What counts
  // below is that a default PrintSupport brings no complaint.
  block.setEmpfaengerId("F");
  const host::PrintSupport standIn;
  const yxo2::PrintDaten daten(block, 0, 1, nullptr, request.getControlData(), "x.pdf", standIn);
  base.exportTaxOfficeName(&daten, exports);
  EXPECT_THAT(complaints(), IsEmpty());
}

TEST_F(FixationTest, SplitsTheDescriptionOfSomeDocumentTypesIntoSentences) {
  parameters = {{"a", "Eins. Zwei.Drei. Vier"}, {"b", "B. B"}, {"c", "C. C"}, {"d", "D"}, {"e", "Ort, Datum"}};
  // The flags choose the parameter name: a or b without a signature, c or d with one, the first of
  // the pair when firstVariant is set. The text under e becomes the signature line, which appears
  // only with a signature.
  const auto describe = [this](const char* type, bool withoutSignature, bool firstVariant) {
    exports = {{"export.dokument.typ", type}};
    base.exportDocumentType(withoutSignature, firstVariant, {{"a", "b"}, {"c", "d"}, "e"}, parameters, exports);
    // The prefix ends inside a variable name, so that both the description and the signature line
    // match it.
    return textsOf(exports, "export.block1030");
  };
  // Sentences end at a full stop followed by a space, so Zwei.Drei. stays together. Brief and FZD
  // keep their text whole, although it contains such a place.
  EXPECT_EQ(describe("KEeU", true, true), (Texts{{"31.beschreibung", "-"},
                                                 {"31.beschreibung.1", "Eins."},
                                                 {"31.beschreibung.2", "Zwei.Drei."},
                                                 {"31.beschreibung.3", "Vier"}}));
  EXPECT_EQ(describe("Brief", true, false), (Texts{{"31.beschreibung", "B. B"}}));
  EXPECT_EQ(describe("FZD", false, true), (Texts{{"31.beschreibung", "C. C"}, {".unterschriftlinie", "Ort, Datum"}}));
}

TEST_F(FixationTest, ReadsTheOperatingMode) {
  // Text that is not a number counts as 0, as the message for abc shows. An unset variable is
  // taken as client with a warning, whereas a set but unknown one gives unbekannt.
  const struct {
    const char* given;
    const char* mode;
    std::vector<std::string> complaints;
  } cases[] = {
      {"1", "server", {}},
      {"7", "unbekannt", {"4 Unbekannter Betriebsmodus von queltprint: 7"}},
      {"abc", "unbekannt", {"4 Unbekannter Betriebsmodus von queltprint: 0"}},
      {nullptr,
       "client",
       {"3 Betriebsmodus per Variable quelt.betriebsmodus NICHT angegeben - Annahme: Client - Betrieb"}},
  };
  open();
  for (const auto& row : cases) {
    print2::FormatStateVariables variables;
    if (row.given != nullptr) variables.setStringVariable("quelt.betriebsmodus", row.given);
    base.exportOperatingMode(state, variables);
    EXPECT_EQ(variables.getStringVariable("export.queltprint.betriebsmodus"), row.mode);
    EXPECT_EQ(complaints(), row.complaints);
  }
}

TEST_F(FixationTest, KeepsWhatTheEngineHasDecidedAndDoesWithoutAPrintMode) {
  // Drops the fixture's print mode too, which leads to UNKNOWN below. The two export values set
  // next must come through the run unchanged.
  globals = print2::FormatStateVariables();
  globals.setVariables({{"export.steuerfall.istSigniert", "ja"}, {"export.queltprint.betriebsmodus", "server"}});
  Texts texts = fixate({});
  EXPECT_EQ(textsOf(globals, "export."),
            (Texts{{"queltprint.betriebsmodus", "server"}, {"steuerfall.istSigniert", "ja"}}));
  EXPECT_EQ(texts["export.druckmodus"], "UNKNOWN");
  EXPECT_EQ(texts.count("export.hashcode") + texts.count("export.meta.datenuebermittlung.datum"), 0U);
  EXPECT_THAT(complaints(), Contains("4 Unbekannter Druckmodus"));
}

TEST_F(FixationTest, DescribesPrintModeTestCaseAndPlugin) {
  // Mode 9 lies outside the named modes and gives UNGUELTIG with a complaint, which differs from
  // the UNKNOWN of a print mode that is not set.
  const std::pair<PrintMode, const char*> modes[] = {{PrintMode::kPreview, "PREVIEW *** Vorschau ***"},
                                                     {PrintMode::kDebug, "DEBUG *** Debugversion ***"},
                                                     {PrintMode{9}, "UNGUELTIG Ungueltiger Druckmodus"}};
  for (const auto& [mode, expected] : modes) {
    base.exportPrintMode(mode, exports);
    Texts texts = textsOf(exports, "export.druckmodus");
    EXPECT_EQ(texts[""] + ' ' + texts[".hinweis"], expected);
  }
  EXPECT_THAT(complaints(), ElementsAre("4 Ungueltiger Druckmodus"));

  // Neither an empty indicator nor zeros alone make a test case, be it one zero or nine.
  for (const char* indicator : {"", "0", "000000000"}) {
    options.testIndicator = indicator;
    base.exportTestCaseFlag(request.getControlData(), exports);
    EXPECT_EQ(exported("export.steuerfall.istTestfall"), "nein") << indicator;
  }
  EXPECT_EQ(base.formatPluginName("checkABC"), "ABC");
  EXPECT_EQ(base.formatPluginName("ABCcheck"), "ABCcheck");
}

TEST_F(FixationTest, ExportsDebugVariablesUpToTheFirstGapInTheDebugModeOnly) {
  open();
  const auto add = [this](const std::string& name, std::vector<print2::DataItemProperty> properties) {
    service->addField(
        std::make_shared<print2::DataItemDataField>(print2::FieldData{.kennung = name, .wert = "Wert " + name},
                                                    std::make_unique<print2::DataItem>(name, std::move(properties))));
  };
  // D.1 lacks the property and D.2 has no DataItem: each costs a complaint but does not stop the
  // search. D.3 is exported under the value of its property, drei. The missing D.4 ends the
  // search, so D.5 is never reached.
  add("D.1", {});
  service->addField(std::make_shared<print2::DataField>(print2::FieldData{.kennung = "D.2"}));
  add("D.3", {{"D", "drei"}});
  add("D.5", {{"D", "fuenf"}});
  base.exportDebugVariables(state, exports, "D");
  EXPECT_THAT(textsOf(exports), IsEmpty());

  globals.setIntVariable(print2::getQUELTPRINT2_CONTEXT_PRINT_MODE(), 3);
  base.exportDebugVariables(state, exports, "D");
  EXPECT_EQ(textsOf(exports), (Texts{{"drei", "Wert D.3"}}));
  EXPECT_THAT(complaints(), ElementsAre(HasSubstr(">D.1< ist die Eigenschaft >D<"), HasSubstr("keine DataItem")));
}

TEST_F(FixationTest, GivesUpWithoutWhatTheFormNeeds) {
  StateWithoutVariables bare;
  const auto fixateBase = [&] { base.fixate(bare, {}, parameters, exports); };
  const auto addService = [&bare](iface::IPrintDaten* daten) {
    using Service = print2::DataSetServiceQueltDataImpl;
    // A second registration under this name takes the place of the first, which moves the failure
    // on from the missing data to the missing variables.
    bare.addService(Service::getDataSetServiceName(), std::make_shared<Service>(daten));
  };
  EXPECT_THAT(fixateBase, ThrowsMessage<PrintException>(HasSubstr("DataSetService nicht vorhanden")));
  // Without a service UStVAVorbereitung returns silently where the base throws; with a service but
  // null data it logs an error and goes no further.
  ustva::UStVAVorbereitung().fixate(bare, {}, parameters, exports);
  EXPECT_THAT(complaints(), IsEmpty());

  addService(nullptr);
  EXPECT_THAT(fixateBase, ThrowsMessage<PrintException>(HasSubstr("Keine Steuerfalldaten vorhanden")));
  ustva::UStVAVorbereitung().fixate(bare, {}, parameters, exports);
  EXPECT_THAT(complaints(), ElementsAre("4 Keine Steuerfalldaten vorhanden. Klasse nicht funktionsfaehig!"));

  addService(&open());
  EXPECT_THAT(fixateBase, ThrowsMessage<PrintException>(HasSubstr("Keine globalen Variablen gefunden")));
  EXPECT_THAT(textsOf(exports), IsEmpty());

  // A field listed here must have a value, unlike one under feldvariablen.feldids.optional: its
  // absence throws, and the message names it.
  parameters.setStringVariable("feldvariablen.feldids", "/A/Pflicht");
  EXPECT_THAT([this] { fixate({}); }, ThrowsMessage<PrintException>(HasSubstr("/A/Pflicht")));
}

}  // namespace
}  // namespace quelt::test
