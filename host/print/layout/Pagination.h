#pragma once

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "host/print/layout/PdfDocument.h"
#include "host/print/layout/Typesetting.h"

namespace quelt::host::print {

/// Draws rows one below the other and begins a new page when one is full. A row stays whole unless it would take much
/// of a page.
class Pagination {
 public:
  /// Begins the first page. Every page keeps room for a footer like this one.
  Pagination(PdfDocument& document, std::span<const TypesetRow> footer);

  void addRow(const TypesetRow& row);

  /// A heading waits for its first row, on whose page it is drawn, and is repeated on further pages until it is closed.
  void openHeading(TypesetRow heading) { headings_.push_back(std::move(heading)); }
  std::size_t openHeadings() const { return headings_.size(); }
  /// Closes all but the first `count`.
  void closeHeadings(std::size_t count);

  /// For each page, after the last row.
  void addFooter(std::size_t page, std::span<const TypesetRow> footer);

 private:
  /// The lines of one cell.
  struct Slice {
    float offset;
    std::span<const Line> lines;
  };

  bool isAtTop() const { return top_ == page::kTop; }
  void beginPage();
  void place(const TypesetRow& row);
  /// Draws what the page has room for, and takes it off the slices.
  void drawSlices(const RowStyle& style, std::vector<Slice>& slices);

  PdfDocument& document_;
  std::size_t page_ = 0;
  /// What is still free on the page.
  float top_ = page::kTop;
  float bottom_;
  std::vector<TypesetRow> headings_;
  std::size_t drawnHeadings_ = 0;
};

}  // namespace quelt::host::print
