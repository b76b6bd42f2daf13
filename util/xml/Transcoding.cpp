/*
 * Converts text between UTF-16 and UTF-8 by way of Xerces transcoders. toUtf8(), assignUtf8() and
 * toUtf16() need no transcoder from the caller and make one for the single call where they need
 * it; the transcode functions work with the one they are handed. Null parser text is turned into
 * an empty view before anything is read from it.
 */
#include "util/xml/Transcoding.h"

#include <algorithm>
#include <stdexcept>

#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>

namespace quelt::util::xml {
namespace {

constexpr XMLSize_t kBlockSize = 4096;

bool isAscii(char16_t unit) { return unit < 0x80; }

std::u16string_view viewOf(const XMLCh* text) { return text != nullptr ? text : u""; }

// resize() keeps the capacity that the target already has, which lets assignUtf8() use the memory
// again. The replacement goes by UTF-16 units, so a character stored as a surrogate pair becomes
// two question marks.
void assignAscii(std::string& target, std::u16string_view text) {
  target.resize(text.size());
  std::ranges::transform(text, target.begin(),
                         [](char16_t unit) { return isAscii(unit) ? static_cast<char>(unit) : '?'; });
}

// The parser has this one built in: only the memory can be lacking.
std::unique_ptr<xercesc::XMLTranscoder> makeUtf8Transcoder() {
  auto transcoder = makeTranscoder("UTF-8");
  if (!transcoder) throw std::bad_alloc();
  return transcoder;
}

}  // namespace

std::string toUtf8(const XMLCh* text) {
  std::string utf8;
  assignUtf8(utf8, text);
  return utf8;
}

void assignUtf8(std::string& target, const XMLCh* text) {
  const std::u16string_view units = viewOf(text);
  // Only text with a unit of 0x80 or more pays for a transcoder.
  if (std::ranges::all_of(units, [](char16_t unit) { return isAscii(unit); })) {
    assignAscii(target, units);
  } else {
    target = transcodeToUtf8(units, *makeUtf8Transcoder(), OnTranscodingFailure::kKeepAscii);
  }
}

std::u16string toUtf16(std::string_view text) { return transcodeFromUtf8(text, *makeUtf8Transcoder()); }

std::unique_ptr<xercesc::XMLTranscoder> makeTranscoder(std::string_view encoding) {
  try {
    const std::u16string name(encoding.begin(), encoding.end());  // The names of encodings are ASCII.
    auto outcome = xercesc::XMLTransService::Ok;
    std::unique_ptr<xercesc::XMLTranscoder> transcoder(
        xercesc::XMLPlatformUtils::fgTransService->makeNewTranscoderFor(name.c_str(), outcome, kBlockSize));
    // A transcoder that comes with another outcome is dropped, so callers have only null to test
    // for.
    if (outcome != xercesc::XMLTransService::Ok) transcoder.reset();
    return transcoder;
  } catch (const xercesc::OutOfMemoryException&) {
    return nullptr;
  }
}

std::string transcodeToUtf8(std::u16string_view text, xercesc::XMLTranscoder& transcoder, OnTranscodingFailure mode) {
  std::string utf8;
  if (text.empty()) return utf8;
  try {
    const xercesc::TranscodeToStr transcoded(text.data(), text.size(), &transcoder);
    // The buffer belongs to `transcoded` and goes with it at the end of the try block, hence the
    // copy.
    utf8 = reinterpret_cast<const char*>(transcoded.str());
  } catch (const xercesc::OutOfMemoryException&) {
    // OutOfMemoryException does not derive from XMLException and needs its own handler. The mode
    // is not consulted here: the result is empty even for kThrow.
    return {};
  } catch (const xercesc::XMLException& exception) {
    if (mode == OnTranscodingFailure::kThrow) {
      // With kEmpty, a message that cannot be transcoded either comes back empty instead of
      // raising a second error inside this handler.
      const std::string message = transcodeToUtf8(exception.getMessage(), transcoder, OnTranscodingFailure::kEmpty);
      throw std::runtime_error("Fehler beim Transkodieren von Unicode: \"" + message +
                               "\" Fehlercode: " + std::to_string(exception.getCode()));
    }
    // Nothing is left to do for kEmpty, since utf8 has not been assigned when the transcoding
    // throws.
    if (mode == OnTranscodingFailure::kKeepAscii) assignAscii(utf8, text);
  }
  return utf8;
}

std::string transcodeToUtf8(const XMLCh* text, xercesc::XMLTranscoder& transcoder, OnTranscodingFailure mode) {
  return transcodeToUtf8(viewOf(text), transcoder, mode);
}

std::u16string transcodeFromUtf8(std::string_view text, xercesc::XMLTranscoder& transcoder) {
  if (text.empty()) return {};
  const xercesc::TranscodeFromStr transcoded(reinterpret_cast<const XMLByte*>(text.data()), text.size(), &transcoder);
  return {transcoded.str(), transcoded.length()};
}

}  // namespace quelt::util::xml
