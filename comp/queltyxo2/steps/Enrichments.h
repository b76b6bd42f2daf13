#pragma once

#include <string>
#include <utility>

#include "comp/queltyxo2/steps/Step.h"

// Steps that add to a block or to the control data.

namespace quelt::yxo2 {

/// Kz09 is the software maker's number, alone or as "maker*adviser*designation*area code*telephone*Mandant". Fills
/// those fields of the Berater and the Mandant that the block lacks, and holds the number against the request's.
class AnreichernKennzahl09 final : public INutzdatenProcessingStep {
 public:
  explicit AnreichernKennzahl09(YXOIdentifier kz09) : kz09_(std::move(kz09)) {}

  ResultCode run(const iface::IControlData& controlData, YXODaten& block, const ProcessingContext& context,
                 Bearbeitungsergebnis& ergebnis) override;

 private:
  YXOIdentifier kz09_;
};

/// Addresses the request to the federal state of its first block's receiver.
class AnreichernEmpfaenger final : public IProcessingStep {
 public:
  ResultCode run(iface::IRequest& request, const ProcessingContext& context, Bearbeitungsergebnis& ergebnis) override;
};

/// Stores a fixed text in the control data.
class AnreichernControlData final : public IProcessingStep {
 public:
  using Setter = void (iface::IControlData::*)(const std::string&);

  AnreichernControlData(Setter setter, std::string text) : setter_(setter), text_(std::move(text)) {}

  ResultCode run(iface::IRequest& request, const ProcessingContext& context, Bearbeitungsergebnis& ergebnis) override;

 private:
  Setter setter_;
  std::string text_;
};

}  // namespace quelt::yxo2
