#pragma once

#include <string_view>

#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>

#include "runtime/data/txml/UniversalStringTranscoder.h"

namespace torvelrules_46_0 {

/// Ends a read: throws the `XMLException` that gives this reason.
[[noreturn]] void throwParseError(std::string_view reason);

/// A namespace-aware SAX2 parser for text that cannot be trusted. It validates nothing and loads nothing, and it
/// refuses the declarations by which a small document could grow into a huge one.
class TXMLParser final : private xercesc::SAX2XMLReaderImpl {
 public:
  using SAX2XMLReaderImpl::operator new;
  using SAX2XMLReaderImpl::operator delete;

  TXMLParser();

  /// Reports content and errors to the handler. Throws `std::bad_alloc` when memory runs out, and `XMLException` for
  /// any other failure, the handler's included.
  void run(const xercesc::InputSource& source, xercesc::DefaultHandler& handler);

  /// Whether, after a run that succeeded, the next one would behave as on a new parser.
  bool isReusable() const { return reusable_; }

  UniversalStringTranscoder& getTranscoder() { return transcoder_; }

 private:
  void XMLDecl(const XMLCh* version, const XMLCh* encoding, const XMLCh* standalone,
               const XMLCh* actualEncoding) override;
  void entityDecl(const xercesc::DTDEntityDecl& entity, bool isParameterEntity, bool isIgnored) override;
  void startAttList(const xercesc::DTDElementDecl& element) override;

  UniversalStringTranscoder transcoder_;
  bool reusable_ = true;
};

}  // namespace torvelrules_46_0
