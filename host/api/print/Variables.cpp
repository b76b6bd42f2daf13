/*
 * Keeps typed variables by name and converts them when they are read. The getters look a name up
 * through the virtual findVariable, so on a FormatStateVariables they search the enclosing
 * contexts as well, while setting writes to the map's own entries.
 */
#include "host/api/print/Variables.h"

#include <algorithm>
#include <charconv>

namespace quelt::print2 {
namespace {

template <class Number>
std::optional<Number> toNumber(const TypedValue* value) {
  if (value == nullptr) return std::nullopt;
  if (const auto* number = std::get_if<Number>(value)) return *number;
  // Another type is read by way of its text: an unsigned 7 gives the integer 7, but 3000000000 is
  // out of range there and gives none.
  const std::string text = toText(*value);
  const char* const end = text.data() + text.size();
  Number number = 0;
  const auto result = std::from_chars(text.data(), end, number);
  // "12a" stops before the end and an empty text is an error, so neither counts as a number.
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return number;
}

}  // namespace

std::string toText(const TypedValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* number = std::get_if<std::int32_t>(&value)) return std::to_string(*number);
  if (const auto* number = std::get_if<std::uint32_t>(&value)) return std::to_string(*number);
  return {};
}

std::vector<std::string> PrintUtil_splitStringX(std::string_view text, std::string_view separator) {
  std::vector<std::string> items;
  while (!text.empty()) {
    // Without a separator the whole rest is one item. When none follows, find gives npos, which
    // min cuts to the end.
    const std::size_t end = separator.empty() ? text.size() : std::min(text.find(separator), text.size());
    if (end > 0) items.emplace_back(text.substr(0, end));
    text.remove_prefix(std::min(end + separator.size(), text.size()));
  }
  return items;
}

const TypedValue* SimplyTypedMap::findVariable(std::string_view name) const {
  const auto found = entries_.find(name);
  return found == entries_.end() ? nullptr : &found->second;
}

std::optional<std::string> SimplyTypedMap::getStringVariable(std::string_view name) const {
  const TypedValue* value = findVariable(name);
  if (value == nullptr) return std::nullopt;
  return toText(*value);
}

std::optional<std::int32_t> SimplyTypedMap::getIntVariable(std::string_view name) const {
  return toNumber<std::int32_t>(findVariable(name));
}

std::optional<std::uint32_t> SimplyTypedMap::getUnsignedVariable(std::string_view name) const {
  return toNumber<std::uint32_t>(findVariable(name));
}

void SimplyTypedMap::setVariable(std::string_view name, TypedValue value) {
  entries_.insert_or_assign(std::string(name), std::move(value));
}

void SimplyTypedMap::setVariables(const SimplyTypedMap& other) {
  for (const auto& [name, value] : other.entries_) setVariable(name, value);
}

const TypedValue* FormatStateVariables::findVariable(std::string_view name) const {
  const TypedValue* own = SimplyTypedMap::findVariable(name);
  // A variable set here to no value still hides an outer one, since its pointer is not null.
  return own != nullptr || enclosing_ == nullptr ? own : enclosing_->findVariable(name);
}

}  // namespace quelt::print2
