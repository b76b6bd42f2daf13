#pragma once

#include <memory>
#include <string>
#include <utility>

#include "comp/queltyxo2/steps/Step.h"

namespace quelt::yxo2 {

/// Request steps, one after the other.
class ProcessingSteps final : public Composite<IProcessingStep> {
 public:
  explicit ProcessingSteps(std::string name) : name_(std::move(name)) {}

  ResultCode run(iface::IRequest& request, const ProcessingContext& context, Bearbeitungsergebnis& ergebnis) override;

 private:
  std::string name_;
};

/// Block steps, one after the other. Without a name, their begin and end are not logged.
class NutzdatenProcessingSteps final : public Composite<INutzdatenProcessingStep> {
 public:
  explicit NutzdatenProcessingSteps(std::string name = "") : name_(std::move(name)) {}

  ResultCode run(const iface::IControlData& controlData, YXODaten& block, const ProcessingContext& context,
                 Bearbeitungsergebnis& ergebnis) override;

 private:
  std::string name_;
};

/// Runs a block step on each block of the request, and tells the host how far it is.
class LoopNutzdaten final : public IProcessingStep {
 public:
  explicit LoopNutzdaten(std::unique_ptr<INutzdatenProcessingStep> step) : step_(std::move(step)) {}

  ResultCode run(iface::IRequest& request, const ProcessingContext& context, Bearbeitungsergebnis& ergebnis) override;
  int isA(std::string_view className) const override { return IStep::isA(className) + step_->isA(className); }

 private:
  std::unique_ptr<INutzdatenProcessingStep> step_;
};

}  // namespace quelt::yxo2
