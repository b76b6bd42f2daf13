#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace torvelrules_46_0 {

/// Objects that are costly to build from a text, each built on first use and kept. Any thread may call.
template <typename T>
class TextCache {
 public:
  /// `T(text)`, valid as long as the cache. When that constructor throws, nothing is stored.
  const T& get(std::string_view text) {
    const std::scoped_lock lock(mutex_);
    auto entry = entries_.find(text);
    if (entry == entries_.end()) entry = entries_.try_emplace(std::string(text), text).first;
    return entry->second;
  }

 private:
  std::mutex mutex_;
  std::map<std::string, T, std::less<>> entries_;
};

}  // namespace torvelrules_46_0
