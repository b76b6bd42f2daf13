/*
 * Checks that replacing the content of matched elements copies every other character of the
 * document unchanged, including byte-order mark, quotes, blanks and comments. Transformations are
 * registered by path, run while the document is read, and afterwards report where their text
 * stands in the output.
 */
#include <gmock/gmock.h>

#include "util/xml/TransformationList.h"
#include "util/xml/XmlReader.h"

namespace quelt::util::xml {
namespace {

using testing::ElementsAre;
using Replacement = TransformationList::Replacement;

TEST(Transformation, ReplacesContentAndCopiesAllElse) {
  struct Case {
    std::string_view document, path, text, output;
  };
  // An empty element is opened only if there is text to insert. With nested matches the outermost
  // replacement wins, since the inner elements disappear with the old content.
  const Case cases[] = {
      {"\uFEFF<r><b x='1'>a<i/></b> <!--c--><b></b></r>\n", "r/b", "N",
       "\uFEFF<r><b x='1'>N</b> <!--c--><b>N</b></r>\n"},
      {"<p:r xmlns:p='a/b'\t/>", "r", "N", "<p:r xmlns:p='a/b'\t>N</p:r>"},
      {"<r><b/><b>a</b></r>", "r/b", "", "<r><b/><b></b></r>"},
      {"<r><b>1<b>2</b>3<b/></b><b/></r>", "//b", "N", "<r><b>N</b><b>N</b></r>"},
      {"<r><b>a</b></r>", "r/c", "N", "<r><b>a</b></r>"},
  };
  for (const Case& c : cases) EXPECT_EQ(transformXml(c.document, c.path, c.text), c.output);

  EXPECT_THAT([] { transformXml("<r>", "r", "N"); },
              testing::ThrowsMessage<std::runtime_error>(
                  testing::StartsWith("Fehler beim Transformieren der XML-Daten (XPath: r): Fehler beim Einlesen")));
}

TEST(Transformation, RecordsWhereEachReplacementLanded) {
  struct Bracket : ITransformationFunction {
    std::string transform(std::string_view content) override { return "[" + std::string(content) + "]"; }
  } bracket;
  TransformationList list;
  list.addTransformation("r/b", bracket);
  list.addStaticTransformation("//b", "N");

  std::string output;
  // Both transformations match the same elements and append in the order of registration, while
  // the result set still holds the original content. In the output, [a] starts at 6 with length 3,
  // and N follows at 9.
  const XmlResultSet result = readXmlDocument("<r><b>a</b><b/></r>", XmlQuery("r/b"), {}, list, output);
  EXPECT_EQ(result.getValue(0), "a");
  EXPECT_EQ(output, "<r><b>[a]N</b><b>[]N</b></r>");
  EXPECT_THAT(list.getReplacements("r/b"), ElementsAre(Replacement{6, 3}, Replacement{17, 2}));
  EXPECT_THAT(list.getReplacements(1), ElementsAre(Replacement{9, 1}, Replacement{19, 1}));
  EXPECT_THAT(list.getReplacements("r/c"), testing::IsEmpty());
}

}  // namespace
}  // namespace quelt::util::xml
