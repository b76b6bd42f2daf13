#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "host/api/Export.h"

namespace quelt::print2 {

/// The value of a variable or of a data item's property: none, text, integer or unsigned.
using TypedValue = std::variant<std::monostate, std::string, std::int32_t, std::uint32_t>;

/// Numbers in decimal; empty for no value.
QUELT_API std::string toText(const TypedValue& value);

/// The items between the separators, untrimmed. Empty ones are left out.
QUELT_API std::vector<std::string> PrintUtil_splitStringX(std::string_view text, std::string_view separator);

/// Variables by name. A getter has no value when the variable is missing. Every variable reads as text; it reads as a
/// number when that text is a number of the type.
class QUELT_API SimplyTypedMap {
 public:
  using Entries = std::map<std::string, TypedValue, std::less<>>;

  SimplyTypedMap() = default;
  SimplyTypedMap(std::initializer_list<Entries::value_type> entries) : entries_(entries) {}
  SimplyTypedMap(const SimplyTypedMap&) = default;
  SimplyTypedMap(SimplyTypedMap&&) = default;
  SimplyTypedMap& operator=(const SimplyTypedMap&) = default;
  SimplyTypedMap& operator=(SimplyTypedMap&&) = default;
  virtual ~SimplyTypedMap() = default;

  /// Null when missing.
  virtual const TypedValue* findVariable(std::string_view name) const;
  bool hasVariable(std::string_view name) const { return findVariable(name) != nullptr; }
  std::optional<std::string> getStringVariable(std::string_view name) const;
  std::optional<std::int32_t> getIntVariable(std::string_view name) const;
  std::optional<std::uint32_t> getUnsignedVariable(std::string_view name) const;

  void setVariable(std::string_view name, TypedValue value);
  void setStringVariable(std::string_view name, std::string_view value) { setVariable(name, std::string(value)); }
  void setIntVariable(std::string_view name, std::int32_t value) { setVariable(name, value); }
  void setUnsignedVariable(std::string_view name, std::uint32_t value) { setVariable(name, value); }
  /// Sets each of the other's own variables here.
  void setVariables(const SimplyTypedMap& other);

  /// The variables that were set on this very map.
  const Entries& getEntries() const { return entries_; }

 private:
  Entries entries_;
};

/// The variables of one context. A lookup also sees those of the enclosing contexts, out to the global variables, and
/// the innermost wins. Setting a variable changes this context alone.
class QUELT_API FormatStateVariables : public SimplyTypedMap {
 public:
  /// `enclosing` is null for the global variables, and otherwise outlives this object.
  explicit FormatStateVariables(std::uint32_t contextId = 0, const FormatStateVariables* enclosing = nullptr)
      : contextId_(contextId), enclosing_(enclosing) {}

  const TypedValue* findVariable(std::string_view name) const override;
  std::uint32_t getContextId() const { return contextId_; }

 private:
  std::uint32_t contextId_;
  const FormatStateVariables* enclosing_;
};

}  // namespace quelt::print2
