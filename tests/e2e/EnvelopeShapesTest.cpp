/*
 * Feeds the module documents in which one element is repeated thousands of times and compares the
 * result code and the complete log with fixed expectations. The documents come from a block that
 * passes the check, either through extra header markup or by replacing a tag in the finished XML.
 * They run one after the other against the fixture's module and share its log.
 */
#include "tests/e2e/ModuleTest.h"
#include "tests/support/Repeat.h"
#include "util/Strings.h"

// Shapes of the envelope that the reader collects many times over: header elements, blocks, user data. Whatever they
// cost, the verdict and the log stay what they are.

namespace quelt::test {
namespace {

using EnvelopeShapes = ModuleTest;

// The text lands in the header as markup, so it has to be well-formed by itself.
Block withHeader(std::string rest) {
  Block block = voranmeldung();
  block.headerRest = std::move(rest);
  return block;
}

TEST_F(EnvelopeShapes, KeepTheirVerdictAndLog) {
  constexpr std::size_t kMany = 20'000;
  // The two shapes that replace a tag start from a single block, so their repeated elements end up
  // in one place. For the user data, 20,000 surplus elements must still give one logged line, not
  // one for each.
  const std::string oneBlock = transferDocument(voranmeldung());
  const std::string reserved =
      R"(In einem NutzdatenHeader beginnt der Inhalt eines Zusatz/Info-Elements mit der Zeichenfolge "#!".)";
  const struct {
    std::string name;
    std::string document;
    int code;
    std::vector<std::string> lines;
  } shapes[] = {
      {"empty Zusatz/Info", transferDocument(withHeader("<Zusatz>" + repeat("<Info/>", kMany) + "</Zusatz>")), 0, {}},
      {"a reserved Zusatz/Info behind empty ones",
       transferDocument(withHeader(repeat("<Zusatz><Info/></Zusatz>", kMany) + "<Zusatz><Info>#!</Info></Zusatz>")),
       610301006,
       {reserved}},
      {"many headers",
       util::replaceAll(oneBlock, "</NutzdatenHeader>",
                        "</NutzdatenHeader>" + repeat("<NutzdatenHeader version='1'/>", kMany)),
       0,
       {}},
      {"many blocks", transferDocument(repeated(voranmeldung(), 2'000)), 0, {}},
      {"many user data",
       util::replaceAll(oneBlock, "<Nutzdaten>", repeat("<Nutzdaten/>", kMany) + "<Nutzdaten>"),
       610301109,
       {"Mehrere Nutzdaten-Elemente innerhalb des 1. Nutzdatenblocks gefunden"}},
  };
  for (const auto& shape : shapes) {
    SCOPED_TRACE(shape.name);
    // The log is compared as a whole, so lines of the previous shape would fail this one.
    log.lines.clear();
    EXPECT_EQ(codeOf(check(shape.document)), shape.code);
    EXPECT_EQ(log.lines, shape.lines);
  }
}

}  // namespace
}  // namespace quelt::test
