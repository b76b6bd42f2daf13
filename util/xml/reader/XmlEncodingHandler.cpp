/*
 * Registers itself with the reader on construction and compares the declared encoding as soon as
 * the parser reports the XML declaration.
 */
#include "util/xml/reader/XmlEncodingHandler.h"

#include "util/Characters.h"
#include "util/Strings.h"
#include "util/xml/Transcoding.h"

namespace quelt::util::xml {

XmlEncodingHandler::XmlEncodingHandler(xercesc::SAX2XMLReader& reader, std::string_view expected)
    : reader_(reader), expected_(expected) {
  reader_.installAdvDocHandler(this);
}

// The reader holds a plain pointer to this handler, so it must outlive the handler and be told to
// forget it.
XmlEncodingHandler::~XmlEncodingHandler() { reader_.removeAdvDocHandler(this); }

void XmlEncodingHandler::XMLDecl(const XMLCh*, const XMLCh* encoding, const XMLCh*, const XMLCh*) {
  const std::string name = toUtf8(encoding);
  declared_ = !name.empty();
  if (!declared_ || expected_.empty()) return;
  actual_ = name;
  // Case and outer blanks do not matter: "utf-8" matches "UTF-8".
  if (compareIgnoreCase(trim(actual_), trim(expected_)) != 0) {
    throw WrongEncodingException("Falsches Encoding der XML-Daten: \"" + actual_ + "\". Erwartetes Encoding ist \"" +
                                 expected_ + '"');
  }
}

}  // namespace quelt::util::xml
