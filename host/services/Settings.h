#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "host/api/Host.h"
#include "host/services/Iface.h"

namespace quelt::host {

/// Values under the keys of `iface::settings`.
class Settings final : public iface::ISettings {
 public:
  using Value = std::variant<std::string, std::int32_t, bool>;

  /// No test date, no detailed log, the built-in print template; the maximums are left to the module.
  Settings();

  Settings& set(std::string_view key, Value value);
  /// Makes the key unknown.
  Settings& remove(std::string_view key);

  std::optional<std::string> getText(std::string_view key) const override;
  std::optional<std::int32_t> getInteger(std::string_view key) const override;
  std::optional<bool> getBool(std::string_view key) const override;

 private:
  template <class T>
  std::optional<T> get(std::string_view key) const;

  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace quelt::host
