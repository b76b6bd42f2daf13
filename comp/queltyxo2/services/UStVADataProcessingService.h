#pragma once

#include <memory>
#include <string>
#include <utility>

#include "comp/queltyxo2/services/TorvelDataProcessingService.h"
#include "runtime/base/interfaces/ITRValidator.h"

namespace quelt::ustva {

/// Reads, checks and prints advance returns. The validator and the template must outlive it.
class UStVADataProcessingService final : public yxo2::TorvelDataProcessingService {
 public:
  UStVADataProcessingService(const rules::ITRValidator& validator, iface::ProcessingProperties properties,
                             iface::CompressedFile printTemplate, std::unique_ptr<iface::IHostContext> host)
      : TorvelDataProcessingService(std::move(properties), std::move(host)),
        validator_(validator),
        printTemplate_(printTemplate) {}

  ResultCode readNutzdaten(iface::IRequest& request) const override;
  /// Throws `XmlError` when the incoming result document cannot be read.
  ResultCode process(iface::IRequest& request, const iface::ITaxNumberService& taxNumbers,
                     const iface::IMessageTexts& messageTexts, std::string& resultDocument,
                     std::string& message) const override;
  ResultCode print(iface::IRequest& request, const iface::PrintSupport& printSupport,
                   iface::IPrintEngine& engine) const override;

  ResultCode unsupportedOperationA() const override { return ResultCode::kUnsupportedOperation; }
  ResultCode unsupportedOperationB() const override { return ResultCode::kUnsupportedOperation; }

 private:
  const rules::ITRValidator& validator_;
  iface::CompressedFile printTemplate_;
};

}  // namespace quelt::ustva
