/*
 * Builds periods from two real time points and tests them for overlap; a start after the end is
 * accepted here and only makes the period invalid.
 */
#include "runtime/base/dates/DatumBereich.h"

#include <algorithm>
#include <stdexcept>

namespace torvelrules_46_0 {

DatumBereich::DatumBereich(Zeitpunkt von, Zeitpunkt bis) : von_(von), bis_(bis) {
  if (von.is_special() || bis.is_special()) {
    throw std::runtime_error("Der Konstruktor DatumBereich darf nicht mit einem invaliden Datum aufgerufen werden.");
  }
}

bool DatumBereich::ueberschneidet(const DatumBereich& other) const {
  // Both bounds belong to the period, so 1 to 5 May and 5 to 9 May overlap.
  return istGueltig() && other.istGueltig() && bis_ >= other.von_ && other.bis_ >= von_;
}

bool DatumBereich::ueberschneidetEinen(std::span<const DatumBereich> others) const {
  return std::ranges::any_of(others, [this](const DatumBereich& other) { return ueberschneidet(other); });
}

}  // namespace torvelrules_46_0
