#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "runtime/data/iteration/IterationState.h"

namespace torvelrules_46_0 {

class IndexSpace;

/// Walks an `IndexSpace` like an odometer whose last layer turns fastest. The space's register is asked only when a
/// layer moves on: the first combination, and the deeper layers that start anew after a move, are taken on trust.
class IndexSpaceIterator {
 public:
  /// The space must outlive the iterator.
  explicit IndexSpaceIterator(const IndexSpace& space);

  bool hasNext() const { return hasNext_; }
  /// Hands out the current combination, without parent, and moves on. Throws `std::runtime_error` past the last.
  IterationState next();

 private:
  enum class Step { kRestart, kMoveOn };

  /// These answer whether the layers from `layer` on have reached a complete combination.
  bool advance(int layer, Step step);
  bool advanceCounting(int layer, Step step);
  bool advanceSemantic(int layer, Step step);

  bool prefixExists(int layer) const;
  std::vector<std::string> findSemanticValues() const;

  const IndexSpace* space_;
  std::vector<int> current_;
  std::vector<std::string> semanticValues_;
  std::size_t nextSemantic_ = 0;
  std::string currentSemantic_;
  bool hasNext_ = false;
};

}  // namespace torvelrules_46_0
