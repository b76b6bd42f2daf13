#include "host/api/print/DataSetService.h"

#include <utility>
#include <vector>

#include "host/api/print/Names.h"

namespace quelt::print2 {
namespace {

using plugin2::iface::IPrintIdentifier;

std::vector<DataItemProperty> propertiesOf(const FieldData& data, const IPrintIdentifier& identifier,
                                           const std::string& sonderdruck, bool ersteSeiteFeld) {
  using Names = DataItemSetQueltData2;
  const std::vector<std::int32_t>& indexes = identifier.getIndizes();
  std::vector<DataItemProperty> properties;
  const auto add = [&properties](std::string_view name, TypedValue value) {
    DataItemProperty& property = properties.emplace_back();
    property.name = name;
    property.value = std::move(value);
  };
  add(Names::getPropertyFeldkennung(), data.kennung);
  add(Names::getPropertyKennzahl(), data.kennzahl);
  add(Names::getPropertyKennzahl_ignoriert(), data.kennzahl.empty() ? 1 : 0);
  add(Names::getPropertyLfdnr_vordruck(), indexes.empty() ? 1 : indexes.front());
  add(Names::getPropertyMzi(), indexes.empty() ? 1 : indexes.back());
  add(Names::getPropertySachbereich(), data.sachbereich);
  add(Names::getPropertySonderdruck(), sonderdruck);
  add(Names::getPropertyUntersachbereich(), identifier.getUsb());
  add(Names::getPropertyWert(), data.wert);
  add(Names::getPropertyWertlaenge(), static_cast<std::uint32_t>(data.wert.size()));
  add(Names::getPropertyFormat(), data.dateFormat);
  add(Names::getPropertyAnzahlnachkommastellen(), data.nachkommastellen);
  add(Names::getPropertyFeldformat(), data.formatName);
  add(Names::getPropertyErste_seite_feld(), ersteSeiteFeld ? 1 : 0);
  for (std::size_t level = 0; level < indexes.size(); ++level) {
    add(std::string(Names::getPropertyIndex()) + std::to_string(level + 1), indexes[level]);
  }
  return properties;
}

}  // namespace

DataSetServiceQueltDataImpl* DataSetServiceQueltDataImpl::of(const FormatState& state) {
  return dynamic_cast<DataSetServiceQueltDataImpl*>(state.findService(getDataSetServiceName()));
}

std::shared_ptr<const DataField> DataSetServiceQueltDataImpl::findField(const std::string& pfad) const {
  if (const auto added = addedFields_.find(pfad); added != addedFields_.end()) return added->second;
  if (printDaten_ == nullptr) return nullptr;
  const auto iterator = printDaten_->createIteratorAt(pfad);
  if (!iterator) return nullptr;
  return createField(iterator->getIdentifier());
}

std::unique_ptr<DataItemDataField> DataSetServiceQueltDataImpl::createField(const IPrintIdentifier& identifier) const {
  if (printDaten_ == nullptr) return nullptr;
  const std::string feldtyp = printDaten_->getFeldtyp(identifier);
  const std::string format = printDaten_->getFormat(identifier);
  const std::string sonderdruck = printDaten_->getSonderdruck(identifier);
  FieldData data{.kennung = identifier.getPfad(),
                 .wert = printDaten_->getWert(identifier),
                 .sachbereich = printDaten_->getSachbereich(identifier),
                 .kennzahl = printDaten_->getKennzahl(identifier),
                 .formatName = feldtyp,
                 .predefinedType = feldtyp,
                 .numberFormat = sonderdruck.empty() ? format : sonderdruck,
                 .dateFormat = format,
                 .nachkommastellen = printDaten_->getNachkommastellen(identifier)};
  auto item = std::make_unique<DataItem>(
      data.kennung, propertiesOf(data, identifier, sonderdruck, printDaten_->isErsteSeiteFeld(identifier)));
  return std::make_unique<DataItemDataField>(std::move(data), std::move(item));
}

void DataSetServiceQueltDataImpl::addField(std::shared_ptr<const DataField> field) {
  const std::string kennung = field->getKennung();
  addedFields_.insert_or_assign(kennung, std::move(field));
}

}  // namespace quelt::print2
