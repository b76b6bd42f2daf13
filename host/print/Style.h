#pragma once

#include <optional>

// How things look. Lengths are points, and positions count from the page's top left corner.

namespace quelt::host::print {

/// Each part from 0 to 1.
struct Colour {
  float red = 0;
  float green = 0;
  float blue = 0;
};

enum class Alignment { kLeft, kCentre, kRight };

struct TextStyle {
  float size = 8.5F;
  bool bold = false;
  Colour colour;
  Alignment alignment = Alignment::kLeft;
};

struct RowStyle {
  /// Between the row's edges and its text.
  float padding = 0;
  std::optional<Colour> background;
  /// A line along the lower edge.
  std::optional<Colour> rule;
  float ruleWidth = 0.4F;
};

/// A4, with room for punched holes on the left.
namespace page {
inline constexpr float kWidth = 595.28F;
inline constexpr float kHeight = 841.89F;
inline constexpr float kLeft = 56;
inline constexpr float kRight = kWidth - 42;
inline constexpr float kTop = 42;
inline constexpr float kBottom = kHeight - 32;
inline constexpr float kTextWidth = kRight - kLeft;
}  // namespace page

}  // namespace quelt::host::print
