#include "host/print/layout/WinAnsi.h"

#include "util/Utf8.h"

namespace quelt::host::print {
namespace {

// WinAnsi is Latin-1, with these characters in place of its upper control codes. '?' marks the unused places.
constexpr char32_t kFirstExtra = 0x80;
constexpr std::u32string_view kExtras = U"€?‚ƒ„…†‡ˆ‰Š‹Œ?Ž??‘’“”•–—˜™š›œ?žŸ";

char encode(char32_t code) {
  if (code == '\t' || code == '\r' || code == '\n') return ' ';
  if ((code >= ' ' && code <= '~') || (code >= U'\u00A0' && code <= U'ÿ')) return static_cast<char>(code);
  const std::size_t extra = kExtras.find(code);
  return extra == std::u32string_view::npos ? '?' : static_cast<char>(kFirstExtra + extra);
}

}  // namespace

std::string toWinAnsi(std::string_view text) {
  std::string encoded;
  encoded.reserve(text.size());
  while (!text.empty()) encoded += encode(util::firstCodePoint(util::popCharacter(text)).value_or('?'));
  return encoded;
}

}  // namespace quelt::host::print
