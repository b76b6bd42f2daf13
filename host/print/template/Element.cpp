#include "host/print/template/Element.h"

#include <algorithm>
#include <utility>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>

#include "host/print/PrintFailure.h"
#include "util/Strings.h"
#include "util/xml/SafeSaxReader.h"
#include "util/xml/Transcoding.h"

namespace quelt::host::print {
namespace {

using util::xml::toUtf8;

std::string collapseBlanks(std::string_view text) {
  std::string collapsed;
  for (const char byte : text) {
    if (util::kBlanks.find(byte) == std::string_view::npos) {
      collapsed += byte;
    } else if (!collapsed.empty() && collapsed.back() != ' ') {
      collapsed += ' ';
    }
  }
  if (collapsed.ends_with(' ')) collapsed.pop_back();
  return collapsed;
}

class TreeBuilder : public xercesc::DefaultHandler {
 public:
  Element takeRoot() { return std::move(root_); }

  void setDocumentLocator(const xercesc::Locator* locator) override { locator_ = locator; }

  void startElement(const XMLCh* /*uri*/, const XMLCh* localName, const XMLCh* /*qualifiedName*/,
                    const xercesc::Attributes& attributes) override {
    Element& element = open_.empty() ? root_ : open_.back()->children.emplace_back();
    element.name = toUtf8(localName);
    element.line = locator_->getLineNumber();
    for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
      element.attributes.emplace(toUtf8(attributes.getQName(i)), toUtf8(attributes.getValue(i)));
    }
    open_.push_back(&element);
  }

  void characters(const XMLCh* text, XMLSize_t length) override {
    if (!open_.empty()) open_.back()->text += toUtf8(std::u16string(text, length).c_str());
  }

  void endElement(const XMLCh* /*uri*/, const XMLCh* /*localName*/, const XMLCh* /*qualifiedName*/) override {
    open_.back()->text = collapseBlanks(open_.back()->text);
    open_.pop_back();
  }

 private:
  const xercesc::Locator* locator_ = nullptr;
  Element root_;
  std::vector<Element*> open_;
};

}  // namespace

const std::string* Element::findAttribute(std::string_view attribute) const {
  const auto found = attributes.find(attribute);
  return found == attributes.end() ? nullptr : &found->second;
}

const std::string& Element::requiredAttribute(std::string_view attribute) const {
  const std::string* value = findAttribute(attribute);
  if (value == nullptr) refuse("lacks the attribute " + std::string(attribute));
  return *value;
}

std::string Element::optionalAttribute(std::string_view attribute) const {
  const std::string* value = findAttribute(attribute);
  return value == nullptr ? std::string() : *value;
}

const Element* Element::findChild(std::string_view child) const {
  const auto found = std::ranges::find(children, child, &Element::name);
  return found == children.end() ? nullptr : &*found;
}

const Element& Element::requiredChild(std::string_view child) const {
  const Element* found = findChild(child);
  if (found == nullptr) refuse("lacks the element " + std::string(child));
  return *found;
}

void Element::refuse(const std::string& reason) const {
  refuseTemplate("line " + std::to_string(line) + ": <" + name + "> " + reason);
}

Element parseElements(std::string_view document) {
  TreeBuilder builder;
  try {
    const auto reader = util::xml::createSafeSaxReader();
    reader->setContentHandler(&builder);
    reader->parse(xercesc::MemBufInputSource(reinterpret_cast<const XMLByte*>(document.empty() ? "" : document.data()),
                                             document.size(), "print template"));
  } catch (const xercesc::SAXParseException& error) {
    refuseTemplate("line " + std::to_string(error.getLineNumber()) + ": " + toUtf8(error.getMessage()));
  } catch (const xercesc::XMLException& error) {
    refuseTemplate(toUtf8(error.getMessage()));
  }
  return builder.takeRoot();
}

}  // namespace quelt::host::print
