#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "generated/ustva_2023/language/References.h"
#include "runtime/eval/functions/RuntimeController.h"

namespace quelt_ustva_2023 {

using Controller = torvelrules_46_0::RuntimeController;

/// Where a rule is evaluated: in which run, and at which occurrence.
struct Context {
  const Controller& controller;
  const Controller::State& state;
};

/// A recipe for a value, written once and followed in every run. Immutable, so copies share it.
template <typename T>
class Term {
 public:
  Term(std::function<T(const Context&)> compute, Fields reads)
      : recipe_(std::make_shared<const Recipe>(Recipe{std::move(compute), std::move(reads)})) {}

  T operator()(const Context& context) const { return recipe_->compute(context); }
  /// The fields on which the value depends, some perhaps more than once.
  const Fields& reads() const { return recipe_->reads; }

 private:
  struct Recipe {
    std::function<T(const Context&)> compute;
    Fields reads;
  };

  std::shared_ptr<const Recipe> recipe_;
};

/// One of the runtime's functions over a list of references.
template <typename T>
using ListFunction = T (Controller::*)(const Controller::State&, Controller::References) const;

template <typename T>
Term<T> overList(ListFunction<T> function, References references) {
  return {[function, list = std::move(references.list)](const Context& context) {
            return (context.controller.*function)(context.state, list);
          },
          std::move(references.reads)};
}

}  // namespace quelt_ustva_2023
