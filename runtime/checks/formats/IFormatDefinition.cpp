/*
 * Keeps the named parameters that the formats share, and supplies defaults for those that convert
 * nothing and have no zero text.
 */
#include "runtime/checks/formats/IFormatDefinition.h"

#include <utility>

namespace torvelrules_46_0 {

IFormatDefinition::IFormatDefinition(FormatTyp formatTyp, std::string_view feldtyp)
    : formatTyp_(formatTyp), feldtyp_(feldtyp) {
  // The value is stored as a std::string, so boost::any_cast must ask for exactly that type.
  setParameter(format_parameter::kFeldtyp, feldtyp_);
}

std::string IFormatDefinition::konvertiereWert(std::string_view wert, const DarstellungsEinstellungen& /*darstellung*/,
                                               bool /*zurAnzeige*/, IDefdatenSteuernummer* /*defdaten*/) const {
  return std::string(wert);
}

std::string IFormatDefinition::getNullWert(const IMetaDataValidierung& /*meta*/,
                                           const DarstellungsInformation& /*information*/) const {
  return {};
}

const boost::any& IFormatDefinition::getParameter(std::string_view name) const {
  // Static, so that a miss can return a reference that stays valid.
  static const boost::any leer;
  const auto parameter = parameter_.find(name);
  return parameter == parameter_.end() ? leer : parameter->second;
}

// The map keeps only a view of the name, so its characters must outlive this object. A repeated
// name replaces the earlier value.
void IFormatDefinition::setParameter(std::string_view name, boost::any wert) { parameter_[name] = std::move(wert); }

void IFormatDefinition::setLaengenParameter(int minLaenge, int maxLaenge) {
  setParameter(format_parameter::kMinLaenge, minLaenge);
  setParameter(format_parameter::kMaxLaenge, maxLaenge);
}

}  // namespace torvelrules_46_0
