#pragma once

#include <string>
#include <string_view>

#include "runtime/base/dates/DatumMitFormat.h"

namespace torvelrules_46_0 {

/// A part of a date that may be left unknown.
struct TeilbekanntheitsArt {
  /// The part for 'J', 'M' or 'T'. Throws `std::runtime_error` for another letter.
  static TeilbekanntheitsArt get(char buchstabe);

  constexpr bool kommtVorIn(std::string_view format) const {
    return format.find(kennzeichen) != std::string_view::npos;
  }
  bool operator==(const TeilbekanntheitsArt&) const = default;

  char kennzeichen;            ///< its letter in a format
  std::string_view fuellwert;  ///< what is written when it is unknown
};

inline constexpr TeilbekanntheitsArt kTeilJahr{'y', "0000"};
inline constexpr TeilbekanntheitsArt kTeilMonat{'M', "00"};
inline constexpr TeilbekanntheitsArt kTeilTag{'d', "00"};
inline constexpr TeilbekanntheitsArt kTeilStunde{'H', "00"};

/// The text of that part; empty when the format lacks it or the value ends before it.
std::string teilText(const DatumMitFormat& datum, TeilbekanntheitsArt teil);

bool istUnbekannt(const DatumMitFormat& datum, TeilbekanntheitsArt teil);
inline bool istJahrUnbekannt(const DatumMitFormat& datum) { return istUnbekannt(datum, kTeilJahr); }

/// Replaces that part, if the value has it. Both answer whether the value changed.
bool setzeTeil(DatumMitFormat& datum, TeilbekanntheitsArt teil, std::string_view text);
bool setzeTeilWennUnbekannt(DatumMitFormat& datum, TeilbekanntheitsArt teil, std::string_view text);

}  // namespace torvelrules_46_0
