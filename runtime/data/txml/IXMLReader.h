#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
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

/// What is wrong with a well-formed document as a whole: pairs of code and German text.
using LesefehlerListe = std::vector<std::pair<std::string, std::string>>;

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
