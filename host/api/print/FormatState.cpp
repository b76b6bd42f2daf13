#include "host/api/print/FormatState.h"

#include <utility>

namespace quelt::print2 {

FormatState::Context::Context(FormatState& state) : state_(state), variables_(state.openContext()) {}

FormatState::Context::~Context() { state_.contexts_.pop_back(); }

FormatStateVariables& FormatState::openContext() {
  const FormatStateVariables* enclosing = contexts_.empty() ? &globals_ : &contexts_.back();
  return contexts_.emplace_back(++lastContextId_, enclosing);
}

FormatStateVariables* FormatState::getVariables(Scope scope) {
  if (scope == Scope::kGlobal) return &globals_;
  return contexts_.empty() ? nullptr : &contexts_.back();
}

FormatStateVariables* FormatState::getEnclosingVariables(Scope scope) {
  if (scope == Scope::kGlobal) return getVariables(scope);
  return contexts_.size() < 2 ? nullptr : &contexts_[contexts_.size() - 2];
}

void FormatState::addService(std::string_view name, std::shared_ptr<BaseObject> service) {
  services_.insert_or_assign(std::string(name), std::move(service));
}

BaseObject* FormatState::findService(std::string_view name) const {
  const auto found = services_.find(name);
  return found == services_.end() ? nullptr : found->second.get();
}

}  // namespace quelt::print2
