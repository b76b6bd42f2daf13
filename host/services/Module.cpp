/*
 * Loads a module from a shared library, lets it register its services and makes those services on
 * request. The constructor installs the factories, opens the file and runs initialize(), which
 * keeps what the module has registered; createService() later looks up a registration by type and
 * calls the export that it names. Exports are called through a type that the caller states, so
 * both sides must agree on each signature. A failure to open or initialise the module becomes a
 * ModuleError.
 */
#include "host/services/Module.h"

#include <algorithm>
#include <list>

#include <dlfcn.h>

namespace quelt::host {
namespace {

// Lives only until initialize() returns and copies what it is told, so the module must not keep
// the pointer.
struct Registration final : iface::IRegistration {
  void reportVersions(const std::string& productVersion, const std::string& fileVersion,
                      const std::string& interfaceVersion) override {
    versions = {productVersion, fileVersion, interfaceVersion};
  }

  void registerService(iface::ServiceType type, const std::string& factoryName, const std::string& dataTypeKey,
                       const iface::PluginInfoMap& info) override {
    services.push_back({type, factoryName, dataTypeKey, info});
  }

  ModuleVersions versions;
  std::vector<ServiceRegistration> services;
};

}  // namespace

// Runs before the Xerces guard is destroyed, since Module declares handle_ after it.
void Module::Unload::operator()(void* handle) const { dlclose(handle); }

template <class Func>
Func* Module::findExport(const std::string& name) const {
  void* address = dlsym(handle_.get(), name.c_str());
  if (address == nullptr) throw ModuleError("the file does not export " + name);
  return reinterpret_cast<Func*>(address);
}

Module::Module(const std::filesystem::path& path) {
  // Comes before dlopen(), because loading can already run the module's static initialisers.
  installFactories();
  // A name without a folder would be searched for among the system's libraries.
  const std::filesystem::path file = path.has_parent_path() ? path : "." / path;
  // The slash makes dlopen() take the name as a path: module.so is opened as ./module.so. With
  // RTLD_NOW, an unresolved function fails here and not in the middle of a later call.
  handle_.reset(dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL));
  if (!handle_) throw ModuleError(dlerror());

  // Leaving the constructor unloads the module, and with it the code of an exception of its own.
  try {
    initialize();
  } catch (const std::exception& error) {
    // Only the text is carried over, into an exception of the host's own. A ModuleError from
    // initialize() passes here too and keeps its wording.
    throw ModuleError(error.what());
  } catch (...) {
    throw ModuleError("the module threw an unknown exception");
  }
}

void Module::initialize() {
  std::list<std::int32_t> types;
  findExport<iface::GetTypesFunc>(iface::kGetTypesExport)(&types);
  if (std::ranges::find(types, iface::kPluginType) == types.end()) {
    throw ModuleError("the module is built for another kind of host");
  }

  Registration registration;
  if (!findExport<iface::InitializeFunc>(iface::kInitializeExport)(&registration)) {
    throw ModuleError("the module refused to start");
  }
  versions_ = std::move(registration.versions);
  registrations_ = std::move(registration.services);
}

template <class Service>
std::unique_ptr<Service> Module::createService(iface::ServiceType type, HostContext context) const {
  // The first registration of the type wins; its data type key plays no part.
  const auto registration = std::ranges::find(registrations_, type, &ServiceRegistration::type);
  if (registration == registrations_.end()) {
    throw ModuleError("the module has registered no service of type " + std::to_string(static_cast<int>(type)));
  }
  auto* factory = findExport<iface::ServiceFactoryFunc<Service>>(registration->factoryName);
  // The context goes over as a raw pointer that this side no longer owns or deletes.
  std::unique_ptr<Service> service(factory(std::make_unique<HostContext>(std::move(context)).release()));
  if (!service) throw ModuleError(registration->factoryName + " has made no service");
  return service;
}

std::unique_ptr<iface::ITorvelDataProcessingService> Module::createDataProcessing(HostContext context) const {
  return createService<iface::ITorvelDataProcessingService>(iface::ServiceType::kDataProcessing, std::move(context));
}

std::unique_ptr<iface::IProcessingInfoService> Module::createProcessingInfo(HostContext context) const {
  return createService<iface::IProcessingInfoService>(iface::ServiceType::kProcessingInfo, std::move(context));
}

std::unique_ptr<iface::ISchemaResolverService> Module::createSchemaResolver(HostContext context) const {
  return createService<iface::ISchemaResolverService>(iface::ServiceType::kSchemaResolver, std::move(context));
}

std::unique_ptr<iface::ISelectListService> Module::createSelectLists(HostContext context) const {
  return createService<iface::ISelectListService>(iface::ServiceType::kSelectList, std::move(context));
}

}  // namespace quelt::host
