#include "comp/queltyxo2/services/PluginInfo.h"

#include "util/Conversions.h"

namespace quelt::yxo2 {

iface::PluginInfoMap createPluginInfoMap(const rules::ITRValidator& validator) {
  iface::PluginInfoMap info{{"YXO Runtime-Version", "46_0"}};
  const auto add = [&](const char* name, const char* key) {
    const boost::any value = validator.getMetaInfo(key);
    if (const auto* text = boost::any_cast<std::string>(&value); text != nullptr && !text->empty()) {
      info.emplace(name, *text);
    }
  };
  add("Label-Information", "Version");
  add("Branch-Information", "BranchUrsprung");
  add("Datenart", "Datenart");

  const boost::any vzBasiert = validator.getMetaInfo("VZbasiert");
  if (const bool* byYear = boost::any_cast<bool>(&vzBasiert)) {
    if (*byYear) {
      add("Veranlagungszeitraum", "VZ");
    } else {
      add("Version", "AppVersion");
    }
  }
  return info;
}

std::string makeDruckvorlageInformation(std::string_view templateName, std::string_view version) {
  return std::string(templateName).append("*").append(version);
}

iface::ProcessingProperties makeProcessingProperties(iface::ProcessingProperties properties) {
  constexpr const char* kIsBetaVersion = "isBetaVersion";
  std::erase_if(properties, [](const auto& property) { return property.first == kIsBetaVersion; });
  properties.emplace(properties.begin(), kIsBetaVersion, util::toString(false));
  return properties;
}

}  // namespace quelt::yxo2
