#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "comp/queltyxo2/data/YXODaten.h"
#include "comp/queltyxo2/result/Bearbeitungsergebnis.h"
#include "host/api/Host.h"
#include "host/api/TaxNumbers.h"

// A request is processed by a tree of steps, which is built for that one request and used by one thread. A step adds
// its findings to the result and answers a verdict, or it logs why it cannot and answers a hard failure.

namespace quelt::yxo2 {

/// What the host lends to one request.
struct ProcessingContext {
  iface::IHostContext& host;
  const iface::ITaxNumberService& taxNumbers;
  const iface::IMessageTexts& messageTexts;
};

/// Whether the code is a verdict on the data, and no hard failure.
constexpr bool isResultOk(ResultCode code) {
  return code == ResultCode::kOk || code == ResultCode::kErrorsFound || code == ResultCode::kHintsFound;
}

/// The first hard failure, else errors before hints before no findings.
constexpr ResultCode mergeResult(ResultCode accumulated, ResultCode next) {
  if (!isResultOk(accumulated) || next == ResultCode::kOk) return accumulated;
  return accumulated == ResultCode::kErrorsFound && next == ResultCode::kHintsFound ? accumulated : next;
}

/// Merges the codes of `run(0)` to `run(count - 1)`, and stops at a hard failure.
ResultCode runUntilFailure(std::size_t count, auto&& run) {
  ResultCode result = ResultCode::kOk;
  for (std::size_t i = 0; i < count && isResultOk(result); ++i) result = mergeResult(result, run(i));
  return result;
}

/// Any node of the tree.
class IStep {
 public:
  virtual ~IStep() = default;

  /// How many steps of a class, such as "quelt::yxo2::CheckStNr", are at and below this one.
  virtual int isA(std::string_view className) const;
};

/// A step that sees the whole request.
class IProcessingStep : public IStep {
 public:
  virtual ResultCode run(iface::IRequest& request, const ProcessingContext& context,
                         Bearbeitungsergebnis& ergebnis) = 0;
};

/// A step that sees one block at a time.
class INutzdatenProcessingStep : public IStep {
 public:
  virtual ResultCode run(const iface::IControlData& controlData, YXODaten& block, const ProcessingContext& context,
                         Bearbeitungsergebnis& ergebnis) = 0;
};

/// A step made of steps of its own kind.
template <class Step>
class Composite : public Step {
 public:
  void addChild(std::unique_ptr<Step> child) { children_.push_back(std::move(child)); }

  /// Creates the child from its constructor's arguments.
  template <class Child, class... Args>
  void add(Args&&... args) {
    addChild(std::make_unique<Child>(std::forward<Args>(args)...));
  }

  /// A composite does not count itself.
  int isA(std::string_view className) const override {
    int count = 0;
    for (const auto& child : children_) count += child->isA(className);
    return count;
  }

 protected:
  /// Calls `run` for each child in order, until one fails hard.
  ResultCode runChildren(auto&& run) {
    return runUntilFailure(children_.size(), [&](std::size_t i) { return run(*children_[i]); });
  }

 private:
  std::vector<std::unique_ptr<Step>> children_;
};

}  // namespace quelt::yxo2
