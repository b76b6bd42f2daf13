#pragma once

#include <memory>

#include <xercesc/sax2/SAX2XMLReader.hpp>

namespace quelt::util::xml {

inline constexpr int kMaxElementDepth = 256;

/// A namespace-aware SAX2 reader for documents that cannot be trusted. It validates nothing and loads nothing: no
/// external DTD, entity or schema.
///
/// These end the parse with a xercesc::SAXParseException, as a syntax error does: a declaration of an entity or of an
/// attribute list, an element below kMaxElementDepth others, and more than about a thousand namespace declarations in
/// scope or different names of elements and namespaces. A bare DOCTYPE passes.
///
/// Content handler and error handler may be replaced, though not by null; the handlers for the DTD are the reader's
/// own.
std::unique_ptr<xercesc::SAX2XMLReader> createSafeSaxReader();

}  // namespace quelt::util::xml
