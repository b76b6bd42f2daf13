/*
 * Runs the built command-line program through the shell and judges it by its exit status, standard
 * output and standard error. Checks with the usual maker ID go through check, which builds on
 * runProgram; cases that need another command, another maker ID or another start of the process
 * call runProgram or runShell themselves. Status 0 stands for a verdict without errors, 1 for a
 * verdict with errors, and 2 for a failure, which leaves the standard output empty.
 */
#include "host/services/Files.h"
#include "tests/e2e/HardFailures.h"
#include "tests/e2e/ModuleTest.h"
#include "tests/e2e/Program.h"
#include "tests/support/host/TemporaryFolder.h"
#include "util/Strings.h"

namespace quelt::test {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// The arguments are pasted in as they are, so one that holds blanks or control bytes has to go
// through shellWord first.
ShellResult check(const std::string& arguments, std::string_view input = {}) {
  return runProgram("check --maker-id 12345 " + arguments, input);
}

// Hints alone keep status 0, as with 610001003, while an error gives 1. With both limits at 0 the
// document says <Erfolg/>, yet status and result line still tell of the errors, so the document
// alone doesn't carry the verdict.
TEST(Program, GivesItsVerdictAsDocumentLastLineAndStatus) {
  const struct {
    const char* arguments;
    int status;
    const char* inDocument;
    const char* err;
  } cases[] = {
      {"examples/voranmeldung.xml", 0, "<Erfolg/>", "result 0: no findings\n"},
      {"examples/dauerfristverlaengerung.xml", 0, "<Erfolg/>", "result 0: no findings\n"},
      {"- <examples/sondervorauszahlung.xml", 0, "<Erfolg/>", "result 0: no findings\n"},
      {"--data-type UStVADueTVQ examples/sammellieferung.xml", 0, "<Erfolg/>", "result 0: no findings\n"},
      {"--test-case --test-date 20230315120000 examples/voranmeldung.xml", 0, "11085136",
       "result 610001003: hints only\n"},
      {"examples/fehler-und-hinweise.xml", 1, "110085066", "result 610001002: errors found\n"},
      {"--max-errors 0 --max-hints 0 examples/fehler-und-hinweise.xml", 1, "<Erfolg/>",
       "result 610001002: errors found\n"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.arguments);
    const ShellResult result = check(each.arguments);
    EXPECT_EQ(result.status, each.status);
    EXPECT_THAT(result.out,
                AllOf(StartsWith("<?xml"), HasSubstr(each.inDocument), EndsWith("</QueltBearbeiteVorgang>\n")));
    // Compares the whole text, so a log line written at the default level would fail the case too.
    EXPECT_EQ(result.err, each.err);
  }
}

TEST(Program, PassesItsOptionsToTheModule) {
  // The file has two errors and two hints. A limit of 1 cuts the errors to one, and "09" has to
  // count as nine: read as octal it would stop at 0 and list no hint.
  const ShellResult limited = check("--max-errors 1 --max-hints 09 examples/fehler-und-hinweise.xml");
  EXPECT_EQ(textsOf("FehlerRegelpruefung", limited.out).size(), 1U);
  EXPECT_EQ(textsOf("Hinweis", limited.out).size(), 2U);

  // The same file passes with maker ID 12345, so finding 89 can come only from the changed ID.
  EXPECT_THAT(runProgram("check --maker-id 54321 examples/voranmeldung.xml").out, HasSubstr("<FachlicheFehlerId>89<"));
  EXPECT_THAT(check("--data-type UStVADueTVQ --log-level debug examples/voranmeldung.xml").err,
              HasSubstr("debug: Beginne Verarbeitung von UStVADueTVQ-Verarbeitung\n"));
  EXPECT_THAT(check("--log-level trace examples/voranmeldung.xml").err,
              AllOf(HasSubstr("trace: YXO  "), EndsWith("\nresult 0: no findings\n")));
  // Here the option stands before the command, whereas the checks above pass it after. The level
  // info must let info lines through and hold debug lines back.
  EXPECT_THAT(runProgram("--log-level info check --maker-id 12345 examples/voranmeldung.xml").err,
              AllOf(HasSubstr("info: Lese DatenTeil...\n"), Not(HasSubstr("debug: "))));
}

TEST(Program, EndsAHardFailureWithItsReasonItsCodeAndStatusTwo) {
  for (const HardFailure& failure : hardFailures()) {
    SCOPED_TRACE(failure.reason);
    const ShellResult result = check("-", failure.document);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    // The pattern wants a line break before the result line and nothing after it, so the reason
    // comes first and the code is on the last line, followed by a text that isn't empty.
    EXPECT_THAT(result.err, AllOf(HasSubstr(failure.reason),
                                  ContainsRegex("\nresult " + std::to_string(failure.code) + ": [^\n]+\n$")));
  }
}

TEST(Program, ReadsADocumentWithByteOrderMarkAndCrLf) {
  EXPECT_EQ(check("-", "\xEF\xBB\xBF" + util::replaceAll(transferDocument(voranmeldung()), "\n", "\r\n")).status, 0);
}

TEST(Program, TellsTheUserWhatToDo) {
  // A complete, valid call with a blank at its end, so that whatever a case appends is the one
  // thing that can fail.
  const std::string clean = "check --maker-id 12345 examples/voranmeldung.xml ";
  // 4294967296 is 2^32, one more than 32 unsigned bits hold, and must be refused rather than wrap
  // to 0. Messages with "\nresult" in them also pin the code that follows on the next line.
  // Writing to /dev/full always fails for lack of space: the verdict is still reported as 0, but
  // the status is 2 because the document was not delivered.
  const std::pair<std::string, const char*> cases[] = {
      {"", "a command is required; run 'quelt-host --help'"},
      {"chek file.xml", "unexpected argument 'chek'; run 'quelt-host --help'"},
      {"check --makerid 12345 file.xml", "unexpected argument '--makerid'; run 'quelt-host check --help'"},
      {"check file.xml", "--maker-id is required"},
      {clean + "second.xml", "unexpected argument 'second.xml'"},
      {clean + "--max-errors -1", "--max-errors: '-1' is no whole number"},
      {clean + "--max-hints 4294967296", "--max-hints: '4294967296' is no whole number"},
      {clean + "--log-level loud", "there is no level 'loud'"},
      {clean + "--test-date 20230315120000", "add --test-case, or leave out --test-date\nresult 610001019: "},
      {clean + "--test-case --test-date 2023", "such as 20230410093000\nresult 610001861: "},
      {"check --maker-id 12345 missing.xml", "cannot read 'missing.xml': No such file or directory; name the file"},
      {"check --maker-id 12345 examples", "cannot read 'examples': Is a directory"},
      {"check --maker-id 12345 README.md", "pass a transfer document"},
      {"info --module missing.so", "cannot load the module: ./missing.so"},
      {"info --module README.md", "name the path of morlaz_2023.so with --module"},
      {"info --module " + shellWord(QUELT_API_LIBRARY), "does not export quelt_plugin_get_types"},
      {"info --module " + shellWord(QUELT_FAULTY_MODULE), "has registered no service of type 4"},
      {clean + "--module " + shellWord(QUELT_FAULTY_MODULE), "the module failed: out of order"},
      {clean + ">/dev/full", "cannot write to the standard output: No space left on device\nresult 0: "},
      {"schema ustva-2023.xsd", "'quelt-host schema' lists the names"},
      {"lists", "no field with an open list of values; its fixed lists are in the schemas\nresult 610001008: "},
      {"lists /Anmeldungssteuern/Nichts", "no field '/Anmeldungssteuern/Nichts'"},
  };
  for (const auto& [arguments, message] : cases) {
    SCOPED_TRACE(arguments);
    const ShellResult result = runProgram(arguments);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_THAT(result.err, HasSubstr(message));
  }
}

TEST(Program, SurvivesAModuleThatThrowsWhenItStarts) {
  // The variable has to stand directly before the program to reach its environment, and runProgram
  // puts its own cd and the program's path first. Without it the same module loads and fails
  // later, as two cases above show.
  const ShellResult result =
      runShell("FAIL_AT_START=1 " + shellWord(QUELT_PROGRAM) + " info --module " + shellWord(QUELT_FAULTY_MODULE));
  EXPECT_EQ(result.status, 2);
  EXPECT_THAT(result.err, HasSubstr("cannot load the module: out of order"));
}

TEST(Program, EscapesControlCharactersInItsMessages) {
  Block block = voranmeldung();
  // The references become U+009B, which is C2 9B in UTF-8, and a CR and LF. Printed raw, the line
  // break would put "result 0" on a line of its own, just like a real verdict. The ä is no control
  // character and stays readable.
  block.ticket = "ä&#x9B;2J&#13;&#10;result 0";
  // Sending the block twice repeats its ticket, which is what makes the program quote the ticket
  // in a message.
  EXPECT_THAT(check("-", transferDocument({block, block})).err,
              StartsWith(R"(error: Nutzdatenticket ä\xC2\x9B2J\x0D\x0Aresult 0 kommt mehrfach vor)"));
  // FF can't occur in valid UTF-8, so it is escaped as a single byte, like the control character
  // 1B.
  EXPECT_THAT(check(shellWord("\x1B[2J\xFF")).err, HasSubstr(R"('\x1B[2J\xFF')"));
}

TEST(Program, WritesTheSchemasThatTheExamplesFit) {
  const std::vector<std::string> names = util::split(util::trim(runProgram("schema").out), "\n");
  ASSERT_THAT(names,
              testing::ElementsAre("torvel11_UStVA_2023_extern.xsd", "UStVA-2023-Nutzdaten.xsd", "UStVA-2023.xsd"));
  const TemporaryFolder folder;
  for (const std::string& name : names) {
    const std::string schema = runProgram("schema " + name).out;
    EXPECT_EQ(schema, host::readFile(QUELT_SOURCE_DIR "/comp/queltyxo2/assets/" + name));
    // All the schemas go into one folder under their own names, because xmllint is given just the
    // first and looks beside it for any that it names by a relative path.
    folder.write(name, schema);
  }
  // The pattern stays outside shellWord, since quotes would keep the shell from expanding it. It
  // also takes in fehler-und-hinweise.xml, so that file's errors must be ones the schemas don't
  // catch.
  const ShellResult validation = runShell("xmllint --noout --schema " + shellWord(folder / names.front()) + " " +
                                          shellWord(QUELT_SOURCE_DIR) + "/examples/*.xml");
  EXPECT_EQ(validation.status, 0) << validation.err;
}

TEST(Program, DescribesTheModuleAndItself) {
  const ShellResult info = runProgram("info");
  EXPECT_EQ(info.status, 0);
  EXPECT_THAT(info.out, AllOf(HasSubstr("file: 2023, 38, 3, 8\n"),
                              HasSubstr("factory: quelt_plugin_get_dataprocessing_service_ustva\n"),
                              HasSubstr("allowMultipleData: 4294967295\n")));
  const ShellResult help = runProgram("check --help");
  EXPECT_EQ(help.status, 0);
  EXPECT_THAT(help.out, AllOf(HasSubstr("--maker-id"), HasSubstr("--log-level")));
}

TEST(Program, FindsItsModuleWhenInstalled) {
  const TemporaryFolder prefix;
  const ShellResult installation = runShell(shellWord(QUELT_CMAKE) + " --install " + shellWord(QUELT_BINARY_DIR) +
                                            " --prefix " + shellWord(prefix.path()));
  ASSERT_EQ(installation.status, 0) << installation.err;
  EXPECT_TRUE(std::filesystem::exists(prefix / "include/quelt/host/api/Plugin.h"));
  // Without --module the installed program has to find the module by itself. The document comes
  // through the standard input, so no path into the repository is needed.
  const ShellResult result =
      runShell(shellWord(prefix / "bin/quelt-host") + " check --maker-id 12345 -", transferDocument(voranmeldung()));
  EXPECT_EQ(result.err, "result 0: no findings\n");
}

}  // namespace
}  // namespace quelt::test
