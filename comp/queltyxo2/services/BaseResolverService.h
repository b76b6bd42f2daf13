#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "comp/queltyxo2/services/BasePluginService.h"

namespace quelt::yxo2 {

using SchemaDaten = iface::CompressedFile;

/// Hands out the schemas as the module carries them; inflating them is the host's business.
class BaseResolverService final : public BasePluginService<iface::ISchemaResolverService> {
 public:
  struct Names {
    std::optional<std::string> mainSchema;
    std::optional<std::string> secondSchema;
    std::string description = "NN";
  };

  BaseResolverService(std::unique_ptr<iface::IHostContext> host, Names names)
      : BasePluginService(std::move(host)), names_(std::move(names)) {}

  /// A name keeps its first schema.
  void addSchema(const std::string& fileName, SchemaDaten schema) { schemas_.emplace(fileName, schema); }

  std::optional<SchemaDaten> resolveSchema(const std::string& fileName) const override {
    const auto schema = schemas_.find(fileName);
    if (schema == schemas_.end()) return std::nullopt;
    return schema->second;
  }

  std::optional<std::string> getMainSchemaName() const override { return names_.mainSchema; }
  std::optional<std::string> getSecondSchemaName() const override { return names_.secondSchema; }
  std::string getDescription() const override { return names_.description; }
  std::string getEmptyText() const override { return ""; }

 private:
  Names names_;
  std::map<std::string, SchemaDaten> schemas_;
};

}  // namespace quelt::yxo2
