#pragma once

#include <memory>
#include <optional>

#include "runtime/checks/formats/IFormatDefinition.h"
#include "runtime/data/meta/IMetaFeld.h"
#include "runtime/data/meta/MetaDaten.h"
#include "runtime/data/meta/MetaEntity.h"

namespace torvelrules_46_0 {

class IMetaContainer;
class MetaContainer;
class MetaDatenartVZApp;

/// A field of the model, which owns it. Everything derived is worked out while the model is built, so reading takes no
/// lock.
class MetaFeld final : public IMetaFeld {
 public:
  /// The model must already hold the data type's own properties.
  MetaFeld(const MetaDatenartVZApp& app, const MetaFeldDaten& daten, const MetaContainer& container,
           Annotationen annotationen);
  MetaFeld(const MetaFeld&) = delete;
  MetaFeld& operator=(const MetaFeld&) = delete;

  /// Finds the other field that this one names, once the model holds all of them.
  void link();

  const SchluesselMenge& getSchluessel() const override { return entity_.getSchluessel(); }
  const std::string& getName() const override;
  const boost::any& getWert(std::string_view key) const override;
  boost::any getWertParams(std::string_view key, const MetaParameter& parameter) const override;
  const std::string& getSb(const std::vector<int>& indizes, std::string_view indexFeldWert) const override {
    return findSbKz(indizes, indexFeldWert).first;
  }
  const std::string& getKz(const std::vector<int>& indizes, std::string_view indexFeldWert) const override {
    return findSbKz(indizes, indexFeldWert).second;
  }
  std::string konvertiere(std::string_view wert, const DarstellungsInformation* darstellung, bool zurDarstellung,
                          IDefdatenSteuernummer* defdaten) const override;

  const ElementInfo& getInfo() const { return info_; }
  int getInterneNr() const { return nummer_; }
  int getMaxZeile() const { return info_.maxIndices.back(); }
  /// The indexes on the first layer at which the field is mandatory, in the block and within its form.
  const std::vector<unsigned>& getPflicht() const { return pflicht_; }
  const std::vector<unsigned>& getVordruckPflicht() const { return vordruckPflicht_; }
  const IMetaContainer* getTopContainer() const;

 private:
  void storeProperties(const MetaFeldDaten& daten);
  void storeFormatProperties();
  const boost::any& getFormatParameter(std::string_view key) const;
  const SbKzTabelle::mapped_type& findSbKz(const std::vector<int>& indizes, std::string_view indexFeldWert) const;

  // The services on values.
  int getJahr() const;
  DarstellungsEinstellungen erzeugeEinstellungen(const DarstellungsInformation* darstellung) const;
  boost::any getLaenge(std::string_view key, const MetaParameter& parameter) const;
  int getLaengeFuerDarstellung(const DarstellungsInformation& darstellung, std::string_view key) const;
  boost::any validiere(const MetaParameter& parameter) const;
  /// The text of the formal error, which may be empty; none for a valid value.
  std::optional<std::string> pruefeFormal(std::string_view wert, const IIdentifier& identifier,
                                          const DarstellungsEinstellungen& einstellungen,
                                          IDefdatenSteuernummer* defdaten) const;

  const MetaDatenartVZApp& app_;
  /// Null for a field without format, which accepts any value as it is.
  std::unique_ptr<IFormatDefinition> format_;
  MetaEntity entity_;
  ElementInfo info_;
  int nummer_;
  std::vector<unsigned> pflicht_;
  std::vector<unsigned> vordruckPflicht_;
  std::string sbKzIndexFeldName_;
};

}  // namespace torvelrules_46_0
