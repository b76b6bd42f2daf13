/*
 * Prints declarations to PDF files and compares the text of their pages, the names of the files
 * and the result codes. The fixture sets up a temporary folder, an output path in it and one print
 * engine, and most tests change the options or settings between prints. The last three tests run
 * the command line program instead and compare its exit status and output. A small template
 * written in this code shows that the built-in form can be replaced.
 */
#include <filesystem>
#include <tuple>

#include "host/print/PrintEngine.h"
#include "host/services/Files.h"
#include "tests/e2e/ModuleTest.h"
#include "tests/e2e/Program.h"
#include "tests/support/host/PdfText.h"
#include "tests/support/host/TemporaryFolder.h"
#include "util/Strings.h"
#include "util/Utf8.h"

namespace quelt::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using testing::UnorderedElementsAre;

// Tests expect the preview note and the records note at the very start of the page text, and the
// test case note anywhere in it.
constexpr const char* kPreviewNote = "Vorschau: Dieser Ausdruck ist kein Nachweis";
constexpr const char* kRecordsNote = "Dieser Ausdruck ist für Ihre Unterlagen bestimmt";
constexpr const char* kTestCaseNote = "Testfall: ";

/// Prints the period and Kz 83. "CLASS" stands for the fixation class.
constexpr std::string_view kSmallTemplate = R"(<?xml version="1.0"?>
<queltprint>
  <konfigurationen>
    <konfiguration klienten="swhersteller">
      <komponente klassenname="FormatTemplateRendererIndexed"><variable name="benutzeKomponenten" wert="A"/></komponente>
      <komponente name="A" klassenname="BasicIteratorAttendant"/>
    </konfiguration>
  </konfigurationen>
  <fixierungen><fixierungsklasse klassenname="CLASS"/><ausgabe vorlageRef="alles"/></fixierungen>
  <formatvorlagen>
    <vorlage id="alles"><HaruLaufdatenbereich/></vorlage>
    <vorlage id="kopf"><HaruDruckText>${vordruck.name}: ${export.anmeldungszeitraum}</HaruDruckText></vorlage>
    <vorlage id="feld"><HaruDruckText>Kz ${feld.kz} = ${feld.wert}</HaruDruckText></vorlage>
  </formatvorlagen>
  <laufdaten>
    <vordruck name="Merkzettel" vorlageRef="kopf">
      <feld id="/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz83" vorlageRef="feld"/>
    </vordruck>
  </laufdaten>
</queltprint>)";

std::string smallTemplate(std::string_view fixationClass = "UStVAVorbereitung") {
  // "CLASS" occurs once in the template, so an unknown or unsuitable class can be put in without
  // touching the rest.
  return util::replaceAll(kSmallTemplate, "CLASS", fixationClass);
}

class Print : public ModuleTest {
 protected:
  // The folder is a member and already exists when this body runs. Tests that need another name
  // overwrite the path later.
  Print() { options.pdfFileName = folder / "form.pdf"; }

  int print(const std::vector<Block>& blocks) {
    return codeOf(host::Processor(module, settings).print(transferDocument(blocks), options, engine));
  }

  /// All pages of a print that must succeed without a word in the log.
  std::string printed(const Block& block) {
    // Accepts two codes, but the log must be empty for both. The log is not cleared here, so a
    // print that logs something makes every later call in the same test fail as well.
    EXPECT_THAT(print({block}), testing::AnyOf(0, 610001003));
    EXPECT_THAT(log.lines, IsEmpty());
    std::string text;
    // Pages are joined without a separator. The path is read as it stands in the options, which
    // fits a single block; with several, the files get other names.
    for (const std::string& page : pagesOf(options.pdfFileName)) text += page;
    return text;
  }

  std::vector<std::string> files() const {
    std::vector<std::string> names;
    // The order of the entries is not defined, so a test that expects more than one file has to
    // compare without order.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
      names.push_back(entry.path().filename());
    return names;
  }

  std::string arguments(const std::string& rest) const {
    // The path is quoted for the shell but the rest is not, so that a caller can add options or a
    // redirection.
    return "print --maker-id 12345 --output " + shellWord(options.pdfFileName) + " " + rest;
  }

  TemporaryFolder folder;
  // One engine serves all prints of a test, which lets a test notice if something of an earlier
  // template or print stays behind.
  host::PrintEngine engine;
};

