#pragma once

#include <string>

#include "comp/queltyxo2/services/DataProcessingInfo.h"
#include "comp/queltyxo2/steps/ProcessingSteps.h"
#include "runtime/base/interfaces/ITRValidator.h"

namespace quelt::ustva {

/// The whole tree of steps for one request.
class UStVAProcessingSteps final : public yxo2::IProcessingStep {
 public:
  /// The validator must outlive the steps. Throws when its metadata name no assessment year.
  UStVAProcessingSteps(const rules::ITRValidator& validator, const std::string& dataTypeName,
                       const yxo2::DataProcessingInfo& info);

  ResultCode run(iface::IRequest& request, const yxo2::ProcessingContext& context,
                 yxo2::Bearbeitungsergebnis& ergebnis) override {
    return root_.run(request, context, ergebnis);
  }

 private:
  yxo2::ProcessingSteps root_;
};

}  // namespace quelt::ustva
