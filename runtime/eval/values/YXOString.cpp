/*
 * Builds the two flagged constants, which hold no text, and joins texts by copying both into a new
 * value and combining their flags.
 */
#include "runtime/eval/values/YXOString.h"

namespace torvelrules_46_0 {

constinit const YXOString YXOString::EMPTY(ValueFlags{.empty = true});
constinit const YXOString YXOString::EXCLUDED(ValueFlags{.excluded = true});

YXOString YXOString::operator+(const YXOString& other) const {
  return YXOString(std::string(getText()).append(other.getText()),
                   {.empty = flags_.empty && other.flags_.empty, .excluded = flags_.excluded || other.flags_.excluded});
}

// An empty text carries the empty flag, so appending it keeps that flag.
YXOString YXOString::operator+(std::string_view text) const {
  return *this + YXOString(std::string(text), {.empty = text.empty()});
}

}  // namespace torvelrules_46_0
