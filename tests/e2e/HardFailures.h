#pragma once

#include <string>
#include <vector>

namespace quelt::test {

struct HardFailure {
  std::string document;
  int code;
  /// Part of the line that the module logs.
  std::string reason;
};

/// A document for each way in which a check can end without a verdict.
std::vector<HardFailure> hardFailures();

}  // namespace quelt::test
