#pragma once

#include <memory>
#include <string>
#include <utility>

#include "comp/queltyxo2/steps/Step.h"

// The blocks of one request must agree with each other.

namespace quelt::yxo2 {

class INutzdatenComparison : public IStep {
 public:
  virtual ResultCode compare(const ProcessingContext& context, const YXODaten& first, const YXODaten& block) = 0;
};

/// Compares every further block with the first.
class CheckSammeldaten final : public IProcessingStep {
 public:
  explicit CheckSammeldaten(std::unique_ptr<INutzdatenComparison> comparison) : comparison_(std::move(comparison)) {}

  ResultCode run(iface::IRequest& request, const ProcessingContext& context, Bearbeitungsergebnis& ergebnis) override;
  int isA(std::string_view className) const override { return IStep::isA(className) + comparison_->isA(className); }

 private:
  std::unique_ptr<INutzdatenComparison> comparison_;
};

/// Comparisons, one after the other.
class NutzdatenComparisons final : public Composite<INutzdatenComparison> {
 public:
  explicit NutzdatenComparisons(std::string name) : name_(std::move(name)) {}

  ResultCode compare(const ProcessingContext& context, const YXODaten& first, const YXODaten& block) override;

 private:
  std::string name_;
};

/// The receivers lie in the same federal state.
class CompareBundesland final : public INutzdatenComparison {
 public:
  explicit CompareBundesland(ResultCode mismatch) : mismatch_(mismatch) {}

  ResultCode compare(const ProcessingContext& context, const YXODaten& first, const YXODaten& block) override;

 private:
  ResultCode mismatch_;
};

/// A text of the header is exactly the same.
class CompareContent final : public INutzdatenComparison {
 public:
  CompareContent(std::string name, YXODaten::HeaderAccessor accessor, ResultCode mismatch)
      : name_(std::move(name)), accessor_(accessor), mismatch_(mismatch) {}

  ResultCode compare(const ProcessingContext& context, const YXODaten& first, const YXODaten& block) override;

 private:
  std::string name_;
  YXODaten::HeaderAccessor accessor_;
  ResultCode mismatch_;
};

}  // namespace quelt::yxo2
