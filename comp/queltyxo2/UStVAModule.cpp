/*
 * Ties the general services to the rules, schemas and print template of one data type. initialize
 * tells the host the versions and the names of the four service factories; each create function
 * then builds one service and hands it the host context. The services draw on the same validator
 * and, where they need them, the same processing properties, so their answers agree.
 */
#include "comp/queltyxo2/UStVAModule.h"

#include <limits>

#include "comp/queltyxo2/assets/2023_ustva.xml.h"
#include "comp/queltyxo2/assets/UStVA-2023-Nutzdaten.xsd.h"
#include "comp/queltyxo2/assets/UStVA-2023.xsd.h"
#include "comp/queltyxo2/assets/torvel11_UStVA_2023_extern.xsd.h"
#include "comp/queltyxo2/services/BaseResolverService.h"
#include "comp/queltyxo2/services/PluginInfo.h"
#include "comp/queltyxo2/services/ProcessingInfoService.h"
#include "comp/queltyxo2/services/SelectListService.h"
#include "comp/queltyxo2/services/UStVADataProcessingService.h"
#include "generated/ustva_2023/TRValidator_quelt_ustva_2023.h"
#include "util/Conversions.h"
#include "util/Version.h"

namespace quelt::ustva {
namespace {

constexpr const char* kDataTypeKey = "UStVA_2023";
constexpr const char* kMainSchema = "torvel11_UStVA_2023_extern.xsd";
constexpr const char* kSchemaDescription = "UStVA (5.0-38.3-1)";
constexpr const char* kTemplateName = "2023_ustva.xml";
constexpr const char* kTemplateVersion = "5.0";

// Tools read the module's versions out of its file by these marks.
[[gnu::used]] constexpr char kProductVersionMark[] = "§QUELTVERSIONPROD=38, 3, 8, 0";
[[gnu::used]] constexpr char kFileVersionMark[] = "§QUELTVERSIONFILE=2023, 38, 3, 8";
// A new version in util/Version.h stops the build here until the marks are changed as well.
static_assert(std::string_view(kProductVersionMark).ends_with(util::kProductVersion));
static_assert(std::string_view(kFileVersionMark).ends_with(util::kFileVersion));

}  // namespace

const rules::ITRValidator& getValidator() {
  // Constructed at the first call, which the language makes safe between threads, and kept until
  // the program ends. References to it can therefore be handed to any number of services.
  static const quelt_ustva_2023::TRValidator_quelt_ustva_2023 validator;
  return validator;
}

iface::ProcessingProperties processingProperties() {
  using util::toString;
  // Both the data processing and the processing info service get their properties from this list,
  // so a change here reaches both. The limit for multiple data is 4,294,967,295.
  return yxo2::makeProcessingProperties({
      {"verfahren", "TorvelAnmeldung"},
      {"datenArt", "UStVA"},
      {"allowNonAuthenticatedTransmission", toString(false)},
      {"allowAuthenticatedTransmission", toString(true)},
      {"allowPrinting", toString(true)},
      {"validateXmlFull", toString(true)},
      {yxo2::DataProcessingInfo::kAllowMultipleData, toString(std::numeric_limits<std::uint32_t>::max())},
  });
}

void initialize(iface::IRegistration& registration) {
  using iface::ServiceType;
  registration.reportVersions(std::string(util::kProductVersion), std::string(util::kFileVersion),
                              util::makeApiVersionString());

  iface::PluginInfoMap info = yxo2::createPluginInfoMap(getValidator());
  // Captures info by reference, so each registration passes the map as it stands at that moment.
  const auto add = [&](ServiceType type, const char* factoryName) {
    registration.registerService(type, factoryName, kDataTypeKey, info);
  };
  // The factory names are plain strings, so the compiler does not notice when one no longer
  // matches its function.
  add(ServiceType::kSelectList, "quelt_plugin_get_selectlistservice_ustva");
  add(ServiceType::kProcessingInfo, "quelt_plugin_get_processinginformation_service_ustva");
  add(ServiceType::kSchemaResolver, "quelt_plugin_get_schema_resolver_service_ustva");
  // Added after the first three registrations, so that only the data processing service is
  // registered with the print template's name and version. Moving it up would give it to the
  // others too.
  info["Druckvorlage-Information"] = yxo2::makeDruckvorlageInformation(kTemplateName, kTemplateVersion);
  add(ServiceType::kDataProcessing, "quelt_plugin_get_dataprocessing_service_ustva");
}

std::unique_ptr<iface::ITorvelDataProcessingService> createDataProcessingService(
    std::unique_ptr<iface::IHostContext> host) {
  // The second value is the size before compression, not the length of kBytes.
  const iface::CompressedFile printTemplate{embedded::print_template::kBytes, embedded::print_template::kOriginalSize};
  return std::make_unique<UStVADataProcessingService>(getValidator(), processingProperties(), printTemplate,
                                                      std::move(host));
}

std::unique_ptr<iface::IProcessingInfoService> createProcessingInfoService(std::unique_ptr<iface::IHostContext> host) {
  auto service = std::make_unique<yxo2::ProcessingInfoService>(std::move(host));
  for (const auto& [name, value] : processingProperties()) service->setProperty(name, value);
  return service;
}

std::unique_ptr<iface::ISchemaResolverService> createSchemaResolverService(std::unique_ptr<iface::IHostContext> host) {
  using namespace embedded;
  using yxo2::BaseResolverService;
  auto service = std::make_unique<BaseResolverService>(
      std::move(host), BaseResolverService::Names{.mainSchema = kMainSchema, .description = kSchemaDescription});
  service->addSchema("UStVA-2023.xsd", {ustva_schema::kBytes, ustva_schema::kOriginalSize});
  service->addSchema("UStVA-2023-Nutzdaten.xsd", {nutzdaten_schema::kBytes, nutzdaten_schema::kOriginalSize});
  // The same constant names the main schema in the constructor's arguments above, so the two
  // cannot drift apart.
  service->addSchema(kMainSchema, {main_schema::kBytes, main_schema::kOriginalSize});
  return service;
}

std::unique_ptr<iface::ISelectListService> createSelectListService(std::unique_ptr<iface::IHostContext> host) {
  return std::make_unique<yxo2::SelectListService>(getValidator(), std::move(host));
}

}  // namespace quelt::ustva
