#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <xercesc/util/TransService.hpp>

namespace torvelrules_46_0 {

/// Converts between the parser's UTF-16 and UTF-8. For one thread at a time. A text that cannot be converted raises the
/// parser's exception.
class UniversalStringTranscoder {
 public:
  /// Throws `std::runtime_error` when the parser has no transcoder to give.
  UniversalStringTranscoder();

  /// A null pointer is the empty text.
  std::string transcode(const XMLCh* text);
  std::u16string transcode(std::string_view text);

  /// Appends the UTF-8 form of `text`, which must not end within a surrogate pair.
  void append(std::u16string_view text, std::string& target);

 private:
  std::unique_ptr<xercesc::XMLTranscoder> transcoder_;
};

}  // namespace torvelrules_46_0
