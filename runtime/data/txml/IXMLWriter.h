#pragma once

#include <map>
#include <string>

#include "runtime/base/interfaces/IDaten.h"
#include "runtime/data/txml/IReferenzInformation.h"

namespace torvelrules_46_0 {

/// Texts to be written beside the field values, by name.
using ZusatzDaten = std::map<std::string, std::string>;

struct XMLWriterParameter {
  /// Text to stand before the user data.
  std::string vorsatz;
  /// Off only for values that are XML text already.
  bool escapeWerte = true;
};

/// Turns the field values of one user-data block into XML text.
class IXMLWriter {
 public:
  virtual ~IXMLWriter() = default;

  /// The document. Both pointers may be null. Throws `std::invalid_argument` for what the format cannot express.
  virtual std::string write(const IDaten& daten, const ZusatzDaten* zusatzDaten, const IReferenzInformation* referenzen,
                            const XMLWriterParameter& parameter) const = 0;

  std::string write(const IDaten& daten, const ZusatzDaten* zusatzDaten, const XMLWriterParameter& parameter) const {
    return write(daten, zusatzDaten, nullptr, parameter);
  }
};

}  // namespace torvelrules_46_0
