#pragma once

#include "runtime/base/dates/Zeitpunkt.h"
#include "runtime/eval/values/YXOValue.h"

namespace torvelrules_46_0 {

/// A date or time in a rule. Without content, its time point is not-a-date-time.
class YXODate final : public YXOValue {
 public:
  static const YXODate EMPTY;
  static const YXODate EXCLUDED;
  /// No date, and no flags.
  static const YXODate NONE;

  constexpr explicit YXODate(Zeitpunkt zeitpunkt, ValueFlags flags = {}) : zeitpunkt_(zeitpunkt), flags_(flags) {}

  const Zeitpunkt& getZeitpunkt() const { return zeitpunkt_; }
  ValueFlags getFlags() const { return flags_; }

  bool isExcluded() const override { return flags_.excluded; }
  bool isUncertain() const override { return flags_.empty; }
  bool hasContent() const override { return !zeitpunkt_.is_not_a_date_time(); }

  /// A copy that is flagged as empty.
  YXODate alsUnsicher() const { return YXODate(zeitpunkt_, {.empty = true, .excluded = flags_.excluded}); }

  /// The earlier and the later date. One without content is passed over; the flags of both carry over.
  YXODate minimum(const YXODate& other) const;
  YXODate maximum(const YXODate& other) const;

  /// Both compare the time points first, and then the flags.
  bool operator==(const YXODate& other) const;
  bool operator<(const YXODate& other) const;

 private:
  YXODate choose(const YXODate& other, bool preferOther) const;

  Zeitpunkt zeitpunkt_;
  ValueFlags flags_;
};

}  // namespace torvelrules_46_0
