#include "host/api/print/DataField.h"

#include <algorithm>
#include <ostream>

namespace quelt::print2 {

void DataField::dump(std::ostream& out) const { out << data_.kennung << " (" << data_.formatName << ')'; }

const TypedValue* AbstractDataItem::findProperty(std::string_view name) const {
  const std::vector<DataItemProperty>& properties = getProperties();
  const auto found = std::ranges::find(properties, name, &DataItemProperty::name);
  return found == properties.end() ? nullptr : &found->value;
}

}  // namespace quelt::print2
