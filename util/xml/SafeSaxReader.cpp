#include "util/xml/SafeSaxReader.h"

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/util/XMLUni.hpp>

namespace quelt::util::xml {
namespace {

using xercesc::XMLUni;

// The parser's time for an element grows with the declarations in scope.
constexpr int kMaxNamespacesInScope = 1024;
// It also grows with the names seen so far, once they are chosen to collide in its hash tables.
constexpr std::size_t kMaxNames = 1024;

bool isNamespaceDeclaration(const xercesc::XMLAttr& attribute) {
  const std::u16string_view prefix = attribute.getPrefix();
  return (prefix.empty() ? attribute.getName() : prefix) == XMLUni::fgXMLNSString;
}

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
    namespacesInScope_.clear();
    namespaceNames_.clear();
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
    if (namespacesInScope_.size() == kMaxElementDepth) refuse(u"Die Elemente sind zu tief verschachtelt");

    int inScope = namespacesInScope_.empty() ? 0 : namespacesInScope_.back();
    for (XMLSize_t i = 0; i < attributeCount; ++i) {
      const xercesc::XMLAttr& attribute = *attributes.elementAt(i);
      if (!isNamespaceDeclaration(attribute)) continue;
      if (++inScope > kMaxNamespacesInScope) refuse(u"Es sind zu viele Namensraeume deklariert");
      noteNamespaceName(attribute.getName());
      noteNamespaceName(attribute.getValue());
    }
    // The scanner numbers the element names as it meets them.
    if (element.getId() + namespaceNames_.size() > kMaxNames) refuse(u"Es gibt zu viele verschiedene Namen");

    if (!isEmpty) namespacesInScope_.push_back(inScope);
    SAX2XMLReaderImpl::startElement(element, uriId, prefix, attributes, attributeCount, isEmpty, isRoot);
  }

  void endElement(const xercesc::XMLElementDecl& element, unsigned int uriId, bool isRoot,
                  const XMLCh* prefix) override {
    namespacesInScope_.pop_back();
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

  void noteNamespaceName(std::u16string_view name) {
    if (!namespaceNames_.contains(name)) namespaceNames_.emplace(name);
  }

  OwnHandler own_;
  /// For each open element, how many declarations it and those around it have.
  std::vector<int> namespacesInScope_;
  /// Prefixes and URIs.
  std::set<std::u16string, std::less<>> namespaceNames_;
};

}  // namespace

std::unique_ptr<xercesc::SAX2XMLReader> createSafeSaxReader() { return std::make_unique<SafeSaxReader>(); }

}  // namespace quelt::util::xml
