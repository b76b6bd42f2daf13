#pragma once

#include <functional>
#include <set>
#include <string>

#include "runtime/eval/values/YXORationalNumber.h"

namespace torvelrules_46_0 {

using TextSet = std::set<std::string, std::less<>>;

/// The values against which a set test holds the values of fields.
struct ValueSet {
  TextSet texts;
  NumberSet numbers;
  /// Fields are looked up by value in `numbers`, and not by text in `texts`.
  bool numeric = false;
  /// Values may be lacking, so a test that holds does so by an omission.
  bool incomplete = false;
  /// A value could not be judged, so no test for the absence of a value holds.
  bool failed = false;

  bool empty() const { return numeric ? numbers.empty() : texts.empty(); }
};

}  // namespace torvelrules_46_0
