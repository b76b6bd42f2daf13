#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <xercesc/sax2/SAX2XMLReader.hpp>

#include "util/xml/reader/AbstractXmlDocumentHandler.h"

namespace quelt::util::xml {

inline constexpr std::string_view kDefaultEncoding = "UTF-8";

class WrongEncodingException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Watches a reader's XML declaration for as long as it lives, and throws WrongEncodingException through the parser
/// when the declaration names another encoding than the expected one.
class XmlEncodingHandler final : public AbstractXmlDocumentHandler {
 public:
  /// An empty `expected` accepts any.
  XmlEncodingHandler(xercesc::SAX2XMLReader& reader, std::string_view expected);
  ~XmlEncodingHandler() override;

  void XMLDecl(const XMLCh* version, const XMLCh* encoding, const XMLCh* standalone, const XMLCh* detected) override;

  bool isEncodingDeclared() const { return declared_; }

  /// The declared name when an encoding is expected, and kDefaultEncoding otherwise.
  const std::string& getActualEncoding() const { return actual_; }

 private:
  xercesc::SAX2XMLReader& reader_;
  std::string expected_;
  std::string actual_{kDefaultEncoding};
  bool declared_ = false;
};

}  // namespace quelt::util::xml
