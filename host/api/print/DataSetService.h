#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "host/api/PrintDaten.h"
#include "host/api/print/DataField.h"
#include "host/api/print/FormatState.h"

namespace quelt::print2 {

/// The fields of the block being printed. The engine adds it to the format state under `getDataSetServiceName`.
class QUELT_API DataSetServiceQueltDataImpl : public BaseObject {
 public:
  static constexpr std::string_view getDataSetServiceName() { return "DataSetServiceQueltData"; }
  /// The state's service; null when it has none.
  static DataSetServiceQueltDataImpl* of(const FormatState& state);

  /// Borrows the print data, which may be null.
  explicit DataSetServiceQueltDataImpl(plugin2::iface::IPrintDaten* printDaten) : printDaten_(printDaten) {}

  plugin2::iface::IPrintDaten* getPrintDaten() const { return printDaten_; }

  /// An added field of that name, or else the first occurrence of the block's field; null when there is neither.
  std::shared_ptr<const DataField> findField(const std::string& pfad) const;
  /// Any occurrence that an iterator of the print data has named, with the properties of `DataItemSetQueltData2`.
  std::unique_ptr<DataItemDataField> createField(const plugin2::iface::IPrintIdentifier& identifier) const;
  /// Offers a field that is not the block's, such as a debug variable, under its Kennung.
  void addField(std::shared_ptr<const DataField> field);

 private:
  plugin2::iface::IPrintDaten* printDaten_;
  std::map<std::string, std::shared_ptr<const DataField>> addedFields_;
};

}  // namespace quelt::print2
