#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/eval/values/YXOValue.h"

namespace torvelrules_46_0 {

/// A text in a rule, in UTF-8.
class YXOString final : public YXOValue {
 public:
  static const YXOString EMPTY;
  static const YXOString EXCLUDED;

  explicit YXOString(std::string text, ValueFlags flags = {}) : text_(std::move(text)), flags_(flags) {}

  std::string_view getText() const { return text_ ? std::string_view(*text_) : std::string_view(); }
  ValueFlags getFlags() const { return flags_; }

  bool isExcluded() const override { return flags_.excluded; }
  bool isUncertain() const override { return flags_.empty; }
  bool hasContent() const override { return !getText().empty(); }

  /// Empty when both are, excluded when either is.
  YXOString operator+(const YXOString& other) const;
  YXOString operator+(std::string_view text) const;

  /// Byte by byte; the flags take no part.
  std::weak_ordering operator<=>(const YXOString& other) const { return getText() <=> other.getText(); }

 private:
  constexpr explicit YXOString(ValueFlags flags) : flags_(flags) {}

  // Absent in the two constants, which thus need no initialisation at load time.
  std::optional<std::string> text_;
  ValueFlags flags_;
};

}  // namespace torvelrules_46_0