TEST_F(Print, GivesEachDeclarationKindItsForm) {
  const struct {
    Block block;
    // Line breaks and spaces in the expected parts tie them to a whole line or to the row of a
    // Kennzahl. " 83 -0,05\n", for example, cannot match in the middle of a longer number.
    std::vector<const char*> present;
    // Parts that must be missing are mostly headings of sections without a value and texts of the
    // other kinds of declaration. The maker ID 12345 must not be printed either.
    std::vector<const char*> absent;
  } cases[] = {
      {voranmeldung().set("Kz10", "1").set("Kz66", "9500.05").set("Kz81", "50000").set("Kz83", "-0.05"),
       {"\nUmsatzsteuer-Voranmeldung\n", "März 2023 Finanzamt 9143\n", "Steuernummer 143/131/52082\n",
        "\n10 Berichtigte Anmeldung 10 1 (= Ja)\n", "\n12 zum Steuersatz von 19 Prozent 81 50.000\n", " 66 9.500,05\n",
        " 83 -0,05\n", "Seite 1 von 1\n", "gedruckt mit Quelt-Print 1.0.0/morlaz_2023 38.3.8"},
       {"Belege", "7 Prozent", "Innergemeinschaftliche Erwerbe", "Im Auftrag von", "Ich beantrage", "12345"}},
      {dauerfristverlaengerung().set("Kz23", "1").set("Kz23_Begruendung", "Neu gegründet"),
       {"\nAntrag auf Dauerfristverlängerung\n", "Kalenderjahr 2023", "Ich beantrage", " 23 1 (= Ja)\n",
        "\n11 Ergänzende Angaben zur Steueranmeldung\nNeu gegründet\n"},
       {"Sondervorauszahlung", "HerstellerID"}},
      {sondervorauszahlung().set("Kz38", "1234567"),
       {"\nAnmeldung der Sondervorauszahlung\n", "Kalenderjahr 2023", " 38 1.234.567\n"},
       {"Ich beantrage", "Sonstige Angaben", "HerstellerID"}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.block.declaration);
    const std::string text = printed(each.block);
    for (const char* part : each.present) EXPECT_THAT(text, HasSubstr(part));
    for (const char* part : each.absent) EXPECT_THAT(text, Not(HasSubstr(part)));
  }
}

TEST_F(Print, ShowsEveryFieldOfAFullReturnWithItsKennzahl) {
  Block block = voranmeldung().set("Zeitraum", "12");
  std::vector<std::string> rows;
  // Each amount begins with its own Kennzahl, so that no row can pass for another.
  const auto fill = [&](const std::string& codes, const std::string& stored, const std::string& shown) {
    // "#" stands for the code: for Kz 21, "#0000" is stored as 210000 and "#0.000" is expected as
    // 210.000, which makes the row " 21 210.000". For Kz 36, "#000.50" becomes 36000.50 and is
    // shown as 36.000,50.
    for (const std::string& code : util::split(codes, " ")) {
      block.set("Kz" + code, util::replaceAll(stored, "#", code));
      rows.push_back(" " + code + " " + util::replaceAll(shown, "#", code) + "\n");
    }
  };
  fill("21 35 41 42 43 44 45 46 48 49 50 60 73 76 77 81 84 86 87 89 90 91 93 94 95", "#0000", "#0.000");
  fill("36 37 39 47 59 61 62 63 64 65 66 67 69 74 80 85 96 98", "#000.50", "#.000,50");
  // A negative amount with eleven digits before the point needs the most room in its column.
  fill("83", "-99999999999.99", "-99.999.999.999,99");
  fill("10 22 23 26 29", "1", "1 (= Ja)");
  block.set("Kz23_Begruendung", "Siehe Anlage");

  // Printed once, after all fields are set, because the number of pages depends on the whole
  // return.
  const std::string text = printed(block);
  for (const std::string& row : rows) EXPECT_THAT(text, HasSubstr(row));
  EXPECT_THAT(text, AllOf(HasSubstr("Seite 1 von 3\n"), HasSubstr("Seite 3 von 3\n"), HasSubstr("\nSiehe Anlage\n")));
}

