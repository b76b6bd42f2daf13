/*
 * Runs the parser over a document and turns the outcome, good or bad, into an XmlResultSet.
 * Everything passes through read(), which sets up the parser or takes it from the caller's
 * context, lets the handler feed the collector, and maps parser exceptions to result codes.
 * readXmlDocument() adds a transformer to the same course. The readXmlValue() pair asks for a
 * single match and turns errors into std::runtime_error.
 */
#include "util/xml/XmlReader.h"

#include <new>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "util/xml/SafeSaxReader.h"
#include "util/xml/Transcoding.h"
#include "util/xml/reader/OversizedMarkup.h"
#include "util/xml/reader/XmlEncodingHandler.h"
#include "util/xml/reader/XmlReaderHandler.h"

namespace quelt::util::xml {
namespace {

using Code = XmlResultSet::Code;

std::unique_ptr<xercesc::SAX2XMLReader> createReader() {
  auto reader = createSafeSaxReader();
  // Without this feature the parser does not keep track of its offset in the source.
  reader->setFeature(xercesc::XMLUni::fgXercesCalculateSrcOfs, true);
  // Has the xmlns attributes reported along with the others.
  reader->setFeature(xercesc::XMLUni::fgSAX2CoreNameSpacePrefixes, true);
  return reader;
}

void parseProlog(std::string_view document, std::string_view encoding, XmlReaderContext& context) {
  // The data pointer of an empty view may be null, so the parser gets the address of an empty
  // literal instead.
  xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(document.empty() ? "" : document.data()),
                                    document.size(), "XML Document");
  // The parser reads the caller's bytes directly. They must stay in place as long as a context
  // goes on with this document, not just for this call.
  source.setCopyBufToStream(false);
  if (!encoding.empty()) source.setEncoding(toUtf16(encoding).c_str());
  // parseFirst() stops after the prolog. The token identifies this parse when it is continued, so
  // it is kept in the context with the reader.
  context.canContinue = context.reader->parseFirst(source, context.token);
}

std::string describe(const xercesc::SAXParseException& error) {
  return "Fehler beim Einlesen der XML-Daten in Zeile " + std::to_string(error.getLineNumber()) + " Spalte " +
         std::to_string(error.getColumnNumber()) + ". Nachricht: \"" + toUtf8(error.getMessage()) + '"';
}

std::string describe(const xercesc::XMLException& error) {
  return "Fehler beim Einlesen der XML-Daten. Code: " + std::to_string(error.getCode()) + " Nachricht: \"" +
         toUtf8(error.getMessage()) + '"';
}

XmlResultSet read(std::string_view document, const XmlQuery& query, const XmlReadOptions& options,
                  XmlTransformer* transformer) try {
  // This comes before anything that records positions, as those have to fit in 32 bits.
  if (document.size() > XmlFindings::kMaxDocumentSize) {
    return {Code::kSyntaxError, "Fehler beim Einlesen der XML-Daten. Nachricht: \"Das Dokument ist zu gross\"",
            /*encodingDeclared=*/false};
  }
  XmlMatchCollector collector(document, query);
  // The paths are parsed outside the inner try block, so an exception for a malformed one goes to
  // the caller and does not become a result code.
  XmlPath stopPath = parseXmlPath(options.stopPath);

  XmlReaderContext ownContext;
  XmlReaderContext& context = options.context != nullptr ? options.context->get() : ownContext;
  // A reader in the context comes from an earlier call. The markup check and the prolog are then
  // skipped, and the encoding stored in the context is used.
  const bool isFirstReading = !context.reader;
  if (isFirstReading) {
    // A refusal leaves context.reader null, so the next call with this context makes the check
    // again.
    if (const auto reason = findOversizedMarkup(document)) {
      return {Code::kSyntaxError, "Fehler beim Einlesen der XML-Daten. Nachricht: \"" + std::string(*reason) + '"',
              /*encodingDeclared=*/false};
    }
    context.reader = createReader();
    context.encoding = kDefaultEncoding;
  }
  XmlReaderHandler handler(document, context, std::move(stopPath), collector, transformer);
  XmlEncodingHandler encoding(*context.reader, options.expectedEncoding);

  try {
    if (isFirstReading) {
      parseProlog(document, options.expectedEncoding, context);
      context.encoding = encoding.getActualEncoding();
    }
    handler.run();
    // Reached only when run() has not thrown; a failed reading skips this step.
    if (transformer != nullptr) transformer->finish();
    return {collector.takeFindings(), context.encoding, encoding.isEncodingDeclared()};
  } catch (const xercesc::SAXParseException& error) {
    // Only this error hands over the findings collected so far. readFirstMatch() relies on it to
    // return a value that was complete before the syntax error.
    return {Code::kSyntaxError, describe(error), encoding.isEncodingDeclared(), collector.takeFindings()};
  } catch (const xercesc::XMLException& error) {
    return {Code::kParserError, describe(error), encoding.isEncodingDeclared()};
  } catch (const WrongEncodingException& error) {
    return {Code::kEncodingError, error.what(), encoding.isEncodingDeclared()};
  }
} catch (const xercesc::OutOfMemoryException&) {
  // The handler belongs to the whole function, so it also covers the setup before the inner try
  // block.
  throw std::bad_alloc();
}

[[noreturn]] void throwReadError(std::string_view path, const std::string& message) {
  throw std::runtime_error("Fehler beim Lesen der XML-Daten (XPath: " + std::string(path) + "): " + message);
}

XmlResultSet readFirstMatch(std::string_view document, std::string_view path) {
  XmlResultSet result = readXmlToResultSet(document, XmlQuery::rootOf(XmlQuery(path, 1)));
  // An error is passed over when the value is there. With the limit of one match, the reading does
  // not go on to the rest of the document anyway.
  if (result.hasError() && !result.hasValue(0)) throwReadError(path, result.getMessage());
  return result;
}

}  // namespace

XmlReaderContextHolder::XmlReaderContextHolder() : context_(std::make_unique<XmlReaderContext>()) {}

// Defined here because the header only declares XmlReaderContext, and unique_ptr needs the
// complete type to delete it.
XmlReaderContextHolder::~XmlReaderContextHolder() = default;

XmlResultSet readXmlToResultSet(std::string_view document, const XmlQuery& query, const XmlReadOptions& options) {
  return read(document, query, options, nullptr);
}

XmlResultSet readXmlDocument(std::string_view document, const XmlQuery& query, const XmlReadOptions& options,
                             TransformationList& transformations, std::string& output) {
  XmlTransformer transformer(document, transformations, output);
  return read(document, query, options, &transformer);
}

std::string readXmlValue(std::string_view document, std::string_view path) {
  try {
    return readFirstMatch(document, path).getValue(0);
  } catch (const XmlResultSet::ParseException& error) {
    // A value that was found but cannot be decoded is reported like a failed reading, so callers
    // have one exception type to handle.
    throwReadError(path, error.what());
  }
}

std::string readXmlRawValue(std::string_view document, std::string_view path) {
  // The text is copied while the temporary result set still exists. A missing value and an empty
  // one both give the empty string.
  return std::string(readFirstMatch(document, path).findRawValue(0).value_or(""));
}

}  // namespace quelt::util::xml
