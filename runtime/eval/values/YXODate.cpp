/*
 * Holds the shared date constants and picks or orders dates together with their flags. `minimum`
 * and `maximum` differ just in the comparison they pass to `choose`.
 */
#include "runtime/eval/values/YXODate.h"

#include <tuple>

namespace torvelrules_46_0 {

constinit const YXODate YXODate::EMPTY(Zeitpunkt(), {.empty = true});
constinit const YXODate YXODate::EXCLUDED(Zeitpunkt(), {.excluded = true});
constinit const YXODate YXODate::NONE(Zeitpunkt(), {});

YXODate YXODate::minimum(const YXODate& other) const { return choose(other, other.zeitpunkt_ < zeitpunkt_); }

YXODate YXODate::maximum(const YXODate& other) const { return choose(other, zeitpunkt_ < other.zeitpunkt_); }

// Exclusion wins and drops both dates. A side without content loses whatever `preferOther` says,
// but its flag remains: `EMPTY` and 1 May give 1 May, flagged as empty. Of equal dates, this one
// is kept.
YXODate YXODate::choose(const YXODate& other, bool preferOther) const {
  if (isExcluded() || other.isExcluded()) return EXCLUDED;
  const bool takeOther = !hasContent() || (other.hasContent() && preferOther);
  return YXODate(takeOther ? other.zeitpunkt_ : zeitpunkt_, {.empty = flags_.empty || other.flags_.empty});
}

bool YXODate::operator==(const YXODate& other) const {
  return zeitpunkt_ == other.zeitpunkt_ && flags_.empty == other.flags_.empty &&
         flags_.excluded == other.flags_.excluded;
}

bool YXODate::operator<(const YXODate& other) const {
  if (zeitpunkt_ != other.zeitpunkt_) return zeitpunkt_ < other.zeitpunkt_;
  return std::tie(flags_.empty, flags_.excluded) < std::tie(other.flags_.empty, other.flags_.excluded);
}

}  // namespace torvelrules_46_0
