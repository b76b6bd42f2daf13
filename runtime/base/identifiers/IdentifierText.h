#pragma once

#include <string>

#include "runtime/base/interfaces/IIdentifier.h"

namespace torvelrules_46_0 {

/// An occurrence as logged test cases name it: "/[usb]/A[1]/B[2]/C[3]". Of exactly two indexes, the second belongs to
/// the last element.
std::string identifierText(const IIdentifier& identifier);

}  // namespace torvelrules_46_0
