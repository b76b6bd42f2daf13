#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/api/print/Components.h"

namespace quelt::print2 {

/// Publishes each property of the current field as a local variable: under its own name or, when the component's
/// variable "exportModus" is "MAPPING" in any letter case, as one of the "feld." variables.
class PropertyPublisherAttendant : public IteratorAttendant {
 public:
  void beginIteration(FormatState& state) override;
  void processField(FormatState& state, const DataField& field) override;

  /// The variable for a property; none when the mapping does not know it.
  virtual std::optional<std::string> mapPropertyName(std::string_view property) const;

 private:
  enum class ExportMode { kPassThrough = 1, kMapping = 2 };

  ExportMode exportMode_ = ExportMode::kPassThrough;
};

}  // namespace quelt::print2
