#pragma once

#include <bitset>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/base/identifiers/RtInternalIdentifier.h"

namespace boost::posix_time {
class ptime;
}

namespace torvelrules_46_0 {

class IFormatDefinition;
class IMetaFeld;

/// The characters that values may hold, one bit for each code point up to U+FFFF.
using Zeichensatz = std::bitset<0x10000>;

enum class SortOrder { kAscending = 0, kDescending = 1 };

/// For each group, the fields that order its rows.
using SortInfo = std::map<std::string, std::vector<std::pair<std::string, SortOrder>>>;

/// What a run needs to know of a field or container for every value, so that one lookup serves.
struct ElementInfo {
  /// The name in internal identifiers: a field's unique name, a container's path.
  std::string uniqueName;
  std::string pfadName;
  /// The greatest index on each layer, outermost first.
  std::vector<int> maxIndices;
  /// The greatest form-copy number, `kKeinUsb` on a form without copies.
  int maxUsb = kKeinUsb;
  bool istFeld = false;
  bool istIndexFeld = false;
  /// Null for a container, and for a field without format.
  const IFormatDefinition* format = nullptr;
  /// The enclosing container; null at the top level.
  const ElementInfo* parent = nullptr;
};

/// The typed questions that a validation asks of a data type's metadata. Read-only once the rule set has built it, and
/// then safe from any thread; references and pointers live as long as the metadata.
///
/// For a name that the data type does not define, the tests answer false and the queries that say so give a neutral
/// answer; the others throw `std::invalid_argument`.
class IMetaDataValidierung {
 public:
  virtual ~IMetaDataValidierung() = default;

  // The data type.

  virtual void setErlaubteZeichen(const Zeichensatz& zeichen) = 0;
  virtual const Zeichensatz& getErlaubteZeichen() const = 0;
  virtual const std::string& getAnwendung() const = 0;
  virtual const std::string& getDatenart() const = 0;
  virtual const std::string& getVersion() const = 0;
  virtual const std::string& getAppVersion() const = 0;
  virtual bool isVZbasiert() const = 0;
  virtual const std::string& getVZ() const = 0;
  /// The assessment year; 2000 for a data type that has none.
  virtual int getVZJahr() const = 0;
  /// The start of the year that completes a date without one.
  virtual const boost::posix_time::ptime& getVZFuerDatumsErgaenzung() const = 0;
  virtual char getDezimaltrenner() const = 0;
  /// The opposite of the property "PfadDV".
  virtual bool isHModell() const = 0;
  virtual bool hatIndexFelder() const = 0;
  /// The names of the fields whose values number the form copies.
  virtual const std::vector<std::string>& getUsbIndexFelder() const = 0;
  virtual const SortInfo& getSortInfo() const = 0;

  // Fields and containers.

  /// The field with this path or unique name, else the container with this path, else null.
  virtual const ElementInfo* findElement(std::string_view pfadOderName) const = 0;
  virtual bool existiertFeld(std::string_view pfadOderName) const = 0;
  virtual bool existiertFeldEindeutig(std::string_view uniqueName) const = 0;
  virtual bool existiertContainer(std::string_view pfad) const = 0;
  /// The path of a field's unique name, or of a container's path.
  virtual const std::string& getPfadName(std::string_view uniqueName) const = 0;
  /// The unique name of a field, or the path of a container.
  virtual const std::string& getUniqueName(std::string_view pfadOderName) const = 0;

  // Fields.

  virtual const IMetaFeld* getMetaFeld(std::string_view pfadOderName) const = 0;
  virtual const std::vector<int>& getMaxIndices(const IMetaFeld& feld) const = 0;
  virtual const std::vector<int>& getMaxIndicesFeld(std::string_view uniqueName) const = 0;
  virtual int getInterneNr(std::string_view uniqueName) const = 0;
  virtual bool isIndexFeld(std::string_view uniqueName) const = 0;
  virtual bool isExplicitlyMandatory(std::string_view pfadOderName) const = 0;
  /// Also takes a container's path. `kKeinUsb` for an unknown name.
  virtual int getMaxUsb(std::string_view uniqueName) const = 0;
  /// 0 for an unknown name.
  virtual int getMaxZeile(std::string_view uniqueName) const = 0;
  /// Null for an unknown name.
  virtual const IFormatDefinition* getFormatDefinition(std::string_view uniqueName) const = 0;

  // Containers. The three sets are empty for an unknown path.

  virtual const std::vector<int>& getMaxIndicesContainer(std::string_view pfad) const = 0;
  virtual const std::vector<const IMetaFeld*>* getIndexFelder(std::string_view pfad) const = 0;
  virtual std::set<std::string> getFeldUniqueNames(std::string_view pfad) const = 0;
  virtual std::set<std::string> getUnterContainerPfadNamen(std::string_view pfad) const = 0;
  /// The union of the two above.
  virtual std::set<std::string> getKindNamen(std::string_view pfad) const = 0;

  // Rules.

  /// The occurrences that the rule with this path or name reads; empty for an unknown rule.
  virtual const std::set<const RtInternalIdentifier*>& getReferenzierteFelder(std::string_view regel) const = 0;
};

}  // namespace torvelrules_46_0
