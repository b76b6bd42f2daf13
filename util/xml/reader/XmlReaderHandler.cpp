#include "util/xml/reader/XmlReaderHandler.h"

#include <algorithm>
#include <climits>
#include <utility>

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>

#include "util/Encodings.h"
#include "util/xml/Transcoding.h"

namespace quelt::util::xml {
namespace {

// How the characters of a document are written: in one byte for UTF-8 and the other encodings that contain ASCII, in
// two for UTF-16, in four for UCS-4, each in its byte order. Since no markup character may stand before the '<' of a
// tag, the way that '<' is written tells.
class CodeUnits {
 public:
  explicit CodeUnits(std::string_view tag) {
    if (tag.size() < 2 || (tag[0] != '\0' && tag[1] != '\0')) return;
    width_ = tag.size() >= 4 && tag[1] == '\0' && tag[2] == '\0' ? 4 : 2;
    isBigEndian_ = tag[0] == '\0';
  }

  std::size_t width() const { return width_; }

  // The character of the code unit that begins at `offset`.
  char32_t at(std::string_view text, std::size_t offset) const {
    char32_t unit = 0;
    for (std::size_t i = 0; i < width_; ++i) {
      const auto byte = static_cast<unsigned char>(text[offset + (isBigEndian_ ? i : width_ - 1 - i)]);
      unit = unit << CHAR_BIT | byte;
    }
    return unit;
  }

  // Where the first code unit from `offset` on that is one of the ASCII `characters` begins, or the text's size.
  std::size_t find(std::string_view text, std::string_view characters, std::size_t offset) const {
    if (width_ == 1) {
      const std::string_view rest = text.substr(offset);
      return offset + static_cast<std::size_t>(std::ranges::find_first_of(rest, characters) - rest.begin());
    }
    for (; offset + width_ <= text.size(); offset += width_) {
      const char32_t unit = at(text, offset);
      if (unit < kFirstNonAscii && characters.find(static_cast<char>(unit)) != std::string_view::npos) return offset;
    }
    return text.size();
  }

 private:
  static constexpr char32_t kFirstNonAscii = 0x80;

  std::size_t width_ = 1;
  bool isBigEndian_ = false;
};

// In a well-formed tag, every quote outside a value opens the next one. The value is empty at the tag's end when
// there is none.
std::string_view popAttributeValue(std::string_view& tag, const CodeUnits& units) {
  const std::size_t start = units.find(tag, "\"'", 0);
  if (start == tag.size()) return tag.substr(tag.size());
  const auto quote = static_cast<char>(units.at(tag, start));
  const std::size_t end = units.find(tag, {&quote, 1}, start + units.width());
  const std::string_view value = tag.substr(start + units.width(), end - start - units.width());
  tag.remove_prefix(std::min(end + units.width(), tag.size()));
  return value;
}

// The parser reads past a byte-order mark of UTF-8 or UTF-16 without counting it.
std::size_t byteOrderMarkSize(std::string_view document) {
  for (const std::string_view mark :
       {kUtf8ByteOrderMark, kUtf16BigEndianByteOrderMark, kUtf16LittleEndianByteOrderMark}) {
    if (document.starts_with(mark)) return mark.size();
  }
  return 0;
}

}  // namespace

XmlReaderHandler::XmlReaderHandler(std::string_view document, XmlReaderContext& context, XmlPath stopPath,
                                   XmlMatchCollector& collector, XmlTransformer* transformer)
    : document_(document),
      skippedBytes_(byteOrderMarkSize(document)),
      context_(context),
      stopPath_(std::move(stopPath)),
      collector_(collector),
      transformer_(transformer),
      reach_(transformer != nullptr ? kAnyDepth : std::max(collector.reach(), reachOf(stopPath_))) {
  context_.reader->setContentHandler(this);
  context_.reader->setErrorHandler(this);
}

XmlReaderHandler::~XmlReaderHandler() {
  context_.reader->setContentHandler(nullptr);
  context_.reader->setErrorHandler(nullptr);
}

void XmlReaderHandler::run() {
  // An earlier reading may have stopped within elements that this one asks for.
  const XmlPathView openElements = context_.cursor.path();
  for (std::size_t depth = 1; depth <= openElements.size(); ++depth) announce(openElements.first(depth));

  while (context_.canContinue && !stopPathReached_ && !collector_.isSatisfied()) {
    stepStart_ = parserOffset();
    context_.canContinue = false;  // It stays so when the step throws.
    context_.canContinue = context_.reader->parseNext(context_.token);
  }
}

void XmlReaderHandler::startPrefixMapping(const XMLCh* prefix, const XMLCh* uri) {
  if (isAtReach()) return;
  if (!comingNamespaces_) comingNamespaces_ = std::make_shared<XmlResultSet::Namespaces>();
  comingNamespaces_->insert_or_assign(toUtf8(prefix), toUtf8(uri));
}

void XmlReaderHandler::startElement(const XMLCh*, const XMLCh* localName, const XMLCh*,
                                    const xercesc::Attributes& attributes) {
  if (isAtReach()) {
    ++levelsBeyondReach_;
    return;
  }
  assignUtf8(name_, localName);
  context_.cursor.enterElement(
      name_, {.tagStart = stepStart_, .contentStart = parserOffset(), .namespaces = std::move(comingNamespaces_)});
  announce(context_.cursor.path());
  stopPathReached_ = matches(stopPath_, context_.cursor.path());
  if (!stopPathReached_) readAttributes(attributes);
}

void XmlReaderHandler::endElement(const XMLCh*, const XMLCh*, const XMLCh*) {
  if (levelsBeyondReach_ > 0) {
    --levelsBeyondReach_;
    return;
  }
  XmlCursor& cursor = context_.cursor;
  const XmlCursor::OpenElement& element = cursor.element();
  const XmlMatch match{.value = slice(element.contentStart, stepStart_),
                       .element = slice(element.tagStart, parserOffset()),
                       .namespaces = element.namespaces};
  collector_.leave(cursor.path(), match);
  if (transformer_ != nullptr) transformer_->leave(cursor.path(), match);
  cursor.leaveElement();
}

void XmlReaderHandler::fatalError(const xercesc::SAXParseException& exception) { throw exception; }

void XmlReaderHandler::announce(XmlPathView element) {
  collector_.enter(element);
  if (transformer_ != nullptr) transformer_->enter(element);
}

// The parser reports the attributes, namespace declarations among them, in the order of the tag.
void XmlReaderHandler::readAttributes(const xercesc::Attributes& attributes) {
  XmlCursor& cursor = context_.cursor;
  std::string_view tag = slice(cursor.element().tagStart, cursor.element().contentStart);
  const CodeUnits units(tag);
  for (XMLSize_t i = 0, count = attributes.getLength(); i < count && !collector_.isSatisfied(); ++i) {
    assignUtf8(name_, attributes.getLocalName(i));
    cursor.enterAttribute(name_);
    collector_.enter(cursor.path());
    const std::string_view value = popAttributeValue(tag, units);
    collector_.leave(cursor.path(),
                     {.value = value, .element = value.substr(0, 0), .namespaces = cursor.element().namespaces});
    cursor.leaveAttribute();
  }
}

std::size_t XmlReaderHandler::parserOffset() const { return context_.reader->getSrcOffset() + skippedBytes_; }

// An end before the start, as in the content of an empty-element tag, gives the empty slice at the start.
std::string_view XmlReaderHandler::slice(std::size_t start, std::size_t end) const {
  return document_.substr(std::min(start, document_.size()), end > start ? end - start : 0);
}

}  // namespace quelt::util::xml
