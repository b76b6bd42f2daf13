/*
 * Keeps property values in a map and tells three cases apart on reading: a set value is returned,
 * a defined key without a value gives the shared empty one, and an undefined key throws.
 */
#include "runtime/data/meta/MetaEntity.h"

namespace torvelrules_46_0 {

const std::string& MetaEntity::getName() const {
  static const std::string kName = "MetaEntity";
  return kName;
}

const boost::any& MetaEntity::getWert(std::string_view key) const {
  // Needs no key check, since `setWert` lets only defined keys into the map.
  if (const auto entry = werte_.find(key); entry != werte_.end()) return entry->second;
  checkSchluessel(key);
  return leererWert();
}

boost::any MetaEntity::getWertParams(std::string_view key, const MetaParameter& parameter) const {
  return key == KEY_Annotation ? getAnnotation(parameter) : getWert(key);
}

void MetaEntity::checkSchluessel(std::string_view key) const {
  if (!schluessel_.contains(key)) throw SchluesselNichtDefiniertException(key, this);
}

void MetaEntity::setWert(std::string_view key, boost::any wert) {
  checkSchluessel(key);
  // The map key must view the text inside `schluessel_`, not the caller's `key`, whose characters
  // may be gone after the call.
  werte_[*schluessel_.find(key)] = std::move(wert);
}

void MetaEntity::setAnnotationen(Annotationen annotationen) {
  if (!annotationen.empty()) setWert(KEY_Annotation, std::move(annotationen));
}

boost::any MetaEntity::getAnnotation(const MetaParameter& parameter) const {
  const std::string& name = annotationNameOf(parameter);
  const auto* annotationen = boost::any_cast<Annotationen>(&getWert(KEY_Annotation));
  // The cast yields null while no annotations are stored, so that case and an unknown name both
  // give an empty value.
  if (!annotationen || !annotationen->contains(name)) return {};
  return annotationen->at(name);
}

SchluesselMenge makeSchluessel(std::initializer_list<std::string_view> keys) { return {keys.begin(), keys.end()}; }

const boost::any& leererWert() {
  static const boost::any kLeer;
  return kLeer;
}

const std::string& annotationNameOf(const MetaParameter& parameter) {
  if (parameter.size() != 1) {
    throw std::runtime_error("Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 1 sein");
  }
  return parameterAs<std::string>(parameter.front(), "std::string als Annotation key");
}

}  // namespace torvelrules_46_0
