/*
 * Stores settings of three types in one map and hands them out by type. A getter gives a value
 * only if the key exists and holds the type asked for, so reading the default kDetailedLog with
 * getInteger() gives nothing.
 */
#include "host/services/Settings.h"

#include <utility>

namespace quelt::host {

Settings::Settings() {
  set(iface::settings::kTestDate, std::string());
  set(iface::settings::kDetailedLog, false);
  set(iface::settings::kPrintTemplate, std::string());
}

Settings& Settings::set(std::string_view key, Value value) {
  // Replaces an earlier value together with its type.
  values_.insert_or_assign(std::string(key), std::move(value));
  return *this;
}

Settings& Settings::remove(std::string_view key) {
  values_.erase(std::string(key));
  return *this;
}

template <class T>
std::optional<T> Settings::get(std::string_view key) const {
  const auto found = values_.find(key);
  // The type is tested first because std::get() would throw on another one.
  if (found == values_.end() || !std::holds_alternative<T>(found->second)) return std::nullopt;
  return std::get<T>(found->second);
}

std::optional<std::string> Settings::getText(std::string_view key) const { return get<std::string>(key); }
std::optional<std::int32_t> Settings::getInteger(std::string_view key) const { return get<std::int32_t>(key); }
std::optional<bool> Settings::getBool(std::string_view key) const { return get<bool>(key); }

}  // namespace quelt::host
