/*
 * Joins the added buffers into one continuous byte stream.
 */
#include "runtime/data/txml/MemBufSequenceInputSource.h"

namespace torvelrules_46_0 {

XMLSize_t BinMemSequenceInputStream::readBytes(XMLByte* target, XMLSize_t maximum) {
  XMLSize_t delivered = 0;
  for (std::string_view& buffer : unread_) {
    // copy takes only what fits: with "ab" and "cde" unread and a maximum of 4, it delivers 2 and
    // 2 bytes and leaves "e".
    const std::size_t count = buffer.copy(reinterpret_cast<char*>(target) + delivered, maximum - delivered);
    buffer.remove_prefix(count);
    delivered += count;
  }
  position_ += delivered;
  return delivered;
}

xercesc::BinInputStream* MemBufSequenceInputSource::makeStream() const {
  return new (getMemoryManager()) BinMemSequenceInputStream(buffers_);
}

}  // namespace torvelrules_46_0
