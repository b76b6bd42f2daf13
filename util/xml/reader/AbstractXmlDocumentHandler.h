/*
 * Gives the callbacks of the Xerces document handler empty bodies, so that a derived class
 * overrides only the events it needs, as XmlEncodingHandler does with XMLDecl().
 */
#pragma once

#include <xercesc/framework/XMLDocumentHandler.hpp>

namespace quelt::util::xml {

/// An advanced document handler of the parser that ignores everything.
class AbstractXmlDocumentHandler : public xercesc::XMLDocumentHandler {
 public:
  // Each override ties its signature to the Xerces interface: a parameter list that differs fails
  // to compile instead of adding an overload that the parser would not call.
  void docCharacters(const XMLCh*, XMLSize_t, bool) override {}
  void docComment(const XMLCh*) override {}
  void docPI(const XMLCh*, const XMLCh*) override {}
  void endDocument() override {}
  void endElement(const xercesc::XMLElementDecl&, unsigned int, bool, const XMLCh*) override {}
  void endEntityReference(const xercesc::XMLEntityDecl&) override {}
  void ignorableWhitespace(const XMLCh*, XMLSize_t, bool) override {}
  void resetDocument() override {}
  void startDocument() override {}
  void startElement(const xercesc::XMLElementDecl&, unsigned int, const XMLCh*,
                    const xercesc::RefVectorOf<xercesc::XMLAttr>&, XMLSize_t, bool, bool) override {}
  void startEntityReference(const xercesc::XMLEntityDecl&) override {}
  void XMLDecl(const XMLCh*, const XMLCh*, const XMLCh*, const XMLCh*) override {}
};

}  // namespace quelt::util::xml
