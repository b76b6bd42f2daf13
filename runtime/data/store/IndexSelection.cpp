/*
 * Decides whether an occurrence takes part in a run: it must not be excluded and, in a partial
 * validation, must fall under the selection. With a semantic index, the key field, the row's index
 * field and the resolved occurrence must all pass.
 */
#include "runtime/data/store/IndexSelection.h"

#include <algorithm>

namespace torvelrules_46_0 {
namespace {

bool matchesWithSemanticIndex(const RtInternalIdentifier& identifier, const FeldWerteSpeicher& speicher, bool strikt) {
  const RtInternalIdentifier* schluesselFeld = identifier.getSemanticIndexSpec().getIdentifier();
  // Comes before the lookup, because the key's value determines the row.
  if (schluesselFeld != nullptr && !istAusgewaehlt(*schluesselFeld, speicher, strikt)) return false;

  const RtInternalIdentifier indexfeld = speicher.resolveIdentifier(speicher.erzeugeIdentifier(identifier));
  if (!istAusgewaehlt(indexfeld, speicher, strikt)) return false;

  const RtInternalIdentifier resolved = speicher.resolveIdentifier(identifier);
  const bool zeileFehlt = indexOf(resolved.getIndices(), kKeinTreffer) >= 0;
  // A row that was not found counts as absent only if none could have gone unseen, through an
  // excluded index field or a selection that does not cover every row.
  if (zeileFehlt && istZeileNichtAusgewaehlt(indexfeld, speicher)) return false;
  return istAusgewaehlt(resolved, speicher, strikt);
}

}  // namespace

bool enthaelt(const Selektion& selektion, const RtInternalIdentifier& identifier) {
  const auto eintrag = selektion.find(identifier.getName());
  if (eintrag == selektion.end()) return false;
  const std::set<RtInternalIdentifier>& patterns = eintrag->second;
  // The exact lookup is cheap and spares the scan over all patterns.
  return patterns.contains(identifier) || std::ranges::any_of(patterns, [&](const RtInternalIdentifier& pattern) {
           return pattern.matches(identifier);
         });
}

bool istAusgewaehlt(const RtInternalIdentifier& identifier, const FeldWerteSpeicher& speicher, bool strikt) {
  // Strict mode also rejects a container that encloses something excluded.
  if (speicher.pruefeIndexBereich(identifier, strikt)) return false;
  if (!speicher.isTeilvalidierung()) return true;
  if (!enthaelt(speicher.getSelektion(), identifier)) return false;
  return !strikt || !isAbsoluterPfad(identifier) || enthaelt(speicher.getSelektionAbsolut(), identifier);
}

bool istZeileNichtAusgewaehlt(const RtInternalIdentifier& indexfeld, const FeldWerteSpeicher& speicher) {
  if (speicher.isIndexfeldBekannt(indexfeld)) return true;
  if (!speicher.isTeilvalidierung()) return false;
  // The last index is the field's own, so the row stands before it: [2, 4, 1] gives position 1.
  const int zeilenEbene = static_cast<int>(indexfeld.getIndices().size()) - 2;
  RtInternalIdentifier jedeZeile = indexfeld.withIndex(zeilenEbene, kJederIndex);
  jedeZeile.setUsb(kKeinUsb);
  return !enthaelt(speicher.getSelektion(), jedeZeile);
}

bool matchesIndexSelection(const RtInternalIdentifier& identifier, const FeldWerteSpeicher& speicher, bool strikt) {
  if (identifier.getSemanticIndexSpec().isEmpty()) return istAusgewaehlt(identifier, speicher, strikt);
  return matchesWithSemanticIndex(identifier, speicher, strikt);
}

}  // namespace torvelrules_46_0
