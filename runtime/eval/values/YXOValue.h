#pragma once

namespace torvelrules_46_0 {

/// What a rule computes with: a payload, and flags that say how far it can be trusted. Values are immutable and are
/// held by value, never through a pointer to this class.
class YXOValue {
 public:
  /// The value must not be judged: no comparison with it holds.
  virtual bool isExcluded() const = 0;
  /// The value stands for an empty field or depends on one. A finding that rests on it is an omission error.
  virtual bool isUncertain() const = 0;
  virtual bool hasContent() const = 0;

 protected:
  constexpr YXOValue() = default;
  constexpr YXOValue(const YXOValue&) = default;
  constexpr YXOValue& operator=(const YXOValue&) = default;
  ~YXOValue() = default;
};

/// The flags of a text or a date.
struct ValueFlags {
  bool empty = false;     ///< stands for a relevant field without value
  bool excluded = false;  ///< stands for a field that must not be judged
};

}  // namespace torvelrules_46_0
