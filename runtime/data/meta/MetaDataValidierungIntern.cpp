#include "runtime/data/meta/MetaDataValidierungIntern.h"

#include <boost/date_time/posix_time/ptime.hpp>

#include "runtime/data/meta/MetaContainer.h"
#include "runtime/data/meta/MetaDatenartVZApp.h"
#include "runtime/data/meta/MetaFeld.h"
#include "runtime/data/meta/MetaRegel.h"
#include "runtime/data/meta/Properties.h"

namespace torvelrules_46_0 {
namespace {

using D = IMetaDatenartVZApp;

template <typename Element>
const ElementInfo* infoOf(const Element* element) {
  return element ? &element->getInfo() : nullptr;
}

template <typename Entity>
std::set<std::string> textsOf(const std::vector<const Entity*>& entities, std::string_view key) {
  std::set<std::string> texts;
  for (const Entity* entity : entities) texts.insert(property<std::string>(*entity, key));
  return texts;
}

std::invalid_argument nichtDefiniert(const std::string& art, std::string_view name) {
  return std::invalid_argument(art + " <" + std::string(name) + "> in Regelmenge nicht definiert");
}

}  // namespace

std::invalid_argument feldNichtDefiniert(std::string_view name) { return nichtDefiniert("Feld", name); }

std::invalid_argument containerNichtDefiniert(std::string_view pfad) { return nichtDefiniert("Container", pfad); }

MetaDataValidierungIntern::MetaDataValidierungIntern(const MetaDatenartVZApp& modell, int vz,
                                                     std::vector<std::string> usbIndexFelder)
    : modell_(modell),
      jahresbeginn_(property<boost::posix_time::ptime>(modell, D::KEY_VZFuerDatumsErgaenzung)),
      dezimaltrenner_(property<char>(modell, D::KEY_Dezimaltrenner)),
      vzBasiert_(property<bool>(modell, D::KEY_VZbasiert)),
      hModell_(!property<bool>(modell, D::KEY_PfadDV)),
      hatIndexFelder_(property<bool>(modell, D::KEY_IndexFields)),
      vzJahr_(vzBasiert_ ? vz : kJahrOhneVZ),
      usbIndexFelder_(std::move(usbIndexFelder)) {}

const std::string& MetaDataValidierungIntern::getAnwendung() const {
  return property<std::string>(modell_, D::KEY_Anwendung);
}

const std::string& MetaDataValidierungIntern::getDatenart() const {
  return property<std::string>(modell_, D::KEY_Datenart);
}

const std::string& MetaDataValidierungIntern::getVersion() const {
  return property<std::string>(modell_, D::KEY_Version);
}

const std::string& MetaDataValidierungIntern::getAppVersion() const {
  return property<std::string>(modell_, D::KEY_AppVersion);
}

const std::string& MetaDataValidierungIntern::getVZ() const { return property<std::string>(modell_, D::KEY_VZ); }

const SortInfo& MetaDataValidierungIntern::getSortInfo() const { return property<SortInfo>(modell_, D::KEY_SortInfo); }

const ElementInfo* MetaDataValidierungIntern::findElement(std::string_view pfadOderName) const {
  const ElementInfo* feld = infoOf(modell_.findFeld(pfadOderName));
  return feld ? feld : infoOf(modell_.findContainerByPfad(pfadOderName));
}

const ElementInfo* MetaDataValidierungIntern::findByUniqueName(std::string_view uniqueName) const {
  return uniqueName.starts_with('/') ? infoOf(modell_.findContainerByPfad(uniqueName))
                                     : infoOf(modell_.findFeldByUniqueName(uniqueName));
}

const MetaFeld& MetaDataValidierungIntern::requireFeld(std::string_view uniqueName) const {
  if (const MetaFeld* feld = modell_.findFeldByUniqueName(uniqueName)) return *feld;
  throw feldNichtDefiniert(uniqueName);
}

const MetaContainer& MetaDataValidierungIntern::requireContainer(std::string_view pfad) const {
  if (const MetaContainer* container = modell_.findContainerByPfad(pfad)) return *container;
  throw containerNichtDefiniert(pfad);
}

bool MetaDataValidierungIntern::existiertFeld(std::string_view pfadOderName) const {
  return modell_.findFeld(pfadOderName) != nullptr;
}

bool MetaDataValidierungIntern::existiertFeldEindeutig(std::string_view uniqueName) const {
  return modell_.findFeldByUniqueName(uniqueName) != nullptr;
}

bool MetaDataValidierungIntern::existiertContainer(std::string_view pfad) const {
  return modell_.findContainerByPfad(pfad) != nullptr;
}

const std::string& MetaDataValidierungIntern::getPfadName(std::string_view uniqueName) const {
  if (const ElementInfo* element = findByUniqueName(uniqueName)) return element->pfadName;
  throw containerNichtDefiniert(uniqueName);
}

const std::string& MetaDataValidierungIntern::getUniqueName(std::string_view pfadOderName) const {
  if (const ElementInfo* element = findElement(pfadOderName)) return element->uniqueName;
  throw feldNichtDefiniert(pfadOderName);
}

const IMetaFeld* MetaDataValidierungIntern::getMetaFeld(std::string_view pfadOderName) const {
  if (const MetaFeld* feld = modell_.findFeld(pfadOderName)) return feld;
  throw std::invalid_argument("The set of fields does not contain <" + std::string(pfadOderName) + ">.");
}

const std::vector<int>& MetaDataValidierungIntern::getMaxIndices(const IMetaFeld& feld) const {
  return property<std::vector<int>>(feld, IMetaFeld::KEY_MaxIndices);
}

const std::vector<int>& MetaDataValidierungIntern::getMaxIndicesFeld(std::string_view uniqueName) const {
  return requireFeld(uniqueName).getInfo().maxIndices;
}

int MetaDataValidierungIntern::getInterneNr(std::string_view uniqueName) const {
  return requireFeld(uniqueName).getInterneNr();
}

bool MetaDataValidierungIntern::isIndexFeld(std::string_view uniqueName) const {
  const ElementInfo* element = findByUniqueName(uniqueName);
  return element && element->istIndexFeld;
}

bool MetaDataValidierungIntern::isExplicitlyMandatory(std::string_view pfadOderName) const {
  return property<bool>(*getMetaFeld(pfadOderName), IMetaFeld::KEY_ExplicitlyMandatory);
}

int MetaDataValidierungIntern::getMaxUsb(std::string_view uniqueName) const {
  const ElementInfo* element = findByUniqueName(uniqueName);
  return element ? element->maxUsb : kKeinUsb;
}

int MetaDataValidierungIntern::getMaxZeile(std::string_view uniqueName) const {
  const MetaFeld* feld = modell_.findFeldByUniqueName(uniqueName);
  return feld ? feld->getMaxZeile() : 0;
}

const IFormatDefinition* MetaDataValidierungIntern::getFormatDefinition(std::string_view uniqueName) const {
  const ElementInfo* element = findByUniqueName(uniqueName);
  return element ? element->format : nullptr;
}

const std::vector<int>& MetaDataValidierungIntern::getMaxIndicesContainer(std::string_view pfad) const {
  return requireContainer(pfad).getInfo().maxIndices;
}

const FelderListe* MetaDataValidierungIntern::getIndexFelder(std::string_view pfad) const {
  return &requireContainer(pfad).getIndexFelder();
}

std::set<std::string> MetaDataValidierungIntern::getFeldUniqueNames(std::string_view pfad) const {
  const MetaContainer* container = modell_.findContainerByPfad(pfad);
  return container ? textsOf(container->getFelder(), IMetaFeld::KEY_UniqueName) : std::set<std::string>();
}

std::set<std::string> MetaDataValidierungIntern::getUnterContainerPfadNamen(std::string_view pfad) const {
  const MetaContainer* container = modell_.findContainerByPfad(pfad);
  return container ? textsOf(container->getUnterContainer(), IMetaContainer::KEY_PfadName) : std::set<std::string>();
}

std::set<std::string> MetaDataValidierungIntern::getKindNamen(std::string_view pfad) const {
  std::set<std::string> namen = getFeldUniqueNames(pfad);
  namen.merge(getUnterContainerPfadNamen(pfad));
  return namen;
}

const std::set<const RtInternalIdentifier*>& MetaDataValidierungIntern::getReferenzierteFelder(
    std::string_view regel) const {
  const MetaRegel* gefunden = modell_.findRegel(regel);
  return gefunden ? gefunden->getReferenzen() : keineReferenzen_;
}

}  // namespace torvelrules_46_0
