/*
 * Builds the number, date and condition terms that rules are composed of; a field is read only
 * when the finished term is called with a Context. Leaves read a field or a date through the
 * Controller or return a constant, and derive joins terms into larger ones. Calling the outermost
 * term evaluates its operands in the same Context, while the lists of fields read are gathered
 * once, as the term is built.
 */
#include "generated/ustva_2023/language/Values.h"

#include <string>

#include "runtime/eval/functions/Comparisons.h"
#include "runtime/eval/functions/DateFunctions.h"

namespace quelt_ustva_2023 {

using namespace torvelrules_46_0;
using enum Vergleichsoperator;

namespace {

template <typename T>
Term<T> valueOf(Field field, T (Controller::*read)(const Occurrence&) const) {
  return {[read, reference = referenceTo(field)](const Context& context) {
            return (context.controller.*read)({reference, context.state});
          },
          field};
}

/// The term that applies a function to the values of other terms.
template <typename Function, typename... T>
auto derive(Function function, const Term<T>&... operands) {
  // Capturing by value copies the operands, which merely shares their recipes, so the result
  // outlives the arguments. For x * x, the operand is evaluated twice and its fields are listed
  // twice.
  return Term<std::invoke_result_t<Function, T...>>(
      [=](const Context& context) { return function(operands(context)...); }, Fields{operands.reads()...});
}

template <typename T>
Condition comparison(Vergleichsoperator op, const Term<T>& left, const Term<T>& right) {
  return Condition(derive([op](const T& a, const T& b) { return compare(op, a, b); }, left, right));
}

}  // namespace

Number::Number(int value) : Number(constant(std::to_string(value))) {}

Number constant(std::string_view decimal) {
  // The text is parsed once, when the term is built; each run then returns a copy of that number.
  return {[value = YXORationalNumber(decimal)](const Context&) { return value; }, {}};
}

Number number(Field field) { return Number(valueOf(field, &Controller::getNumberValue)); }
Number length(Field field) { return Number(valueOf(field, &Controller::getLength)); }
Date date(Field field) { return valueOf(field, &Controller::getDateValue); }

Date today() {
  return {[](const Context& context) { return context.controller.today(); }, {}};
}

Date veranlagungszeitraum() {
  return {[](const Context& context) { return context.controller.getVeranlagungszeitraum(); }, {}};
}

Number year(const Date& date) { return Number(derive(&getYear, date)); }
Number quarter(const Date& date) { return Number(derive(&getQuarter, date)); }
Number month(const Date& date) { return Number(derive(&getMonth, date)); }

Number operator+(const Number& left, const Number& right) { return Number(derive(std::plus(), left, right)); }
Number operator-(const Number& left, const Number& right) { return Number(derive(std::minus(), left, right)); }
Number operator*(const Number& left, const Number& right) { return Number(derive(std::multiplies(), left, right)); }

Condition operator==(const Number& left, const Number& right) { return comparison(kGleich, left, right); }
Condition operator!=(const Number& left, const Number& right) { return comparison(kUngleich, left, right); }
Condition operator<(const Number& left, const Number& right) { return comparison(kKleiner, left, right); }
Condition operator>(const Number& left, const Number& right) { return comparison(kGroesser, left, right); }
Condition operator>=(const Number& left, const Number& right) { return comparison(kGroesserGleich, left, right); }
Condition operator!=(const Date& left, const Date& right) { return comparison(kUngleich, left, right); }

Condition holdsText(Field field, std::string_view text) {
  // The view may refer to text that is gone by the time the rule runs, so the lambda keeps its own
  // string.
  const auto equals = [expected = std::string(text)](const YXOString& value) {
    return compare(kGleich, value, expected);
  };
  return Condition(derive(equals, valueOf(field, &Controller::getStringValue)));
}

}  // namespace quelt_ustva_2023
