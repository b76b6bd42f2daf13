#pragma once

#include <cstdint>

#include "comp/queltyxo2/steps/Step.h"

// What a request must satisfy before its blocks are looked at one by one.

namespace quelt::yxo2 {

/// No more blocks than the data type allows.
class CheckMaxNumSammeldaten final : public IProcessingStep {
 public:
  /// With an `errorNumber`, exceeding a maximum other than 1 is a finding rather than a hard failure.
  explicit CheckMaxNumSammeldaten(std::uint32_t maximum, std::int32_t errorNumber = 0)
      : maximum_(maximum), errorNumber_(errorNumber) {}

  ResultCode run(iface::IRequest& request, const ProcessingContext& context, Bearbeitungsergebnis& ergebnis) override;

 private:
  std::uint32_t maximum_;
  std::int32_t errorNumber_;
};

/// No two blocks have the same ticket.
class CheckNutzdatenTickets final : public IProcessingStep {
 public:
  ResultCode run(iface::IRequest& request, const ProcessingContext& context, Bearbeitungsergebnis& ergebnis) override;
};

/// If a print is asked for, each block's PDF can be written. Leaves the file system as it finds it.
class CheckPrintWriteAccess final : public IProcessingStep {
 public:
  ResultCode run(iface::IRequest& request, const ProcessingContext& context, Bearbeitungsergebnis& ergebnis) override;
};

}  // namespace quelt::yxo2
