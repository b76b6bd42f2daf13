#include "comp/queltyxo2/steps/Comparisons.h"

#include <optional>

#include "comp/queltyxo2/steps/Empfaenger.h"
#include "comp/queltyxo2/steps/WithBlocks.h"

namespace quelt::yxo2 {
namespace {

/// None for a tax office whose number does not begin as one.
std::optional<std::string> findState(const Empfaenger& empfaenger, const iface::ITaxNumberService& taxNumbers) {
  if (!empfaenger.isFinanzamt()) return empfaenger.name;
  if (const auto prefix = empfaenger.getPrefix()) return taxNumbers.getState(*prefix);
  return std::nullopt;
}

void logDifference(std::string_view first, std::string_view other, const auto&... remark) {
  logError("Die angegebenen Werte \"", first, "\" und: \"", other, "\" ", remark...);
}

}  // namespace

ResultCode CheckSammeldaten::run(iface::IRequest& request, const ProcessingContext& context,
                                 Bearbeitungsergebnis& /*ergebnis*/) {
  return withBlocks(request, [&](const YXONutzdatenListe& blocks) {
    if (blocks.empty()) return ResultCode::kInternalError;
    logDebug("Beginne Sammeldaten-Checks");
    const ResultCode result = runUntilFailure(blocks.size() - 1, [&](std::size_t i) {
      return comparison_->compare(context, blocks.at(0), blocks.at(i + 1));
    });
    logDebug("Beende Sammeldaten-Checks, Rueckgabe: ", result);
    return result;
  });
}

ResultCode NutzdatenComparisons::compare(const ProcessingContext& context, const YXODaten& first,
                                         const YXODaten& block) {
  logDebug("Beginne ", name_);
  const ResultCode result =
      runChildren([&](INutzdatenComparison& child) { return child.compare(context, first, block); });
  logDebug("Beende ", name_, ", Ergebnis: ", result);
  return result;
}

ResultCode CompareBundesland::compare(const ProcessingContext& context, const YXODaten& first, const YXODaten& block) {
  const Empfaenger expected(first);
  const Empfaenger actual(block);
  const auto expectedState = findState(expected, context.taxNumbers);
  const auto actualState = findState(actual, context.taxNumbers);
  if (!expectedState || !actualState) {
    // Rejecting such a receiver is left to the checks of its block.
    logError("Ein angegebender Empfaenger ist nicht numerisch (", expected.name, "\" oder: \"", actual.name, ')');
    return ResultCode::kOk;
  }
  if (expectedState == actualState) return ResultCode::kOk;
  logDifference(expected.name, actual.name, "im Empfaenger gehoeren nicht zum selben Bundesland");
  return mismatch_;
}

ResultCode CompareContent::compare(const ProcessingContext& /*context*/, const YXODaten& first, const YXODaten& block) {
  const std::string_view expected = (first.*accessor_)();
  const std::string_view actual = (block.*accessor_)();
  if (expected == actual) return ResultCode::kOk;
  logDifference(expected, actual, "in ", name_, " sind nicht einheitlich");
  return mismatch_;
}

}  // namespace quelt::yxo2
