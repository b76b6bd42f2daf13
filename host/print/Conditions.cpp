/*
 * Offers three conditions that a template can name in its choices: one that holds in every case,
 * one for a variable that has a value, and one for a variable with a given value.
 * registerConditions enters them under the class names that templates use, and each reads its
 * parameters only when it is evaluated.
 */
#include "host/print/Conditions.h"

#include "host/api/print/Components.h"

namespace quelt::host::print {
namespace {

using print2::FormatState;
using Condition = print2::formatting::finder::FormatConditionalAssignmentPredicate;

/// The value of the variable that the condition names; empty when it is not set.
std::string valueOfVariable(const Condition& condition, FormatState& state) {
  const print2::SimplyTypedMap& variables = *state.getVariables(print2::Scope::kLocal);
  return variables.getStringVariable(condition.getParameter("varname").value_or("")).value_or("");
}

struct IstWahr : Condition {
  bool evaluate(FormatState& /*state*/) const override { return true; }
};

struct IstGesetzt : Condition {
  // A variable that is set to an empty text counts as not set.
  bool evaluate(FormatState& state) const override { return !valueOfVariable(*this, state).empty(); }
};

struct VariablenWert : Condition {
  bool evaluate(FormatState& state) const override {
    // Without the parameter the comparison is false, even for a variable that is not set. With an
    // empty parameter such a variable matches.
    return valueOfVariable(*this, state) == getParameter("varstringwert");
  }
};

}  // namespace

void registerConditions(print2::ObjectFactory& factory) {
  factory.registerClass("Bedingung_istWahr", std::make_unique<print2::ObjectAllocator<IstWahr>>());
  factory.registerClass("Bedingung_istGesetzt", std::make_unique<print2::ObjectAllocator<IstGesetzt>>());
  factory.registerClass("Bedingung_variablenWert", std::make_unique<print2::ObjectAllocator<VariablenWert>>());
}

}  // namespace quelt::host::print
