#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "comp/queltyxo2/steps/Step.h"

// What the header of each block must satisfy.

namespace quelt::yxo2 {

/// No Zusatz/Info text begins with "#!".
class CheckNdhZusatzInfo final : public INutzdatenProcessingStep {
 public:
  ResultCode run(const iface::IControlData& controlData, YXODaten& block, const ProcessingContext& context,
                 Bearbeitungsergebnis& ergebnis) override;
};

/// A text of the header, trimmed, is one of the `allowed` values, which ',', ':' or ';' separate.
class CheckContent final : public INutzdatenProcessingStep {
 public:
  /// Any other text is an error in the result document.
  CheckContent(std::string name, YXODaten::HeaderAccessor accessor, std::string_view allowed, std::int32_t errorId,
               std::string message);
  /// Any other text is answered with the code `mismatch`.
  CheckContent(std::string name, YXODaten::HeaderAccessor accessor, std::string_view allowed, ResultCode mismatch);

  ResultCode run(const iface::IControlData& controlData, YXODaten& block, const ProcessingContext& context,
                 Bearbeitungsergebnis& ergebnis) override;

 private:
  std::string name_;
  YXODaten::HeaderAccessor accessor_;
  std::vector<std::string> allowed_;
  ResultCode mismatch_;
  std::int32_t errorId_ = 0;
  std::string message_;
};

/// A tax number begins with the number of the tax office that receives it.
class CheckStNr final : public INutzdatenProcessingStep {
 public:
  explicit CheckStNr(YXOIdentifier steuernummer) : steuernummer_(std::move(steuernummer)) {}

  ResultCode run(const iface::IControlData& controlData, YXODaten& block, const ProcessingContext& context,
                 Bearbeitungsergebnis& ergebnis) override;

 private:
  YXOIdentifier steuernummer_;
};

/// The receiver is one that the data type may be sent to.
class CheckEmpfaenger final : public INutzdatenProcessingStep {
 public:
  /// 'F' allows any tax office, 'L' any federal state, 'C' only "CS", 'O' only "OP", and 'X' everything.
  explicit CheckEmpfaenger(char validReceiver) : validReceiver_(validReceiver) {}

  ResultCode run(const iface::IControlData& controlData, YXODaten& block, const ProcessingContext& context,
                 Bearbeitungsergebnis& ergebnis) override;

 private:
  char validReceiver_;
};

}  // namespace quelt::yxo2
