/*
 * Runs one parse for each read: the text, framed if the settings ask for it, goes through a parser
 * whose events a fresh handler turns into values and findings. The reader itself keeps only
 * settings and delegates to a short-lived session, while a session that lives longer carries its
 * parser over to the next read. At debug level the names of the stored fields are logged after a
 * successful parse.
 */
#include "runtime/data/txml/TXMLReader.h"

#include <stdexcept>

#include "runtime/base/identifiers/IdentifierText.h"
#include "runtime/data/txml/MemBufSequenceInputSource.h"
#include "runtime/data/txml/TXMLNutzdatenHandler.h"
#include "runtime/data/txml/TXMLParser.h"

namespace torvelrules_46_0 {
namespace {

/// A greater document leaves the parser with large tables, which every later parse would have to clear.
constexpr std::size_t kMaxSizeForReuse = std::size_t{64} * 1024;

/// The names of the fields that were read, as a test case. Values are none of the log's business.
std::string testfall(const std::string& beschreibung, const IDaten& daten) {
  std::string xml =
      R"(<Testfall aktiv="ja" nr="0" beschreibung=")" + beschreibung + R"(" methodName="checkAll"><Daten>)";
  for (const auto feld = daten.createIterator(); feld->hasNext(); feld->next()) {
    xml += R"(<Feld name=")" + identifierText(feld->getIdentifier()) + R"("/>)";
  }
  return xml + "</Daten><Ergebnis></Ergebnis></Testfall>";
}

void logResult(const TXMLReaderContext& context, ILogger& logger) {
  const std::string art = context.steuerung.getTextA();
  const std::string version = context.steuerung.getTextB();
  std::string text = "Ergebnis des tXML-Readers (" + art + '_' + version + "): ";
  // The read has already succeeded, so a failure while building this text is logged instead of
  // thrown; the prefix built so far is kept.
  try {
    text += testfall("Datenartversion laut tXML-Reader: " + art + '-' + version, context.daten);
  } catch (const std::exception& exception) {
    text.append("Beim Erstellen der Debug-Ausgabe fliegt folgende Exception: ").append(exception.what());
  }
  logger.debug(text);
}

}  // namespace

TXMLReader::TXMLReader(std::string defaultDatenart, std::string rootElementName, bool rootInPath,
                       std::string rootPathName, bool wrapInNutzdaten, bool keepIdentifiers)
    : settings_{.defaultDatenart = std::move(defaultDatenart),
                .rootElementName = std::move(rootElementName),
                .rootInPath = rootInPath,
                .rootPathName = std::move(rootPathName),
                .wrapInNutzdaten = wrapInNutzdaten,
                .keepIdentifiers = keepIdentifiers} {}

// With no default kind, text A becomes the root's art attribute or else its name.
TXMLReader::TXMLReader(bool rootInPath, bool keepIdentifiers)
    : settings_{.rootInPath = rootInPath, .keepIdentifiers = keepIdentifiers} {}

void TXMLReader::read(std::string_view nutzdaten, const TXMLReaderContext& context, ILogger& logger,
                      LesefehlerListe& fehler) const {
  // The session and its parser end with this call, so concurrent reads share nothing but the
  // settings.
  TXMLReaderSession(*this).read(nutzdaten, context, logger, fehler);
}

TXMLReaderSession::TXMLReaderSession(const TXMLReader& reader) : settings_(reader.getSettings()) {}

// Defined here because the header only declares TXMLParser, and unique_ptr needs the complete type
// to delete it.
TXMLReaderSession::~TXMLReaderSession() = default;

void TXMLReaderSession::read(std::string_view nutzdaten, const TXMLReaderContext& context, ILogger& logger,
                             LesefehlerListe& fehler) const {
  if (nutzdaten.empty()) throw std::runtime_error("Die uebergebenen Nutzdaten duerfen nicht leer sein");

  MemBufSequenceInputSource source(u"");
  // Two top-level elements a and b thus become children of one element, as XML demands. A framed
  // text must not start with an XML declaration, which is allowed only at the very beginning of a
  // document.
  if (settings_.wrapInNutzdaten) source.addBuffer("<Nutzdaten>");
  source.addBuffer(nutzdaten);
  if (settings_.wrapInNutzdaten) source.addBuffer("</Nutzdaten>");

  // Taken out for the time of the parse, so that one which fails is not used again.
  std::unique_ptr<TXMLParser> parser = parser_ ? std::move(parser_) : std::make_unique<TXMLParser>();
  // New for each read, since it holds the path, counters and root flag of one document. It borrows
  // the parser's transcoder, so the parser has to outlive its use.
  TXMLNutzdatenHandler handler(settings_, context, logger, fehler, parser->getTranscoder());
  parser->run(source, handler);
  // Reached only if run did not throw. A text of 65,536 bytes still keeps the parser, one byte
  // more discards it, and the next read then creates a new one.
  if (parser->isReusable() && nutzdaten.size() <= kMaxSizeForReuse) parser_ = std::move(parser);

  if (logger.isDebugEnabled()) logResult(context, logger);
}

}  // namespace torvelrules_46_0
