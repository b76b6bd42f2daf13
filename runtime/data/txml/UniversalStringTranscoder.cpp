/*
 * Converts texts between UTF-16 and UTF-8 with one Xerces transcoder that is made in the
 * constructor and reused by the calls. Xerces must be initialised before an object is created,
 * since `fgTransService` exists only from then on. Output in UTF-8 goes through `append`, which
 * handles leading ASCII itself and leaves the rest to the transcoder.
 */
#include "runtime/data/txml/UniversalStringTranscoder.h"

#include <stdexcept>

#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>

namespace torvelrules_46_0 {
namespace {

constexpr XMLSize_t kBlockSize = 4096;
constexpr char16_t kLastAscii = 0x7F;
/// A character of four bytes takes two units.
constexpr std::size_t kMaxBytesPerUnit = 3;

}  // namespace

UniversalStringTranscoder::UniversalStringTranscoder() {
  auto code = xercesc::XMLTransService::Ok;
  try {
    transcoder_.reset(xercesc::XMLPlatformUtils::fgTransService->makeNewTranscoderFor(u"UTF-8", code, kBlockSize));
  } catch (const xercesc::OutOfMemoryException&) {
    // The Xerces exception is not derived from `std::exception`, so it is translated for callers
    // that catch only those.
    throw std::runtime_error("Could not create transcoder: Out of memory");
  }
  // Other failures are reported through `code` and not by an exception.
  if (code != xercesc::XMLTransService::Ok) throw std::runtime_error("Could not create UTF-8-std::string transcoder.");
}

std::string UniversalStringTranscoder::transcode(const XMLCh* text) {
  std::string utf8;
  if (text != nullptr) append(text, utf8);
  return utf8;
}

std::u16string UniversalStringTranscoder::transcode(std::string_view text) {
  if (text.empty()) return {};
  const xercesc::TranscodeFromStr utf16(reinterpret_cast<const XMLByte*>(text.data()), text.size(), transcoder_.get());
  return {utf16.str(), utf16.length()};
}

void UniversalStringTranscoder::append(std::u16string_view text, std::string& target) {
  // Nearly all names and values are ASCII, which only needs narrowing.
  const std::size_t start = target.size();
  // Reserves one byte per unit, which is exact if the whole text is ASCII.
  target.resize(start + text.size());
  char* const bytes = target.data() + start;
  std::size_t ascii = 0;
  for (; ascii < text.size() && text[ascii] <= kLastAscii; ++ascii) bytes[ascii] = static_cast<char>(text[ascii]);
  if (ascii == text.size()) return;

  const std::u16string_view rest = text.substr(ascii);
  const std::size_t end = start + ascii;
  // Makes room for the worst case and cuts back afterwards. For "aé" and an empty target, `end` is
  // 1, the size becomes 1 + 3 * 1 = 4, two bytes are written and the final size is 3.
  target.resize(end + kMaxBytesPerUnit * rest.size());
  XMLSize_t unitsRead = 0;
  const XMLSize_t written =
      transcoder_->transcodeTo(rest.data(), rest.size(), reinterpret_cast<XMLByte*>(target.data() + end),
                               target.size() - end, unitsRead, xercesc::XMLTranscoder::UnRep_Throw);
  target.resize(end + written);
}

}  // namespace torvelrules_46_0
