#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/print/layout/PdfDocument.h"
#include "host/print/template/Template.h"

namespace quelt::host::print {

struct Line {
  /// WinAnsi.
  std::string text;
  TextStyle style;
  float left = 0;

  float height() const { return 1.25F * style.size; }
  /// From the line's top to its baseline.
  float ascent() const { return 0.95F * style.size; }
};

struct Cell {
  /// Lowers the cell, so that the first lines of a row share their baseline.
  float offset = 0;
  /// Never empty.
  std::vector<Line> lines;
};

/// A row with its values filled in and broken into lines, which has no place on a page yet.
struct TypesetRow {
  RowStyle style;
  float spaceBefore = 0;
  float spaceAfter = 0;
  std::vector<Cell> cells;
  /// With padding and spaces.
  float height = 0;
};

/// An empty paragraph takes no room, and a row whose columns are all empty has no value. Lines break at blanks and
/// after hyphens; a word that is wider than its column breaks anywhere.
std::optional<TypesetRow> typeset(const Row& row, const print2::SimplyTypedMap& variables, const PdfDocument& document);

}  // namespace quelt::host::print
