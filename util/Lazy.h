#pragma once

#include <memory>

namespace quelt::util {

/// A value that is made on the heap when it is first needed, so that an object which mostly goes without it holds a
/// pointer only. Copies are deep.
template <class T>
class Lazy {
 public:
  Lazy() = default;
  Lazy(const Lazy& other) : value_(copyOf(other)) {}
  Lazy(Lazy&&) noexcept = default;
  Lazy& operator=(const Lazy& other) {
    if (this != &other) value_ = copyOf(other);
    return *this;
  }
  Lazy& operator=(Lazy&&) noexcept = default;
  ~Lazy() = default;

  /// Null until it is made.
  const T* get() const { return value_.get(); }
  T* get() { return value_.get(); }
  /// Made with `T()` if it is not there yet.
  T& make() {
    if (!value_) value_ = std::make_unique<T>();
    return *value_;
  }
  void reset() { value_.reset(); }

 private:
  static std::unique_ptr<T> copyOf(const Lazy& other) {
    return other.value_ ? std::make_unique<T>(*other.value_) : nullptr;
  }

  std::unique_ptr<T> value_;
};

}  // namespace quelt::util
