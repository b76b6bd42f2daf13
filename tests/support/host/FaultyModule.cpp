#include <cstdlib>
#include <exception>
#include <memory>

#include "host/api/Plugin.h"

// A module that throws an exception of its own type: when it starts if FAIL_AT_START is set, else from its one factory.

namespace {

namespace iface = quelt::plugin2::iface;

struct Fault : std::exception {
  const char* what() const noexcept override { return "out of order"; }
};

}  // namespace

extern "C" {

QUELT_API void quelt_plugin_get_types(std::list<std::int32_t>* types) { types->push_back(iface::kPluginType); }

QUELT_API bool quelt_plugin2_initialize(iface::IRegistration* registration) {
  if (std::getenv("FAIL_AT_START") != nullptr) throw Fault();
  registration->registerService(iface::ServiceType::kDataProcessing, "faulty_factory", "UStVA_2023", {});
  return true;
}

QUELT_API iface::ITorvelDataProcessingService* faulty_factory(iface::IHostContext* context) {
  const std::unique_ptr<iface::IHostContext> owned(context);
  throw Fault();
}
}
