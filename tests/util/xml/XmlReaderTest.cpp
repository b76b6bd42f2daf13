/*
 * Checks the XML reader from path queries down to transcoding. A query with a path and optional
 * child queries is run over a document, and the result set gives values by row, as raw slices of
 * the source or with references resolved. Child queries produce one nested set per match. Further
 * tests cover declared encodings, syntax errors that keep earlier results, limits on document
 * structure, early stopping, and a context that lets several readings share one pass through a
 * document.
 */
#include <functional>
#include <initializer_list>
#include <tuple>

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gmock/gmock.h>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/SAXParseException.hpp>

#include "tests/support/Repeat.h"
#include "util/xml/SafeSaxReader.h"
#include "util/xml/Transcoding.h"
#include "util/xml/XmlReader.h"
#include "util/xml/reader/XmlPath.h"

namespace quelt::util::xml {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsNull;
using testing::Pointee;
using testing::StartsWith;
using Code = XmlResultSet::Code;
using Texts = std::vector<std::string_view>;

// Most tests expect UTF-8, so a document that declares another encoding is reported as an error.
// Tests of other encodings pass their own options.
constexpr XmlReadOptions kAsUtf8{.expectedEncoding = "UTF-8"};

XmlResultSet read(std::string_view document, std::string_view path, const XmlReadOptions& options = kAsUtf8) {
  return readXmlToResultSet(document, XmlQuery(path), options);
}

using test::repeat;
using test::repeatNumbered;

// The wrapping root query turns the query for the path into a child, so its matches arrive as
// nested result sets. The limit applies to the path and to each child alike.
XmlQuery queryWithChildren(std::string_view path, std::int32_t maxValues, const Texts& children) {
  XmlQuery query(path, maxValues);
  for (const std::string_view child : children) query.addChildQuery(XmlQuery(child, maxValues));
  return XmlQuery::rootOf(query);
}

TEST(XmlReader, SelectsNodesByPath) {
  constexpr std::string_view kDocument =
      "<r xmlns:p='urn:p'><b id='1'>one</b><c><b id='2'>deep<b/></b></c><p:b\n\tn=\"'>\"\tp:id\r\n=\n'\"3'>two</p:b>"
      "<ä><!-- c --><![CDATA[<x>]]></ä><c><b>last</b></c></r>";
  // Prefixes are ignored, so b also selects p:b. An index counts within the parent, which is why
  // r/c/b[1] finds one element in each c. Nested matches are listed as they end, the inner before
  // the outer. Paths start at the root element, so b alone finds nothing.
  const std::pair<std::string_view, Texts> cases[] = {
      {"/r/b", {"one", "two"}},
      {"r[1]/b[2]/", {"two"}},
      {"r/b/@id", {"1", "\"3"}},
      {"r/b[2]/@n", {"'>"}},
      {"r/c/b[1]", {"deep<b/>", "last"}},
      {"r//b", {"one", "", "deep<b/>", "two", "last"}},
      {"//c//@id", {"2"}},
      {"r/ä", {"<!-- c --><![CDATA[<x>]]>"}},
      {"b", {}},
      {"r/b/id", {}},
      {"r/@c", {}},
  };
  for (const auto& [path, values] : cases) {
    const XmlResultSet result = read(kDocument, path);
    EXPECT_EQ(result.getCode(), Code::kOk) << result.getMessage();
    EXPECT_EQ(result.getRawValues(0), values) << path;
    EXPECT_EQ(result.getRowCount(), values.empty() ? 0U : 1U) << path;
  }
  EXPECT_THROW(read(kDocument, "r[last]"), boost::bad_lexical_cast);
  EXPECT_EQ(toPathText(parseXmlPath("r[2]//b/@id")), "/r[2]///b/@id");
}

TEST(XmlReader, GivesEachMatchItsOwnNestedSet) {
  const std::vector<XmlResultSet> sets = readXmlToResultSet("<r><b v='1'><i>x</i><i>y</i></b><b/><b><i>z</i></b></r>",
                                                            queryWithChildren("r/b", XmlQuery::kUnlimited, {"@v", "i"}))
                                             .getChildResultSets("r/b");
  ASSERT_EQ(sets.size(), 3U);
  EXPECT_EQ(sets[0].getValue("@v"), "1");
  EXPECT_THAT(sets[0].getValues(1), ElementsAre("x", "y"));
  // A match without any child value still gets its own set, which keeps the sets aligned with the
  // matches. In the third one, row 0 belongs to the absent @v and stays empty instead of being
  // filled by i.
  EXPECT_FALSE(sets[1].hasError());
  EXPECT_EQ(sets[1].findRow("i"), XmlResultSet::kNoRow);
  EXPECT_FALSE(sets[2].hasValue(0));
  EXPECT_THAT(sets[2].getValues("i"), ElementsAre("z"));
}

TEST(XmlReader, KeepsMatchesWithinEachOtherApart) {
  const auto sets = readXmlToResultSet("<b><i>1</i><b><i>2</i></b><i>3</i></b>",
                                       queryWithChildren("//b", XmlQuery::kUnlimited, {"i"}))
                        .getChildResultSets(0);
  ASSERT_EQ(sets.size(), 2U);
  // The inner element ends first and therefore comes first. Its child belongs to it alone, so the
  // outer set holds 1 and 3 but not 2.
  EXPECT_THAT(sets[0].getValues(0), ElementsAre("2"));
  EXPECT_THAT(sets[1].getValues(0), ElementsAre("1", "3"));
}

TEST(XmlReader, KnowsTheTagsAndNamespacesOfAMatch) {
  const XmlResultSet result = read("<r xmlns:o='urn:o'><b xmlns='urn:d' xmlns:p='urn:p'>t</b ><b /></r>", "r/b");
  // The raw element includes both tags with their original blanks.
  EXPECT_EQ(result.findRawElement(0, 0), "<b xmlns='urn:d' xmlns:p='urn:p'>t</b >");
  EXPECT_EQ(result.findRawElement(0, 1), "<b />");
  EXPECT_EQ(result.findRawElement(0, 2), std::nullopt);
  // Only declarations on the matched element itself are listed, so the prefix o of the parent is
  // missing. An element that declares none gives a null pointer.
  const XmlResultSet::Namespaces declared = {{"", "urn:d"}, {"p", "urn:p"}};
  EXPECT_THAT(result.getNamespaces(0), ElementsAre(Pointee(declared), IsNull()));
}

TEST(XmlReader, AnswersNothingForARowThatDoesNotExist) {
  const XmlResultSet result = read("<r>t</r>", "r");
  EXPECT_EQ(result.getValueCount(1), 0U);
  // Names are compared with their case, so R is not the row r.
  EXPECT_EQ(result.getValue("R"), "");
  EXPECT_EQ(result.findRawValue(1), std::nullopt);
  EXPECT_THAT(result.getChildResultSets(1), IsEmpty());
  EXPECT_EQ(result.getChildResultSet(0).getCode(), Code::kNoResults);
  EXPECT_EQ(result.getChildResultSet(1).getMessage(), "No results");
}

// The parser works through buffers of some thousand characters, and counts in UTF-16.
TEST(XmlReader, SlicesStayExactThroughALongDocument) {
  for (const std::string_view prolog : {"", "\uFEFF", "\uFEFF<?xml version='1.0' encoding='UTF-8'?>\r\n<!--ä-->"}) {
    std::vector<std::string> values;
    std::string document = std::string(prolog) + "<r>";
    for (std::size_t i = 0; i < 6000; ++i) {
      // Varying lengths shift the slices against the parser's buffers. An emoji takes four bytes
      // in UTF-8 but two units in UTF-16, and € three bytes but one unit, so an error in
      // converting positions would add up. The line ends must come back as \r\n, too.
      values.push_back(repeat("😀", i % 5) + repeat("ä€\r\n", i % 7));
      document += "<b x='" + values.back() + "'>" + values.back() + "</b>";
    }
    document += "</r>";
    for (const XmlReadOptions& options : {kAsUtf8, XmlReadOptions()}) {
      // Comparing inside EXPECT_TRUE keeps a failure from printing 6000 values.
      EXPECT_TRUE(read(document, "r/b", options).getValues(0) == values) << prolog;
      EXPECT_TRUE(read(document, "r/b/@x", options).getValues(0) == values) << prolog;
    }
  }
}

// A slice of a UTF-16 document is UTF-16 as well, cut between its code units: a quote is one of them, not a byte.
TEST(XmlReader, SlicesAUtf16DocumentInItsCodeUnits) {
  const auto utf16 = [](std::u16string_view text, bool bigEndian) {
    std::string bytes;
    for (const char16_t unit : text) {
      const char high = static_cast<char>(unit >> 8);
      const char low = static_cast<char>(unit & 0xFF);
      bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
  };
  // Ģ is U+0122 and ™ is U+2122: both contain the byte 22, which is the double quote in ASCII. A
  // search by bytes would end a name or value there.
  constexpr std::u16string_view kElement = u"<b x='ä€' Ģ='™\"Ģ' y=\"'™Ģ\">ä€</b>";
  // Without a byte-order mark the byte order has to come from the expected encoding; with one, the
  // option may stay empty.
  const std::tuple<std::u16string_view, bool, std::string_view> cases[] = {
      {u"\uFEFF", false, ""},        {u"\uFEFF", false, "UTF-16LE"},
      {u"\uFEFF", true, "UTF-16BE"}, {u"\uFEFF<?xml version='1.0' encoding='UTF-16'?>", true, ""},
      {u"", false, "UTF-16LE"},      {u"", true, "UTF-16BE"},
  };
  for (const auto& [prolog, bigEndian, encoding] : cases) {
    SCOPED_TRACE(testing::Message() << encoding << (prolog.empty() ? " without" : " with") << " a byte-order mark");
    const std::string document = utf16(std::u16string(prolog) + u"<r>" + std::u16string(kElement) + u"</r>", bigEndian);
    const XmlResultSet element = read(document, "r/b", {.expectedEncoding = encoding});
    EXPECT_EQ(element.getMessage(), "");
    EXPECT_EQ(element.findRawValue(0), utf16(u"ä€", bigEndian));
    EXPECT_EQ(element.findRawElement(0, 0), utf16(kElement, bigEndian));
    for (const auto& [attribute, value] : {std::pair{"r/b/@x", u"ä€"}, {"r/b/@Ģ", u"™\"Ģ"}, {"r/b/@y", u"'™Ģ"}}) {
      EXPECT_EQ(read(document, attribute, {.expectedEncoding = encoding}).findRawValue(0), utf16(value, bigEndian))
          << attribute;
    }
  }
}

TEST(XmlReader, ResolvesReferencesOrEmptiesTheValue) {
  const auto decode = decodeXmlText;
  // References are resolved once, so &amp;amp; gives &amp; and not a bare ampersand. Entity names
  // may be in upper case.
  EXPECT_EQ(decode("a &lt;b&gt; &amp;amp; &QUOT;&apos;"), "a <b> &amp; \"'");
  EXPECT_EQ(decode("&#65;&#x41;&#228;&#x20aC;&#x1002F;"), "AAä€\U0001002F");
  // One bad reference empties the whole value rather than leaving it half decoded. 4294967361 is
  // 2^32 + 65, which would turn into A if the number wrapped at 32 bits.
  for (const char* raw :
       {"a&", "a&amp", "a&nbsp;", "a&#X41;", "a&#6a;", "a&#0;", "a&#xD800;", "a&#x110000;", "a&#4294967361;"}) {
    EXPECT_EQ(decode(raw), "") << raw;
  }
  using ParseException = XmlResultSet::ParseException;
  // Inside CDATA this is ordinary text to the parser, so the reading succeeds. Decoding the slice
  // afterwards fails, and the exception names the row.
  const XmlResultSet result = read("<r><![CDATA[&#x;]]></r>", "r");
  for (const auto& decodeRow :
       std::initializer_list<std::function<void()>>{[&] { result.getValue(0); }, [&] { result.getValues("r"); }}) {
    EXPECT_THAT(decodeRow, testing::Throws<ParseException>(testing::Property(&ParseException::getName, "r")));
  }
}

TEST(XmlReader, ChecksTheDeclaredEncoding) {
  // A missing declaration is accepted, and the name is compared without regard to case. Only a
  // different encoding is an error.
  const std::tuple<std::string_view, Code, bool, std::string_view> cases[] = {
      {"<r/>", Code::kOk, false, ""},
      {"<?xml version='1.0'?><r/>", Code::kOk, false, ""},
      {"<?xml version='1.0' encoding='utf-8'?><r/>", Code::kOk, true, ""},
      {"<?xml version='1.0' encoding='ISO-8859-1'?><r/>", Code::kEncodingError, true,
       R"(Falsches Encoding der XML-Daten: "ISO-8859-1". Erwartetes Encoding ist "UTF-8")"},
  };
  for (const auto& [document, code, declared, message] : cases) {
    SCOPED_TRACE(document);
    const XmlResultSet result = read(document, "r");
    EXPECT_EQ(result.getCode(), code);
    EXPECT_EQ(result.isEncodingDeclared(), declared);
    EXPECT_EQ(result.getMessage(), message);
  }
  // This function expects no particular encoding, so the declared one is used, and the byte E4 is
  // valid in it.
  EXPECT_EQ(readXmlValue("<?xml version='1.0' encoding='ISO-8859-1'?><r a='\xE4'>t</r>", "r"), "t");
  EXPECT_EQ(XmlResultSet(nullptr, "none", true).getMessage(), "Konnte Transcoder fuer \"none\" nicht initialisieren");
}

TEST(XmlReader, ReportsASyntaxErrorAndKeepsWhatCameBefore) {
  const XmlResultSet result = readXmlToResultSet("<r><b><i>1</i></b>\n<b><i>2</i></r>",
                                                 queryWithChildren("r/b", XmlQuery::kUnlimited, {"i"}), kAsUtf8);
  EXPECT_EQ(result.getCode(), Code::kSyntaxError);
  EXPECT_THAT(result.getMessage(),
              StartsWith("Fehler beim Einlesen der XML-Daten in Zeile 2 Spalte 14. Nachricht: \""));
  EXPECT_THAT(result.getValues(0), ElementsAre("<i>1</i>"));
  // The second b never ends, so it adds no value of its own, yet the child found inside it is
  // kept.
  EXPECT_EQ(result.getChildResultSets(0).back().getValue(0), "2");

  // The first document is a view without any data pointer. The others include an undeclared
  // prefix, a second root element and a lone byte-order mark.
  for (const std::string_view document :
       Texts{{}, " ", "<r>", "<r>\xFF</r>", "<r/><r/>", "<r/>x", "<p:r/>", "\uFEFF"}) {
    EXPECT_EQ(read(document, "r").getCode(), Code::kSyntaxError) << document;
  }
}

TEST(XmlReader, RefusesHostileDocuments) {
  // Entity declarations are refused even if nothing refers to them. A default in an attribute list
  // would supply a value that is written nowhere in the element. The generated documents go just
  // beyond a limit: 257 levels, 257 attributes, or 5 * 205 = 1025 prefixes in scope at once.
  // Different element names, prefixes and namespace addresses are limited as well, here by 1100 of
  // each.
  const std::pair<std::string, std::string_view> cases[] = {
      {"<!DOCTYPE r [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><r>&e;</r>", "Entitaeten"},
      {"<!DOCTYPE r [<!ENTITY e 'aaaa'><!ENTITY f '&e;&e;'>]><r a='&f;'/>", "Entitaeten"},
      {"<!DOCTYPE r [<!ENTITY % e SYSTEM 'file:///etc/passwd'>%e;]><r/>", "Entitaeten"},
      {"<!DOCTYPE r [<!ENTITY e SYSTEM 'x' NDATA n>]><r/>", "Entitaeten"},
      {"<!DOCTYPE r [<!ATTLIST r a CDATA 'unwritten'>]><r/>", "Attributlisten"},
      {repeat("<r>", 256) + "<r/>" + repeat("</r>", 256), "zu tief"},
      {"<r" + repeatNumbered(" a", "='\">'", 257) + "/>", "zu viele Attribute"},
      {"<!DOCTYPE r [" + repeatNumbered("<!NOTATION n", " SYSTEM '<'>", 1000) + "]><r/>", "DTD ist zu gross"},
      {repeat("<r" + repeatNumbered(" xmlns:p", "='u'", 205) + ">", 5), "zu viele Namensraeume"},
      {"<r>" + repeatNumbered("<a", "/>", 1100) + "</r>", "verschiedene Namen"},
      {"<r>" + repeatNumbered("<a xmlns:p", "='u'/>", 1100) + "</r>", "verschiedene Namen"},
      {"<r>" + repeatNumbered("<a xmlns='u", "'/>", 1100) + "</r>", "verschiedene Namen"},
  };
  for (const auto& [document, reason] : cases) {
    const XmlResultSet result = read(document, "r");
    EXPECT_EQ(result.getCode(), Code::kSyntaxError) << document;
    EXPECT_THAT(result.getMessage(), HasSubstr(reason));
  }
}

TEST(XmlReader, AcceptsWhatOnlyLooksHostile) {
  // These stay at or below the limits: 255 + 1 = 256 levels and 256 attributes. Quotes and equals
  // signs in values, text and comments do not count as attributes. Repeated names count once and
  // prefixes leave their scope with the element, so 2000 such declarations are accepted.
  const std::string documents[] = {
      "<!DOCTYPE r><r/>",
      "<!DOCTYPE r SYSTEM 'file:///etc/passwd'><r/>",
      "<r xmlns:s='http://www.w3.org/2001/XMLSchema-instance' s:noNamespaceSchemaLocation='file:///etc/passwd'/>",
      "<!DOCTYPE r [<!ELEMENT r (a|b)>]><r/>",
      repeat("<r>", 255) + repeat("<r/>", 2) + repeat("</r>", 255),
      "<r" + repeatNumbered(" a", "=\"''\"", 256) + ">" + repeat("a=''", 300) + "<!--" + repeat("''", 300) + "--></r>",
      "<r>" + repeat("<a xmlns='u'><b xmlns:p='v'/></a>", 2000) + repeatNumbered("<a", "/>", 1000) + "</r>",
  };
  for (const std::string& document : documents) {
    const XmlResultSet result = read(document, "r");
    EXPECT_EQ(result.getMessage(), "");
    EXPECT_TRUE(result.hasValue(0));
  }
}

TEST(XmlReader, StopsWhenLimitedQueriesHaveTheirValues) {
  // The end tag does not match, so a call succeeds only if it stops before reaching it. Reading a
  // single value stops at the first match, whereas a path that never matches runs into the error
  // and throws.
  constexpr std::string_view kBroken = "<r><b x='&lt;' y='2'/><b><i>1</i></b><b>3</b></wrong>";
  EXPECT_EQ(readXmlValue(kBroken, "r/b/@x"), "<");
  EXPECT_EQ(readXmlRawValue(kBroken, "r/b/@x"), "&lt;");
  EXPECT_EQ(readXmlValue("<r/>", "r/absent"), "");
  EXPECT_THAT([&] { readXmlValue(kBroken, "r/c"); },
              testing::ThrowsMessage<std::runtime_error>(
                  StartsWith("Fehler beim Lesen der XML-Daten (XPath: r/c): Fehler beim Einlesen")));

  // The limit covers the child query too: reading goes on until i has its value and then stops,
  // also when the query is wrapped in a root.
  const XmlQuery limited = queryWithChildren("r/b[2]", 1, {"i"});
  EXPECT_FALSE(readXmlToResultSet(kBroken, limited).hasError());
  const XmlResultSet grouped = readXmlToResultSet(kBroken, XmlQuery::rootOf(limited));
  EXPECT_FALSE(grouped.hasError());
  EXPECT_EQ(grouped.getChildResultSet("/").getValue(0), "<i>1</i>");

  // One query without a limit keeps the reading going into the error. The limited one still takes
  // no more than its two values, so the third b is left out.
  XmlQuery mixed = XmlQuery::rootOf(XmlQuery("r/b", 2));
  mixed.addChildQuery("r/b/@y");
  const XmlResultSet result = readXmlToResultSet(kBroken, mixed);
  EXPECT_TRUE(result.hasError());
  EXPECT_THAT(result.getValues(0), ElementsAre("", "<i>1</i>"));
}

TEST(XmlReader, GoesOnWhereTheLastReadingStopped) {
  constexpr std::string_view kDocument = "<r><b>1</b><c a='x'><b>2</b></c><b>3</b></r>";
  XmlReaderContextHolder context;
  // Reading stops when r/c begins, so the b inside it is not found yet.
  EXPECT_THAT(read(kDocument, "//b", {.stopPath = "r/c", .context = &context}).getValues(0), ElementsAre("1"));

  XmlQuery rest("r/c");
  // The next reading still sees the c at which the first one stopped. Positions go on counting
  // from the start of the document: b[2] is the element with 3, because the one with 1 was passed
  // earlier.
  rest.addChildQuery("r/b[2]");
  const XmlResultSet result = readXmlToResultSet(kDocument, rest, {.context = &context});
  EXPECT_EQ(result.getValue(0), "<b>2</b>");
  EXPECT_EQ(result.getValue(1), "3");
  // The document is used up, so the same query finds nothing more.
  EXPECT_EQ(read(kDocument, "//b", {.context = &context}).getRowCount(), 0U);
}

TEST(SafeSaxReader, ThrowsWithoutAnyHandlerOfTheCaller) {
  // One document is not well-formed, the other is well-formed but declares an entity. Both must
  // throw although the caller has set no error handler.
  for (const std::string_view document : {"<r>", "<!DOCTYPE r [<!ENTITY e 'a'>]><r/>"}) {
    const xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(document.data()), document.size(), "test");
    EXPECT_THROW(createSafeSaxReader()->parse(source), xercesc::SAXParseException) << document;
  }
}

TEST(Transcoding, ConvertsBothWaysAndFailsAsAsked) {
  EXPECT_EQ(toUtf8(u"aä€😀"), "aä€😀");
  EXPECT_EQ(toUtf8(nullptr), "");
  EXPECT_EQ(toUtf16("aä€😀"), u"aä€😀");

  // ASCII has no ä, so each policy shows: a question mark in its place, an empty result for the
  // whole text, or an exception.
  const auto ascii = makeTranscoder("US-ASCII");
  EXPECT_EQ(transcodeToUtf8(u"aä", *ascii, OnTranscodingFailure::kKeepAscii), "a?");
  EXPECT_EQ(transcodeToUtf8(u"aä", *ascii, OnTranscodingFailure::kEmpty), "");
  EXPECT_THROW(transcodeToUtf8(u"aä", *ascii, OnTranscodingFailure::kThrow), std::runtime_error);
}

}  // namespace
}  // namespace quelt::util::xml
