#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "util/xml/XmlQuery.h"
#include "util/xml/XmlResultSet.h"

// Reads values out of an XML document in one pass, without building a tree or copying the document.
// The host must have initialised Xerces. What a document may not contain is told in util/xml/SafeSaxReader.h and
// util/xml/reader/OversizedMarkup.h.

namespace quelt::util::xml {

class TransformationList;
struct XmlReaderContext;

/// Keeps the parser between readings of one document, so that each goes on where the last one stopped.
class XmlReaderContextHolder {
 public:
  XmlReaderContextHolder();
  ~XmlReaderContextHolder();

  XmlReaderContext& get() { return *context_; }

 private:
  std::unique_ptr<XmlReaderContext> context_;
};

struct XmlReadOptions {
  /// The reading stops behind the start tag of the first element with this path.
  std::string_view stopPath;

  XmlReaderContextHolder* context = nullptr;

  /// The bytes are decoded with this encoding, and a document that declares another is refused.
  std::string_view expectedEncoding;
};

/// A document that cannot be read is reported by the result's code and message; so is one of 4 GiB or more, since
/// the result keeps its offsets in 32 bits. When all queries are limited, the reading stops as soon as they have their
/// values. Throws boost::bad_lexical_cast for a path whose index is no number.
XmlResultSet readXmlToResultSet(std::string_view document, const XmlQuery& query, const XmlReadOptions& options = {});

/// The same, and appends the transformed document to `output`.
XmlResultSet readXmlDocument(std::string_view document, const XmlQuery& query, const XmlReadOptions& options,
                             TransformationList& transformations, std::string& output);

/// The first value of a path, or the empty text. Throws std::runtime_error when the document fails before that value.
std::string readXmlValue(std::string_view document, std::string_view path);
std::string readXmlRawValue(std::string_view document, std::string_view path);

}  // namespace quelt::util::xml
