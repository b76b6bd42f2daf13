#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "host/api/Plugin.h"
#include "host/services/HostContext.h"
#include "host/services/XercesGuard.h"

namespace quelt::host {

/// A file is no module, or a module does not offer what it should.
class ModuleError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ModuleVersions {
  std::string product;
  std::string file;
  std::string interface;
};

struct ServiceRegistration {
  iface::ServiceType type;
  std::string factoryName;
  std::string dataTypeKey;
  iface::PluginInfoMap info;
};

/// A loaded and initialised module. Whatever holds its code must end before it does: its services, the requests that it
/// has read, and the exceptions that it has thrown.
class Module {
 public:
  /// Also initialises Xerces and installs the host's factory functions. Throws ModuleError.
  explicit Module(const std::filesystem::path& path);

  const ModuleVersions& versions() const { return versions_; }
  /// In the order in which the module made them.
  const std::vector<ServiceRegistration>& registrations() const { return registrations_; }

  // Each call has the registered factory make a new service. They throw ModuleError when there is none.

  std::unique_ptr<iface::ITorvelDataProcessingService> createDataProcessing(HostContext context = HostContext()) const;
  std::unique_ptr<iface::IProcessingInfoService> createProcessingInfo(HostContext context = HostContext()) const;
  std::unique_ptr<iface::ISchemaResolverService> createSchemaResolver(HostContext context = HostContext()) const;
  std::unique_ptr<iface::ISelectListService> createSelectLists(HostContext context = HostContext()) const;

 private:
  struct Unload {
    void operator()(void* handle) const;
  };

  void initialize();

  template <class Func>
  Func* findExport(const std::string& name) const;

  template <class Service>
  std::unique_ptr<Service> createService(iface::ServiceType type, HostContext context) const;

  XercesGuard xerces_;
  std::unique_ptr<void, Unload> handle_;
  ModuleVersions versions_;
  std::vector<ServiceRegistration> registrations_;
};

}  // namespace quelt::host
