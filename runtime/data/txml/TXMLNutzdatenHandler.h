#pragma once

#include <xercesc/sax2/DefaultHandler.hpp>

#include "runtime/data/txml/ElementPath.h"
#include "runtime/data/txml/TXMLReader.h"
#include "runtime/data/txml/UniversalStringTranscoder.h"

namespace torvelrules_46_0 {

/// Turns the events of one parse into values, control information and findings. Borrows all that it is given.
class TXMLNutzdatenHandler final : public xercesc::DefaultHandler {
 public:
  TXMLNutzdatenHandler(const TXMLReaderSettings& settings, const TXMLReaderContext& context, ILogger& logger,
                       LesefehlerListe& fehler, UniversalStringTranscoder& transcoder);

  void startElement(const XMLCh* uri, const XMLCh* localName, const XMLCh* qualifiedName,
                    const xercesc::Attributes& attributes) override;
  void characters(const XMLCh* text, XMLSize_t length) override;
  void endElement(const XMLCh* uri, const XMLCh* localName, const XMLCh* qualifiedName) override;

  void startPrefixMapping(const XMLCh* prefix, const XMLCh* uri) override;
  void endPrefixMapping(const XMLCh* /*prefix*/) override { --namespaces_; }

  void warning(const xercesc::SAXParseException& exception) override;
  void error(const xercesc::SAXParseException& exception) override;
  void fatalError(const xercesc::SAXParseException& exception) override;

 private:
  void readRootAttributes(const xercesc::Attributes& attributes);
  void readFieldAttributes(const xercesc::Attributes& attributes);
  void readAnhaengeAttributes(const xercesc::Attributes& attributes);

  void storeLeaf();
  void store(const IIdentifier& identifier);

  const TXMLReaderSettings& settings_;
  const TXMLReaderContext& context_;
  /// Null unless identifiers are kept.
  IReferenzInformation* referenzen_;
  ILogger& logger_;
  bool debug_;
  LesefehlerListe& fehler_;
  UniversalStringTranscoder& transcoder_;

  ElementPath path_;
  /// All open elements, also those that are no level of the path.
  int depth_ = 0;
  /// The namespace declarations in scope.
  int namespaces_ = 0;
  bool rootExpected_ = true;
  /// No element has ended since the last one started, so that one may still prove a leaf.
  bool valuePending_ = false;

  // Of the element that started last.
  std::string name_;
  std::string alias_;
  std::string referenzId_;
  /// Converted as a whole, because the parser may hand over the halves of a surrogate pair in separate calls.
  std::u16string text_;
  std::string wert_;
};

}  // namespace torvelrules_46_0
