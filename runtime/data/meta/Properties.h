#pragma once

#include <optional>

#include "runtime/data/meta/IMetaContainer.h"
#include "runtime/data/meta/IMetaDatenartVZApp.h"
#include "runtime/data/meta/IMetaFeld.h"
#include "runtime/data/meta/IMetaRegel.h"

// Typed access to metadata properties; each key's comment gives its type. A key that the entity's kind does not define
// throws `SchluesselNichtDefiniertException` from all of these.
//
//   const auto& pfad = property<std::string>(feld, IMetaFeld::KEY_PfadName);
//   const int zeilen = propertyOr<int>(container, IMetaContainer::KEY_MaxIndex, 1);

namespace torvelrules_46_0 {

/// A property that must be set. Throws `boost::bad_any_cast` when it is not, or has another type.
template <typename T>
const T& property(const IMetaEntity& entity, std::string_view key) {
  return boost::any_cast<const T&>(entity.getWert(key));
}

/// Null when the property is not set. Throws `boost::bad_any_cast` when it has another type.
template <typename T>
const T* findProperty(const IMetaEntity& entity, std::string_view key) {
  const boost::any& wert = entity.getWert(key);
  return wert.empty() ? nullptr : &boost::any_cast<const T&>(wert);
}

/// A copy of the property, or `fallback` when it is not set.
template <typename T>
T propertyOr(const IMetaEntity& entity, std::string_view key, const T& fallback = {}) {
  const T* wert = findProperty<T>(entity, key);
  return wert ? *wert : fallback;
}

/// The answer to a key with parameters, which must have exactly the types that the key takes (a text is a
/// `std::string`). Throws `boost::bad_any_cast` when there is no answer, or one of another type.
template <typename T, typename... Parameter>
T queryProperty(const IMetaEntity& entity, std::string_view key, const Parameter&... parameter) {
  return boost::any_cast<T>(entity.getWertParams(key, {boost::any(parameter)...}));
}

/// As `queryProperty`, but there may be no answer.
template <typename T, typename... Parameter>
std::optional<T> tryQueryProperty(const IMetaEntity& entity, std::string_view key, const Parameter&... parameter) {
  const boost::any wert = entity.getWertParams(key, {boost::any(parameter)...});
  if (wert.empty()) return std::nullopt;
  return boost::any_cast<T>(wert);
}

// Null for what the data type does not define.

inline const IMetaFeld* findFeld(const IMetaDatenartVZApp& datenart, std::string_view pfadOderName) {
  return queryProperty<const IMetaFeld*>(datenart, IMetaDatenartVZApp::KEY_MetaFeld, std::string(pfadOderName));
}

inline const IMetaContainer* findContainer(const IMetaDatenartVZApp& datenart, std::string_view pfad) {
  return queryProperty<const IMetaContainer*>(datenart, IMetaDatenartVZApp::KEY_MetaContainer, std::string(pfad));
}

inline const IMetaRegel* findRegel(const IMetaDatenartVZApp& datenart, std::string_view pfadOderName) {
  return queryProperty<const IMetaRegel*>(datenart, IMetaDatenartVZApp::KEY_MetaRegel, std::string(pfadOderName));
}

/// The text of one of the entity's annotations.
inline std::optional<std::string> findAnnotation(const IMetaEntity& entity, std::string_view name) {
  return tryQueryProperty<std::string>(entity, IMetaEntity::KEY_Annotation, std::string(name));
}

}  // namespace torvelrules_46_0
