#include "comp/queltyxo2/services/UStVADataProcessingService.h"

#include "comp/queltyxo2/result/ResultDocument.h"
#include "comp/queltyxo2/services/TransferDocument.h"
#include "comp/queltyxo2/steps/UStVAProcessingSteps.h"
#include "runtime/data/txml/TXMLReader.h"

namespace quelt::ustva {

ResultCode UStVADataProcessingService::readNutzdaten(iface::IRequest& request) const {
  const rules::TXMLReaderSession reader(rules::TXMLReader(/*rootInPath=*/true));
  return yxo2::readNutzdaten(getHost(), request, &reader, yxo2::BlockKind::kPlain);
}

ResultCode UStVADataProcessingService::process(iface::IRequest& request, const iface::ITaxNumberService& taxNumbers,
                                               const iface::IMessageTexts& messageTexts, std::string& resultDocument,
                                               std::string& message) const {
  const iface::IControlData& controlData = request.getControlData();
  UStVAProcessingSteps steps(validator_, controlData.getDataTypeName(), getDataProcessingInfo());
  const yxo2::ProcessingContext context{.host = getHost(), .taxNumbers = taxNumbers, .messageTexts = messageTexts};
  yxo2::Bearbeitungsergebnis ergebnis = yxo2::leseBearbeitungsergebnis(resultDocument);

  const ResultCode result = steps.run(request, context, ergebnis);
  if (yxo2::isResultOk(result)) resultDocument = yxo2::schreibeBearbeitungsergebnis(getHost(), controlData, ergebnis);
  message = ergebnis.getMeldungstext();
  return result;
}

ResultCode UStVADataProcessingService::print(iface::IRequest& /*request*/, const iface::PrintSupport& /*printSupport*/,
                                             iface::IPrintEngine& /*engine*/) const {
  return ResultCode::kUnsupportedOperation;
}

}  // namespace quelt::ustva
