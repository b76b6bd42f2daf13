#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include <xercesc/sax2/DefaultHandler.hpp>

#include "util/xml/reader/XmlMatchCollector.h"
#include "util/xml/reader/XmlReaderContext.h"
#include "util/xml/reader/XmlTransformer.h"

namespace quelt::util::xml {

/// Drives the context's parser, and turns what it reports into paths and slices of the document for a collector and,
/// unless that is null, a transformer. It is the parser's handler for as long as it lives, and borrows everything.
class XmlReaderHandler final : public xercesc::DefaultHandler {
 public:
  XmlReaderHandler(std::string_view document, XmlReaderContext& context, XmlPath stopPath, XmlMatchCollector& collector,
                   XmlTransformer* transformer);
  ~XmlReaderHandler() override;

  /// Parses from behind the prolog, or from where the last reading stopped, until there is a reason to stop.
  void run();

  void startPrefixMapping(const XMLCh* prefix, const XMLCh* uri) override;
  void startElement(const XMLCh* uri, const XMLCh* localName, const XMLCh* qualifiedName,
                    const xercesc::Attributes& attributes) override;
  void endElement(const XMLCh* uri, const XMLCh* localName, const XMLCh* qualifiedName) override;
  void fatalError(const xercesc::SAXParseException& exception) override;

 private:
  bool isAtReach() const { return context_.cursor.path().size() >= reach_; }
  void announce(XmlPathView element);
  void readAttributes(const xercesc::Attributes& attributes);
  std::size_t parserOffset() const;
  std::string_view slice(std::size_t start, std::size_t end) const;

  const std::string_view document_;
  const std::size_t skippedBytes_;
  XmlReaderContext& context_;
  const XmlPath stopPath_;
  XmlMatchCollector& collector_;
  XmlTransformer* const transformer_;
  const std::size_t reach_;  // Most of a document lies deeper than anything asked for, and is only parsed.

  std::size_t stepStart_ = 0;  // The parser takes one tag, or one run of text, at a time.
  std::size_t levelsBeyondReach_ = 0;
  bool stopPathReached_ = false;
  std::shared_ptr<XmlResultSet::Namespaces> comingNamespaces_;
  std::string name_;
};

}  // namespace quelt::util::xml
