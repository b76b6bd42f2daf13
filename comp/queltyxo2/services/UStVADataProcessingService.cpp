#include "comp/queltyxo2/services/UStVADataProcessingService.h"

#include "comp/queltyxo2/print/PrintRun.h"
#include "comp/queltyxo2/result/ResultDocument.h"
#include "comp/queltyxo2/services/TransferDocument.h"
#include "comp/queltyxo2/steps/UStVAProcessingSteps.h"
#include "generated/ustva_2023/Meta_quelt_ustva_2023.h"
#include "runtime/data/txml/TXMLReader.h"

namespace quelt::ustva {

ResultCode UStVADataProcessingService::readNutzdaten(iface::IRequest& request) const {
  const rules::TXMLReaderSession reader(rules::TXMLReader(/*rootInPath=*/true));
  // A validator of another data type keeps every value in its block.
  const auto* datenart =
      dynamic_cast<const quelt_ustva_2023::Meta_quelt_ustva_2023*>(&validator_.getMetaDatenartVZApp());
  return yxo2::readNutzdaten(getHost(), request, &reader, yxo2::BlockKind::kPlain,
                             datenart != nullptr ? &datenart->getMetaDataValidierung() : nullptr);
}

ResultCode UStVADataProcessingService::process(iface::IRequest& request, const iface::ITaxNumberService& taxNumbers,
                                               const iface::IMessageTexts& messageTexts, std::string& resultDocument,
                                               std::string& message) const {
  const iface::IControlData& controlData = request.getControlData();
  UStVAProcessingSteps steps(validator_, controlData.getDataTypeName(), getDataProcessingInfo());
  const yxo2::ProcessingContext context{.host = getHost(), .taxNumbers = taxNumbers, .messageTexts = messageTexts};
  yxo2::Bearbeitungsergebnis ergebnis = yxo2::leseBearbeitungsergebnis(resultDocument);
  ergebnis.begrenze(yxo2::getListengrenzen(getHost(), controlData));

  const ResultCode result = steps.run(request, context, ergebnis);
  if (yxo2::isResultOk(result)) resultDocument = yxo2::schreibeBearbeitungsergebnis(getHost(), controlData, ergebnis);
  message = ergebnis.getMeldungstext();
  return result;
}

ResultCode UStVADataProcessingService::print(iface::IRequest& request, const iface::PrintSupport& printSupport,
                                             iface::IPrintEngine& engine) const {
  const yxo2::PrintRun run{.request = request,
                           .engine = engine,
                           .printSupport = printSupport,
                           .properties = getDataProcessingInfo().getProperties(),
                           .datenart = validator_.getMetaDatenartVZApp()};
  return yxo2::printRequest(getHost(), run, printTemplate_);
}

}  // namespace quelt::ustva
