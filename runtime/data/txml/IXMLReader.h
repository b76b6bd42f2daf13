#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/interfaces/IDaten.h"
#include "runtime/base/interfaces/ILogger.h"
#include "runtime/data/txml/IReferenzInformation.h"
#include "runtime/data/txml/ISteuerungsInformation.h"

namespace torvelrules_46_0 {

/// The targets that a caller lends to one read.
struct TXMLReaderContext {
  ISteuerungsInformation& steuerung;
  /// Receives the text of every leaf element.
  IDaten& daten;
  /// The caller's own; the reader neither reads nor writes it.
  std::map<std::string, std::string>* optionen = nullptr;
  /// Receives the "alias" attributes, keyed like the values.
  IDaten* aliase = nullptr;
  /// Receives "rabeId", "verifikationsId" and "referenzId" from a reader that keeps identifiers.
  IReferenzInformation* referenzen = nullptr;
};

/// What is wrong with a well-formed document as a whole. A document may have one for nearly every element, so a
/// finding is kept as its kind alone, in a byte; its code and German text are constants of the kind.
enum class Lesefehler : std::uint8_t {
  kVersionNichtGesetzt,
  kUngueltigeAttributeVorhanden,
  kAnhaengeVersionNichtGesetzt,
};

struct LesefehlerText {
  std::string_view code;
  std::string_view text;
};

/// In the order of the kinds.
inline constexpr LesefehlerText kLesefehlerTexte[] = {
    {.code = "versionNichtGesetzt", .text = "Es wurde keine Versioninformation für die Datenart gesetzt."},
    {.code = "ungueltigeAttributeVorhanden",
     .text = "Es existieren XML-Elemente mit zusätzlichen ungültigen Attributen."},
    {.code = "anhaengeVersionNichtGesetzt", .text = "Es wurde keine Version für den Vordruck Anhaenge gesetzt."},
};

/// The code and German text of a finding of this kind.
constexpr const LesefehlerText& textsOf(Lesefehler fehler) {
  return kLesefehlerTexte[static_cast<std::size_t>(fehler)];
}

/// In the order found.
using LesefehlerListe = std::vector<Lesefehler>;

/// Turns the XML text of one user-data block into field values.
class IXMLReader {
 public:
  virtual ~IXMLReader() = default;

  /// Appends to `fehler` and never clears it. Throws `std::runtime_error` for an empty text and `XMLException` for one
  /// that cannot be parsed; what was stored and appended until then stays.
  virtual void read(std::string_view nutzdaten, const TXMLReaderContext& context, ILogger& logger,
                    LesefehlerListe& fehler) const = 0;
};

}  // namespace torvelrules_46_0
