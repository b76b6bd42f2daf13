#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <string>

#include "host/api/Services.h"

// The start of a module's life. The host initialises Xerces and fills the table of factory functions, loads the module,
// calls `quelt_plugin2_initialize`, and then asks the factories that the module has registered for its services.

namespace quelt::plugin2::iface {

/// What `quelt_plugin_get_types` reports for a module of these interfaces.
inline constexpr std::int32_t kPluginType = 2;

enum class ServiceType : std::int32_t {
  kSelectList = 1,
  kDataProcessing = 2,
  kProcessingInfo = 4,
  kSchemaResolver = 7,
};

using PluginInfoMap = std::map<std::string, std::string>;

/// Receives a module's account of itself. The arguments are borrowed for the call.
class QUELT_API IRegistration {
 public:
  virtual ~IRegistration() = default;

  virtual void reportVersions(const std::string& productVersion, const std::string& fileVersion,
                              const std::string& interfaceVersion) = 0;
  /// `factoryName` is an export of the module, a `ServiceFactoryFunc` for the interface of that type.
  virtual void registerService(ServiceType type, const std::string& factoryName, const std::string& dataTypeKey,
                               const PluginInfoMap& info) = 0;
};

inline constexpr const char* kInitializeExport = "quelt_plugin2_initialize";
using InitializeFunc = bool(IRegistration* registration);

/// Appends `kPluginType`.
inline constexpr const char* kGetTypesExport = "quelt_plugin_get_types";
using GetTypesFunc = void(std::list<std::int32_t>* types);

/// Takes ownership of the context; the caller owns the service.
template <class Service>
using ServiceFactoryFunc = Service*(IHostContext* context);

}  // namespace quelt::plugin2::iface
