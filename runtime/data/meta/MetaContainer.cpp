/*
 * Builds the metadata of a container in stages. The constructor derives limits from the parent and
 * sets the simple properties, `addFeld` then collects fields and picks out the index fields, and
 * `speichereListen` finally publishes the collected lists as properties. The parent must therefore
 * be constructed before its children.
 */
#include "runtime/data/meta/MetaContainer.h"

#include <algorithm>

#include "runtime/base/text/Paths.h"
#include "runtime/base/text/Strings.h"
#include "runtime/data/meta/Properties.h"

namespace torvelrules_46_0 {
namespace {

const SchluesselMenge& containerSchluessel() {
  using C = IMetaContainer;
  // Built once, on the first call, and shared by the containers.
  static const SchluesselMenge kSchluessel = makeSchluessel(
      {C::KEY_Name, C::KEY_PfadName, C::KEY_ContainerListe, C::KEY_RegelListe, C::KEY_FelderListe, C::KEY_MaxIndices,
       C::KEY_MaxIndex, C::KEY_MaxUSB, C::KEY_USBIndexFeld, C::KEY_IndexFields, C::KEY_Annotation});
  return kSchluessel;
}

}  // namespace

MetaContainer::MetaContainer(const MetaContainerDaten& daten, const MetaContainer* parent, Annotationen annotationen)
    : entity_(containerSchluessel()) {
  info_.uniqueName = daten.pfadName;
  info_.pfadName = daten.pfadName;
  if (parent) {
    // Points into the parent, which must stay alive and in place as long as this link is used.
    info_.parent = &parent->info_;
    info_.maxUsb = parent->info_.maxUsb;
  } else if (daten.maxUsb != kKeineAngabe) {
    info_.maxUsb = daten.maxUsb;  // Copies exist of whole forms only.
  }
  setMaxIndices(parent, daten.maxIndex);
  // The names must be known before the first `addFeld`, which matches against them.
  if (!daten.indexFelder.empty()) indexFeldNamen_ = split(daten.indexFelder, ',');

  entity_.setText(KEY_Name, lastPathElement(daten.pfadName));
  entity_.setText(KEY_PfadName, daten.pfadName);
  // A `maxIndex` of 0 leaves this property unset, yet the 0 still takes its place in `maxIndices`,
  // so that the layers keep their positions.
  if (daten.maxIndex != 0) entity_.setWert(KEY_MaxIndex, daten.maxIndex);
  if (daten.maxUsb != kKeineAngabe) entity_.setWert(KEY_MaxUSB, daten.maxUsb);
  // Hands over an address, as no field has been added at this point.
  entity_.setWert(KEY_IndexFields, &getIndexFelder());
  entity_.setAnnotationen(std::move(annotationen));
  setUsbIndexFeld(nullptr);
}

void MetaContainer::setMaxIndices(const MetaContainer* parent, int maxIndex) {
  if (parent) info_.maxIndices = parent->info_.maxIndices;
  // Appends the own layer innermost: parent limits {1,3} and a `maxIndex` of 5 give {1,3,5}.
  info_.maxIndices.push_back(maxIndex);
  entity_.setWert(KEY_MaxIndices, info_.maxIndices);
}

void MetaContainer::addFeld(const IMetaFeld& feld) {
  const auto& pfad = property<std::string>(feld, IMetaFeld::KEY_PfadName);
  const auto namesFeld = [&](const std::string& name) { return name == feld.getName() || name == pfad; };
  // An index field may be named by its name or its full path. The index fields keep the order in
  // which they are added, not that of the names.
  if (std::ranges::any_of(indexFeldNamen_, namesFeld)) indexFelder_.push_back(&feld);
  felder_.push_back(&feld);
}

void MetaContainer::speichereListen() {
  // `addFeld` leaves the properties alone, so call this after the last field has been added.
  entity_.setWert(KEY_ContainerListe, unterContainer_);
  entity_.setWert(KEY_RegelListe, regeln_);
  entity_.setWert(KEY_FelderListe, felder_);
}

const std::string& MetaContainer::getName() const { return property<std::string>(entity_, KEY_Name); }

}  // namespace torvelrules_46_0
