#pragma once

#include <set>
#include <vector>

namespace torvelrules_46_0 {

/// The rows of a group that repeat another row, each named by its index vector. A rule keeps one for the length of its
/// run, so that `RuntimeController::repetitionNotUnique` compares the rows only once.
class RepetitionNotUniqueErrorCache {
 public:
  using Row = std::vector<int>;

  /// Two equal rows with every cell filled.
  void addWertfehlerPaar(const Row& a, const Row& b) { wertfehlerZeilen_.insert({a, b}); }
  /// Two equal rows in which a cell is empty.
  void addAuslassungsPaar(const Row& a, const Row& b) { auslassungsZeilen_.insert({a, b}); }

  bool hatWertfehlerPaar(const Row& row) const { return wertfehlerZeilen_.contains(row); }
  bool hatAuslassungsPaar(const Row& row) const { return auslassungsZeilen_.contains(row); }

  /// Whether the rows have been compared.
  bool istGefuellt() const { return gefuellt_; }
  void setGefuellt() { gefuellt_ = true; }

 private:
  std::set<Row> wertfehlerZeilen_;
  std::set<Row> auslassungsZeilen_;
  bool gefuellt_ = false;
};

}  // namespace torvelrules_46_0
