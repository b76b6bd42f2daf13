#pragma once

#include <memory>
#include <utility>

#include "comp/queltyxo2/services/BasePluginService.h"
#include "comp/queltyxo2/services/DataProcessingInfo.h"

namespace quelt::yxo2 {

/// The base of a data type's data-processing service.
class TorvelDataProcessingService : public BasePluginService<iface::ITorvelDataProcessingService> {
 public:
  TorvelDataProcessingService(iface::ProcessingProperties properties, std::unique_ptr<iface::IHostContext> host)
      : BasePluginService(std::move(host)), info_(std::move(properties)) {}

  const DataProcessingInfo& getDataProcessingInfo() const { return info_; }

 private:
  DataProcessingInfo info_;
};

}  // namespace quelt::yxo2
