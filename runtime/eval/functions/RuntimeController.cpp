/*
 * Decides whether an occurrence may be read and whether it holds a value, and cuts open index
 * ranges down to what is stored. The status tests build on each other: isEvaluable gates
 * fieldStatus, and confirmedStatus puts a missing occurrence to the strict test as well. The store
 * feeds both these tests and limitRanges.
 */
#include "runtime/eval/functions/RuntimeController.h"

#include <algorithm>

#include "runtime/base/text/Paths.h"
#include "runtime/data/meta/MetaQueries.h"
#include "runtime/data/store/IndexSelection.h"
#include "runtime/eval/references/FeldIteration.h"

namespace torvelrules_46_0 {

// The reference time is copied once, so now() gives the same moment for the whole life of the
// object.
RuntimeController::RuntimeController(IErgebnis& ergebnis, FeldWerteSpeicher& speicher, ValidationLogger& logger,
                                     const ValidierungsModus& modus, const IMetaDataValidierung& meta)
    : meta_(meta),
      ergebnis_(ergebnis),
      logger_(logger),
      modus_(modus),
      speicher_(speicher),
      referenceTime_(modus.aktuellesDatumFuerTest),
      pfadDV_(!meta.isHModell()) {}

bool RuntimeController::checkUsbIndexFields() {
  if (!speicher_.getUsbZuordnung().hatFehlerhafteIndexFelder()) return true;
  ruleNotEvaluated("Regel wird nicht ausgewertet, da nicht alle USB Index Felder korrekt angegeben sind.");
  return false;
}

int RuntimeController::getHighestUsb() const { return speicher_.getMaxIndexDerEbene(0); }

int RuntimeController::getZaehler() const { return speicher_.getZaehler(); }

int RuntimeController::getLayerMaximum(int layer) const { return speicher_.getEbenenMaximum(layer); }

bool RuntimeController::isEvaluable(const RtInternalIdentifier& identifier, bool strict) const {
  return matchesIndexSelection(identifier, speicher_, strict && pfadDV_);
}

// Evaluability is tested first, so a stored value that is not evaluable never counts as filled.
FieldStatus RuntimeController::fieldStatus(const RtInternalIdentifier& identifier, bool strict) const {
  if (!isEvaluable(identifier, strict)) return FieldStatus::kNotEvaluable;
  return speicher_.hatWert(identifier) ? FieldStatus::kFilled : FieldStatus::kMissing;
}

FieldStatus RuntimeController::confirmedStatus(const RtInternalIdentifier& identifier) const {
  const FieldStatus status = fieldStatus(identifier);
  return status == FieldStatus::kMissing && !isEvaluable(identifier, true) ? FieldStatus::kNotEvaluable : status;
}

bool RuntimeController::limitRanges(FeldIteration& iteration, bool relevantOnly) const {
  if (relevantOnly) return iteration.beschraenkeAufSpeicher(speicher_, layerBits_, 0);
  // Empty layer bits restrict nothing, so this cut also applies to layers of a partial validation.
  // A first layer that is still open is then cut to the highest index of its form, and `|=` keeps
  // an earlier cut in the answer.
  bool limited = iteration.beschraenkeAufSpeicher(speicher_, RelevantLayerBits(), 1);
  if (iteration.ersteEbeneOffen()) {
    const std::string_view form = firstPathElement(meta_.getPfadName(iteration.getName()));
    limited |= iteration.beschraenkeEbene(0, speicher_.getMaxIndex(form));
  }
  return limited;
}

// A changed name that is no unique field counts one layer more than it has indexes. With three
// indexes it gives 3 + 1 = 4 layers, and the form copies make it 5 bits; a field with three
// indexes gives 4, if nothing deeper is stored.
RelevantLayerBits RuntimeController::initLayerBits() const {
  constexpr int kMinLayers = 2;  // a form and a field in it
  int layers = std::max(kMinLayers, speicher_.getMaxAnzahlEbenen());
  for (const RtInternalIdentifier& changed : speicher_.getTeilvalidierungsIdentifier()) {
    const int fieldLayer = meta_.existiertFeldEindeutig(changed.getName()) ? 0 : 1;
    layers = std::max(layers, static_cast<int>(changed.getIndices().size()) + fieldLayer);
  }
  return RelevantLayerBits(layers + 1);
}

bool RuntimeController::comparesNumbers(References fields) const {
  // The test for emptiness has to come first, as front() on an empty span is undefined.
  return !fields.empty() && isZahlFeld(fields.front().getName(), meta_);
}

}  // namespace torvelrules_46_0
