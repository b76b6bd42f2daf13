#pragma once

#include <string_view>
#include <vector>

#include <xercesc/sax/InputSource.hpp>
#include <xercesc/util/BinInputStream.hpp>

namespace torvelrules_46_0 {

/// Reads borrowed memory buffers one after the other, as if they were one.
class BinMemSequenceInputStream final : public xercesc::BinInputStream {
 public:
  explicit BinMemSequenceInputStream(std::vector<std::string_view> buffers) : unread_(std::move(buffers)) {}

  XMLFilePos curPos() const override { return position_; }
  XMLSize_t readBytes(XMLByte* target, XMLSize_t maximum) override;
  const XMLCh* getContentType() const override { return nullptr; }

 private:
  /// What is left of each buffer.
  std::vector<std::string_view> unread_;
  XMLFilePos position_ = 0;
};

/// Presents several memory buffers to the parser as one document, in one encoding, without copying them.
class MemBufSequenceInputSource final : public xercesc::InputSource {
 public:
  explicit MemBufSequenceInputSource(const XMLCh* systemId) : InputSource(systemId) {}

  /// The bytes are borrowed until the parse has ended.
  void addBuffer(std::string_view bytes) { buffers_.push_back(bytes); }

  /// The caller owns the stream.
  xercesc::BinInputStream* makeStream() const override;

 private:
  std::vector<std::string_view> buffers_;
};

}  // namespace torvelrules_46_0
