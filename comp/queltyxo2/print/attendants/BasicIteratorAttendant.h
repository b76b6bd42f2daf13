#pragma once

#include <cstdint>

#include "comp/queltyxo2/print/formatters/Formatters.h"
#include "host/api/print/Components.h"

namespace quelt::print2 {

/// Tells the layout, in local variables, where the walk stands and how the current field is printed. The first field
/// of a block or row gets extra space above it. What is missing is logged and skipped.
class BasicIteratorAttendant : public IteratorAttendant {
 public:
  void beginVordruck(FormatState& state, const Vordruck& vordruck, std::int32_t number) override;
  void beginUntersachbereich(FormatState& state, std::int32_t number) override;
  void beginBlock(FormatState& state) override;
  void beginMzi(FormatState& state, std::int32_t index) override;
  void processField(FormatState& state, const DataField& field) override;

  /// By the formatter of the field's format.
  virtual businesslogic::formatter::FormattedValue formatValue(FormatState& state, const DataField& field) const;
};

}  // namespace quelt::print2
