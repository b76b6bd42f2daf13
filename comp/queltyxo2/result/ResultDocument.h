#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "comp/queltyxo2/result/Bearbeitungsergebnis.h"
#include "host/api/Host.h"

// The result document, QueltBearbeiteVorgang.

namespace quelt::yxo2 {

class XmlError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The errors and hints that an earlier result document lists; none for the empty text. Throws `XmlError` when it
/// cannot be read.
Bearbeitungsergebnis leseBearbeitungsergebnis(std::string_view document);

/// As many errors and hints as the control data and the host's settings allow a result document to list.
Listengrenzen getListengrenzen(iface::IHostContext& host, const iface::IControlData& controlData);

/// Lists as many errors and hints as `getListengrenzen` allows. A document that lists none holds
/// `Erfolg`, even if there are findings: the verdict is the result code.
std::string schreibeBearbeitungsergebnis(iface::IHostContext& host, const iface::IControlData& controlData,
                                         const Bearbeitungsergebnis& ergebnis);

}  // namespace quelt::yxo2
