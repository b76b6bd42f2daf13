#include "util/xml/SafeSaxReader.h"

#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/util/XMLUni.hpp>

namespace quelt::util::xml {
namespace {

using xercesc::XMLUni;

// Xerces has no switch that refuses declarations, and its SecurityManager does not count every kind of expansion. So
// the reader itself refuses them, on their way from the scanner to whatever handler the caller has set.
class SafeSaxReader final : public xercesc::SAX2XMLReaderImpl {
 public:
  SafeSaxReader() {
    setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
    setFeature(XMLUni::fgSAX2CoreValidation, false);
    setFeature(XMLUni::fgXercesSchema, false);
    setFeature(XMLUni::fgXercesLoadSchema, false);
    setFeature(XMLUni::fgXercesLoadExternalDTD, false);
    setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
    setContentHandler(&own_);
    setErrorHandler(&own_);  // Without one, a syntax error ends the parse in silence.
    setDTDHandler(&own_);    // Without one, the scanner keeps the declarations to itself.
  }

  // The scanner's locator is shown to the content handler alone.
  void startDocument() override {
    depth_ = 0;
    xercesc::ContentHandler* const client = getContentHandler();
    setContentHandler(&own_);
    SAX2XMLReaderImpl::startDocument();
    if (client == nullptr) return;
    setContentHandler(client);
    client->setDocumentLocator(own_.locator);
    client->startDocument();
  }

  void startElement(const xercesc::XMLElementDecl& element, unsigned int uriId, const XMLCh* prefix,
                    const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes, XMLSize_t attributeCount, bool isEmpty,
                    bool isRoot) override {
    if (depth_ == kMaxElementDepth) refuse(u"Die Elemente sind zu tief verschachtelt");
    if (!isEmpty) ++depth_;
    SAX2XMLReaderImpl::startElement(element, uriId, prefix, attributes, attributeCount, isEmpty, isRoot);
  }

  void endElement(const xercesc::XMLElementDecl& element, unsigned int uriId, bool isRoot,
                  const XMLCh* prefix) override {
    --depth_;
    SAX2XMLReaderImpl::endElement(element, uriId, isRoot, prefix);
  }

  void entityDecl(const xercesc::DTDEntityDecl&, bool, bool) override {
    refuse(u"Deklarationen von Entitaeten sind nicht zulaessig");
  }

  void startAttList(const xercesc::DTDElementDecl&) override {
    refuse(u"Deklarationen von Attributlisten sind nicht zulaessig");
  }

 private:
  struct OwnHandler : xercesc::DefaultHandler {
    void setDocumentLocator(const xercesc::Locator* documentLocator) override { locator = documentLocator; }

    const xercesc::Locator* locator = nullptr;
  };

  [[noreturn]] void refuse(const XMLCh* message) const { throw xercesc::SAXParseException(message, *own_.locator); }

  OwnHandler own_;
  int depth_ = 0;
};

}  // namespace

std::unique_ptr<xercesc::SAX2XMLReader> createSafeSaxReader() { return std::make_unique<SafeSaxReader>(); }

}  // namespace quelt::util::xml
