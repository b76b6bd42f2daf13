#pragma once

#include <string_view>

namespace torvelrules_46_0 {

/// The start or the end of a period.
class DatumsGrenze {
 public:
  static constexpr DatumsGrenze get(bool start) { return DatumsGrenze(start); }

  constexpr bool isStart() const { return start_; }
  /// The position of this bound in a range: 0 for the start, 1 for the end.
  constexpr int getCode() const { return start_ ? 0 : 1; }
  /// The month that stands in for an unknown one.
  constexpr std::string_view getMonatsText() const { return start_ ? "01" : "12"; }

 private:
  constexpr explicit DatumsGrenze(bool start) : start_(start) {}

  bool start_;
};

inline constexpr DatumsGrenze kPeriodenAnfang = DatumsGrenze::get(true);
inline constexpr DatumsGrenze kPeriodenEnde = DatumsGrenze::get(false);

}  // namespace torvelrules_46_0
