#pragma once

#include <span>

#include "runtime/base/dates/Zeitpunkt.h"

namespace torvelrules_46_0 {

/// A period that includes both its bounds.
class DatumBereich {
 public:
  /// Throws `std::runtime_error` unless both are real time points.
  DatumBereich(Zeitpunkt von, Zeitpunkt bis);

  Zeitpunkt getVon() const { return von_; }
  Zeitpunkt getBis() const { return bis_; }

  bool istGueltig() const { return von_ <= bis_; }

  /// An invalid range overlaps nothing.
  bool ueberschneidet(const DatumBereich& other) const;
  bool ueberschneidetEinen(std::span<const DatumBereich> others) const;

 private:
  Zeitpunkt von_;
  Zeitpunkt bis_;
};

}  // namespace torvelrules_46_0
