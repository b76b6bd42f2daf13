#include "runtime/data/meta/MetaDatenartVZApp.h"

#include <algorithm>

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "runtime/base/text/Paths.h"
#include "runtime/base/text/Strings.h"
#include "runtime/data/meta/MetaContainer.h"
#include "runtime/data/meta/MetaDataValidierungIntern.h"
#include "runtime/data/meta/MetaFeld.h"
#include "runtime/data/meta/MetaRegel.h"
#include "runtime/data/sort/StandardSorter.h"

namespace torvelrules_46_0 {
namespace {

using D = IMetaDatenartVZApp;

const SchluesselMenge& datenartSchluessel() {
  // clang-format off
  static const SchluesselMenge kSchluessel = makeSchluessel({
      D::KEY_Datenart, D::KEY_LangName, D::KEY_VZ, D::KEY_BaseYear, D::KEY_AppVersion, D::KEY_VZFuerDatumsErgaenzung,
      D::KEY_Anwendung, D::KEY_Version, D::KEY_TRVersion, D::KEY_BranchUrsprung, D::KEY_Dezimaltrenner,
      D::KEY_VZbasiert, D::KEY_MetaContainer, D::KEY_MetaContainerListe, D::KEY_MetaFeld, D::KEY_MetaRegel,
      D::KEY_ApplikationsBedingungen, D::KEY_MaxAnzahlUSB, D::KEY_TRServletname, D::KEY_TRHostname,
      D::KEY_MitOberflaeche, D::KEY_Teilgenerierung, D::KEY_AdditivPflichtfeld, D::KEY_PflichtFelder,
      D::KEY_Jahressteuer, D::KEY_isWithFkCheck, D::KEY_XMLReader, D::KEY_XMLWriter, D::KEY_SortedData,
      D::KEY_SortInfo, D::KEY_IndexFields, D::KEY_tXMLRootGroupLevelAsRoot, D::KEY_tXMLRootElementName,
      D::KEY_tXMLSchemaSpecificationVersion, D::KEY_DVLNamespace, D::KEY_AnhaengeVersion, D::KEY_AnhaengeNamespace,
      D::KEY_PfadDV, D::KEY_Annotation, D::KEY_ALL_AnnotatedEntities});
  // clang-format on
  return kSchluessel;
}

/// The keys that `getWert` refuses, each with the name by which its message calls it.
constexpr std::pair<std::string_view, std::string_view> kNurMitParameter[] = {
    {D::KEY_MetaContainer, "KEY_MetaContainer"}, {D::KEY_MetaRegel, "KEY_MetaRegel"},
    {D::KEY_MetaFeld, "KEY_MetaFeld"},           {D::KEY_MetaFeldUnique, "KEY_MetaFeldUnique"},
    {D::KEY_SortedData, "KEY_SortedData"},
};

std::string makeName(const MetaDatenartDaten& daten) {
  const std::string teile[] = {std::string(daten.anwendung), std::string(daten.datenart),
                               daten.vzBasiert ? std::to_string(daten.vz) : std::string(daten.appVersion),
                               std::string(daten.trVersion)};
  return join(teile, '_');
}

SortInfo makeSortInfo(std::span<const MetaSortInfoDaten> gruppen) {
  SortInfo sortInfo;
  for (const MetaSortInfoDaten& gruppe : gruppen) {
    for (const MetaSortKriteriumDaten& kriterium : gruppe.eintraege) {
      sortInfo[std::string(gruppe.name)].emplace_back(kriterium.feld, kriterium.reihenfolge);
    }
  }
  return sortInfo;
}

/// The one parameter of a lookup.
const std::string& suchtext(const MetaParameter& parameter, std::string_view erwartet) {
  if (parameter.size() != 1) throw std::runtime_error("Anzahl der Parameter muss 1 sein");
  return parameterAs<std::string>(parameter.front(), erwartet);
}

template <typename Map>
typename Map::mapped_type findOrNull(const Map& map, typename Map::key_type key) {
  const auto entry = map.find(key);
  return entry == map.end() ? nullptr : entry->second;
}

template <typename Map>
void addUnique(Map& map, typename Map::key_type key, typename Map::mapped_type element, std::string_view pfad) {
  if (!map.emplace(key, element).second) {
    throw std::invalid_argument("<" + std::string(pfad) + "> ist in der Regelmenge nicht eindeutig");
  }
}

}  // namespace

MetaDatenartVZApp::MetaDatenartVZApp(const MetaDatenartDaten& datenart, std::span<const MetaFeldDaten> felder,
                                     std::span<const MetaRegelDaten> regeln,
                                     std::span<const MetaContainerDaten> container, const ITableCache* tableCache)
    : name_(makeName(datenart)), entity_(datenartSchluessel()), tableCache_(tableCache) {
  storeProperties(datenart);
  initContainer(container);
  for (const MetaFeldDaten& daten : felder) addFeld(daten);
  for (const auto& feld : felder_) feld->link();
  for (const MetaRegelDaten& daten : regeln) addRegel(daten);
  for (const auto& gruppe : container_) gruppe->speichereListen();

  metaDataValidierung_ = std::make_unique<MetaDataValidierungIntern>(*this, datenart.vz, linkUsbIndexFelder());
}

MetaDatenartVZApp::~MetaDatenartVZApp() = default;

void MetaDatenartVZApp::storeProperties(const MetaDatenartDaten& daten) {
  entity_.setText(KEY_Datenart, daten.datenart);
  entity_.setText(KEY_LangName, daten.langName);
  entity_.setText(KEY_Anwendung, daten.anwendung);
  entity_.setText(KEY_Version, daten.version);
  entity_.setText(KEY_TRVersion, daten.trVersion);
  entity_.setText(KEY_BranchUrsprung, daten.branchUrsprung);
  entity_.setText(KEY_TRServletname, daten.servletName);
  entity_.setText(KEY_TRHostname, daten.hostName);
  entity_.setText(KEY_tXMLRootElementName, daten.rootElementName);
  entity_.setText(KEY_tXMLSchemaSpecificationVersion, daten.schemaSpecificationVersion);
  entity_.setText(KEY_DVLNamespace, daten.dvlNamespace);
  entity_.setText(KEY_AnhaengeVersion, daten.anhaengeVersion);
  entity_.setText(KEY_AnhaengeNamespace, daten.anhaengeNamespace);

  entity_.setWert(KEY_VZbasiert, daten.vzBasiert);
  entity_.setWert(KEY_PfadDV, daten.pfadDv);
  entity_.setWert(KEY_Teilgenerierung, daten.teilgenerierung);
  entity_.setWert(KEY_MitOberflaeche, daten.mitOberflaeche);
  entity_.setWert(KEY_Jahressteuer, daten.jahressteuer);
  entity_.setWert(KEY_isWithFkCheck, daten.withFkCheck);
  entity_.setWert(KEY_tXMLRootGroupLevelAsRoot, daten.rootGroupLevelAsRoot);

  if (daten.vz != 0) {
    entity_.setWert(KEY_VZ, std::to_string(daten.vz));
    entity_.setWert(KEY_BaseYear, std::to_string(daten.vz));
  }
  if (!daten.appVersion.empty()) entity_.setText(KEY_AppVersion, daten.appVersion);
  if (daten.maxAnzahlUsb != kKeineAngabe) entity_.setWert(KEY_MaxAnzahlUSB, daten.maxAnzahlUsb);

  entity_.setWert(KEY_Dezimaltrenner, daten.dezimaltrenner);
  entity_.setWert(KEY_VZFuerDatumsErgaenzung, boost::posix_time::ptime(boost::gregorian::date(daten.jahr, 1, 1)));
  entity_.setWert(KEY_ApplikationsBedingungen,
                  std::set<std::string>(daten.applikationsBedingungen.begin(), daten.applikationsBedingungen.end()));
  entity_.setWert(KEY_SortInfo, makeSortInfo(daten.sortInfo));
  entity_.setAnnotationen(registerAnnotations(daten.annotationen, ""));
  setXMLReader(nullptr);
  setXMLWriter(nullptr);
}

void MetaDatenartVZApp::initContainer(std::span<const MetaContainerDaten> container) {
  bool hatIndexFelder = false;
  for (const MetaContainerDaten& daten : container) {
    addContainer(daten);
    if (!daten.indexFelder.empty()) hatIndexFelder = true;
  }
  entity_.setWert(KEY_MetaContainerListe, ContainerListe(topContainer_.begin(), topContainer_.end()));
  entity_.setWert(KEY_IndexFields, hatIndexFelder);
}

void MetaDatenartVZApp::addContainer(const MetaContainerDaten& daten) {
  MetaContainer* parent = parentPath(daten.pfadName).empty() ? nullptr : &getParentContainer(daten.pfadName);
  MetaContainer& container = *container_.emplace_back(
      std::make_unique<MetaContainer>(daten, parent, registerAnnotations(daten.annotationen, daten.pfadName)));
  addUnique(containerByPfad_, container.getInfo().pfadName, &container, daten.pfadName);
  laengsterPfad_ = std::max(laengsterPfad_, container.getInfo().pfadName.size());
  if (parent) {
    parent->addContainer(container);
  } else {
    container.setUsbIndexFeldPfad(daten.usbIndexFeld);
    topContainer_.push_back(&container);
  }
}

void MetaDatenartVZApp::addFeld(const MetaFeldDaten& daten) {
  MetaContainer& container = getParentContainer(daten.pfadName);
  const MetaFeld& feld = *felder_.emplace_back(
      std::make_unique<MetaFeld>(*this, daten, container, registerAnnotations(daten.annotationen, daten.pfadName)));
  addUnique(feldByNummer_, daten.nummer, &feld, daten.pfadName);
  addUnique(feldByUniqueName_, feld.getInfo().uniqueName, &feld, daten.pfadName);
  addUnique(feldByPfad_, feld.getInfo().pfadName, &feld, daten.pfadName);
  laengsterPfad_ = std::max(laengsterPfad_, feld.getInfo().pfadName.size());
  container.addFeld(feld);

  if (daten.pflichtKennung || !daten.pflicht.empty()) pflichtFelder_.push_back(&feld);
  if (!daten.vordruckPflicht.empty()) vordruckPflichtFelder_[feld.getTopContainer()->getName()].push_back(&feld);
}

void MetaDatenartVZApp::addRegel(const MetaRegelDaten& daten) {
  const MetaRegel& regel = *regeln_.emplace_back(
      std::make_unique<MetaRegel>(*this, daten, registerAnnotations(daten.annotationen, daten.pfadName)));
  regelByName_[regel.getName()] = &regel;
  regelByPfad_[regel.getPfadName()] = &regel;
  getParentContainer(daten.pfadName).addRegel(regel);
}

std::vector<std::string> MetaDatenartVZApp::linkUsbIndexFelder() {
  std::vector<std::string> namen;
  for (MetaContainer* container : topContainer_) {
    const std::string& pfad = container->getUsbIndexFeldPfad();
    if (pfad.empty()) continue;
    container->setUsbIndexFeld(findFeldByPfad(pfad));
    namen.emplace_back(lastPathElement(pfad));
  }
  return namen;
}

MetaContainer& MetaDatenartVZApp::getParentContainer(std::string_view pfad) {
  MetaContainer* container = findOrNull(containerByPfad_, parentPath(pfad));
  if (!container) throw containerNichtDefiniert(parentPath(pfad));
  return *container;
}

Annotationen MetaDatenartVZApp::registerAnnotations(std::span<const MetaAnnotationDaten> daten, std::string_view pfad) {
  Annotationen annotationen;
  for (const MetaAnnotationDaten& annotation : daten) {
    const std::string name(annotation.name);
    annotationen[name] = annotation.text;
    annotierteEntitaeten_[name][std::string(pfad)] = annotation.text;
  }
  return annotationen;
}

void MetaDatenartVZApp::setXMLReader(std::shared_ptr<const IXMLReader> reader) {
  entity_.setWert(KEY_XMLReader, reader.get());
  xmlReader_ = std::move(reader);
}

void MetaDatenartVZApp::setXMLWriter(std::shared_ptr<const IXMLWriter> writer) {
  entity_.setWert(KEY_XMLWriter, writer.get());
  xmlWriter_ = std::move(writer);
}

void MetaDatenartVZApp::setAdditivPflichtfeld(std::vector<MetaLokalePflichtInfo> regeln) {
  entity_.setWert(KEY_AdditivPflichtfeld, std::move(regeln));
}

const boost::any& MetaDatenartVZApp::getWert(std::string_view key) const {
  for (const auto& [schluessel, name] : kNurMitParameter) {
    if (key != schluessel) continue;
    throw std::runtime_error("Fuer den Schluessel '" + std::string(name) +
                             "' muss ein Parameter angegeben werden. Dies erfolgt mit getWertParams().");
  }
  return entity_.getWert(key);
}

boost::any MetaDatenartVZApp::getWertParams(std::string_view key, const MetaParameter& parameter) const {
  if (key == KEY_MetaFeld) {
    return static_cast<const IMetaFeld*>(findFeld(suchtext(parameter, "std::string als Feldpfad")));
  }
  if (key == KEY_MetaRegel) {
    return static_cast<const IMetaRegel*>(findRegel(suchtext(parameter, "std::string als Regelpfad")));
  }
  if (key == KEY_MetaContainer) {
    return static_cast<const IMetaContainer*>(findContainerByPfad(suchtext(parameter, "std::string als Pfadname")));
  }
  if (key == KEY_MetaFeldUnique) {
    return static_cast<const IMetaFeld*>(findFeldByUniqueName(suchtext(parameter, "std::string als UniqueName")));
  }
  if (key == KEY_SortedData) return getSortedData(parameter);
  if (key == KEY_PflichtFelder) return getPflichtFelder(parameter);
  if (key == KEY_ALL_AnnotatedEntities) return getAnnotatedEntities(parameter);
  if (key == KEY_Annotation) return entity_.getWertParams(key, parameter);
  return getWert(key);
}

boost::any MetaDatenartVZApp::getSortedData(const MetaParameter& parameter) const {
  if (parameter.size() < 2) {
    throw std::runtime_error(
        "To sort data, at least 2 parameters have to be specified (IDaten *, IErgebnis *). Additionally an optional "
        "Logger can be specified.");
  }
  const auto* daten = boost::any_cast<IDaten*>(&parameter.front());
  if (!daten || !*daten) {
    throw std::runtime_error("The first parameter for sorting must be the data to sort (IDaten*).");
  }
  const auto* ergebnis = boost::any_cast<IErgebnis*>(&parameter[1]);
  if (!ergebnis || !*ergebnis) {
    throw std::runtime_error("The second parameter for sorting must be an IErgebnis* taking possible errors.");
  }
  const auto* logger = parameter.size() > 2 ? boost::any_cast<ILogger*>(&parameter[2]) : nullptr;
  if (parameter.size() > 2 && !logger) {
    throw std::runtime_error("The third parameter for sorting must be a logger (ILogger*).");
  }

  std::unique_ptr<const IDaten> sorted =
      StandardSorter(*metaDataValidierung_).sort(**daten, **ergebnis, logger ? *logger : nullptr);
  boost::any answer = sorted ? sorted.get() : static_cast<const IDaten*>(*daten);
  // Nothing can fail any more: the copy passes to the caller, in exchange for the original.
  if (sorted.release() != nullptr) delete *daten;
  return answer;
}

boost::any MetaDatenartVZApp::getAnnotatedEntities(const MetaParameter& parameter) const {
  const auto entry = annotierteEntitaeten_.find(annotationNameOf(parameter));
  return entry == annotierteEntitaeten_.end() ? std::map<std::string, std::string>() : entry->second;
}

const ITableCache& MetaDatenartVZApp::getTableCache() const {
  if (!tableCache_) {
    throw std::runtime_error(
        "MetaDatenartVZApp::getTableCache() has been called although the generated code has not provided any "
        "ITableCache. This should not happen.");
  }
  return *tableCache_;
}

const MetaFeld* MetaDatenartVZApp::findFeld(std::string_view pfadOderName) const {
  return pfadOderName.starts_with('/') ? findFeldByPfad(pfadOderName) : findFeldByUniqueName(pfadOderName);
}

const MetaFeld* MetaDatenartVZApp::findFeldByNummer(int nummer) const { return findOrNull(feldByNummer_, nummer); }

const MetaFeld* MetaDatenartVZApp::findFeldByPfad(std::string_view pfad) const {
  return pfad.size() > laengsterPfad_ ? nullptr : findOrNull(feldByPfad_, pfad);
}

const MetaFeld* MetaDatenartVZApp::findFeldByUniqueName(std::string_view uniqueName) const {
  return findOrNull(feldByUniqueName_, uniqueName);
}

const MetaContainer* MetaDatenartVZApp::findContainerByPfad(std::string_view pfad) const {
  return pfad.size() > laengsterPfad_ ? nullptr : findOrNull(containerByPfad_, pfad);
}

const MetaRegel* MetaDatenartVZApp::findRegel(std::string_view pfadOderName) const {
  const MetaRegel* regel = findRegelByPfad(pfadOderName);
  return regel ? regel : findRegelByName(pfadOderName);
}

const MetaRegel* MetaDatenartVZApp::findRegelByPfad(std::string_view pfad) const {
  return findOrNull(regelByPfad_, pfad);
}

const MetaRegel* MetaDatenartVZApp::findRegelByName(std::string_view name) const {
  return findOrNull(regelByName_, name);
}

std::string MetaDatenartVZApp::getTopContainerName(const RtInternalIdentifier& identifier) const {
  const MetaFeld* feld = findFeld(identifier.getName());
  return feld ? feld->getTopContainer()->getName() : std::string();
}

}  // namespace torvelrules_46_0
