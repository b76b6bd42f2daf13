#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "host/api/print/ObjectFactory.h"
#include "host/api/print/Variables.h"

namespace quelt::print2 {

enum class Scope : std::int32_t { kGlobal = 1, kLocal = 2 };

/// The variables and services of one PDF's creation. Used by one thread.
///
///     FormatState state;
///     state.addService(DataSetServiceQueltDataImpl::getDataSetServiceName(),
///                      std::make_shared<DataSetServiceQueltDataImpl>(&printDaten));
///     FormatState::Context block(state);
///     attendant.beginBlock(state);
///     FormatState::Context field(state);
///     attendant.processField(state, *dataField);
class QUELT_API FormatState {
 public:
  /// While it lives, the local variables are its own. An engine opens one for each form, block and field.
  class QUELT_API Context {
   public:
    explicit Context(FormatState& state);
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    ~Context();

    FormatStateVariables& getVariables() const { return variables_; }

   private:
    FormatState& state_;
    FormatStateVariables& variables_;
  };

  FormatState() = default;
  FormatState(const FormatState&) = delete;
  FormatState& operator=(const FormatState&) = delete;
  virtual ~FormatState() = default;

  /// Null when the scope is not available: the local one is not while no context is open. Local lookups also see the
  /// enclosing and the global variables.
  virtual FormatStateVariables* getVariables(Scope scope);
  /// The same, as seen from the context around the current one.
  FormatStateVariables* getEnclosingVariables(Scope scope);

  void addService(std::string_view name, std::shared_ptr<BaseObject> service);
  /// Null when there is none. The state keeps the service.
  BaseObject* findService(std::string_view name) const;

 private:
  FormatStateVariables& openContext();

  FormatStateVariables globals_;
  std::deque<FormatStateVariables> contexts_;
  std::uint32_t lastContextId_ = 0;
  std::map<std::string, std::shared_ptr<BaseObject>, std::less<>> services_;
};

}  // namespace quelt::print2
