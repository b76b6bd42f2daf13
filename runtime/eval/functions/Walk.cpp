/*
 * Walks the occurrences of a reference for the rule functions, after optional checks against a
 * partial validation and a narrowing of open ranges. A fixed reference has no iteration, so
 * narrowing leaves it alone and `next` hands out its one identifier.
 */
#include "runtime/eval/functions/Walk.h"

#include <utility>

#include "runtime/data/store/FeldWerteSpeicher.h"

namespace torvelrules_46_0 {

bool RuntimeController::Walk::exceedsSelection() const {
  if (!run_.layerBits_.isRestricted()) return false;
  if (iteration_) return iteration_->pruefeAuswahlMitTemplate(run_.speicher_, run_.pfadDV_);
  return FeldIteration(reference_, state_).pruefeAuswahlMitTemplate(run_.speicher_, run_.pfadDV_);
}

bool RuntimeController::Walk::missesFormCopies() const {
  return coversFormCopies() && run_.speicher_.hatUnvollstaendigeIndexFelder();
}

bool RuntimeController::Walk::missesFormCopiesOfField() const {
  return coversFormCopies() && !run_.speicher_.isZeilenAktiv(reference_.getName(), run_.layerBits_);
}

bool RuntimeController::Walk::narrow(Narrowing narrowing) {
  if (!iteration_ || narrowing == Narrowing::kNone) return false;
  if (narrowing == Narrowing::kRelevantGroups) {
    return iteration_->beschraenkeContainerEbenen(run_.speicher_, run_.layerBits_, 0);
  }
  const bool narrowed = run_.limitRanges(*iteration_, narrowing == Narrowing::kRelevantLayers);
  if (narrowing == Narrowing::kToExistingRows) skipAbsentRows();
  return narrowed;
}

bool RuntimeController::Walk::narrowFormCopies() {
  // `coversFormCopies` is false without an iteration, so the dereference after it needs no test of
  // its own.
  return coversFormCopies() && iteration_->beschraenkeUsb(run_.speicher_);
}

void RuntimeController::Walk::skipAbsentRows() {
  if (iteration_) iteration_->aktiviereExistenzpruefung(run_.speicher_);
}

const RtInternalIdentifier* RuntimeController::Walk::next() {
  if (!iteration_) return std::exchange(fixed_, nullptr);
  // Created on the first call, so the walk starts from the narrowed ranges. Narrowing therefore
  // has to come before `next`.
  if (!position_) position_.emplace(*iteration_);
  return position_->hasNext() ? &current_.emplace(position_->naechsterIdentifier()) : nullptr;
}

}  // namespace torvelrules_46_0
