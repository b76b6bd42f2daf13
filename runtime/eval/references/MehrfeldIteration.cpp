/*
 * Walks several fields of a group in step with the group's rows. For each row, the group's layers
 * are fixed in every field, and a new position per field then covers the layers below.
 * `vorbereiten` narrows the ranges and restarts the walk, so it belongs before the first
 * `naechsterIdentifier`.
 */
#include "runtime/eval/references/MehrfeldIteration.h"

#include <algorithm>

#include "runtime/data/store/FeldWerteSpeicher.h"
#include "runtime/eval/references/Resolution.h"

namespace torvelrules_46_0 {

MehrfeldIteration::MehrfeldIteration(const FeldReferenz& gruppe, std::span<const FeldReferenz> felder,
                                     const IterationState& zustand)
    : zustand_(zustand), gruppenSpace_(erzeugeIndexSpace(gruppe, zustand_)), gruppenIterator_(gruppenSpace_) {
  felder_.reserve(felder.size());
  for (const FeldReferenz& feld : felder) felder_.emplace_back(feld, zustand);
  betreteNaechsteGruppe();
}

std::int64_t MehrfeldIteration::combinationCount() const { return gruppenSpace_.combinationCount(); }

void MehrfeldIteration::vorbereiten(const FeldWerteSpeicher& speicher, const RelevantLayerBits& relevant) {
  const int gruppenEbenen = gruppenSpace_.layerCount();
  for (int ebene = 0; ebene < gruppenEbenen; ++ebene) {
    if (relevant.isLayerRelevant(ebene)) gruppenSpace_.beschraenkeEnde(ebene, speicher.getMaxIndexDerEbene(ebene));
  }
  gruppenSpace_.aktiviereExistenzpruefung(speicher.getIndexVektorRegister());

  for (FeldIteration& feld : felder_) {
    // Starts below the group's layers, since `betreteNaechsteGruppe` fixes those anew for each
    // row.
    feld.beschraenkeAufSpeicher(speicher, relevant, gruppenEbenen);
    feld.aktiviereExistenzpruefung(speicher);
  }
  // The old iterator has already given out the first row and was made before the narrowing.
  gruppenIterator_ = gruppenSpace_.iterator();
  betreteNaechsteGruppe();
}

bool MehrfeldIteration::irgendeinAuswahlTreffer(const FeldWerteSpeicher& speicher, bool strikt) const {
  return std::ranges::any_of(
      felder_, [&](const FeldIteration& feld) { return feld.pruefeAuswahlMitTemplate(speicher, strikt); });
}

std::optional<RtInternalIdentifier> MehrfeldIteration::naechsterIdentifier() {
  while (true) {
    // Fields without a further occurrence are passed over. If A has two occurrences in a row and B
    // one, the row yields A, A, B.
    for (; aktuellePosition_ < positionen_.size(); ++aktuellePosition_) {
      FeldIterationsPosition& position = positionen_[aktuellePosition_];
      if (position.hasNext()) return position.naechsterIdentifier();
    }
    if (!gruppenIterator_.hasNext()) return std::nullopt;
    betreteNaechsteGruppe();
  }
}

void MehrfeldIteration::betreteNaechsteGruppe() {
  const IterationState gruppe = gruppenIterator_.next();
  positionen_.clear();
  for (FeldIteration& feld : felder_) {
    // Each field needs at least as many layers as the group, or `setzeEbene` throws.
    for (int ebene = 0; ebene < gruppenSpace_.layerCount(); ++ebene) feld.setzeEbene(ebene, gruppe.getIndex(ebene));
    positionen_.push_back(feld.position());
  }
  aktuellePosition_ = 0;
}

}  // namespace torvelrules_46_0
