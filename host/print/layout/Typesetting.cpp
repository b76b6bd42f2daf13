/*
 * Turns a template row and the current variables into lines with fixed positions, ready for the
 * pagination. For each column typeset expands the paragraphs, converts them to WinAnsi and lets
 * appendLines break them to the column's width, measured with the document's fonts. alignCells
 * then shifts the cells so that their first lines share a baseline. Nothing is drawn here; the
 * vertical place on the page is left open.
 */
#include "host/print/layout/Typesetting.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "host/print/layout/WinAnsi.h"
#include "host/print/template/Expansion.h"
#include "host/print/template/RowReader.h"
#include "util/Strings.h"

namespace quelt::host::print {
namespace {

/// What a column keeps clear on a side that has a neighbour.
constexpr float kGutter = 3;
constexpr char kSectionSign = '\xA7';

/// Whether a line may begin at the position, which is not 0. "§ 15" and "-15" stay whole.
bool mayBreakBefore(std::string_view text, std::size_t position) {
  const char previous = text[position - 1];
  if (text[position] == ' ') return previous != kSectionSign;
  // A hyphen after a letter allows a break behind it, as in "Makler-Nummer", but one after a digit
  // does not, so "2-3" stays whole.
  return previous == '-' && position > 1 && util::isAsciiLetter(text[position - 2]);
}

/// At least 1.
std::size_t lengthOfFirstLine(std::string_view text, float room, const TextStyle& style, const PdfDocument& document) {
  std::size_t lastBreak = 0;
  float width = document.widthOf(text.front(), style);
  for (std::size_t position = 1; position < text.size(); ++position) {
    // Noted before the width is checked, so a blank that no longer fits still ends the line. With
    // characters of equal width and room for 8, "Name der Firma" overflows at the blank in
    // position 8 and gives "Name der".
    if (mayBreakBefore(text, position)) lastBreak = position;
    width += document.widthOf(text[position], style);
    // A word too long for the line is cut where it overflows. That position is at least 1, so the
    // caller always moves forward.
    if (width > room) return lastBreak > 0 ? lastBreak : position;
  }
  return text.size();
}

float indentOf(std::string_view line, float room, const TextStyle& style, const PdfDocument& document) {
  if (style.alignment == Alignment::kLeft) return 0;
  float slack = room;
  for (const char character : line) slack -= document.widthOf(character, style);
  return style.alignment == Alignment::kRight ? slack : slack / 2;
}

void appendLines(std::string_view text, float left, float room, const TextStyle& style, const PdfDocument& document,
                 std::vector<Line>& lines) {
  while (true) {
    // Blanks at the start of each line are dropped, and a text of nothing but blanks gives no
    // line.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    if (text.empty()) return;
    std::string_view line = text.substr(0, lengthOfFirstLine(text, room, style, document));
    // Trailing blanks go too, so that they do not shift right-aligned text. The line begins with
    // another character, so it is never empty and the loop ends.
    line = line.substr(0, line.find_last_not_of(' ') + 1);
    lines.push_back({std::string(line), style, left + indentOf(line, room, style, document)});
    text.remove_prefix(line.size());
  }
}

/// Sets the cells' offsets and answers the height of the highest.
float alignCells(std::vector<Cell>& cells) {
  float ascent = 0;
  for (const Cell& cell : cells) ascent = std::max(ascent, cell.lines.front().ascent());
  float highest = 0;
  for (Cell& cell : cells) {
    // A cell whose first line has an ascent of 7 beside one of 10 is moved down by 3. Each cell
    // must hold at least one line.
    cell.offset = ascent - cell.lines.front().ascent();
    float height = cell.offset;
    for (const Line& line : cell.lines) height += line.height();
    highest = std::max(highest, height);
  }
  return highest;
}

}  // namespace

std::optional<TypesetRow> typeset(const Row& row, const print2::SimplyTypedMap& variables,
                                  const PdfDocument& document) {
  TypesetRow result{.style = row.style,
                    .spaceBefore = parseSpace(expandVariables(row.spaceBefore, variables)),
                    .spaceAfter = parseSpace(expandVariables(row.spaceAfter, variables))};
  float edge = page::kLeft;
  for (const Column& column : row.columns) {
    // The outer sides of the row keep its padding, the inner ones the gutter. With no padding, a
    // first column 100 wide has text from 56 to 153, and the next column starts its text at 159.
    const float left = edge + (&column == &row.columns.front() ? row.style.padding : kGutter);
    edge += column.width;
    const float right = edge - (&column == &row.columns.back() ? row.style.padding : kGutter);

    Cell cell;
    for (const Paragraph& paragraph : column.paragraphs) {
      const std::string text = toWinAnsi(expandVariables(paragraph.text, variables));
      appendLines(text, left, right - left, paragraph.style, document, cell.lines);
    }
    // Cells without lines are left out, because alignCells reads the first line of each.
    if (!cell.lines.empty()) result.cells.push_back(std::move(cell));
  }
  // Columns that all stayed empty drop the row, but a row defined without columns is kept, as mere
  // space or a line.
  if (result.cells.empty() && !row.columns.empty()) return std::nullopt;

  // Must add up the same parts by which the pagination moves down when it places the row, or its
  // choice of page would be wrong.
  result.height = result.spaceBefore + alignCells(result.cells) + 2 * row.style.padding + result.spaceAfter;
  return result;
}

}  // namespace quelt::host::print
