/*
 * Reads a text variable with an empty fallback, and unwraps a data field down to its item. A field
 * of another kind and one without an item both end in the same logged null.
 */
#include "comp/queltyxo2/print/EngineAccess.h"

#include "comp/queltyxo2/Log.h"

namespace quelt::print2 {

std::string textOf(const SimplyTypedMap& variables, std::string_view name) {
  return variables.getStringVariable(name).value_or("");
}

const AbstractDataItem* findDataItem(const DataField& field) {
  const auto* itemField = dynamic_cast<const DataItemDataField*>(&field);
  const AbstractDataItem* item = itemField != nullptr ? itemField->getDataItem() : nullptr;
  if (item == nullptr) {
    yxo2::logError(
        "Fehler: aufruf mit DataField, das keine DataItem ist! Dieser Iterator kann nur mit dem neuen Data API benutzt "
        "werden!");
  }
  return item;
}

}  // namespace quelt::print2
