/*
 * Checks a request as a whole: how many blocks it has, whether their tickets are unique and
 * whether the PDFs can be written. The checks reach the blocks through withBlocks, which turns a
 * request without readable blocks into a hard failure. Only the count check can add a finding to
 * the result document; the others answer with a code alone.
 */
#include "comp/queltyxo2/steps/RequestChecks.h"

#include <fstream>
#include <set>

#include "comp/queltyxo2/print/PdfDateiname.h"
#include "comp/queltyxo2/steps/WithBlocks.h"

namespace quelt::yxo2 {
namespace {

// A null result has already been logged, so the caller only has to turn it into a code.
std::unique_ptr<iface::IFileSystemObject> createFileSystemObject(iface::IHostContext& host) {
  const auto factory = iface::getFactoryFunc(iface::kFileSystemObjectFactory);
  if (factory == nullptr) {
    logError("Factory fuer Dateisystemobjekt kann nicht instanziiert werden");
    return nullptr;
  }
  auto file = factory(host);
  if (!file) logError("Dateisystemobjekt kann nicht instanziiert werden");
  return file;
}

// Opening for both reading and writing neither creates nor truncates.
bool opensForUpdate(const std::string& name) { return std::fstream(name, std::ios::in | std::ios::out).is_open(); }

// One file object serves all names, since setPath points it at the next one. An existing file is
// tested by opening it, a missing one by creating it and removing it again.
ResultCode checkWritable(iface::IFileSystemObject& file, const std::string& name) {
  using Access = iface::IFileSystemObject::Access;
  if (name.empty()) {
    logError("Vollstaendiger PDF-Dateiname kann nicht bestimmt werden");
    return ResultCode::kInternalError;
  }
  file.setPath(name);
  if (file.hasAccess(Access::kExists)) {
    // The access query alone is not enough: on Windows, a file that another program has locked can
    // have write permission and still refuse to open.
    if (file.hasAccess(Access::kWrite) && opensForUpdate(name)) return ResultCode::kOk;
    logError("PDF-Datei fuer Ausdruck kann nicht beschrieben werden: ", name);
    return ResultCode::kPdfNotWritable;
  }
  if (!file.create()) {
    logError("PDF-Datei fuer Ausdruck kann nicht angelegt werden: ", name);
    return ResultCode::kPdfNotWritable;
  }
  // Without this, an empty PDF would stay behind if a later step fails.
  file.removeCreated();
  return ResultCode::kOk;
}

}  // namespace

ResultCode CheckMaxNumSammeldaten::run(iface::IRequest& request, const ProcessingContext& context,
                                       Bearbeitungsergebnis& ergebnis) {
  return withBlocks(request, [&](const YXONutzdatenListe& blocks) {
    if (blocks.empty()) {
      logError("Inkonsistenter Zustand: Es sind keine Nutzdaten vorhanden");
      return ResultCode::kInternalError;
    }
    if (blocks.size() <= maximum_) return ResultCode::kOk;
    if (maximum_ == 1) return ResultCode::kOnlyOneBlockAllowed;
    if (errorNumber_ == 0) return ResultCode::kTooManyBlocks;
    // The finding goes to the first surplus block. With a maximum of 3 and 5 blocks, that is index
    // 3, the fourth block. The index is in range because size() is greater than maximum_ here.
    ergebnis.addFehlerMitNummer(blocks.at(maximum_).getNutzdatenTicket(), errorNumber_, context.messageTexts);
    return ResultCode::kErrorsFound;
  });
}

ResultCode CheckNutzdatenTickets::run(iface::IRequest& request, const ProcessingContext& /*context*/,
                                      Bearbeitungsergebnis& /*ergebnis*/) {
  return withBlocks(request, [](const YXONutzdatenListe& blocks) {
    if (blocks.empty()) {
      logError("Interner Fehler: Es liegen keine Nutzdaten vor");
      return ResultCode::kInternalError;
    }
    logDebug("NutzdatenTickets-Checks");
    // Holds views, not copies, so the ticket strings must stay alive and unchanged until the loop
    // ends.
    std::set<std::string_view> seen;
    return runUntilFailure(blocks.size(), [&](std::size_t i) {
      const std::string& ticket = blocks.at(i).getNutzdatenTicket();
      // For the tickets A, B, A, the insertion fails at index 2, and the hard failure ends the
      // loop.
      if (seen.insert(ticket).second) return ResultCode::kOk;
      logError("Nutzdatenticket ", ticket, " kommt mehrfach vor");
      return ResultCode::kDuplicateTicket;
    });
  });
}

ResultCode CheckPrintWriteAccess::run(iface::IRequest& request, const ProcessingContext& context,
                                      Bearbeitungsergebnis& /*ergebnis*/) {
  const iface::IControlData& controlData = request.getControlData();
  // Answered before the blocks are looked up, so without a print request their state does not
  // matter here.
  if (!controlData.isPrintRequested()) return ResultCode::kOk;

  return withBlocks(request, [&](const YXONutzdatenListe& blocks) {
    const auto file = createFileSystemObject(context.host);
    if (!file) return ResultCode::kInternalError;
    const std::string requested = controlData.getPdfFileName();
    const bool numbered = blocks.size() > 1;
    return runUntilFailure(blocks.size(), [&](std::size_t i) {
      return checkWritable(*file, PrintUtils::getPdfDateiname(requested, blocks.at(i).getNutzdatenTicket(), numbered));
    });
  });
}

}  // namespace quelt::yxo2
