/*
 * Matches a step by the full demangled name of its dynamic type, so the name of a base class
 * counts 0.
 */
#include "comp/queltyxo2/steps/Step.h"

#include <typeinfo>

#include <boost/core/demangle.hpp>

namespace quelt::yxo2 {

int IStep::isA(std::string_view className) const {
  return boost::core::demangle(typeid(*this).name()) == className ? 1 : 0;
}

}  // namespace quelt::yxo2
