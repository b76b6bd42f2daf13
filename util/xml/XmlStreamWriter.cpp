/*
 * Appends XML to the caller's string as the calls come in. An opened tag is left without its end,
 * so that attributes can still join it, and the next call that writes anything else completes it
 * through closePendingTag(). The stack of open element names supplies the end tags and the depth
 * of the indentation. Overloads with a URI or a prefix build the qualified name and end up in
 * those that take a name alone.
 */
#include "util/xml/XmlStreamWriter.h"

#include "util/Strings.h"

namespace quelt::util::xml {
namespace {

constexpr std::string_view kReplacementCharacter = "\uFFFD";
// Markup, and what a reader would change: it reads CR as LF everywhere, and tab and LF as blanks in an attribute.
constexpr std::string_view kEscapedInText = "&<>\r";
constexpr std::string_view kEscapedInAttribute = "&<>\"\t\n\r";

// A slice without a code point counts as 0, which is below the blank and none of the three
// permitted controls, and so is rejected.
bool isXmlCharacter(std::string_view character) {
  const char32_t code = firstCodePoint(character).value_or(0);
  return (code >= ' ' && code != 0xFFFE && code != 0xFFFF) || code == '\t' || code == '\n' || code == '\r';
}

// The default stands for CR, so only characters of the two escape sets may come here: any other
// would turn into a CR.
std::string_view referenceFor(char character) {
  switch (character) {
    case '&':
      return "&amp;";
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    case '"':
      return "&quot;";
    case '\t':
      return "&#9;";
    case '\n':
      return "&#10;";
    default:
      return "&#13;";
  }
}

// The text with U+FFFD for what XML forbids, and with a reference for each of the given characters.
std::string escape(std::string_view text, std::string_view escapedCharacters = {}) {
  std::string escaped;
  escaped.reserve(text.size());
  while (!text.empty()) {
    const std::string_view character = popCharacter(text);
    if (!isXmlCharacter(character)) {
      escaped += kReplacementCharacter;
    } else {
      // Both sets are ASCII, so a character found in them is a single byte and front() is the
      // whole of it.
      escaped += contains(escapedCharacters, character) ? referenceFor(character.front()) : character;
    }
  }
  return escaped;
}

// A section cannot hold "]]>", so its ">" begins the next one.
std::string cdataSection(std::string_view text) {
  // For example, "a]]>b" gives two sections, holding "a]]" and ">b".
  return "<![CDATA[" + replaceAll(text, "]]>", "]]]]><![CDATA[>") + "]]>";
}

// A comment may neither contain "--" nor end with a hyphen.
std::string separateHyphens(std::string_view text) {
  std::string separated;
  for (std::size_t i = 0; i < text.size(); ++i) {
    separated += text[i];
    // The blank goes behind a hyphen that is the last character or precedes another: "a--b-"
    // becomes "a- -b- ".
    if (text[i] == '-' && (i + 1 == text.size() || text[i + 1] == '-')) separated += ' ';
  }
  return separated;
}

std::string withPrefix(std::string_view prefix, std::string_view localName) {
  return std::string(prefix).append(":").append(localName);
}

std::string withOptionalPrefix(std::string_view prefix, std::string_view localName) {
  return prefix.empty() ? std::string(localName) : withPrefix(prefix, localName);
}

}  // namespace

void XmlStreamWriter::setPrefix(std::string_view prefix, std::string_view uri) {
  prefixByUri_[std::string(uri)] = prefix;
}

// The default namespace is tested first, so it wins over a prefix bound to the same URI. A URI
// bound to the empty prefix counts as unbound.
std::string XmlStreamWriter::getPrefix(std::string_view uri) const {
  if (uri == defaultNamespace_) return {};
  const auto binding = prefixByUri_.find(uri);
  if (binding == prefixByUri_.end() || binding->second.empty()) {
    throw XmlStreamWriterException("Namensraum nicht gefunden");
  }
  return binding->second;
}

void XmlStreamWriter::writeStartDocument(std::string_view version) {
  writeProcessingInstruction("xml", "version=\"" + std::string(version) + "\" encoding=\"" + encoding_ + '"');
}

void XmlStreamWriter::writeEndDocument() {
  // An empty element outside any open one is completed here, as the loop then has no turn.
  closePendingTag();
  while (!openElements_.empty()) writeEndElement();
}

void XmlStreamWriter::writeStartElement(std::string_view name) {
  // The tag is written before its name is pushed, because startLine() indents by the size of the
  // stack: the root gets no tab, its child one.
  openTag(name, PendingTag::kStartTag);
  openElements_.emplace_back(name);
  // Until a child element sets this again, the end tag follows the content directly, so that
  // indenting adds no blanks to plain text.
  endTagOnNewLine_ = false;
}

void XmlStreamWriter::writeStartElement(std::string_view uri, std::string_view localName) {
  writeStartElement(withOptionalPrefix(getPrefix(uri), localName));
}

void XmlStreamWriter::writeStartElement(std::string_view prefix, std::string_view localName, std::string_view) {
  writeStartElement(withPrefix(prefix, localName));
}

void XmlStreamWriter::writeEndElement() {
  closePendingTag();
  if (openElements_.empty()) {
    throw XmlStreamWriterException("Fehler beim schreiben eines Elementendes: Es gibt kein offenes Element.");
  }
  // The name is taken off the stack before startLine(), which puts the end tag at the depth of its
  // start tag.
  const std::string name = std::move(openElements_.back());
  openElements_.pop_back();
  if (endTagOnNewLine_) startLine();
  append({"</", name, ">"});
  endTagOnNewLine_ = true;
}

void XmlStreamWriter::writeEmptyElement(std::string_view name) {
  openTag(name, PendingTag::kEmptyElement);
  endTagOnNewLine_ = true;
}

void XmlStreamWriter::writeEmptyElement(std::string_view uri, std::string_view localName) {
  closePendingTag();
  writeEmptyElement(withOptionalPrefix(getPrefix(uri), localName));
}

void XmlStreamWriter::writeEmptyElement(std::string_view prefix, std::string_view, std::string_view localName) {
  writeEmptyElement(withOptionalPrefix(prefix, localName));
}

void XmlStreamWriter::writeTextElement(std::string_view name, std::string_view text) {
  if (text.empty()) return writeEmptyElement(name);
  writeStartElement(name);
  writeCharacters(text);
  writeEndElement();
}

void XmlStreamWriter::writeTextElement(std::string_view uri, std::string_view localName, std::string_view text) {
  if (text.empty()) return writeEmptyElement(uri, localName);
  writeTextElement(withOptionalPrefix(getPrefix(uri), localName), text);
}

void XmlStreamWriter::writeTextElementIfNotEmpty(std::string_view name, std::string_view text) {
  if (!text.empty()) writeTextElement(name, text);
}

void XmlStreamWriter::writeTextElementIfNotEmpty(std::string_view uri, std::string_view localName,
                                                 std::string_view text) {
  if (!text.empty()) writeTextElement(uri, localName, text);
}

void XmlStreamWriter::writeAttribute(std::string_view name, std::string_view value) {
  requirePendingTag();
  append({" ", name, "=\"", escape(value, kEscapedInAttribute), "\""});
}

void XmlStreamWriter::writeAttribute(std::string_view uri, std::string_view localName, std::string_view value) {
  // Checked before the lookup, so that without an open tag the error is about the attribute, not
  // about an unbound prefix.
  requirePendingTag();
  writeAttribute(withOptionalPrefix(getPrefix(uri), localName), value);
}

void XmlStreamWriter::writeAttribute(std::string_view prefix, std::string_view, std::string_view localName,
                                     std::string_view value) {
  writeAttribute(withPrefix(prefix, localName), value);
}

void XmlStreamWriter::writeDefaultNamespace(std::string_view uri) { writeAttribute("xmlns", uri); }

void XmlStreamWriter::writeNamespace(std::string_view prefix, std::string_view uri) {
  writeAttribute(withPrefix("xmlns", prefix), uri);
}

// Even an empty text completes the pending tag, after which attributes are refused.
void XmlStreamWriter::writeCharacters(std::string_view text) { writeRaw(escape(text, kEscapedInText)); }

void XmlStreamWriter::writeCData(std::string_view text) {
  closePendingTag();
  // A reader turns CR into LF within a section too, so each CR is written outside the sections, as a reference.
  const std::string content = escape(text);
  // The loop would write nothing for an empty text; this keeps it as one empty section.
  if (content.empty()) return append({cdataSection(content)});
  for (std::string_view rest = content; !rest.empty();) {
    if (rest.front() == '\r') {
      append({referenceFor('\r')});
      rest.remove_prefix(1);
    } else {
      // A run ends before the next CR or with the text, and is never empty here, so the loop
      // advances. "a\rb" gives a section, a reference and a section.
      const std::string_view run = rest.substr(0, rest.find('\r'));
      append({cdataSection(run)});
      rest.remove_prefix(run.size());
    }
  }
}

void XmlStreamWriter::writeComment(std::string_view text) {
  closePendingTag();
  // The replacement must come first, since separated hyphens leave no "-->" to find: "-->" becomes
  // "--&gt;" and then "- -&gt;".
  append({"<!--", separateHyphens(replaceAll(escape(text), "-->", "--&gt;")), "-->"});
}

void XmlStreamWriter::writeProcessingInstruction(std::string_view target) {
  closePendingTag();
  startLine();
  append({"<?", target, "?>"});
}

void XmlStreamWriter::writeProcessingInstruction(std::string_view target, std::string_view data) {
  closePendingTag();
  startLine();
  // A "?>" in the data would end the instruction early.
  append({"<?", target, " ", replaceAll(escape(data), "?>", "?&gt;"), "?>"});
}

void XmlStreamWriter::writeDTD(std::string_view text) {
  closePendingTag();
  append({"<!DOCTYPE ", text, ">"});
}

void XmlStreamWriter::writeRaw(std::string_view text) {
  closePendingTag();
  append({text});
}

void XmlStreamWriter::openTag(std::string_view name, PendingTag tag) {
  closePendingTag();
  startLine();
  append({"<", name});
  // Set before the namespace is written, because writeAttribute() refuses to work without a
  // pending tag.
  pendingTag_ = tag;
  if (!defaultNamespaceDeclared_ && !defaultNamespace_.empty()) writeDefaultNamespace(defaultNamespace_);
  // Set even when there is no default namespace, so one that is given after the first element is
  // declared only after setDefaultNamespaceWritten(false).
  defaultNamespaceDeclared_ = true;
}

void XmlStreamWriter::requirePendingTag() const {
  if (pendingTag_ == PendingTag::kNone) {
    throw XmlStreamWriterException("Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist");
  }
}

void XmlStreamWriter::closePendingTag() {
  if (pendingTag_ != PendingTag::kNone) output_ += pendingTag_ == PendingTag::kStartTag ? ">" : "/>";
  pendingTag_ = PendingTag::kNone;
}

void XmlStreamWriter::startLine() {
  // The first tag gets no line break, which keeps an XML declaration at the very start. Text that
  // was in the string before the writer came does not count as written.
  if (indent_ && anythingWritten_) output_.append("\r\n").append(openElements_.size(), '\t');
}

void XmlStreamWriter::append(std::initializer_list<std::string_view> pieces) {
  for (const std::string_view piece : pieces) output_ += piece;
  anythingWritten_ = true;
}

}  // namespace quelt::util::xml
