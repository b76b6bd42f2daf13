/*
 * Checks the module's verdicts through the fixture's check: result code, IDs of errors and hints,
 * and the result document itself. Documents are built from blocks that pass as they are and are
 * then changed in a chosen place, or are read from the examples. Options, settings and log belong
 * to the fixture, so a test that changes a setting does so for all its later checks. Code 0 means
 * no findings, 610001003 hints only and 610001002 at least one error.
 */
#include <regex>
#include <tuple>

#include "host/services/Files.h"
#include "host/services/MessageTexts.h"
#include "host/services/Request.h"
#include "host/services/TaxNumberService.h"
#include "tests/e2e/ModuleTest.h"
#include "util/Strings.h"

namespace quelt::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

using Verdict = ModuleTest;

// The IDs come in the order of the document, and the list is empty if there is no error. Hints
// have an element name of their own and are not included.
std::vector<std::string> errorIds(const host::Outcome& outcome) {
  return textsOf("FachlicheFehlerId", outcome.resultDocument);
}

std::vector<std::string> hintIds(const host::Outcome& outcome) {
  return textsOf("FachlicheHinweisId", outcome.resultDocument);
}

TEST_F(Verdict, AcceptsEachKindOfDeclarationInBothPipelines) {
  // The same blocks run under both data types, and the expected receiver shows which one was at
  // work: BY for UStVA, OP for UStVADueTVQ.
  for (const auto& [dataType, receiver] : {std::pair{"UStVA", "BY"}, std::pair{"UStVADueTVQ", "OP"}}) {
    options.dataTypeName = dataType;
    for (const Block& block :
         {voranmeldung(), typicalVoranmeldung(), dauerfristverlaengerung(), sondervorauszahlung()}) {
      SCOPED_TRACE(options.dataTypeName + " " + block.declaration);
      const host::Outcome outcome = check(block);
      EXPECT_EQ(codeOf(outcome), 0) << outcome.resultDocument;
      EXPECT_THAT(outcome.resultDocument, HasSubstr("<Erfolg/>"));
      EXPECT_THAT(outcome.receiver, testing::FieldsAre("L", receiver));
    }
  }
  // An accepted document must leave no trace in the log, in either pipeline.
  EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(Verdict, NamesTheErrorOfEachFaultyBlock) {
  // Only the receiver is changed here, and only the data version below; the blocks are otherwise
  // ones that the test above accepts.
  Block otherOffice = sondervorauszahlung();
  otherOffice.receiver = "9144";
  Block otherVersion = dauerfristverlaengerung();
  otherVersion.dataVersion = "2022";
  // Each block is wrong in one place, and ElementsAre with one ID also fails if a second error
  // follows from the first. The last three show that the maker ID in Kz09 is compared whether it
  // stands alone or before a star, and that one star too many doesn't hide the mismatch.
  const std::pair<Block, const char*> cases[] = {
      {voranmeldung().remove("Kz83"), "110085064"},
      {voranmeldung().remove("DatenLieferant/Ort"), "110085078"},
      {dauerfristverlaengerung().set("Jahr", "2022"), "110085130"},
      {sondervorauszahlung().remove("Kz38"), "110085143"},
      {otherOffice, "80"},
      {otherVersion, "170"},
      {voranmeldung().set("Kz09", "54321"), "89"},
      {dauerfristverlaengerung().set("Kz09", "54321*Name*Kanzlei*089*555*Mandant"), "89"},
      {sondervorauszahlung().set("Kz09", "54321*Name*Kanzlei*089*555*Man*dant"), "89"},
  };
  for (const auto& [block, id] : cases) {
    SCOPED_TRACE(block.userData());
    const host::Outcome outcome = check(block);
    EXPECT_EQ(codeOf(outcome), 610001002);
    EXPECT_THAT(errorIds(outcome), ElementsAre(id));
  }
}

TEST_F(Verdict, ReportsAValueOfTheWrongFormatAtItsField) {
  // The formats differ by field: Kz81 refuses the decimals in "100.50", while Kz66 refuses "12"
  // for lacking them and "12,00" for its comma.
  const std::pair<std::string, std::string> cases[] = {{"Kz81", "100.50"}, {"Kz66", "12"}, {"Kz66", "12,00"},
                                                       {"Kz39", "-1.00"},  {"Kz10", "0"},  {"Zeitraum", "13"}};
  for (const auto& [field, value] : cases) {
    SCOPED_TRACE(field + " = " + value);
    const host::Outcome outcome = check(voranmeldung().set(field, value));
    EXPECT_EQ(codeOf(outcome), 610001002);
    // One entry per document, ending in the field that was changed, such as "/Kz81[1]".
    EXPECT_THAT(textsOf("Feldidentifikator", outcome.resultDocument), ElementsAre(HasSubstr("/" + field + "[1]")));
  }
}

TEST_F(Verdict, DoesNotAcceptUnknownRepeatedOrEmptyElements) {
  // Values go into the document as markup, so the second block closes Kz81 and opens it again,
  // which makes two elements of it. The third leaves an element without content.
  for (const Block& block : {voranmeldung().set("Kz99", "1"), voranmeldung().set("Kz81", "1</Kz81><Kz81>2"),
                             voranmeldung().set("Steuerfall/Berater", "")}) {
    SCOPED_TRACE(block.userData());
    EXPECT_EQ(codeOf(check(block)), 610001002);
  }
}

TEST_F(Verdict, DescribesAFindingInFull) {
  // Kz46 calls for Kz47, which this block lacks, so exactly one rule is broken.
  Block block = voranmeldung().set("Kz46", "800");
  // Already escaped, because the ticket is inserted as markup. It has to come out escaped again,
  // or the result would not be well-formed.
  block.ticket = "A&amp;B";
  // The result names a field in two ways: Feldidentifikator starts at the declaration, while the
  // path inside Text starts at the root of the envelope and so needs this part in front.
  const std::string nutzdaten = "/Torvel[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]";
  const std::string declaration = "/Anmeldungssteuern[1]/Steuerfall[1]/Umsatzsteuervoranmeldung[1]";
  // Carriage returns and tabs are removed first, so the comparison covers the lines and their
  // order but not the indentation.
  EXPECT_THAT(
      util::split(util::removeChars(check(block).resultDocument, "\r\t"), "\n"),
      ElementsAre(
          R"(<?xml version="1.0" encoding="UTF-8"?>)",
          R"(<QueltBearbeiteVorgang xmlns="http://quelt.example/QueltXML/1.1/QueltBearbeiteVorgang">)",
          "<FehlerRegelpruefung>", "<Nutzdatenticket>A&amp;B</Nutzdatenticket>",
          "<Feldidentifikator>" + declaration + "/Kz46[1]</Feldidentifikator>",
          "<Mehrfachzeilenindex>1</Mehrfachzeilenindex>", "<LfdNrVordruck>1</LfdNrVordruck>",
          "<VordruckZeilennummer>29</VordruckZeilennummer>",
          "<RegelName>/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/UStVA_Kz46_47_Gemeinsam</RegelName>",
          "<FachlicheFehlerId>110085066</FachlicheFehlerId>",
          "<Text>Die Felder '$" + nutzdaten + declaration + "/Kz46[1]$' und '$" + nutzdaten + declaration +
              "/Kz47[1]$' sind gemeinsam einzugeben.</Text>",
          "</FehlerRegelpruefung>", "</QueltBearbeiteVorgang>"));
}

TEST_F(Verdict, FindsWhatTheExamplesSayOfThemselves) {
  const auto example = [&](const std::string& name) {
    return check(host::readFile(QUELT_SOURCE_DIR "/examples/" + name + ".xml"));
  };
  for (const char* name : {"voranmeldung", "dauerfristverlaengerung", "sondervorauszahlung", "sammellieferung"}) {
    const host::Outcome outcome = example(name);
    EXPECT_EQ(codeOf(outcome), 0) << name << outcome.resultDocument;
  }
  const host::Outcome outcome = example("fehler-und-hinweise");
  EXPECT_EQ(codeOf(outcome), 610001002);
  // These IDs may come in any order; what counts is that there are no more and no fewer. One file
  // gives both errors and hints, and the errors decide the code.
  EXPECT_THAT(errorIds(outcome), UnorderedElementsAre("11085149", "110085066"));
  EXPECT_THAT(hintIds(outcome), UnorderedElementsAre("11085142", "110085186"));
  EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(Verdict, KeepsTheFindingsOfSeveralBlocksApart) {
  // The copies get the tickets 1 to 4, so blocks[1] has to show up as ticket 2 and blocks[2] as
  // ticket 3. The unchanged blocks must not appear at all.
  std::vector<Block> blocks = repeated(voranmeldung(), 4);
  blocks[1].remove("Kz83");
  // This value brings a hint but no error, which lets the test tell the two kinds of finding apart
  // by block.
  blocks[2].set("Kz41", "0");
  const host::Outcome outcome = check(blocks);
  EXPECT_EQ(codeOf(outcome), 610001002);
  EXPECT_THAT(textsOf("FehlerRegelpruefung", outcome.resultDocument), ElementsAre(HasSubstr("<Nutzdatenticket>2<")));
  EXPECT_THAT(textsOf("Hinweis", outcome.resultDocument), ElementsAre(HasSubstr("<Nutzdatenticket>3<")));
}

TEST_F(Verdict, StandsWhenFewerFindingsOrNoneMayBeListed) {
  // 25 blocks with one error each exceed the default limit, which lists 20.
  const std::vector<Block> blocks = repeated(voranmeldung().remove("Kz83"), 25);
  EXPECT_EQ(errorIds(check(blocks)).size(), 20U);

  // With nothing listed the document reads like a success, so a caller has to go by the code.
  settings.set(iface::settings::kMaxErrors, 0);
  const host::Outcome outcome = check(blocks);
  EXPECT_EQ(codeOf(outcome), 610001002);
  EXPECT_THAT(outcome.resultDocument, HasSubstr("<Erfolg/>"));
}

TEST_F(Verdict, JudgesThePeriodByTheTestDate) {
  options.testCase = true;
  // The declaration stays the same and only the date moves on by a month at a time: one hint in
  // February, another in March, none in April.
  const std::tuple<const char*, int, std::vector<std::string>> cases[] = {
      {"20230215120000", 610001003, {"11085134"}},
      {"20230315120000", 610001003, {"11085136"}},
      {"20230415120000", 0, {}},
  };
  for (const auto& [date, code, hints] : cases) {
    SCOPED_TRACE(date);
    settings.set(iface::settings::kTestDate, date);
    const host::Outcome outcome = check(voranmeldung());
    EXPECT_EQ(codeOf(outcome), code);
    EXPECT_EQ(hintIds(outcome), hints);
  }
}

TEST_F(Verdict, AcceptsOnlyTheRightCheckDigitInEveryState) {
  const char* const numbers[] = {
      // BW, BY, BE, BB, HB, HH, HE, MV, NI, NW, RP, SL, SN, ST, SH, TH
      "2873031547262", "9143025847264", "1137031550018", "3046031547260", "2457031547264", "2243031547269",
      "2614031547261", "4072031547260", "2326031550018", "5214058317262", "2726039547263", "1045031547263",
      "3213031547260", "3116031547267", "2119031547268", "4153031547260",
      // Berlin, around the districts where the factors change; the other factors give another digit for each.
      "1127031547262", "1113020047267", "1113020147264", "1125069350006", "1125069447264", "1116002950005",
      "1116003047263", "1116087547278", "1116090047262", "1119063947263", "1119064047278", "1119068447269"};
  for (const std::string_view valid : numbers) {
    for (char digit = '0'; digit <= '9'; ++digit) {
      // Keeps the first twelve digits and tries every last one. For "2873031547262" the numbers
      // ending in 0 to 9 are checked, and only the one ending in 2 may pass.
      const std::string number = std::string(valid.substr(0, 12)) + digit;
      EXPECT_EQ(codeOf(check(dauerfristverlaengerung().setTaxNumber(number))), number == valid ? 0 : 610001002)
          << number;
    }
  }
}

TEST_F(Verdict, IsTheSameWithByteOrderMarkPrefixesAndCrLf) {
  // Carries an error on purpose, so that the results compared below contain field paths and not
  // just a success.
  const std::string plain = transferDocument(voranmeldung().set("Kz46", "800"));
  std::string document = util::replaceAll(plain, "\n", "\r\n");
  // The envelope gets a prefix, and the user data keep their default namespace.
  document = util::replaceAll(document, "<Torvel xmlns=", "<Torvel xmlns:t=");
  // Each name also matches longer ones that begin with it, so "Nutzdaten" covers Nutzdatenblock as
  // well. A tag that already has its prefix no longer matches, as "<" is then followed by "t:".
  for (const std::string name : {"Torvel", "DatenTeil", "Nutzdaten", "Empfaenger"}) {
    document = util::replaceAll(util::replaceAll(document, "<" + name, "<t:" + name), "</" + name, "</t:" + name);
  }
  const host::Outcome outcome = check("\xEF\xBB\xBF" + document);
  EXPECT_THAT(errorIds(outcome), ElementsAre("110085066"));
  // The results must agree to the letter, so the prefixes must not find their way into the field
  // paths.
  EXPECT_EQ(outcome.resultDocument, check(plain).resultDocument);
  EXPECT_THAT(log.lines, IsEmpty());
}

/// The user data's own namespace, declared anew on every element of that name: with the prefix u, or as the default.
std::string withUserDataNamespaceOn(const std::string& document, const std::string& name, bool prefixed) {
  constexpr std::string_view kOwnDeclaration = R"( xmlns="http://quelt.example/torvel/torvelanmeldung/ustva/v2023")";
  // The old declaration goes first; otherwise it would stay in force below the new one and the
  // test would prove nothing.
  std::string moved = util::replaceAll(document, std::string(kOwnDeclaration), "");
  constexpr std::string_view kStart = "<Nutzdaten>";
  // Runs only for the prefixed form. It has to come before the declaration is added, since
  // "<Nutzdaten>" is searched for without attributes.
  for (std::size_t start = moved.find(kStart); prefixed && start != std::string::npos;
       start = moved.find(kStart, start)) {
    start += kStart.size();
    const std::size_t length = moved.find("</Nutzdaten>", start) - start;
    // Turns "<Kz81>" into "<u:Kz81>" and "</Kz81>" into "</u:Kz81>". The Nutzdaten tags lie
    // outside the range and keep their name.
    const std::string userData = std::regex_replace(moved.substr(start, length), std::regex("<(/?)(\\w)"), "<$1u:$2");
    moved.replace(start, length, userData);
    // Goes on behind the new text, whose length has grown with the prefixes.
    start += userData.size();
  }
  const std::string declaration =
      prefixed ? util::replaceAll(std::string(kOwnDeclaration), "xmlns=", "xmlns:u=") : std::string(kOwnDeclaration);
  // The blank or ">" after the name keeps "Nutzdaten" from matching Nutzdatenblock, and end tags
  // don't match because of their slash.
  return std::regex_replace(moved, std::regex("<(" + name + ")([ >])"), "<$1" + declaration + "$2");
}

TEST_F(Verdict, IsTheSameWhereverTheUserDataNamespaceIsDeclared) {
  std::vector<Block> blocks = {voranmeldung().set("Kz46", "800"), typicalVoranmeldung().set("Kz39", "15.00"),
                               dauerfristverlaengerung().set("Kz09", "54321")};
  // The tickets must differ, as a repeated one is refused outright and no findings would be left
  // to compare.
  blocks[1].ticket = "2";
  blocks[2].ticket = "3";
  for (const std::size_t count : {1, 3}) {
    const std::string plain = transferDocument(std::vector(blocks.begin(), blocks.begin() + count));
    // The reference declares the prefix on the user data's own root element. It is first held
    // against the plain document, so all the variants below are measured against that as well.
    const host::Outcome expected = check(withUserDataNamespaceOn(plain, "u:Anmeldungssteuern", true));
    EXPECT_EQ(codeOf(expected), 610001002);
    EXPECT_EQ(expected.resultDocument, check(plain).resultDocument);
    for (const auto& [name, prefixed] : {std::pair{"Torvel", true},
                                         {"DatenTeil", true},
                                         {"DatenTeil", false},
                                         {"Nutzdatenblock", true},
                                         {"Nutzdatenblock", false},
                                         {"Nutzdaten", true},
                                         {"Nutzdaten", false}}) {
      SCOPED_TRACE(std::string(name) + (prefixed ? " with u, " : " by default, ") + std::to_string(count));
      // Declared as the default, the namespace also takes in the envelope element that carries it,
      // and the outcome must still be the same.
      const host::Outcome outcome = check(withUserDataNamespaceOn(plain, name, prefixed));
      EXPECT_EQ(outcome.code, expected.code);
      EXPECT_EQ(outcome.resultDocument, expected.resultDocument);
    }
    // Here u already stands for another namespace at the root. The declaration further down
    // overrides it for the user data, so nothing may change.
    const std::string otherAbove = withUserDataNamespaceOn(
        util::replaceAll(plain, "<Torvel ", R"(<Torvel xmlns:u="urn:other" )"), "u:Anmeldungssteuern", true);
    EXPECT_EQ(check(otherAbove).resultDocument, expected.resultDocument);
  }
  EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(Verdict, FindsTheStateOfAReceiverWithBlanksAroundIt) {
  Block block = voranmeldung();
  // The blank and the line break must not count as part of the number, or the state could not be
  // found.
  block.receiver = " 9143\n";
  const host::Outcome outcome = check(block);
  EXPECT_EQ(codeOf(outcome), 0);
  EXPECT_EQ(outcome.receiver.name, "BY");
}

TEST_F(Verdict, ListsEarlierFindingsFirst) {
  std::string result = check(voranmeldung().remove("Kz83")).resultDocument;
  const std::string document = transferDocument(sondervorauszahlung().remove("Kz38"));
  // Calls the service directly, because here the result of an earlier check has to be handed in
  // for process to extend.
  const auto service = module.createDataProcessing();
  host::Request request(document, options);
  std::string message;
  // Reading comes before processing, and the test stops here if it fails.
  ASSERT_EQ(service->readNutzdaten(request), iface::ResultCode::kOk);
  service->process(request, host::TaxNumberService(), host::MessageTexts(), result, message);
  // The finding handed in stays in front and the new one is added behind it.
  EXPECT_THAT(textsOf("FachlicheFehlerId", result), ElementsAre("110085064", "110085143"));
  EXPECT_THAT(result, Not(HasSubstr("Erfolg")));
}

}  // namespace
}  // namespace quelt::test
