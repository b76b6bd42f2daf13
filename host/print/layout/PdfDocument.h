#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "host/print/Style.h"

namespace quelt::host::print {

/// A PDF in memory, set in Helvetica. Texts are WinAnsi and pages count from 0. Failures are `PrintFailure`s, after
/// which the document can only be destroyed.
class PdfDocument {
 public:
  PdfDocument();
  ~PdfDocument();

  void setTitle(std::string_view title);
  void addPage();
  std::size_t pageCount() const;

  float widthOf(char character, const TextStyle& style) const;
  void drawText(std::size_t page, float left, float baseline, const std::string& text, const TextStyle& style);
  /// Fills the text area's whole width.
  void drawBand(std::size_t page, float top, float height, Colour colour);

  /// The content of the file.
  std::string save();

 private:
  struct Haru;
  std::unique_ptr<Haru> haru_;
};

}  // namespace quelt::host::print
