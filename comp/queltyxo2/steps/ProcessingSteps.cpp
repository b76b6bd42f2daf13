/*
 * Runs child steps in order and merges their codes until one of them fails hard. LoopNutzdaten
 * joins the two kinds of step: it sits among the request steps and hands the blocks, one at a
 * time, to a block step. A block therefore passes through its whole sequence before the next one
 * starts. All steps write their findings to the same result document.
 */
#include "comp/queltyxo2/steps/ProcessingSteps.h"

#include "comp/queltyxo2/HostAccess.h"
#include "comp/queltyxo2/steps/WithBlocks.h"

namespace quelt::yxo2 {
namespace {

ResultCode logged(std::string_view name, auto&& run) {
  logDebug("Beginne Verarbeitung von ", name);
  const ResultCode result = run();
  logDebug("Beende Verarbeitung von ", name);
  return result;
}

}  // namespace

ResultCode ProcessingSteps::run(iface::IRequest& request, const ProcessingContext& context,
                                Bearbeitungsergebnis& ergebnis) {
  const auto runChild = [&](IProcessingStep& child) { return child.run(request, context, ergebnis); };
  return logged(name_, [&] { return runChildren(runChild); });
}

ResultCode NutzdatenProcessingSteps::run(const iface::IControlData& controlData, YXODaten& block,
                                         const ProcessingContext& context, Bearbeitungsergebnis& ergebnis) {
  const auto runChild = [&](INutzdatenProcessingStep& child) {
    return child.run(controlData, block, context, ergebnis);
  };
  return name_.empty() ? runChildren(runChild) : logged(name_, [&] { return runChildren(runChild); });
}

ResultCode LoopNutzdaten::run(iface::IRequest& request, const ProcessingContext& context,
                              Bearbeitungsergebnis& ergebnis) {
  return withBlocks(request, [&](YXONutzdatenListe& blocks) {
    const iface::IControlData& controlData = request.getControlData();
    Progress progress(context.host, iface::ProgressPhase::kProcessing, blocks.size());
    const ResultCode result = runUntilFailure(blocks.size(), [&](std::size_t i) {
      // Reported before the block is processed, so i is the number of blocks already finished.
      progress.report(i);
      return step_->run(controlData, blocks.at(i), context, ergebnis);
    });
    // Also reached when a block fails hard and the loop ends early.
    progress.finish();
    return result;
  });
}

}  // namespace quelt::yxo2
