#pragma once

#include <stdexcept>

#include "runtime/base/interfaces/IMetaDataValidierung.h"

namespace torvelrules_46_0 {

class MetaContainer;
class MetaDatenartVZApp;
class MetaFeld;

/// Answers a validation's questions from the model that owns it. What is asked for every value takes one hash lookup
/// and allocates nothing.
class MetaDataValidierungIntern final : public IMetaDataValidierung {
 public:
  MetaDataValidierungIntern(const MetaDatenartVZApp& modell, int vz, std::vector<std::string> usbIndexFelder);

  void setErlaubteZeichen(const Zeichensatz& zeichen) override { erlaubteZeichen_ = zeichen; }
  const Zeichensatz& getErlaubteZeichen() const override { return erlaubteZeichen_; }
  const std::string& getAnwendung() const override;
  const std::string& getDatenart() const override;
  const std::string& getVersion() const override;
  const std::string& getAppVersion() const override;
  bool isVZbasiert() const override { return vzBasiert_; }
  const std::string& getVZ() const override;
  int getVZJahr() const override { return vzJahr_; }
  const boost::posix_time::ptime& getVZFuerDatumsErgaenzung() const override { return jahresbeginn_; }
  char getDezimaltrenner() const override { return dezimaltrenner_; }
  bool isHModell() const override { return hModell_; }
  bool hatIndexFelder() const override { return hatIndexFelder_; }
  const std::vector<std::string>& getUsbIndexFelder() const override { return usbIndexFelder_; }
  const SortInfo& getSortInfo() const override;

  const ElementInfo* findElement(std::string_view pfadOderName) const override;
  bool existiertFeld(std::string_view pfadOderName) const override;
  bool existiertFeldEindeutig(std::string_view uniqueName) const override;
  bool existiertContainer(std::string_view pfad) const override;
  const std::string& getPfadName(std::string_view uniqueName) const override;
  const std::string& getUniqueName(std::string_view pfadOderName) const override;

  const IMetaFeld* getMetaFeld(std::string_view pfadOderName) const override;
  const std::vector<int>& getMaxIndices(const IMetaFeld& feld) const override;
  const std::vector<int>& getMaxIndicesFeld(std::string_view uniqueName) const override;
  int getInterneNr(std::string_view uniqueName) const override;
  bool isIndexFeld(std::string_view uniqueName) const override;
  bool isExplicitlyMandatory(std::string_view pfadOderName) const override;
  int getMaxUsb(std::string_view uniqueName) const override;
  int getMaxZeile(std::string_view uniqueName) const override;
  const IFormatDefinition* getFormatDefinition(std::string_view uniqueName) const override;

  const std::vector<int>& getMaxIndicesContainer(std::string_view pfad) const override;
  const std::vector<const IMetaFeld*>* getIndexFelder(std::string_view pfad) const override;
  std::set<std::string> getFeldUniqueNames(std::string_view pfad) const override;
  std::set<std::string> getUnterContainerPfadNamen(std::string_view pfad) const override;
  std::set<std::string> getKindNamen(std::string_view pfad) const override;

  const std::set<const RtInternalIdentifier*>& getReferenzierteFelder(std::string_view regel) const override;

 private:
  /// By the name that internal identifiers use: a field's unique name or a container's path.
  const ElementInfo* findByUniqueName(std::string_view uniqueName) const;
  const MetaFeld& requireFeld(std::string_view uniqueName) const;
  const MetaContainer& requireContainer(std::string_view pfad) const;

  const MetaDatenartVZApp& modell_;
  const boost::posix_time::ptime& jahresbeginn_;
  char dezimaltrenner_;
  bool vzBasiert_;
  bool hModell_;
  bool hatIndexFelder_;
  int vzJahr_;
  std::vector<std::string> usbIndexFelder_;
  Zeichensatz erlaubteZeichen_;
  std::set<const RtInternalIdentifier*> keineReferenzen_;
};

// What is thrown for a name that the data type does not define.
std::invalid_argument feldNichtDefiniert(std::string_view name);
std::invalid_argument containerNichtDefiniert(std::string_view pfad);

}  // namespace torvelrules_46_0
