#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/api/print/ObjectFactory.h"
#include "host/api/print/Variables.h"

namespace quelt::print2 {

/// A field's value and what decides its printed form. The comments name the query of `IPrintDaten` that feeds each.
struct FieldData {
  /// The identifier's path.
  std::string kennung{};
  /// `getWert`: as stored.
  std::string wert{};
  /// `getSachbereich` and `getKennzahl`; empty for none.
  std::string sachbereich{};
  std::string kennzahl{};
  /// `getFeldtyp`: chooses the formatter.
  std::string formatName{};
  /// `getFeldtyp` again, since a predefined type is a field type of its own.
  std::string predefinedType{};
  /// `getSonderdruck`, or `getFormat` when that is empty.
  std::string numberFormat{};
  /// `getFormat`.
  std::string dateFormat{};
  /// `getNachkommastellen`.
  std::int32_t nachkommastellen = 0;
};

/// One occurrence of a field, as attendants and fixations get it.
class QUELT_API DataField : public BaseObject {
 public:
  explicit DataField(FieldData data) : data_(std::move(data)) {}

  const FieldData& getData() const { return data_; }
  const std::string& getKennung() const { return data_.kennung; }
  const std::string& getWert() const { return data_.wert; }
  bool hasSachbereich() const { return !data_.sachbereich.empty(); }
  bool hasKennzahl() const { return !data_.kennzahl.empty(); }

  void dump(std::ostream& out) const override;

 private:
  FieldData data_;
};

struct DataItemProperty {
  std::string name;
  TypedValue value;
};

/// A field seen as a list of named properties.
class QUELT_API AbstractDataItem {
 public:
  virtual ~AbstractDataItem() = default;

  virtual const std::string& getIdentifier() const = 0;
  virtual const std::vector<DataItemProperty>& getProperties() const = 0;
  /// Null when the item has no such property.
  const TypedValue* findProperty(std::string_view name) const;
};

/// A data item that holds its properties.
class QUELT_API DataItem : public AbstractDataItem {
 public:
  DataItem(std::string identifier, std::vector<DataItemProperty> properties)
      : identifier_(std::move(identifier)), properties_(std::move(properties)) {}

  const std::string& getIdentifier() const override { return identifier_; }
  const std::vector<DataItemProperty>& getProperties() const override { return properties_; }

 private:
  std::string identifier_;
  std::vector<DataItemProperty> properties_;
};

/// A field that comes with its data item.
class QUELT_API DataItemDataField : public DataField {
 public:
  DataItemDataField(FieldData data, std::unique_ptr<const AbstractDataItem> item)
      : DataField(std::move(data)), item_(std::move(item)) {}

  /// May be null.
  const AbstractDataItem* getDataItem() const { return item_.get(); }

 private:
  std::unique_ptr<const AbstractDataItem> item_;
};

}  // namespace quelt::print2
