// The module's six exports. They catch nothing: an exception reaches the host.

#include "comp/queltyxo2/UStVAModule.h"

using namespace quelt;

extern "C" {

// The registration must not be null, as it is dereferenced at once. The result is true whenever
// the call returns.
QUELT_API bool quelt_plugin2_initialize(iface::IRegistration* registration) {
  ustva::initialize(*registration);
  return true;
}

// Appends to the caller's list and keeps what it already holds.
QUELT_API void quelt_plugin_get_types(std::list<std::int32_t>* types) { types->push_back(iface::kPluginType); }

// Takes over the host context: the caller must not delete it afterwards. In return `release` gives
// up the service, which from then on belongs to the caller. The three exports below follow the
// same rule.
QUELT_API iface::ITorvelDataProcessingService* quelt_plugin_get_dataprocessing_service_ustva(
    iface::IHostContext* host) {
  return ustva::createDataProcessingService(std::unique_ptr<iface::IHostContext>(host)).release();
}

QUELT_API iface::IProcessingInfoService* quelt_plugin_get_processinginformation_service_ustva(
    iface::IHostContext* host) {
  return ustva::createProcessingInfoService(std::unique_ptr<iface::IHostContext>(host)).release();
}

QUELT_API iface::ISchemaResolverService* quelt_plugin_get_schema_resolver_service_ustva(iface::IHostContext* host) {
  return ustva::createSchemaResolverService(std::unique_ptr<iface::IHostContext>(host)).release();
}

QUELT_API iface::ISelectListService* quelt_plugin_get_selectlistservice_ustva(iface::IHostContext* host) {
  return ustva::createSelectListService(std::unique_ptr<iface::IHostContext>(host)).release();
}

}  // extern "C"