TEST_F(Print, ShowsEveryPermittedCharacterAsItself) {
  std::string ascii;
  // Starts behind the space, as spaces are removed before the comparison. The loop ends at 127,
  // which still fits into a signed char.
  for (char code = '!'; code <= '~'; ++code) ascii += code;
  std::string beyond = "ŒœŠšŸŽž€¡¢£¥§ª«¬®¯°±²³µ¹º»";
  // Appends the characters from U+00BF to U+00FF in UTF-8; the literal above holds those outside
  // this range.
  for (char32_t code = U'¿'; code <= U'ÿ'; ++code) util::appendUtf8(beyond, code);

  // The last text looks like a placeholder of the template. It comes from the document and must be
  // printed literally, not replaced by the tax number.
  for (const std::string& text : {ascii, beyond, std::string("${export.steuernummer}")}) {
    // CDATA lets "<" and "&" through unescaped. None of the texts contains "]]>", which would end
    // the section early.
    const Block block = dauerfristverlaengerung().set("Kz23", "1").set("Kz23_Begruendung", "<![CDATA[" + text + "]]>");
    // A long text is broken into lines on the page, so spaces and line breaks are removed before
    // searching.
    EXPECT_THAT(util::removeChars(printed(block), " \n"), HasSubstr(text));
  }
}

TEST_F(Print, NotesWhatKindOfPrintItIs) {
  EXPECT_THAT(printed(voranmeldung()), AllOf(StartsWith(kPreviewNote), HasSubstr("*** Vorschau ***"),
                                             Not(HasSubstr(kTestCaseNote)), Not(HasSubstr("Übermittelt am"))));
  // The options build on one another: this print differs from the first in the preview alone, and
  // the next one keeps the preview off.
  options.preview = false;
  EXPECT_THAT(printed(voranmeldung()), AllOf(StartsWith("Umsatzsteuer-Voranmeldung\n"), Not(HasSubstr("Vorschau"))));

  options.isSigned = true;
  options.testIndicator = "700000004";
  // The digits run from the year down to the second, so 20230412083005 must appear as 12.04.2023
  // um 08:30:05.
  options.transmissionTime = "20230412083005";
  options.hashCode = "0A1B2C";
  options.footerText = "Kanzlei Beispiel";
  EXPECT_THAT(printed(voranmeldung()),
              AllOf(StartsWith(kRecordsNote), HasSubstr(kTestCaseNote), HasSubstr("Hashcode: 0A1B2C\n"),
                    HasSubstr("Übermittelt am 12.04.2023 um 08:30:05 Uhr\n"), HasSubstr("Kanzlei Beispiel")));
}

TEST_F(Print, NamesTheFileOfEachBlockByItsTicket) {
  std::vector<Block> blocks = repeated(voranmeldung(), 2);
  // Gives the second block a period of its own, so that the pages show which block went into which
  // file. The value 42 is printed as the second quarter.
  blocks[1].set("Zeitraum", "42");
  // Without "%t" in the name, two blocks get "_1" and "_2" before the extension. With it, the
  // ticket takes its place and nothing is added.
  EXPECT_EQ(print(blocks), 0);
  options.pdfFileName = folder / "%t-form.pdf";
  EXPECT_EQ(print(blocks), 0);

  // Stops the test if a file is missing, as the lines below read two of them.
  ASSERT_THAT(files(), UnorderedElementsAre("form_1.pdf", "form_2.pdf", "1-form.pdf", "2-form.pdf"));
  EXPECT_THAT(pagesOf(folder / "form_1.pdf"), ElementsAre(HasSubstr("März 2023")));
  EXPECT_THAT(pagesOf(folder / "2-form.pdf"), ElementsAre(HasSubstr("2. Kalendervierteljahr 2023")));
}

TEST_F(Print, FollowsTheTemplateOfEachRun) {
  const Block block = voranmeldung().set("Kz81", "10000").set("Kz83", "1900.00");
  EXPECT_THAT(printed(block), StartsWith(kPreviewNote));
  // Set after a first print with the same engine, so a form kept from that print would show up
  // here.
  settings.set(iface::settings::kPrintTemplate, smallTemplate());
  // Compares the whole text, which also proves that nothing of the usual form, such as the preview
  // note, is added to a template of one's own.
  EXPECT_EQ(printed(block), "Merkzettel: März 2023\nKz 83 = 1.900,00\n");
}

