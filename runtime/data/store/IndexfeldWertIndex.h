#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "runtime/base/interfaces/IMetaDataValidierung.h"

namespace torvelrules_46_0 {

/// Finds the rows of repeated containers by the value of their index field. A row is sought within its form copy (the
/// Usb) and under its `eltern`: the indexes of the containers above it, without the Usb.
class IndexfeldWertIndex {
 public:
  /// The row that holds each normalised value.
  using ZeileZuWert = std::map<std::string, int, std::less<>>;

  explicit IndexfeldWertIndex(const IMetaDataValidierung& meta);

  /// Notes the rows that a stored value lies in and, for an index field, the value. Of equal values the later wins.
  void eintragen(const RtInternalIdentifier& identifier, const ElementInfo& element, std::string_view wert);
  /// Notes that an index field is present without a usable value.
  void merkeAusgeschlossen(const RtInternalIdentifier& indexfeld);
  /// Whether that was noted for this index field, in any row under the same parents of the same copy.
  bool isBekannt(const RtInternalIdentifier& indexfeld) const;

  /// The row whose index field holds the value, or `kKeinTreffer`.
  int suche(std::string_view container, int usb, const std::vector<int>& eltern, std::string_view wert) const;
  /// Null when no value was noted there.
  const ZeileZuWert* getWerte(std::string_view container, int usb, const std::vector<int>& eltern) const;

  /// The container's own index fields.
  const std::vector<const ElementInfo*>& indexfelder(std::string_view container) const;
  /// The unique name of the container's index field; empty unless it has exactly one.
  std::string_view indexfeldName(std::string_view container) const;
  /// The paths of the index fields of the container and of all containers above it.
  const std::set<std::string>& pfadeMitIndexfeldern(std::string_view container) const;
  /// The form in which values are compared: a number loses its leading and trailing zeros.
  std::string normalisiere(std::string_view feldName, std::string_view wert) const;

  /// The index fields that their default value may stand in for: those of a container's only row that are neither
  /// filled nor explicitly mandatory, each in the row's copy. Forgets the rows noted so far.
  std::set<RtInternalIdentifier> fehlendeIndexfelder();

 private:
  /// A path or name, a form copy, and the indexes of a row's parents.
  using Ort = std::tuple<std::string, int, std::vector<int>>;

  struct ContainerInfo {
    std::vector<const ElementInfo*> indexfelder;
    std::set<std::string> pfadeMitIndexfeldern;
  };

  const ContainerInfo& containerInfo(std::string_view container) const;

  const IMetaDataValidierung& meta_;
  bool hatIndexFelder_;
  /// By container.
  std::map<Ort, ZeileZuWert> werte_;
  /// The rows seen, by the path of their index field.
  std::map<Ort, std::set<int>> vorkommen_;
  /// By field name.
  std::set<Ort> ausgeschlosseneIndexfelder_;
  mutable std::map<std::string, ContainerInfo, std::less<>> pfadCache_;
};

/// The default value of a field's format; empty when it has none.
std::string standardwertOf(const IFormatDefinition* format);

}  // namespace torvelrules_46_0
