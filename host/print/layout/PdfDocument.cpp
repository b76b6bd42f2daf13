/*
 * Wraps libharu behind a document that is built in memory and read out as bytes at the end. Haru
 * owns the library's document, and the page and font handles kept beside it are valid as long as
 * that document is. Character widths are measured once when the fonts are loaded, so that
 * typesetting can ask for them without calling the library. Drawing calls take positions from the
 * top of the page and turn them into PDF coordinates, which start at the bottom.
 */
#include "host/print/layout/PdfDocument.h"

#include <algorithm>
#include <array>
#include <vector>

#include <hpdf.h>

#include "host/print/PrintFailure.h"
#include "util/Conversions.h"

namespace quelt::host::print {
namespace {

// Well below what libharu can hold.
constexpr std::size_t kMaxPages = 10'000;
constexpr std::size_t kMaxTitleLength = 200;

struct Font {
  HPDF_Font handle = nullptr;
  /// At size 1.
  std::array<float, 256> widths{};
};

}  // namespace

struct PdfDocument::Haru {
  Haru() = default;
  // Not copyable, because two copies would both free the same document.
  Haru(const Haru&) = delete;
  Haru& operator=(const Haru&) = delete;
  ~Haru() { HPDF_Free(document); }

  // libharu is C, which no exception may pass: it has no error handler here, and each call's result is checked.
  [[noreturn]] void fail() const {
    failOutput("libharu reports error 0x" + util::toHexString(static_cast<std::uint16_t>(HPDF_GetError(document))));
  }

  void check(HPDF_STATUS status) const {
    if (status != HPDF_OK) fail();
  }

  Font loadFont(const char* name) const {
    Font font{.handle = HPDF_GetFont(document, name, "WinAnsiEncoding")};
    if (font.handle == nullptr) fail();
    // Codes below the blank keep the width 0.
    for (std::size_t code = ' '; code < font.widths.size(); ++code) {
      const auto character = static_cast<HPDF_BYTE>(code);
      // The library answers in thousandths of the font size. A character of 500 becomes 0.5, which
      // is 4.25 points at size 8.5.
      font.widths[code] = static_cast<float>(HPDF_Font_TextWidth(font.handle, &character, 1).width) / 1000;
    }
    return font;
  }

  const Font& fontOf(const TextStyle& style) const { return style.bold ? bold : regular; }

  HPDF_Doc document = HPDF_New(nullptr, nullptr);
  Font regular;
  Font bold;
  std::vector<HPDF_Page> pages;
};

PdfDocument::PdfDocument() : haru_(std::make_unique<Haru>()) {
  // Must come first, as the calls below need a document.
  if (haru_->document == nullptr) failOutput("libharu has no memory");
  haru_->check(HPDF_SetCompressionMode(haru_->document, HPDF_COMP_TEXT));
  haru_->regular = haru_->loadFont("Helvetica");
  haru_->bold = haru_->loadFont("Helvetica-Bold");
}

PdfDocument::~PdfDocument() = default;

void PdfDocument::setTitle(std::string_view title) {
  // A title is not in the fonts' encoding; the two agree on the printable characters of Latin-1.
  std::string text(title.substr(0, kMaxTitleLength));
  // Codes 0x7F to 0xA0 become question marks, such as the euro sign at 0x80, while an umlaut such
  // as 0xE4 stays. The parameter is unsigned because a plain char may be negative above 0x7F.
  std::ranges::replace_if(
      text, [](unsigned char code) { return code > '~' && code <= 0xA0; }, '?');
  haru_->check(HPDF_SetInfoAttr(haru_->document, HPDF_INFO_TITLE, text.c_str()));
}

void PdfDocument::addPage() {
  if (pageCount() == kMaxPages) failOutput("it would have more than " + std::to_string(kMaxPages) + " pages");
  const HPDF_Page added = HPDF_AddPage(haru_->document);
  if (added == nullptr) haru_->fail();
  haru_->check(HPDF_Page_SetWidth(added, page::kWidth));
  haru_->check(HPDF_Page_SetHeight(added, page::kHeight));
  // Kept only once its size is set. The position in this list is the page number that the drawing
  // methods take.
  haru_->pages.push_back(added);
}

std::size_t PdfDocument::pageCount() const { return haru_->pages.size(); }

float PdfDocument::widthOf(char character, const TextStyle& style) const {
  // Without the cast an umlaut could give a negative index where char is signed.
  return haru_->fontOf(style).widths[static_cast<unsigned char>(character)] * style.size;
}

void PdfDocument::drawText(std::size_t page, float left, float baseline, const std::string& text,
                           const TextStyle& style) {
  const HPDF_Page target = haru_->pages.at(page);
  // Text and bands share the page's fill colour, so each drawing call sets its own.
  haru_->check(HPDF_Page_SetRGBFill(target, style.colour.red, style.colour.green, style.colour.blue));
  haru_->check(HPDF_Page_BeginText(target));
  haru_->check(HPDF_Page_SetFontAndSize(target, haru_->fontOf(style).handle, style.size));
  // A baseline 100 points below the top lies at 841.89 - 100 = 741.89 in PDF coordinates.
  haru_->check(HPDF_Page_TextOut(target, left, page::kHeight - baseline, text.c_str()));
  haru_->check(HPDF_Page_EndText(target));
}

void PdfDocument::drawBand(std::size_t page, float top, float height, Colour colour) {
  const HPDF_Page target = haru_->pages.at(page);
  haru_->check(HPDF_Page_SetRGBFill(target, colour.red, colour.green, colour.blue));
  // The rectangle is given by its lower left corner, so the height is subtracted as well: a band
  // of 20 at top 42 starts at 779.89.
  haru_->check(HPDF_Page_Rectangle(target, page::kLeft, page::kHeight - top - height, page::kTextWidth, height));
  haru_->check(HPDF_Page_Fill(target));
}

std::string PdfDocument::save() {
  haru_->check(HPDF_SaveToStream(haru_->document));
  HPDF_UINT32 size = HPDF_GetStreamSize(haru_->document);
  std::string bytes(size, '\0');
  // The size goes in as the room in the buffer and comes back as the number of bytes read.
  haru_->check(HPDF_ReadFromStream(haru_->document, reinterpret_cast<HPDF_BYTE*>(bytes.data()), &size));
  return bytes;
}

}  // namespace quelt::host::print
