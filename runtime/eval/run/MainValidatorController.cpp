/*
 * Carries a rule's findings to the result sink and the log, and runs the caller's own conditions.
 * Ordinary findings and evaluation errors meet in file(), which locates the field at the iteration
 * state, gathers the fields the rule refers to and lets send() pick the sink method by the rule's
 * Meldungsart. Formal errors go through the check command instead. The rule set by setCurrentRule
 * is shared state behind nearly all of this, so it has to be set before a rule reports. For a
 * partial validation, setRelevantLayers works out which layers are still known as a whole.
 */
#include "runtime/eval/run/MainValidatorController.h"

#include <algorithm>
#include <utility>

#include "runtime/base/Exceptions.h"
#include "runtime/checks/catalogue/DefaultFehlerLookup.h"
#include "runtime/data/check/CheckCommand.h"
#include "runtime/data/meta/MetaQueries.h"
#include "runtime/eval/references/FeldIteration.h"
#include "runtime/eval/references/Resolution.h"
#include "runtime/eval/run/Placeholders.h"

namespace torvelrules_46_0 {
namespace {

/// In a rule's catalogue entry: a reference with this index names no occurrence that a finding could point to.
constexpr int kOhneVorkommen = -7;

bool hasIndex(const IIdentifier& identifier, int index) { return indexOf(identifier.getIndizes(), index) >= 0; }

// True when the identifier means something only at a state: an index or usb taken from it, a
// semantic layer, or a semantic index that is read from another field.
bool needsState(const RtInternalIdentifier& identifier) {
  const auto followsState = [](int index) { return index == kIndexAusZustand || index == kSemantischeEbene; };
  return followsState(identifier.getUsb()) || std::ranges::any_of(identifier.getIndices(), followsState) ||
         identifier.getSemanticIndexSpec().isIdentifier();
}

/// Clears the bits of the layers on which the identifier names a particular one of several occurrences.
void clearNarrowedLayers(RelevantLayerBits& bits, const RtInternalIdentifier& identifier,
                         const IMetaDataValidierung& meta) {
  const std::string& name = identifier.getName();
  const std::vector<int>& indices = identifier.getIndices();
  const bool istFeld = meta.existiertFeldEindeutig(name);

  const int containerLayers = static_cast<int>(indices.size()) - (istFeld ? 1 : 0);
  for (int i = 0; i < containerLayers; ++i) {
    // Naming index 1 on a layer that allows just one occurrence narrows nothing, so such a layer
    // stays known as a whole.
    if (indices[i] != kJederIndex && getMaxIndexAusMeta(name, i, meta) > 1) bits.clear(i + 1);
  }
  if (istFeld && meta.getMaxZeile(name) > 1 && getLetzterIndex(identifier) != kJederIndex) bits.clear(bits.size() - 1);
  if (identifier.getUsb() != kJederIndex && meta.getMaxUsb(name) != kKeinUsb) bits.clear(0);
}

}  // namespace

MainValidatorController::MainValidatorController(IErgebnis& ergebnis, FeldWerteSpeicher& speicher,
                                                 ValidationLogger& logger, const ValidierungsModus& modus,
                                                 const IMetaDataValidierung& metaDaten, CheckCommand& command)
    : RuntimeController(ergebnis, speicher, logger, modus, metaDaten), command_(command) {}

void MainValidatorController::report(std::string_view feldName, const IterationState& state,
                                     std::string_view meldungsId, FehlerKategorie kategorie, std::string_view text) {
  file(feldName, state, meldungsId, kategorie, Placeholders(speicher_, meta_, modus_, state, behalteUsb_).expand(text));
}

void MainValidatorController::reportEvaluationError(std::string_view feldName, const IterationState& state,
                                                    std::string_view meldungsId, const std::exception& exception) {
  file(feldName, state, meldungsId, FehlerKategorie::kWertFehler,
       std::string("Es trat ein Fehler beim Auswerten der Datenprüfung auf: ") + exception.what());
}

void MainValidatorController::reportFormalError(std::string_view feldName, const IterationState& state,
                                                std::string_view fehlerKey, RuntimeFormalErrorEnum katalogNummer,
                                                FehlerKategorie kategorie) {
  // This path bypasses file() and send(): the Meldungsart of the current rule plays no part, and
  // the category comes from the caller.
  const RtInternalIdentifier identifier = identifierAtState(std::string(feldName), state);
  command_.reportFormalError(ergebnis_, speicher_.getExternalIdentifier(identifier), fehlerKey,
                             getFormalenFehlertext(katalogNummer), speicher_.getOriginalWert(identifier), kategorie);
  // Registration comes last, after the original value has gone into the report.
  speicher_.registriereFeld(identifier);
}

void MainValidatorController::file(std::string_view feldName, const IterationState& state, std::string_view meldungsId,
                                   FehlerKategorie kategorie, std::string text) {
  RtExternalIdentifier identifier = speicher_.getExternalIdentifier(identifierAtState(std::string(feldName), state));
  if (!behalteUsb_) identifier.setUsb(state.getIndex(0));

  Meldung meldung{.regelName = std::string(currentRule_),
                  .meldungsId = std::string(meldungsId),
                  .identifier = identifier,
                  .text = std::move(text),
                  .kategorie = kategorie};
  // The finding stores pointers into this vector. It is complete and const before the first
  // address is taken, so the pointers hold until file() returns; a sink that keeps fields for
  // longer has to copy them.
  const std::vector<RtExternalIdentifier> felder = beteiligteFelder(state);
  for (const RtExternalIdentifier& feld : felder) {
    meldung.beteiligteFelder.insert(meldung.beteiligteFelder.end(), &feld);
    // A field with a kKeinTreffer index still counts as involved, but not as resolved.
    if (!hasIndex(feld, kKeinTreffer)) meldung.aufgeloesteFelder.insert(meldung.aufgeloesteFelder.end(), &feld);
  }

  send(meldung);
  logger_.logRuleFires(currentRule_, identifier, speicher_.getDaten());
}

void MainValidatorController::send(const Meldung& meldung) {
  const bool debug = logger_.isDebugEnabled();
  if (meldungsart_ == Meldungsart::kFehler) {
    if (debug) logger_.debug("Fuege Fehler ein");
    ergebnis_.addFehler(meldung);
  } else if (meldungsart_ == Meldungsart::kHinweis) {
    if (debug) logger_.debug("Fuege Hinweis ein");
    ergebnis_.addHinweis(meldung);
  } else {
    if (debug) logger_.debug("Fuege Info ein");
    ergebnis_.addInfo(meldung);
  }
}

std::vector<RtExternalIdentifier> MainValidatorController::beteiligteFelder(const IterationState& state) const {
  const std::set<const RtInternalIdentifier*>& referenzen = meta_.getReferenzierteFelder(currentRule_);
  std::vector<RtExternalIdentifier> felder;
  felder.reserve(referenzen.size());
  for (const RtInternalIdentifier* referenz : referenzen) {
    // References that depend on the state are first resolved at its position; the others already
    // name their occurrence and skip the iteration.
    RtExternalIdentifier feld =
        needsState(*referenz) ? speicher_.getExternalIdentifier(FeldIteration(*referenz, state).aktuellerIdentifier())
                              : speicher_.getExternalIdentifier(*referenz);
    if (!hasIndex(feld, kOhneVorkommen)) felder.push_back(std::move(feld));
  }
  // Different references can resolve to the same occurrence. Sorting puts equal ones side by side,
  // which std::unique needs to remove them.
  std::ranges::sort(felder);
  felder.erase(std::unique(felder.begin(), felder.end()), felder.end());
  return felder;
}

ValidationResult MainValidatorController::evaluateApplikationsBedingung(const std::string& name,
                                                                        const RtInternalIdentifier& identifier) {
  const RtExternalIdentifier feld = speicher_.getExternalIdentifier(identifier);
  const auto describe = [&](const std::string& preposition) {
    return "Applikationsbedingung '" + name + "' " + preposition + " Regel '" + std::string(currentRule_) + "' ";
  };
  IApplikationsBed* bedingung = speicher_.getApplikationsBedingung(name);
  // A missing condition fails before the try block, so this exception is neither caught nor logged
  // below.
  if (bedingung == nullptr) fail(describe("für") + "fehlt");

  // The relevant fields are fetched only when layers are restricted; otherwise the condition
  // receives an empty set.
  const IdentifierSet relevanteFelder = layerBits_.isRestricted() ? speicher_.getRelevanteFelder() : IdentifierSet();
  IdentifierSet vorhandeneFelder;
  speicher_.kopiereVorhandeneFelder(vorhandeneFelder);

  std::string message;
  try {
    // A condition that returns true counts as an error, in the same sense as a rule that fires.
    return bedingung->evaluate(speicher_.getDaten(), feld, relevanteFelder, vorhandeneFelder, logger_.getLogger())
               ? ValidationResult::kWertFehler
               : ValidationResult::kKeinFehler;
  } catch (const std::exception& exception) {
    // The handlers only build the message. Logging and throwing happen after them, so both kinds
    // of exception leave as one ValidatorException.
    message = describe("in") + "wirft Exception: '" + exception.what() + "'.";
  } catch (...) {
    message = describe("in") + "wirft unbekannte Exception";
  }
  if (logger_.isErrorEnabled()) logger_.error(message);
  fail(message);
}

void MainValidatorController::fail(const std::string& message) const {
  throw ValidatorException(meta_.getAnwendung(), getVersionsText(meta_), meta_.getDatenart(), message);
}

void MainValidatorController::setRelevantLayers() {
  // The bits start afresh and are then only cleared, so the order of the identifiers does not
  // matter and one narrowing field is enough to lose a layer. The identifiers must already be in
  // the store, where selectFields puts them; without them no layer is narrowed.
  layerBits_ = initLayerBits();
  for (const RtInternalIdentifier& identifier : speicher_.getTeilvalidierungsIdentifier()) {
    clearNarrowedLayers(layerBits_, identifier, meta_);
  }
  speicher_.setTeilvalidierung();
}

void MainValidatorController::ruleNotEvaluated(std::string_view reason) {
  logger_.logRuleNotEvaluated(currentRule_, reason);
}

void MainValidatorController::logRuleChecked(std::string_view regelName) { logger_.logRuleChecked(regelName); }

}  // namespace torvelrules_46_0
