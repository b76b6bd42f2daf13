#pragma once

#include <algorithm>
#include <set>
#include <span>
#include <type_traits>

#include "runtime/eval/values/YXODate.h"
#include "runtime/eval/values/YXORationalNumber.h"
#include "runtime/eval/values/YXOString.h"

namespace torvelrules_46_0 {

/// Folds values into one aggregate, and keeps track of how far that can be trusted. A `format` is that of the field
/// being read, and may be null.
template <typename In, typename Out>
class Combiner {
 public:
  virtual ~Combiner() = default;

  static const Out& excludedResult() {
    if constexpr (std::is_same_v<Out, YXORationalNumber>) {
      return Out::EXCLUDED_ZERO;
    } else {
      return Out::EXCLUDED;
    }
  }

  /// With `skipEmpty`, the 0 that stands for an empty number field counts as unseen instead of as a value.
  virtual void add(const In& value, const IFormatDefinition* format, bool skipEmpty) = 0;
  /// There may be values that were not seen.
  virtual void flagIncomplete(const IFormatDefinition* format) = 0;
  /// `filtered`: a filter chose the values.
  virtual Out result(bool filtered) const = 0;

  /// Whether the result depends on which occurrences come before a value, so that none may be skipped.
  virtual bool isPositional() const { return false; }
};

class NumberCombiner : public Combiner<YXORationalNumber, YXORationalNumber> {
 public:
  void add(const YXORationalNumber& value, const IFormatDefinition* format, bool skipEmpty) final;
  void flagIncomplete(const IFormatDefinition* format) final;
  YXORationalNumber result(bool filtered) const final;

 protected:
  bool noValueYet() const { return noValueYet_; }

 private:
  /// `current` is 0 until there has been a value.
  virtual YXORationalNumber combine(const YXORationalNumber& current, const YXORationalNumber& value) const = 0;
  // What a value that was not seen could do to the result.
  virtual bool missingMayIncrease() const = 0;
  virtual bool missingMayDecrease(const IFormatDefinition* format) const = 0;

  YXORationalNumber current_{0};
  bool noValueYet_ = true;
  bool incomplete_ = false;
  bool mayBeSmaller_ = false;
};

class SummeCombiner final : public NumberCombiner {
  YXORationalNumber combine(const YXORationalNumber& current, const YXORationalNumber& value) const override {
    return current + value;
  }
  bool missingMayIncrease() const override { return true; }
  bool missingMayDecrease(const IFormatDefinition* format) const override { return mayBeNegative(format); }
};

class MaxWertCombiner final : public NumberCombiner {
  YXORationalNumber combine(const YXORationalNumber& current, const YXORationalNumber& value) const override {
    return noValueYet() ? value : current.maximum(value);
  }
  bool missingMayIncrease() const override { return true; }
  bool missingMayDecrease(const IFormatDefinition*) const override { return false; }
};

class MinWertCombiner final : public NumberCombiner {
  YXORationalNumber combine(const YXORationalNumber& current, const YXORationalNumber& value) const override {
    return noValueYet() ? value : current.minimum(value);
  }
  bool missingMayIncrease() const override { return false; }
  bool missingMayDecrease(const IFormatDefinition*) const override { return true; }
};

class FirstValueCombinerNumber final : public NumberCombiner {
  YXORationalNumber combine(const YXORationalNumber& current, const YXORationalNumber& value) const override {
    return noValueYet() ? value : current;
  }
  bool missingMayIncrease() const override { return noValueYet(); }
  bool missingMayDecrease(const IFormatDefinition*) const override { return noValueYet(); }
  bool isPositional() const override { return true; }
};

class DateCombiner : public Combiner<YXODate, YXODate> {
 public:
  void add(const YXODate& value, const IFormatDefinition*, bool) final { current_ = combine(current_, value); }
  void flagIncomplete(const IFormatDefinition*) final { incomplete_ = true; }
  YXODate result(bool filtered) const final { return filtered || incomplete_ ? current_.alsUnsicher() : current_; }

 private:
  virtual YXODate combine(const YXODate& current, const YXODate& value) const = 0;

  YXODate current_ = YXODate::NONE;
  bool incomplete_ = false;
};

class MaxValueCombiner final : public DateCombiner {
  YXODate combine(const YXODate& current, const YXODate& value) const override { return current.maximum(value); }
};

class MinValueCombiner final : public DateCombiner {
  YXODate combine(const YXODate& current, const YXODate& value) const override { return current.minimum(value); }
};

class FirstValueCombinerDate final : public Combiner<YXODate, YXODate> {
 public:
  void add(const YXODate& value, const IFormatDefinition*, bool) override;
  void flagIncomplete(const IFormatDefinition*) override { incomplete_ = true; }
  YXODate result(bool filtered) const override;
  bool isPositional() const override { return true; }

 private:
  Zeitpunkt first_;
  /// The flags of the values up to the first with content.
  ValueFlags seen_;
  bool incomplete_ = false;
};

class FirstValueCombinerString final : public Combiner<YXOString, YXOString> {
 public:
  void add(const YXOString& value, const IFormatDefinition*, bool) override {
    if (!first_.hasContent() && value.hasContent()) first_ = value;
  }
  void flagIncomplete(const IFormatDefinition*) override {}
  YXOString result(bool) const override { return first_; }
  bool isPositional() const override { return true; }

 private:
  YXOString first_ = YXOString::EMPTY;
};

template <typename Value>
class NumberOfDifferentValuesCombiner final : public Combiner<Value, YXORationalNumber> {
 public:
  void add(const Value& value, const IFormatDefinition*, bool) override {
    if (value.hasContent()) {
      values_.insert(value);
    } else {
      incomplete_ = true;
    }
  }
  void flagIncomplete(const IFormatDefinition*) override { incomplete_ = true; }
  YXORationalNumber result(bool filtered) const override {
    const bool uncertain = filtered || std::ranges::any_of(values_, &Value::isUncertain);
    return YXORationalNumber(static_cast<int>(values_.size()),
                             {.excluded = std::ranges::any_of(values_, &Value::isExcluded),
                              .mayBeGreater = uncertain || incomplete_,
                              .mayBeSmaller = uncertain});
  }

 private:
  std::conditional_t<std::is_same_v<Value, YXORationalNumber>, NumberSet, std::set<Value>> values_;
  bool incomplete_ = false;
};

// Aggregates of given values. Here the 0 of an empty number field counts as a value.

YXORationalNumber maxWert(const NumberSet& values);
YXORationalNumber minWert(const NumberSet& values);
YXODate maxValue(std::span<const YXODate> values);
YXODate minValue(std::span<const YXODate> values);

}  // namespace torvelrules_46_0
