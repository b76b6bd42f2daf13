#pragma once

#include <memory>
#include <span>
#include <unordered_map>

#include "runtime/base/interfaces/IMetaDataValidierung.h"
#include "runtime/data/meta/IMetaDatenartVZApp.h"
#include "runtime/data/meta/MetaDaten.h"
#include "runtime/data/meta/MetaEntity.h"
#include "runtime/data/meta/MetaLokalePflichtInfo.h"

namespace torvelrules_46_0 {

class ITableCache;
class IXMLReader;
class IXMLWriter;
class MetaContainer;
class MetaFeld;
class MetaRegel;

/// The metadata model of one data type, built from its tables. The rule set completes it through the setters right
/// after construction; from then on it is read-only and safe from any thread.
class MetaDatenartVZApp final : public IMetaDatenartVZApp {
 public:
  /// Copies what it keeps of the records. `tableCache` is borrowed, and needed only for enumerations from a table.
  /// Throws `std::invalid_argument` for a record whose container is missing or stands after it, and for a container or
  /// field that is there twice.
  MetaDatenartVZApp(const MetaDatenartDaten& datenart, std::span<const MetaFeldDaten> felder,
                    std::span<const MetaRegelDaten> regeln, std::span<const MetaContainerDaten> container,
                    const ITableCache* tableCache = nullptr);
  ~MetaDatenartVZApp() override;
  MetaDatenartVZApp(const MetaDatenartVZApp&) = delete;
  MetaDatenartVZApp& operator=(const MetaDatenartVZApp&) = delete;

  void setXMLReader(std::shared_ptr<const IXMLReader> reader);
  void setXMLWriter(std::shared_ptr<const IXMLWriter> writer);
  void setAdditivPflichtfeld(std::vector<MetaLokalePflichtInfo> regeln);

  const SchluesselMenge& getSchluessel() const override { return entity_.getSchluessel(); }
  const std::string& getName() const override { return name_; }
  const boost::any& getWert(std::string_view key) const override;
  boost::any getWertParams(std::string_view key, const MetaParameter& parameter) const override;
  bool isGeneratedModel() const override { return false; }

  IMetaDataValidierung& getMetaDataValidierung() { return *metaDataValidierung_; }
  const IMetaDataValidierung& getMetaDataValidierung() const { return *metaDataValidierung_; }
  /// Throws `std::runtime_error` when the model was built without one.
  const ITableCache& getTableCache() const;

  // Null for what the data type does not define.
  const MetaFeld* findFeld(std::string_view pfadOderName) const;
  const MetaFeld* findFeldByNummer(int nummer) const;
  const MetaFeld* findFeldByPfad(std::string_view pfad) const;
  const MetaFeld* findFeldByUniqueName(std::string_view uniqueName) const;
  const MetaContainer* findContainerByPfad(std::string_view pfad) const;
  const MetaRegel* findRegel(std::string_view pfadOderName) const;
  const MetaRegel* findRegelByPfad(std::string_view pfad) const;
  /// Of several rules with one name, the last.
  const MetaRegel* findRegelByName(std::string_view name) const;

  /// The name of the top-level container above a field; empty when the identifier names no field.
  std::string getTopContainerName(const RtInternalIdentifier& identifier) const;

 private:
  /// The keys are texts of the indexed objects.
  template <typename T>
  using Index = std::unordered_map<std::string_view, T*>;

  void initContainer(std::span<const MetaContainerDaten> container);
  void addContainer(const MetaContainerDaten& daten);
  void addFeld(const MetaFeldDaten& daten);
  void addRegel(const MetaRegelDaten& daten);
  std::vector<std::string> linkUsbIndexFelder();
  void storeProperties(const MetaDatenartDaten& daten);
  MetaContainer& getParentContainer(std::string_view pfad);
  /// Reads an entity's annotations and enters them under its path.
  Annotationen registerAnnotations(std::span<const MetaAnnotationDaten> daten, std::string_view pfad);

  boost::any getSortedData(const MetaParameter& parameter) const;
  boost::any getAnnotatedEntities(const MetaParameter& parameter) const;

  boost::any getPflichtFelder(const MetaParameter& parameter) const;
  std::set<RtInternalIdentifier> berechnePflichtFelder(const std::set<RtInternalIdentifier>& geaendert, int usb) const;
  void berechneStandardPflichtFelder(std::set<RtInternalIdentifier>& ergebnis) const;
  void berechneVordruckPflichtFelder(std::string_view topName, int ersterIndex, int usb,
                                     std::set<RtInternalIdentifier>& ergebnis) const;

  std::string name_;
  MetaEntity entity_;
  const ITableCache* tableCache_;

  std::vector<std::unique_ptr<MetaContainer>> container_;
  std::vector<std::unique_ptr<MetaFeld>> felder_;
  std::vector<std::unique_ptr<MetaRegel>> regeln_;

  Index<MetaContainer> containerByPfad_;
  Index<const MetaFeld> feldByPfad_;
  /// No longer path names a container or field: a block may hold millions of those, which need not be hashed.
  std::size_t laengsterPfad_ = 0;
  Index<const MetaFeld> feldByUniqueName_;
  std::unordered_map<int, const MetaFeld*> feldByNummer_;
  Index<const MetaRegel> regelByPfad_;
  Index<const MetaRegel> regelByName_;

  std::vector<MetaContainer*> topContainer_;
  std::vector<const MetaFeld*> pflichtFelder_;
  std::map<std::string, std::vector<const MetaFeld*>, std::less<>> vordruckPflichtFelder_;
  /// Annotation name → entity path → text.
  std::map<std::string, std::map<std::string, std::string>> annotierteEntitaeten_;

  std::unique_ptr<IMetaDataValidierung> metaDataValidierung_;
  std::shared_ptr<const IXMLReader> xmlReader_;
  std::shared_ptr<const IXMLWriter> xmlWriter_;
};

}  // namespace torvelrules_46_0
