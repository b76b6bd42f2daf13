#pragma once

#include <array>
#include <string_view>

#include "generated/ustva_2023/language/Condition.h"

// The numbers and dates that a rule computes with, and the conditions that compare them.

namespace quelt_ustva_2023 {

using Date = Term<torvelrules_46_0::YXODate>;

/// An exact number. A whole one may be written as it is; fractions are written `constant("0.19")`.
class Number : public Term<torvelrules_46_0::YXORationalNumber> {
 public:
  using Term::Term;
  explicit Number(Term term) : Term(std::move(term)) {}
  Number(int value);  // NOLINT(google-explicit-constructor)
  Number(double) = delete;
};

Number constant(std::string_view decimal);
/// A missing value counts as 0.
Number number(Field field);
/// In characters; 0 for a missing value.
Number length(Field field);
/// How many of the areas occur in the data.
Number countPresent(auto... areas) {
  return Number(overList(&Controller::countFilled, References(std::array{areas...})));
}

Date date(Field field);
/// The day of the run, or the caller's test date.
Date today();
/// 1 January of the assessment year.
Date veranlagungszeitraum();

Number year(const Date& date);
Number quarter(const Date& date);
Number month(const Date& date);

Number operator+(const Number& left, const Number& right);
Number operator-(const Number& left, const Number& right);
Number operator*(const Number& left, const Number& right);

// No comparison holds for a value that failed the formal check.

Condition operator==(const Number& left, const Number& right);
Condition operator!=(const Number& left, const Number& right);
Condition operator<(const Number& left, const Number& right);
Condition operator>(const Number& left, const Number& right);
Condition operator>=(const Number& left, const Number& right);
Condition operator!=(const Date& left, const Date& right);

/// The field holds exactly this text.
Condition holdsText(Field field, std::string_view text);

}  // namespace quelt_ustva_2023
