#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <xercesc/util/TransService.hpp>

// Between the parser's UTF-16 and the UTF-8 of everything else.

namespace quelt::util::xml {

/// The parser's text, which may be null, in UTF-8. Should that fail, '?' stands for each character beyond ASCII.
std::string toUtf8(const XMLCh* text);

/// The same into a string whose memory is used again: ASCII costs no allocation.
void assignUtf8(std::string& target, const XMLCh* text);

std::u16string toUtf16(std::string_view text);

/// Null when the parser does not know the encoding.
std::unique_ptr<xercesc::XMLTranscoder> makeTranscoder(std::string_view encoding);

enum class OnTranscodingFailure {
  kKeepAscii = 0,  ///< '?' stands for every other character.
  kThrow = 1,      ///< std::runtime_error
  kEmpty = 2,
};

std::string transcodeToUtf8(std::u16string_view text, xercesc::XMLTranscoder& transcoder, OnTranscodingFailure mode);
std::string transcodeToUtf8(const XMLCh* text, xercesc::XMLTranscoder& transcoder, OnTranscodingFailure mode);

/// Throws a xercesc::XMLException for bytes that the transcoder cannot read.
std::u16string transcodeFromUtf8(std::string_view text, xercesc::XMLTranscoder& transcoder);

}  // namespace quelt::util::xml
