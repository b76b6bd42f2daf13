#pragma once

#include <cstddef>
#include <stdexcept>
#include <vector>

namespace quelt::yxo2 {

/// As `std::vector::at`, with a message that does not depend on the standard library.
template <class T>
const T& checkedAt(const std::vector<T>& elements, std::size_t index) {
  if (index >= elements.size()) throw std::out_of_range("invalid vector subscript");
  return elements[index];
}

}  // namespace quelt::yxo2
