/*
 * Checks the XML writer in two ways: some tests compare its output byte for byte with expected
 * text, others parse that output again and compare what comes back with what went in. Each test
 * gives the writer a string that fills up as calls are made, so it can be inspected while elements
 * are still open. For the way back, a SAX handler collects an attribute and the character data in
 * a small struct.
 */
#include <tuple>

#include <gmock/gmock.h>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>

#include "util/xml/SafeSaxReader.h"
#include "util/xml/Transcoding.h"
#include "util/xml/XmlStreamWriter.h"

namespace quelt::util::xml {
namespace {

/// What a parser reports of a document: the attribute "x" of its root and all its text.
struct Parsed {
  std::string attribute;
  std::string text;
};

Parsed parse(std::string_view document) {
  struct Handler : xercesc::DefaultHandler {
    void startElement(const XMLCh*, const XMLCh*, const XMLCh*, const xercesc::Attributes& attributes) override {
      if (parsed.attribute.empty()) parsed.attribute = toUtf8(attributes.getValue(u"x"));
    }
    void characters(const XMLCh* characters, XMLSize_t length) override {
      // A parser may deliver one run of text in several pieces, so each is appended. A piece is
      // not null-terminated; copying exactly `length` units supplies the end that c_str() needs.
      parsed.text += toUtf8(std::u16string(characters, length).c_str());
    }
    Parsed parsed;
  } handler;
  const auto reader = createSafeSaxReader();
  reader->setContentHandler(&handler);
  // The source refers to the bytes of `document` without copying them, so they must stay alive
  // until parse() returns.
  const xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(document.data()), document.size(), "test");
  reader->parse(source);
  return handler.parsed;
}

auto refuses(const char* message) { return testing::ThrowsMessage<XmlStreamWriterException>(testing::StrEq(message)); }

std::string writeSample(bool indent) {
  std::string output;
  XmlStreamWriter writer(output, "UTF-8", indent);
  writer.setDefaultNamespace("urn:d");
  writer.writeStartDocument();
  writer.writeStartElement("a");
  writer.writeTextElement("b", "text");
  writer.writeTextElementIfNotEmpty("skipped", "");
  writer.writeStartElement("c");
  writer.writeEndElement();
  writer.writeStartElement("d");
  // Empty text leaves the start tag open, so the attribute written next still lands in e, which
  // ends up self-closed.
  writer.writeTextElement("e", "");
  writer.writeAttribute("x", "1");
  writer.writeEndDocument();
  return output;
}

TEST(XmlStreamWriter, LaysOutADocument) {
  EXPECT_EQ(writeSample(true),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
            "<a xmlns=\"urn:d\">\r\n\t<b>text</b>\r\n\t<c></c>\r\n\t<d>\r\n\t\t<e x=\"1\"/>\r\n\t</d>\r\n</a>");
  EXPECT_EQ(writeSample(false),
            R"(<?xml version="1.0" encoding="UTF-8"?><a xmlns="urn:d"><b>text</b><c></c><d><e x="1"/></d></a>)");
}

TEST(XmlStreamWriter, KeepsEveryKindOfTextWellFormed) {
  using Write = void (*)(XmlStreamWriter&, std::string_view);
  const Write characters = [](auto& writer, auto text) { writer.writeCharacters(text); };
  const Write attribute = [](auto& writer, auto text) { writer.writeAttribute("x", text); };
  const Write cdata = [](auto& writer, auto text) { writer.writeCData(text); };
  const Write comment = [](auto& writer, auto text) { writer.writeComment(text); };
  const Write instruction = [](auto& writer, auto text) { writer.writeProcessingInstruction("t", text); };

  // Sequences that XML cannot hold become one U+FFFD each: control characters, stray or cut-off
  // bytes, overlong forms, surrogates, U+FFFE and codes above U+10FFFF. The text starting with NUL
  // needs an explicit length, or it would end there. CDATA knows no references, so a CR is written
  // between sections as &#13;, and ]]> is split after its brackets. In a comment, a space keeps a
  // dash from meeting another dash or the closing mark.
  const std::tuple<Write, std::string_view, std::string_view> cases[] = {
      {characters, "&<>\"'\t\r\nä😀", "<a>&amp;&lt;&gt;\"'\t&#13;\nä😀"},
      {attribute, "&<>\"'\x1B", "<a x=\"&amp;&lt;&gt;&quot;'\uFFFD\""},
      {characters, {"\0\x01\xFF\xC3", 4}, "<a>\uFFFD\uFFFD\uFFFD\uFFFD"},
      {characters, "\xC0\xBC|\xED\xA0\x80|\uFFFE|\xF4\x90\x80\x80", "<a>\uFFFD|\uFFFD|\uFFFD|\uFFFD"},
      {cdata, "a]]>b&\x02", "<a><![CDATA[a]]]]><![CDATA[>b&\uFFFD]]>"},
      {cdata, "\ra\r\r]]>\r", "<a>&#13;<![CDATA[a]]>&#13;&#13;<![CDATA[]]]]><![CDATA[>]]>&#13;"},
      {cdata, "", "<a><![CDATA[]]>"},
      {comment, "a-b --> ---", "<a><!--a-b - -&gt; - - - -->"},
      {instruction, "a?>\x02", "<a><?t a?&gt;\uFFFD?>"},
  };
  for (const auto& [write, text, expected] : cases) {
    std::string output;
    XmlStreamWriter writer(output, "UTF-8", false);
    writer.writeStartElement("a");
    write(writer, text);
    // Nothing is closed before the comparison, so in the attribute case even the end of the start
    // tag is still pending.
    EXPECT_EQ(output, expected);
  }
}

TEST(XmlStreamWriter, WhatIsReadBackIsWhatWasWritten) {
  // A reader turns tab, LF and CR into blanks in an attribute, and CR LF and CR into LF everywhere.
  constexpr std::string_view kText = "a\tb\nc\rd\r\ne &<>\"' ä";
  std::string output;
  XmlStreamWriter writer(output, "UTF-8", true);
  writer.writeStartDocument();
  writer.writeStartElement("r");
  writer.writeAttribute("x", kText);
  writer.writeCharacters(kText);
  writer.writeEndDocument();
  // LF needs a reference only in the attribute; in text a reader keeps it. CR needs one in both
  // places, and the pair CR LF in text becomes a reference followed by a plain LF, which a reader
  // does not merge.
  EXPECT_EQ(
      output,
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
      "<r x=\"a&#9;b&#10;c&#13;d&#13;&#10;e &amp;&lt;&gt;&quot;' ä\">a\tb\nc&#13;d&#13;\ne &amp;&lt;&gt;\"' ä</r>");
  const Parsed parsed = parse(output);
  EXPECT_EQ(parsed.attribute, kText);
  EXPECT_EQ(parsed.text, kText);
}

TEST(XmlStreamWriter, CDataIsReadBackAsItWasWritten) {
  for (const std::string_view text : {"a]]>b", "\r", "\rab\r", "a\r\r\r\nb]]\r>", "]]>\r]]>]]>", "x\r\n"}) {
    std::string output;
    XmlStreamWriter writer(output, "UTF-8", true);
    writer.writeStartElement("r");
    writer.writeCData(text);
    writer.writeEndDocument();
    EXPECT_EQ(parse(output).text, text) << output;
  }
}

TEST(XmlStreamWriter, FindsPrefixesByNamespace) {
  std::string output;
  XmlStreamWriter writer(output, "UTF-8", false);
  writer.setPrefix("p", "urn:p");
  writer.writeDTD("p:a");
  writer.writeStartElement("urn:p", "a");
  writer.writeNamespace("p", "urn:p");
  writer.writeAttribute("urn:p", "x", "1");
  writer.setDefaultNamespace("urn:d");
  writer.writeTextElement("urn:d", "late", "t");
  // Makes the next element declare the default namespace, which "late" did not do, even though
  // that element itself has the prefix q.
  writer.setDefaultNamespaceWritten(false);
  // The argument orders differ: prefix, namespace, name here, but prefix, name, namespace in the
  // next call.
  writer.writeEmptyElement("q", "urn:q", "b");
  writer.writeStartElement("q", "c", "urn:q");
  writer.writeEndDocument();
  EXPECT_EQ(output,
            R"(<!DOCTYPE p:a><p:a xmlns:p="urn:p" p:x="1"><late>t</late><q:b xmlns="urn:d"/><q:c></q:c></p:a>)");
}

TEST(XmlStreamWriter, RefusesCallsOutOfPlace) {
  std::string output;
  XmlStreamWriter writer(output, "UTF-8", true);
  writer.writeTextElement("a", "t");
  EXPECT_THAT([&] { writer.writeAttribute("x", "1"); },
              refuses("Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist"));
  EXPECT_THAT([&] { writer.writeEndElement(); },
              refuses("Fehler beim schreiben eines Elementendes: Es gibt kein offenes Element."));
  EXPECT_THAT([&] { writer.writeStartElement("urn:unbound", "b"); }, refuses("Namensraum nicht gefunden"));
  // The refused calls must leave no partial markup behind.
  EXPECT_EQ(output, "<a>t</a>");
}

}  // namespace
}  // namespace quelt::util::xml
