#pragma once

#include "runtime/data/store/FeldWerteSpeicher.h"

// Which occurrences a run may judge: those that are not excluded and, in a partial validation, are selected. With
// `strikt`, a container must also enclose nothing excluded and be selected with all it holds.

namespace torvelrules_46_0 {

/// Whether the selection holds the identifier, or a pattern that covers it.
bool enthaelt(const Selektion& selektion, const RtInternalIdentifier& identifier);

/// As `enthaelt`, but true without a selection.
inline bool matchesIndexSelectionOrAll(const RtInternalIdentifier& identifier, const Selektion* selektion) {
  return selektion == nullptr || enthaelt(*selektion, identifier);
}

/// Whether an occurrence without semantic index may be judged.
bool istAusgewaehlt(const RtInternalIdentifier& identifier, const FeldWerteSpeicher& speicher, bool strikt);

/// Whether a row that a semantic index failed to find might exist all the same: this index field is excluded in some
/// row, or is not selected in every row.
bool istZeileNichtAusgewaehlt(const RtInternalIdentifier& indexfeld, const FeldWerteSpeicher& speicher);

/// Whether an occurrence may be judged, and with it all that its semantic index depends on.
bool matchesIndexSelection(const RtInternalIdentifier& identifier, const FeldWerteSpeicher& speicher, bool strikt);

}  // namespace torvelrules_46_0
