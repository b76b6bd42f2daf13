/*
 * Records each finding as an entry of its own and then hands the same finding to the wrapped sink,
 * so an entry exists even if that sink throws.
 */
#include "runtime/eval/run/ErgebnisWrapper.h"

namespace torvelrules_46_0 {

void ErgebnisWrapper::addInfo(const Meldung& meldung) {
  record(meldung, Meldungsart::kInfo);
  ergebnis_.addInfo(meldung);
}

void ErgebnisWrapper::addHinweis(const Meldung& meldung) {
  record(meldung, Meldungsart::kHinweis);
  ergebnis_.addHinweis(meldung);
}

void ErgebnisWrapper::addFehler(const Meldung& meldung) {
  record(meldung, Meldungsart::kFehler);
  ergebnis_.addFehler(meldung);
}

void ErgebnisWrapper::record(const Meldung& meldung, Meldungsart meldungsart) {
  // The strings and the identifier are copied, so an entry outlives the Meldung. The involved
  // fields, which a Meldung holds as pointers, are not kept.
  eintraege_.push_back({.regelName = meldung.regelName,
                        .meldungsId = meldung.meldungsId,
                        .identifier = RtExternalIdentifier(meldung.identifier),
                        .text = meldung.text,
                        .kategorie = meldung.kategorie,
                        .meldungsart = meldungsart});
}

}  // namespace torvelrules_46_0
