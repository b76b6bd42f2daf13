#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/api/print/DataSetService.h"
#include "host/api/print/FormatState.h"
#include "host/api/print/ObjectFactory.h"

// The three kinds of class that a template can ask of a module: fixations, attendants and conditions. The engine
// creates them for one PDF and owns them.

namespace quelt::print2 {

/// Fills the variables of the whole document, before anything is laid out.
class QUELT_API FormatFixationExternalClass : public BaseObject {
 public:
  /// `exportNames` and `parameters` are the template's "exportvariablen" and the variables of its `fixierungsklasse`.
  /// The engine makes what `exports` receives global. Throws `PrintException` when the form cannot be produced.
  virtual void fixate(FormatState& state, const std::vector<std::string>& exportNames, const SimplyTypedMap& parameters,
                      SimplyTypedMap& exports) = 0;
  /// Called when the document has been laid out.
  virtual void finish(FormatState& /*state*/) {}

  /// Sets the variable `name` to `prefix` and the field's stored value. For a field that the block does not hold it
  /// sets nothing and answers false if that is `optional`, and throws `PrintException` if not.
  virtual bool exportDataField(FormatState& state, const std::string& pfad, SimplyTypedMap& exports,
                               std::string_view name, bool optional, std::string_view prefix) const;

 protected:
  /// Both null when absent.
  static DataSetServiceQueltDataImpl* getDataSetService(const FormatState& state);
  static FormatStateVariables* getVariables(FormatState& state, Scope scope);
};

/// A `komponente` of the template's configuration.
class QUELT_API XMLConfigComponent : public BaseObject {
 public:
  /// The element's variables; set before the first hook is called.
  void setConfiguration(SimplyTypedMap configuration) { configuration_ = std::move(configuration); }
  const SimplyTypedMap& getConfiguration() const { return configuration_; }

 private:
  SimplyTypedMap configuration_;
};

namespace formatting::templates::indexed {

/// The form that is being printed.
class QUELT_API FormatTemplateInstanceAbstract {
 public:
  explicit FormatTemplateInstanceAbstract(std::string name) : name_(std::move(name)) {}

  const std::string& getName() const { return name_; }

 private:
  std::string name_;
};

}  // namespace formatting::templates::indexed

/// Follows the engine's walk over form, blocks and fields. The engine opens the element's own context, calls each
/// attendant in the template's order, and then lays the element out with the variables that they have set.
class QUELT_API IteratorAttendant : public XMLConfigComponent {
 public:
  using Vordruck = formatting::templates::indexed::FormatTemplateInstanceAbstract;

  virtual void beginIteration(FormatState& /*state*/) {}
  virtual void beginVordruck(FormatState& /*state*/, const Vordruck& /*vordruck*/, std::int32_t /*number*/) {}
  virtual void beginUntersachbereich(FormatState& /*state*/, std::int32_t /*number*/) {}
  virtual void beginBlock(FormatState& /*state*/) {}
  /// One row of a repeated group.
  virtual void beginMzi(FormatState& /*state*/, std::int32_t /*index*/) {}
  virtual void processField(FormatState& /*state*/, const DataField& /*field*/) {}
};

namespace formatting::finder {

/// A `bedingung` of the template. Of a conditional template, the first alternative whose condition holds is printed.
class QUELT_API FormatConditionalAssignmentPredicate : public BaseObject {
 public:
  virtual bool evaluate(FormatState& state) const = 0;

  /// One of the element's parameters.
  virtual std::optional<std::string> getParameter(std::string_view name) const;
  virtual void setParameters(SimplyTypedMap parameters);

 private:
  SimplyTypedMap parameters_;
};

}  // namespace formatting::finder
}  // namespace quelt::print2
