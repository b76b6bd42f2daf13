#pragma once

#include <memory>

#include "comp/queltyxo2/Vocabulary.h"
#include "host/api/Plugin.h"
#include "runtime/base/interfaces/ITRValidator.h"

// What makes this module the one for the UStVA 2023. The six exports in module/Exports.cpp only forward to it.

namespace quelt::ustva {

/// The rule set that all services share. Safe from any thread.
const rules::ITRValidator& getValidator();

/// How the host may process the data type.
iface::ProcessingProperties processingProperties();

/// Reports the module's versions and registers its four services.
void initialize(iface::IRegistration& registration);

std::unique_ptr<iface::ITorvelDataProcessingService> createDataProcessingService(
    std::unique_ptr<iface::IHostContext> host);
std::unique_ptr<iface::IProcessingInfoService> createProcessingInfoService(std::unique_ptr<iface::IHostContext> host);
std::unique_ptr<iface::ISchemaResolverService> createSchemaResolverService(std::unique_ptr<iface::IHostContext> host);
std::unique_ptr<iface::ISelectListService> createSelectListService(std::unique_ptr<iface::IHostContext> host);

}  // namespace quelt::ustva
