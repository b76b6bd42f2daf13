#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quelt::util::xml {

class XmlStreamWriterException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Writes one XML document, call by call, to the end of the caller's string.
///
/// Texts are UTF-8; in them, whatever XML 1.0 forbids becomes U+FFFD. Character data, CDATA and attribute values read
/// back as they were given: CR, and in attribute values also tab and LF, are written as character references (in CDATA
/// outside the sections). Names, raw text and the document type are written as they are. Misuse throws
/// XmlStreamWriterException, and what has been written stays.
class XmlStreamWriter {
 public:
  /// `output` must outlive the writer. `encoding` is only named in the XML declaration. With `indent`, tags start on a
  /// new line (CR LF), behind one tab for each open element.
  XmlStreamWriter(std::string& output, std::string_view encoding, bool indent)
      : output_(output), encoding_(encoding), indent_(indent) {}

  /// The default namespace is declared on the first element, and on the next one after
  /// setDefaultNamespaceWritten(false).
  void setDefaultNamespace(std::string_view uri) { defaultNamespace_ = uri; }
  void setDefaultNamespaceWritten(bool written) { defaultNamespaceDeclared_ = written; }

  /// Binds the prefix for the calls that take a URI alone. It is not declared: see writeNamespace().
  void setPrefix(std::string_view prefix, std::string_view uri);

  /// Empty for the default namespace. Throws when no prefix is bound.
  std::string getPrefix(std::string_view uri) const;

  void writeStartDocument(std::string_view version = "1.0");

  /// Closes all open elements.
  void writeEndDocument();

  void writeStartElement(std::string_view name);
  void writeStartElement(std::string_view uri, std::string_view localName);
  void writeStartElement(std::string_view prefix, std::string_view localName, std::string_view uri);

  /// Throws when no element is open.
  void writeEndElement();

  /// An empty-element tag. It takes attributes, and no writeEndElement().
  void writeEmptyElement(std::string_view name);
  void writeEmptyElement(std::string_view uri, std::string_view localName);
  void writeEmptyElement(std::string_view prefix, std::string_view uri, std::string_view localName);

  /// A whole element; an empty-element tag for the empty text.
  void writeTextElement(std::string_view name, std::string_view text);
  void writeTextElement(std::string_view uri, std::string_view localName, std::string_view text);
  void writeTextElementIfNotEmpty(std::string_view name, std::string_view text);
  void writeTextElementIfNotEmpty(std::string_view uri, std::string_view localName, std::string_view text);

  /// These throw unless a start tag or an empty-element tag is still open.
  void writeAttribute(std::string_view name, std::string_view value);
  void writeAttribute(std::string_view uri, std::string_view localName, std::string_view value);
  void writeAttribute(std::string_view prefix, std::string_view uri, std::string_view localName,
                      std::string_view value);
  void writeDefaultNamespace(std::string_view uri);
  void writeNamespace(std::string_view prefix, std::string_view uri);

  void writeCharacters(std::string_view text);
  /// As one or more sections: "]]>" is split between two, and a CR stands outside them as a reference.
  void writeCData(std::string_view text);
  void writeComment(std::string_view text);
  void writeProcessingInstruction(std::string_view target);
  void writeProcessingInstruction(std::string_view target, std::string_view data);
  void writeDTD(std::string_view text);
  void writeRaw(std::string_view text);

 private:
  enum class PendingTag { kNone, kEmptyElement, kStartTag };

  void openTag(std::string_view name, PendingTag tag);
  void requirePendingTag() const;
  void closePendingTag();
  void startLine();
  void append(std::initializer_list<std::string_view> pieces);

  std::string& output_;
  std::string encoding_;
  bool indent_;
  std::vector<std::string> openElements_;
  std::map<std::string, std::string, std::less<>> prefixByUri_;
  std::string defaultNamespace_;
  bool defaultNamespaceDeclared_ = false;
  PendingTag pendingTag_ = PendingTag::kNone;
  bool anythingWritten_ = false;
  bool endTagOnNewLine_ = false;
};

}  // namespace quelt::util::xml
