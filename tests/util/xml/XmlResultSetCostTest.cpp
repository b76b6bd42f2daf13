#include <gmock/gmock.h>
#include <malloc.h>

#include "tests/support/Repeat.h"
#include "util/xml/XmlReader.h"

// What a result holds on the heap for each match, beyond the document it points into. An allocator that cannot tell,
// as under a sanitizer, leaves nothing to compare.

namespace quelt::util::xml {
namespace {

using test::repeat;

std::size_t heapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

// Of the result and of the nested sets of its first row, for each of `count` repetitions.
double heapForEach(std::string_view document, const XmlQuery& query, std::size_t count) {
  readXmlToResultSet("<r/>", query);  // The parser keeps a few things for good.
  const std::size_t before = heapInUse();
  const XmlResultSet result = readXmlToResultSet(document, query);
  const std::vector<XmlResultSet> nested = result.getChildResultSets(0);
  const std::size_t after = heapInUse();
  EXPECT_EQ(result.getMessage(), "");
  return after > before ? static_cast<double>(after - before) / static_cast<double>(count) : 0;
}

XmlQuery header(std::string_view path) {
  XmlQuery header(path, XmlQuery::kUnlimited);
  for (const std::string_view path : {"@v", "t[1]", "e[1]", "e[1]/@id", "p[1]", "q[1]", "d[1]", "z/i"}) {
    header.addChildQuery(path);
  }
  return header;
}

TEST(XmlResultSetCost, IsAFewBytesForEachOfManyMatchesOfAQuery) {
  constexpr std::size_t kMatches = 100'000;
  const std::string document = "<r><h v='1'><t>1</t><z>" + repeat("<i/>", kMatches) + "</z></h></r>";
  EXPECT_LT(heapForEach(document, XmlQuery::rootOf(header("r/h")), kMatches), 32);
}

TEST(XmlResultSetCost, IsAFewHundredBytesForEachOfManyMatchesWithChildren) {
  constexpr std::size_t kBlocks = 10'000;
  XmlQuery block("r/b", XmlQuery::kUnlimited);
  block.addChildQuery(header("h"));
  block.addChildQuery("n");
  const std::string document = "<r>" + repeat("<b><h v='1'><t>1</t><e id='F'>9</e></h><n/></b>", kBlocks) + "</r>";
  EXPECT_LT(heapForEach(document, XmlQuery::rootOf(block), kBlocks), 400);
}

}  // namespace
}  // namespace quelt::util::xml
