/*
 * Sets up a Xerces parser that stays within the given text, and reduces whatever a parse can throw
 * to two exception types. Its overrides of the declaration events end the read or mark the parser
 * as unfit for another one.
 */
#include "runtime/data/txml/TXMLParser.h"

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "runtime/base/Exceptions.h"

namespace torvelrules_46_0 {

void throwParseError(std::string_view reason) {
  throw XMLException({}, {}, {}, "Fehler beim Parsen des tXMLs: " + std::string(reason));
}

// With schema processing off, an xsi:schemaLocation is just an attribute and nothing is fetched
// for it.
TXMLParser::TXMLParser() {
  using xercesc::XMLUni;
  setFeature(XMLUni::fgSAX2CoreValidation, false);
  setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
  setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
  setFeature(XMLUni::fgXercesLoadExternalDTD, false);
  setFeature(XMLUni::fgXercesSchema, false);
  setFeature(XMLUni::fgXercesLoadSchema, false);
}

void TXMLParser::run(const xercesc::InputSource& source, xercesc::DefaultHandler& handler) {
  setContentHandler(&handler);
  setErrorHandler(&handler);
  setDTDHandler(&handler);  // Only then does the scanner report declarations.
  try {
    // The order of the handlers matters: the project's own exception and bad_alloc must pass
    // unchanged before the last handler, which replaces everything else, including what a caller's
    // target throws, by a general message.
    parse(source);
  } catch (const torvelrules_46_0::XMLException&) {
    throw;
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const xercesc::OutOfMemoryException&) {
    throw std::bad_alloc();
  } catch (const xercesc::XMLException& exception) {
    throwParseError(transcoder_.transcode(exception.getMessage()));
  } catch (const xercesc::SAXParseException& exception) {
    throwParseError(transcoder_.transcode(exception.getMessage()));
  } catch (...) {
    throwParseError("Unexpected Exception\n");
  }
}

// The flag is never set back. A document without an XML declaration does not get here and leaves
// the parser reusable.
void TXMLParser::XMLDecl(const XMLCh* version, const XMLCh*, const XMLCh*, const XMLCh*) {
  // The scanner would go on to read later documents by the rules of XML 1.1.
  if (!xercesc::XMLString::equals(version, xercesc::XMLUni::fgVersion1_0)) reusable_ = false;
}

void TXMLParser::entityDecl(const xercesc::DTDEntityDecl&, bool, bool) {
  throwParseError("Deklarationen von Entitaeten sind nicht zulaessig");
}

// A default value in such a list would be added to every matching element that lacks the
// attribute.
void TXMLParser::startAttList(const xercesc::DTDElementDecl&) {
  throwParseError("Deklarationen von Attributlisten sind nicht zulaessig");
}

}  // namespace torvelrules_46_0
