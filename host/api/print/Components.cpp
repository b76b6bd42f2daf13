#include "host/api/print/Components.h"

#include "host/api/print/PrintException.h"

namespace quelt::print2 {

bool FormatFixationExternalClass::exportDataField(FormatState& state, const std::string& pfad, SimplyTypedMap& exports,
                                                  std::string_view name, bool optional, std::string_view prefix) const {
  const DataSetServiceQueltDataImpl* service = getDataSetService(state);
  if (const auto field = service != nullptr ? service->findField(pfad) : nullptr) {
    exports.setStringVariable(name, std::string(prefix) + field->getWert());
    return true;
  }
  if (optional) return false;
  throw PrintException("Das Feld " + pfad + " wird fuer den Druck benoetigt, ist aber nicht vorhanden",
                       "host/api/print/Components", __LINE__);
}

DataSetServiceQueltDataImpl* FormatFixationExternalClass::getDataSetService(const FormatState& state) {
  return DataSetServiceQueltDataImpl::of(state);
}

FormatStateVariables* FormatFixationExternalClass::getVariables(FormatState& state, Scope scope) {
  return state.getVariables(scope);
}

namespace formatting::finder {

std::optional<std::string> FormatConditionalAssignmentPredicate::getParameter(std::string_view name) const {
  return parameters_.getStringVariable(name);
}

void FormatConditionalAssignmentPredicate::setParameters(SimplyTypedMap parameters) {
  parameters_ = std::move(parameters);
}

}  // namespace formatting::finder
}  // namespace quelt::print2
