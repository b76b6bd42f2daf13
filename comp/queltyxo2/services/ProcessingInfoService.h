#pragma once

#include <map>
#include <optional>
#include <string>

#include "comp/queltyxo2/services/BasePluginService.h"

namespace quelt::yxo2 {

class ProcessingInfoService final : public BasePluginService<iface::IProcessingInfoService> {
 public:
  using BasePluginService::BasePluginService;

  std::optional<std::string> getProperty(const std::string& name) const override {
    const auto property = properties_.find(name);
    if (property == properties_.end()) return std::nullopt;
    return property->second;
  }

  void setProperty(const std::string& name, const std::string& value) override { properties_.emplace(name, value); }

 private:
  std::map<std::string, std::string> properties_;
};

}  // namespace quelt::yxo2
