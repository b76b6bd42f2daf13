#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "comp/queltyxo2/Vocabulary.h"
#include "host/api/PrintDaten.h"

namespace quelt::yxo2 {

/// A data type's processing properties. Of two with the same name, the first counts.
class DataProcessingInfo {
 public:
  static constexpr const char* kAllowMultipleData = "allowMultipleData";
  static constexpr const char* kValidReceiver = "validReceiver";

  explicit DataProcessingInfo(iface::ProcessingProperties properties) : properties_(std::move(properties)) {}

  const iface::ProcessingProperties& getProperties() const { return properties_; }

  /// How many blocks a request may have; 1 by default.
  std::uint32_t allowMultipleData() const;
  /// The kind of receiver that `CheckEmpfaenger` accepts; 'F' by default.
  char validReceiver() const;

 private:
  const std::string* find(std::string_view name) const;

  iface::ProcessingProperties properties_;
};

}  // namespace quelt::yxo2
