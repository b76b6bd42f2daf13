#pragma once

#include <vector>

#include "generated/ustva_2023/language/Rule.h"

namespace quelt_ustva_2023 {

/// The rules whose paths lie in one area.
struct Chapter {
  Area area;
  Rules rules;
};

/// Every rule of the data type. Among the errors and among the hints, this is the order of the findings.
std::vector<Chapter> declareRules();

}  // namespace quelt_ustva_2023
