/*
 * Takes a request from its template to the finished PDFs. `printRequest` obtains the template
 * text, fills a fresh object factory and hands both to `printNutzdaten`, which walks the request's
 * blocks in order and calls `printBlock` for each. Template text and factory are shared by all
 * blocks, while each block gets its own file name and its own `PrintDaten`. A failing block's
 * result code travels back to the caller unchanged.
 */
#include "comp/queltyxo2/print/PrintRun.h"

#include <exception>
#include <memory>
#include <utility>

#include "comp/queltyxo2/Log.h"
#include "comp/queltyxo2/data/YXONutzdatenListe.h"
#include "comp/queltyxo2/print/PageDescription.h"
#include "comp/queltyxo2/print/PdfDateiname.h"
#include "comp/queltyxo2/print/PrintDaten.h"
#include "comp/queltyxo2/print/attendants/BasicIteratorAttendant.h"
#include "comp/queltyxo2/print/attendants/Bedingungen.h"
#include "comp/queltyxo2/print/attendants/PropertyPublisherAttendant.h"
#include "comp/queltyxo2/print/fixations/UStVAVorbereitung.h"

namespace quelt::yxo2 {
namespace {

template <class Class>
void registerClass(print2::ObjectFactory& factory, const char* name) {
  factory.registerClass(name, std::make_unique<print2::ObjectAllocator<Class>>());
}

ResultCode printBlock(const PrintRun& run, const print2::ObjectFactory& factory, std::string_view templateText,
                      YXODaten& block, int index, int count) {
  // `count` is the number of blocks to be printed, not the number in the request: with three
  // blocks and `onlyFirstBlock` it is 1, so the name is built as for a single PDF. File name and
  // engine must get the same flag.
  const bool numbered = count > 1;
  const iface::IControlData& controlData = run.request.getControlData();
  std::string pdfName = PrintUtils::getPdfDateiname(controlData.getPdfFileName(),
                                                    PrintUtils::utf8ToAnsi(block.getNutzdatenTicket()), numbered);
  if (pdfName.empty()) {
    logError("Vollstaendiger PDF-Dateiname kann nicht bestimmt werden");
    return ResultCode::kInternalError;
  }

  // Building this renumbers the block in place, so it comes after the file name check: a block
  // without a name is left unchanged.
  PrintDaten printDaten(block, index, count, &run.datenart, controlData, std::move(pdfName), run.printSupport);
  try {
    logDebug("Beginn PDF-Erstellung des ", index, "-ten Nutzdatenblocks");
    // `printDaten` is a local that borrows the block, so it is valid for the engine only during
    // this call.
    const ResultCode result = run.engine.createPdf({.request = run.request,
                                                    .printDaten = printDaten,
                                                    .objectFactory = factory,
                                                    .properties = run.properties,
                                                    .templateText = templateText,
                                                    .numbered = numbered,
                                                    .engineFlag = run.engineFlag});
    if (result == ResultCode::kOk) {
      logDebug("Beende PDF-Erstellung des ", index, "-ten Nutzdatenblocks: Keine Fehler");
    } else {
      logError("Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = ", result);
    }
    return result;
  } catch (const std::exception& error) {
    logError("Es wurde eine Ausnahme beim Druck erzeugt und gefangen: ", error.what());
    return ResultCode::kUnknownFailure;
  }
}

}  // namespace

void registerPrintClasses(print2::ObjectFactory& factory) {
  registerClass<ustva::UStVAVorbereitung>(factory, "UStVAVorbereitung");
  registerClass<print2::BasicIteratorAttendant>(factory, "BasicIteratorAttendant");
  registerClass<print2::PropertyPublisherAttendant>(factory, "PropertyPublisherAttendant");
  registerClass<print2::Bedingung_nichtFuerFABestimmt>(factory, "Bedingung_nichtFuerFABestimmt");
  registerClass<print2::Bedingung_istVorschau>(factory, "Bedingung_istVorschau");
}

ResultCode printRequest(iface::IHostContext& host, const PrintRun& run, const iface::CompressedFile& builtInTemplate) {
  const std::optional<std::string> templateText = PrintUtils::getPageDescription(host, builtInTemplate);
  // Without a template the run ends here, before any block has been renumbered.
  if (!templateText) return ResultCode::kUnknownFailure;
  // Lives until the last block is printed, as each `createPdf` call refers to it.
  print2::ObjectFactory factory;
  registerPrintClasses(factory);
  return PrintUtils::printNutzdaten(run, factory, *templateText);
}

ResultCode PrintUtils::printNutzdaten(const PrintRun& run, const print2::ObjectFactory& factory,
                                      std::string_view templateText) {
  YXONutzdatenListe* blocks = YXONutzdatenListe::of(run.request);
  if (blocks == nullptr) {
    logError("Keine Nutzdaten vorhanden");
    return ResultCode::kUnknownFailure;
  }
  auto count = static_cast<int>(blocks->size());
  // Lowering the count before the loop also switches off the numbering in `printBlock`.
  if (run.onlyFirstBlock && count > 1) {
    logInfo("Druck erfolgt nur fuer den ersten von ", count, " Nutzdatenbloecken");
    count = 1;
  }

  logInfo("Beginne PDF-Erstellung von ", count, " Nutzdatenbloecken");
  // An empty list skips the loop and counts as success.
  for (int index = 0; index < count; ++index) {
    const ResultCode result = printBlock(run, factory, templateText, blocks->at(index), index, count);
    if (result != ResultCode::kOk) {
      logInfo("Beende PDF-Erstellung: Fehler sind aufgetreten");
      return result;
    }
  }
  logInfo("Beende PDF-Erstellung: Keine Fehler");
  return ResultCode::kOk;
}

}  // namespace quelt::yxo2
