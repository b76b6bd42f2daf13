#pragma once

#include "runtime/data/meta/IMetaEntity.h"

namespace torvelrules_46_0 {

/// The stored properties of a metadata object, each of which has one as a member.
class MetaEntity final : public IMetaEntity {
 public:
  /// The keys are borrowed: all objects of a kind share them.
  explicit MetaEntity(const SchluesselMenge& schluessel) : schluessel_(schluessel) {}

  const SchluesselMenge& getSchluessel() const override { return schluessel_; }
  const std::string& getName() const override;
  const boost::any& getWert(std::string_view key) const override;
  boost::any getWertParams(std::string_view key, const MetaParameter& parameter) const override;

  /// Throws `SchluesselNichtDefiniertException` for a key that is not defined, as the setters do.
  void checkSchluessel(std::string_view key) const;
  /// Replaces an earlier value.
  void setWert(std::string_view key, boost::any wert);
  /// Stores the text as a `std::string`.
  void setText(std::string_view key, std::string_view text) { setWert(key, std::string(text)); }
  /// Leaves the property unset when there are none.
  void setAnnotationen(Annotationen annotationen);

 private:
  boost::any getAnnotation(const MetaParameter& parameter) const;

  const SchluesselMenge& schluessel_;
  /// Keyed by the texts in `schluessel_`.
  std::map<std::string_view, boost::any> werte_;
};

SchluesselMenge makeSchluessel(std::initializer_list<std::string_view> keys);

/// The value of a property that is not set.
const boost::any& leererWert();

/// One parameter of a query. Throws `std::runtime_error`, naming what was `erwartet`, when it has another type.
template <typename T>
const T& parameterAs(const boost::any& parameter, std::string_view erwartet) {
  if (const T* wert = boost::any_cast<T>(&parameter)) return *wert;
  throw std::runtime_error("Falscher Datentyp fuer Parameter (erwartet: " + std::string(erwartet) + ").");
}

/// The only parameter of an annotation query. Throws `std::runtime_error` unless that is one text.
const std::string& annotationNameOf(const MetaParameter& parameter);

}  // namespace torvelrules_46_0
