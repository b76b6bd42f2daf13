#include "comp/queltyxo2/services/DataProcessingInfo.h"

#include "util/Conversions.h"

namespace quelt::yxo2 {

std::uint32_t DataProcessingInfo::allowMultipleData() const {
  const std::string* value = find(kAllowMultipleData);
  return value != nullptr ? util::toUnsigned(*value) : 1;
}

char DataProcessingInfo::validReceiver() const {
  const std::string* value = find(kValidReceiver);
  return value != nullptr && !value->empty() ? value->front() : 'F';
}

const std::string* DataProcessingInfo::find(std::string_view name) const {
  for (const auto& [key, value] : properties_) {
    if (key == name) return &value;
  }
  return nullptr;
}

}  // namespace quelt::yxo2
