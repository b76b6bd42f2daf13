#pragma once

#include <string>
#include <vector>

#include "host/api/print/Components.h"

namespace quelt::ustva {

/// The fixation of the UStVA template: senders, tax office, kind of declaration, period and tax number, beside what
/// `BaseFixation2` exports for every data type. Throws as that does.
class UStVAVorbereitung : public print2::FormatFixationExternalClass {
 public:
  void fixate(print2::FormatState& state, const std::vector<std::string>& exportNames,
              const print2::SimplyTypedMap& parameters, print2::SimplyTypedMap& exports) override;
};

}  // namespace quelt::ustva
