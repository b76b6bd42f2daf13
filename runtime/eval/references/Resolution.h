#pragma once

#include <string>

#include "runtime/data/iteration/IndexSpace.h"
#include "runtime/data/iteration/IterationState.h"
#include "runtime/eval/references/FeldReferenz.h"

// What a name, a reference or an identifier denotes at an iteration state.

namespace torvelrules_46_0 {

/// The occurrence of a field at the state's own position. Without `semanticIndex`, a semantic layer of the state
/// selects by the state's value. Throws `std::runtime_error` for a state without indexes.
RtInternalIdentifier identifierAtState(std::string name, const IterationState& state, std::string anzeigeSpalte = {},
                                       SemanticIndexSpec semanticIndex = {});

/// The single occurrence that a reference denotes; `FeldReferenz::getFesterIdentifier` spares the copy where it can.
/// Throws `std::invalid_argument` when a repetition layer has a range, and `std::runtime_error` when the state lacks an
/// index or the parent that the reference needs.
RtInternalIdentifier identifierFromReference(const FeldReferenz& referenz, const IterationState& state);

/// All occurrences that a reference denotes. The space borrows the state (or its parent) for the reference's filter.
/// Throws `std::invalid_argument` when the state lacks an index, and `std::runtime_error` when it lacks the parent.
IndexSpace erzeugeIndexSpace(const FeldReferenz& referenz, const IterationState& state);
/// The space of just this occurrence, its `kIndexAusZustand` entries taken from the state.
IndexSpace erzeugeIndexSpace(const RtInternalIdentifier& identifier, const IterationState& state);

/// Throws `std::runtime_error` when the state has no parent.
const IterationState& requireParent(const IterationState& state);

}  // namespace torvelrules_46_0
