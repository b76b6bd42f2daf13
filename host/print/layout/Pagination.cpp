/*
 * Places typeset rows on pages from top to bottom, with top_ as the cursor and bottom_ as the edge
 * where the footer's room begins. addRow decides whether a row starts on the current page, place
 * draws it and continues on new pages while lines are left, and beginPage repeats the open
 * headings. After the last row the same cursor serves addFooter, which points it at the reserved
 * room of a finished page.
 */
#include "host/print/layout/Pagination.h"

#include <algorithm>

#include "host/print/PrintFailure.h"

namespace quelt::host::print {
namespace {

/// The most that a footer, the repeated headings, or a row that stays whole may take of a page.
constexpr float kQuarterPage = (page::kBottom - page::kTop) / 4;
/// Sums of the same lengths differ by less than this.
constexpr float kRounding = 0.01F;

float heightOf(std::span<const TypesetRow> rows) {
  float height = 0;
  for (const TypesetRow& row : rows) height += row.height;
  return height;
}

float topOfFooter(std::span<const TypesetRow> footer) {
  const float height = heightOf(footer);
  if (height > kQuarterPage) failOutput("the footer takes more than a quarter of the page");
  return page::kBottom - height;
}

}  // namespace

Pagination::Pagination(PdfDocument& document, std::span<const TypesetRow> footer)
    : document_(document), bottom_(topOfFooter(footer)) {
  beginPage();
}

void Pagination::addRow(const TypesetRow& row) {
  // Headings not yet drawn count too, so that none is left alone at the foot of a page. A quarter
  // page is about 192 points: a row of 150 moves on whole when 100 are free, while one of 400
  // starts wherever 192 are free and is split.
  const float needed = heightOf(std::span(headings_).subspan(drawnHeadings_)) + std::min(row.height, kQuarterPage);
  if (top_ + needed > bottom_ && !isAtTop()) beginPage();
  for (; drawnHeadings_ < headings_.size(); ++drawnHeadings_) place(headings_[drawnHeadings_]);
  place(row);
}

void Pagination::closeHeadings(std::size_t count) {
  headings_.resize(count);
  // Keeps the number of drawn headings within the list. A heading that no row followed is dropped
  // here without ever being drawn.
  drawnHeadings_ = std::min(drawnHeadings_, count);
}

void Pagination::addFooter(std::size_t page, std::span<const TypesetRow> footer) {
  page_ = page;
  top_ = topOfFooter(footer);
  bottom_ = page::kBottom;
  for (const TypesetRow& row : footer) place(row);
}

void Pagination::beginPage() {
  page_ = document_.pageCount();
  document_.addPage();
  top_ = page::kTop;
  const auto repeated = std::span(headings_).first(drawnHeadings_);
  // Larger headings are not repeated, as they would crowd out the rows. The limit also means that
  // the repeated ones fit above any footer, so place does not call back into this method.
  if (heightOf(repeated) > kQuarterPage) return;
  for (const TypesetRow& heading : repeated) place(heading);
}

void Pagination::place(const TypesetRow& row) {
  // Space before a row separates it from the one above, so it is dropped at the top of a page.
  if (!isAtTop()) top_ += row.spaceBefore;
  std::vector<Slice> slices;
  for (const Cell& cell : row.cells) slices.push_back({cell.offset, cell.lines});
  drawSlices(row.style, slices);
  while (!slices.empty()) {
    beginPage();
    drawSlices(row.style, slices);
  }
  top_ += row.spaceAfter;
}

void Pagination::drawSlices(const RowStyle& style, std::vector<Slice>& slices) {
  struct PlacedLine {
    const Line* line;
    float top;
  };
  std::vector<PlacedLine> placed;
  // The small allowance keeps a last line on the page that misses the limit only through float
  // rounding.
  const float limit = bottom_ - style.padding + kRounding;
  float end = top_ + style.padding;
  for (Slice& slice : slices) {
    float top = top_ + style.padding + slice.offset;
    for (; !slice.lines.empty() && top + slice.lines.front().height() <= limit; slice.lines = slice.lines.subspan(1)) {
      // Points into the row's own lines, so it stays valid when the slices shrink or are erased
      // below.
      placed.push_back({&slice.lines.front(), top});
      top += slice.lines.front().height();
    }
    end = std::max(end, top);
  }
  std::erase_if(slices, [](const Slice& slice) { return slice.lines.empty(); });
  // No line fitted, so neither background nor rule is drawn and place tries the next page. A row
  // without any cells does go on, to draw its band or rule.
  if (placed.empty() && !slices.empty()) return;

  end += style.padding;
  // The background must be painted before the text, since later drawing covers earlier drawing.
  if (style.background) document_.drawBand(page_, top_, end - top_, *style.background);
  if (style.rule) document_.drawBand(page_, end - style.ruleWidth, style.ruleWidth, *style.rule);
  for (const auto& [line, top] : placed) {
    document_.drawText(page_, line->left, top + line->ascent(), line->text, line->style);
  }
  top_ = end;
}

}  // namespace quelt::host::print
