#pragma once

#include "runtime/data/meta/IMetaContainer.h"
#include "runtime/data/meta/IMetaFeld.h"
#include "runtime/data/meta/IMetaRegel.h"
#include "runtime/data/meta/MetaDaten.h"
#include "runtime/data/meta/MetaEntity.h"

namespace torvelrules_46_0 {

/// A container of the model, which owns it and everything it points at.
class MetaContainer final : public IMetaContainer {
 public:
  /// `parent` is null at the top level.
  MetaContainer(const MetaContainerDaten& daten, const MetaContainer* parent, Annotationen annotationen);
  MetaContainer(const MetaContainer&) = delete;
  MetaContainer& operator=(const MetaContainer&) = delete;

  void addContainer(const IMetaContainer& container) { unterContainer_.push_back(&container); }
  void addFeld(const IMetaFeld& feld);
  void addRegel(const IMetaRegel& regel) { regeln_.push_back(&regel); }
  /// For a top-level container: names the field that numbers the form copies, before that field exists.
  void setUsbIndexFeldPfad(std::string_view pfad) { usbIndexFeldPfad_ = pfad; }
  void setUsbIndexFeld(const IMetaFeld* feld) { entity_.setWert(KEY_USBIndexFeld, feld); }
  /// Publishes the three lists of children, once all of them are added.
  void speichereListen();

  const SchluesselMenge& getSchluessel() const override { return entity_.getSchluessel(); }
  const std::string& getName() const override;
  const boost::any& getWert(std::string_view key) const override { return entity_.getWert(key); }
  boost::any getWertParams(std::string_view key, const MetaParameter& parameter) const override {
    return entity_.getWertParams(key, parameter);
  }

  const ElementInfo& getInfo() const { return info_; }
  const ContainerListe& getUnterContainer() const { return unterContainer_; }
  const FelderListe& getFelder() const { return felder_; }
  const FelderListe& getIndexFelder() const { return indexFelder_; }
  /// Empty when no field numbers the form copies.
  const std::string& getUsbIndexFeldPfad() const { return usbIndexFeldPfad_; }

 private:
  void setMaxIndices(const MetaContainer* parent, int maxIndex);

  MetaEntity entity_;
  ElementInfo info_;
  ContainerListe unterContainer_;
  FelderListe felder_;
  RegelListe regeln_;
  FelderListe indexFelder_;
  std::vector<std::string> indexFeldNamen_;
  std::string usbIndexFeldPfad_;
};

}  // namespace torvelrules_46_0
