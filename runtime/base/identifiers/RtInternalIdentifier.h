#pragma once

#include <compare>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/identifiers/Indexes.h"
#include "runtime/base/identifiers/SemanticIndexSpec.h"

namespace torvelrules_46_0 {

class IIdentifier;
class IMetaDataValidierung;

/// The runtime's key for one occurrence of a field (named by its unique name) or of a container (named by its path).
/// With `kJederIndex` as an index or as Usb it is a pattern.
class RtInternalIdentifier {
 public:
  /// With a display column, reading the occurrence gives that column of the field's enumeration instead of the key.
  RtInternalIdentifier(std::string name, std::vector<int> indices, int usb, std::string anzeigeSpalte = {},
                       SemanticIndexSpec semanticIndex = {});

  const std::string& getName() const { return name_; }
  const std::vector<int>& getIndices() const { return indices_; }
  int getUsb() const { return usb_; }
  const std::string& getAnzeigeSpalte() const { return anzeigeSpalte_; }
  const SemanticIndexSpec& getSemanticIndexSpec() const { return semanticIndex_; }
  /// The Usb, followed by the indexes.
  std::vector<int> getUsbAndIndices() const;

  void setUsb(int usb);
  void setIndices(std::vector<int> indices);

  std::unique_ptr<RtInternalIdentifier> clone() const;
  /// A copy with another index on one layer, and without semantic index.
  RtInternalIdentifier withIndex(int layer, int value) const;
  /// This pattern with its wildcards filled from `concrete`; none when the two contradict each other.
  std::optional<RtInternalIdentifier> instantiate(const RtInternalIdentifier& concrete) const;

  /// Whether this pattern covers the candidate.
  bool matches(const RtInternalIdentifier& candidate) const;
  /// As `matches`, but on a layer with a single occurrence the index 1 also covers the candidate's wildcard.
  bool matchesWithMaxIndices(const RtInternalIdentifier& candidate, const IMetaDataValidierung& meta) const;

  /// The display column takes no part in equality, order and hash.
  bool operator==(const RtInternalIdentifier& other) const {
    return hash_ == other.hash_ && usb_ == other.usb_ && name_ == other.name_ && indices_ == other.indices_ &&
           semanticIndex_ == other.semanticIndex_;
  }
  /// By the name's length, the number of indexes, the Usb, the indexes, and only then by the name's letters. Values are
  /// stored, and form copies numbered, in this order.
  std::strong_ordering operator<=>(const RtInternalIdentifier& other) const;
  friend std::size_t hash_value(const RtInternalIdentifier& identifier) { return identifier.hash_; }

 private:
  void updateHash();
  bool hasShapeOf(const RtInternalIdentifier& candidate) const;

  int usb_;
  std::vector<int> indices_;
  std::string name_;
  SemanticIndexSpec semanticIndex_;
  std::string anzeigeSpalte_;
  // Kept, because a rule looks the same identifier up in every block.
  std::size_t hash_ = 0;
};

/// Throws `std::invalid_argument` when the path names neither a field nor a container.
RtInternalIdentifier toInternalIdentifier(const IIdentifier& identifier, const IMetaDataValidierung& meta);

/// The text before the last '/', or all of a text that has none.
std::string_view parentPath(std::string_view pfad);

/// The occurrence of the container that encloses `identifier`, whose path is `pfad`; none at the top level.
std::optional<RtInternalIdentifier> parentIdentifier(const RtInternalIdentifier& identifier, std::string_view pfad);

/// Appends the Usb and every index.
void getVollstaendigeIndizes(const RtInternalIdentifier& identifier, std::vector<int>& ziel);
/// Appends the Usb and every index but the last.
void getElternIndizes(const RtInternalIdentifier& identifier, std::vector<int>& ziel);
int getLetzterIndex(const RtInternalIdentifier& identifier);
/// Whether the name is a path, as a container's is.
bool isAbsoluterPfad(const RtInternalIdentifier& identifier);

}  // namespace torvelrules_46_0

template <>
struct std::hash<torvelrules_46_0::RtInternalIdentifier> {
  std::size_t operator()(const torvelrules_46_0::RtInternalIdentifier& identifier) const noexcept {
    return hash_value(identifier);
  }
};
