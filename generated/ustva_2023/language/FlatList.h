#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

namespace quelt_ustva_2023 {

/// A list that is written as any mixture of single items and other such lists.
template <typename T>
class FlatList {
 public:
  FlatList() = default;
  FlatList(T item) { add(std::move(item)); }  // NOLINT(google-explicit-constructor)
  FlatList(std::initializer_list<FlatList> parts) {
    for (const FlatList& part : parts) {
      for (const T& item : part) add(item);
    }
  }

  void add(T item) { items_.push_back(std::move(item)); }

  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::vector<T> items_;
};

}  // namespace quelt_ustva_2023