TEST_F(Print, LeavesAnExistingPdfAsItWasWhenTheTemplateIsUnusable) {
  const struct {
    std::string text;
    const char* reason;
  } cases[] = {
      {"no file and no XML", "The print template is unusable: line 1: "},
      {smallTemplate("Unbekannt"), "the class Unbekannt is unknown"},
      {smallTemplate("Bedingung_istVorschau"), "the class Bedingung_istVorschau is unknown, or of another kind"},
      {util::replaceAll(smallTemplate(), "<ausgabe ", "<ausgabe bereich='fuss' "), "footer cannot hold the run data"},
      {util::replaceAll(smallTemplate(), ">Kz", " platzDavor='${feld.wert}'>Kz"), "is no possible space"},
  };
  // Written before the first attempt, so that a print which opens or empties the file before it
  // has read the template would be noticed.
  folder.write("form.pdf", "old");
  for (const auto& each : cases) {
    SCOPED_TRACE(each.reason);
    settings.set(iface::settings::kPrintTemplate, each.text);
    EXPECT_EQ(print({voranmeldung()}), 610501001);
    EXPECT_THAT(log.lines, Contains(HasSubstr(each.reason)));
    EXPECT_EQ(host::readFile(options.pdfFileName), "old");
    // No second file may remain either, such as a partly written one.
    EXPECT_THAT(files(), ElementsAre("form.pdf"));
  }
}

TEST_F(Print, CommandAnswersAsCheckDoesAndPrintsUnlessErrorsWereFound) {
  const struct {
    std::string rest;
    bool prints;
  } cases[] = {
      {"examples/fehler-und-hinweise.xml", false},
      {"examples/voranmeldung.xml", true},
      {"--test-case --test-date 20230315120000 examples/voranmeldung.xml", true},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.rest);
    // The check gets the same arguments as the print, apart from the output, and so supplies the
    // expected status and messages. Nothing has to be repeated here when the messages change.
    const ShellResult checked = runProgram("check --maker-id 12345 " + each.rest);
    const ShellResult result = runProgram(arguments(each.rest));
    EXPECT_EQ(std::tie(result.status, result.out, result.err), std::tie(checked.status, checked.out, checked.err));
    // The folder is not emptied between the cases. The one that prints nothing has to come first,
    // and the third finds the PDF of the second already there.
    EXPECT_EQ(files().size(), each.prints ? 1 : 0);
  }
  // The count alone cannot show that the third case printed, but its test case note can: the
  // second PDF was made without that option.
  EXPECT_THAT(pagesOf(options.pdfFileName), ElementsAre(AllOf(StartsWith(kPreviewNote), HasSubstr(kTestCaseNote))));
}

TEST_F(Print, CommandTakesATemplateFile) {
  const std::string rest = "--template " + shellWord(folder / "small.xml") + " examples/voranmeldung.xml";
  // The same command runs twice, first without the template file. It must then fail and name the
  // file instead of falling back to the usual form.
  const ShellResult missing = runProgram(arguments(rest));
  EXPECT_EQ(missing.status, 2);
  EXPECT_THAT(missing.err, HasSubstr("small.xml"));

  folder.write("small.xml", smallTemplate());
  EXPECT_EQ(runProgram(arguments(rest)).status, 0);
  EXPECT_THAT(pagesOf(options.pdfFileName), ElementsAre("Merkzettel: März 2023\nKz 83 = 5.424,85\n"));
}

TEST_F(Print, CommandFailsAndLeavesNothingBehindWhenTheOutputCannotBeWritten) {
  folder.write("form.pdf", "old");
  // One block of file size has room for the messages, but not for the PDF.
  const ShellResult full = runShell("ulimit -f 1 && " + shellWord(QUELT_PROGRAM) + " " + arguments("- >/dev/null"),
                                    transferDocument(voranmeldung()));
  // The limited run is already over and used the old path. The command in the list below is put
  // together after this line and so writes to a folder that does not exist.
  options.pdfFileName = folder / "missing/form.pdf";
  for (const ShellResult& result : {full, runProgram(arguments("examples/voranmeldung.xml"))}) {
    EXPECT_EQ(result.status, 2);
    EXPECT_THAT(result.err, EndsWith("result 610501004: the PDF file cannot be written\n"));
  }
  // Neither failure may damage the PDF that was there before or leave a partial file beside it.
  EXPECT_EQ(host::readFile(folder / "form.pdf"), "old");
  EXPECT_THAT(files(), ElementsAre("form.pdf"));
}

}  // namespace
}  // namespace quelt::test
