#include "host/print/template/RowReader.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "host/print/PrintFailure.h"

namespace quelt::host::print {
namespace {

struct Range {
  float min;
  float max;
};

// Within these limits, one line of any row fits into the room that the pagination leaves it.
constexpr Range kFontSizes{4, 48};
constexpr Range kPaddings{0, 20};
constexpr Range kRuleWidths{0.1F, 10};
constexpr Range kSpaces{0, 100};
constexpr Range kColumnWidths{10, page::kTextWidth};

std::optional<float> parseLength(std::string_view text, Range range) {
  const char* const end = text.data() + text.size();
  float length = 0;
  const auto result = std::from_chars(text.data(), end, length);
  if (result.ec == std::errc() && result.ptr == end && length >= range.min && length <= range.max) return length;
  return std::nullopt;
}

[[noreturn]] void refuseValue(const Element& element, std::string_view attribute) {
  element.refuse("cannot have " + std::string(attribute) + "=\"" + element.requiredAttribute(attribute) + '"');
}

std::optional<float> readLength(const Element& element, std::string_view attribute, Range range) {
  const std::string* text = element.findAttribute(attribute);
  if (text == nullptr) return std::nullopt;
  const std::optional<float> length = parseLength(*text, range);
  if (!length) refuseValue(element, attribute);
  return length;
}

std::optional<Colour> readColour(const Element& element, std::string_view attribute) {
  const std::string* text = element.findAttribute(attribute);
  if (text == nullptr) return std::nullopt;
  const char* const end = text->data() + text->size();
  unsigned rgb = 0;
  if (text->size() != std::string_view("#RRGGBB").size() || !text->starts_with('#') ||
      std::from_chars(text->data() + 1, end, rgb, 16).ptr != end) {
    refuseValue(element, attribute);
  }
  const auto part = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 0xFF; };
  return Colour{part(16), part(8), part(0)};
}

template <class Value>
std::optional<Value> readWord(const Element& element, std::string_view attribute,
                              std::initializer_list<std::pair<std::string_view, Value>> words) {
  const std::string* text = element.findAttribute(attribute);
  if (text == nullptr) return std::nullopt;
  for (const auto& [word, value] : words) {
    if (word == *text) return value;
  }
  refuseValue(element, attribute);
}

TextStyle readTextStyle(const Element& element, const TextStyle& inherited) {
  using enum Alignment;
  return {
      .size = readLength(element, "groesse", kFontSizes).value_or(inherited.size),
      .bold = readWord<bool>(element, "schrift", {{"normal", false}, {"fett", true}}).value_or(inherited.bold),
      .colour = readColour(element, "farbe").value_or(inherited.colour),
      .alignment =
          readWord<Alignment>(element, "ausrichtung", {{"links", kLeft}, {"mitte", kCentre}, {"rechts", kRight}})
              .value_or(inherited.alignment),
  };
}

Paragraph readParagraph(const Element& text, const TextStyle& inherited) {
  if (text.name != "HaruDruckText") text.refuseAsMisplaced();
  if (!text.children.empty()) text.children.front().refuseAsMisplaced();
  return {readTextStyle(text, inherited), text.text};
}

/// Its width is 0 when it takes a share of what the other columns leave.
Column readColumn(const Element& element, const TextStyle& inherited) {
  if (element.name != "HaruDruckSpalte") element.refuseAsMisplaced();
  const TextStyle style = readTextStyle(element, inherited);
  Column column{.width = readLength(element, "breite", kColumnWidths).value_or(0)};
  if (!element.text.empty()) column.paragraphs.push_back({style, element.text});
  for (const Element& child : element.children) column.paragraphs.push_back(readParagraph(child, style));
  return column;
}

void shareOutWidth(const Element& row, std::vector<Column>& columns) {
  const auto sharing = static_cast<float>(std::ranges::count(columns, 0.F, &Column::width));
  float rest = page::kTextWidth;
  for (const Column& column : columns) rest -= column.width;
  if (rest < sharing * kColumnWidths.min) row.refuse("is wider than the page");
  for (Column& column : columns) {
    if (column.width == 0) column.width = rest / sharing;
  }
}

Row readSpacing(const Element& element) {
  return {.spaceBefore = element.optionalAttribute("platzDavor"),
          .spaceAfter = element.optionalAttribute("platzDanach")};
}

}  // namespace

Row readText(const Element& text) {
  Row row = readSpacing(text);
  row.columns.push_back({page::kTextWidth, {readParagraph(text, {})}});
  return row;
}

Row readDivider(const Element& divider) {
  Row row = readSpacing(divider);
  row.style.rule = readColour(divider, "farbe").value_or(Colour{});
  row.style.ruleWidth = readLength(divider, "staerke", kRuleWidths).value_or(row.style.ruleWidth);
  return row;
}

Row readTableRow(const Element& element) {
  Row row = readSpacing(element);
  row.style.padding = readLength(element, "polster", kPaddings).value_or(0);
  row.style.background = readColour(element, "hintergrund");
  row.style.rule = readColour(element, "linie");
  const TextStyle style = readTextStyle(element, {});
  for (const Element& child : element.children) row.columns.push_back(readColumn(child, style));
  shareOutWidth(element, row.columns);
  return row;
}

float parseSpace(std::string_view text) {
  if (text.empty()) return 0;
  const std::optional<float> space = parseLength(text, kSpaces);
  if (!space) refuseTemplate('"' + std::string(text) + "\" is no possible space between rows");
  return *space;
}

}  // namespace quelt::host::print
