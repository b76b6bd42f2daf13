/*
 * Translates the changed elements of a partial validation into field patterns and enters them in
 * the value store. collectRelevantFields comes first: it expands containers into their fields and
 * pads omitted layers with kJederIndex. Its result feeds selectFields, which registers the
 * selection, and can also be tested for covering all form copies or merged to one pattern per
 * field name. The set keeps each pattern once, however many changed elements lead to it.
 */
#include "runtime/eval/run/PartialSelection.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "runtime/eval/run/CompleteContainers.h"

namespace torvelrules_46_0 {
namespace {

/// The indexes that a container passes on to its members where the data type is not PfadDV: form and line.
constexpr std::size_t kHModellEbenen = 2;

std::vector<int> fitted(std::vector<int> indices, std::size_t layers) {
  // Missing layers mean every occurrence and surplus ones are cut off: {3} fitted to three layers
  // becomes {3, kJederIndex, kJederIndex}, and {3, 2, 5} fitted to two becomes {3, 2}.
  indices.resize(layers, kJederIndex);
  return indices;
}

class RelevantFields {
 public:
  RelevantFields(const IMetaDataValidierung& meta, FeldWerteSpeicher& speicher) : meta_(meta), speicher_(speicher) {}

  void add(const IIdentifier& changed) {
    const ElementInfo* element = meta_.findElement(changed.getPfad());
    if (element == nullptr) {
      // An unknown path is noted in the store and adds no field; the remaining changes are still
      // processed.
      speicher_.addFehlerhafterIdentifier(changed);
    } else if (element->istFeld) {
      addField(element->uniqueName, changed.getIndizes(), changed.getUsb());
    } else {
      const std::size_t layers = meta_.isHModell() ? kHModellEbenen : element->maxIndices.size();
      addMembers(element->pfadName, fitted(changed.getIndizes(), layers), changed.getUsb());
    }
  }

  std::set<RtInternalIdentifier> take() { return std::move(fields_); }

 private:
  void addField(const std::string& name, const std::vector<int>& indices, int usb) {
    fields_.emplace(name, fitted(indices, meta_.getMaxIndicesFeld(name).size()), usb);
    if (usb == kJederIndex) speicher_.aktiviereIndexWerte(name);
  }

  // Descends through all sub-containers with the indexes of the changed container. Each field then
  // fits them to its own depth, so layers below that container become kJederIndex.
  void addMembers(const std::string& container, const std::vector<int>& indices, int usb) {
    for (const std::string& name : meta_.getFeldUniqueNames(container)) addField(name, indices, usb);
    for (const std::string& pfad : meta_.getUnterContainerPfadNamen(container)) addMembers(pfad, indices, usb);
  }

  const IMetaDataValidierung& meta_;
  FeldWerteSpeicher& speicher_;
  std::set<RtInternalIdentifier> fields_;
};

void widenToCover(RtInternalIdentifier& pattern, const RtInternalIdentifier& other) {
  std::vector<int> indices = pattern.getIndices();
  // Layers that differ become kJederIndex and stay so, since that value never turns back: {1, 2,
  // 4} and {1, 3, 4} give {1, kJederIndex, 4}. Both need the same number of layers, which fields
  // of one name get from addField.
  for (std::size_t i = 0; i < indices.size(); ++i) {
    if (indices[i] != other.getIndices().at(i)) indices[i] = kJederIndex;
  }
  pattern.setIndices(std::move(indices));
  if (pattern.getUsb() != other.getUsb()) pattern.setUsb(kJederIndex);
}

}  // namespace

std::set<RtInternalIdentifier> collectRelevantFields(const IdentifierSet& changed, const IMetaDataValidierung& meta,
                                                     FeldWerteSpeicher& speicher) {
  RelevantFields fields(meta, speicher);
  for (const IIdentifier* identifier : changed) fields.add(*identifier);
  return fields.take();
}

bool coversAllCopies(const std::set<RtInternalIdentifier>& fields, int maxUsb) {
  std::set<int> copies;
  for (const RtInternalIdentifier& field : fields) copies.insert(field.getUsb());
  // One pattern for every copy is enough; otherwise the distinct numbers are counted, so copies 1
  // and 2 cover a maxUsb of 2.
  return copies.contains(kJederIndex) || std::cmp_equal(copies.size(), maxUsb);
}

void selectFields(const std::set<RtInternalIdentifier>& fields, const IMetaDataValidierung& meta,
                  FeldWerteSpeicher& speicher) {
  speicher.setTeilvalidierungsIdentifier(fields);
  for (const RtInternalIdentifier& field : fields) {
    speicher.addSelektion(field);
    speicher.trageIndexWerteEin(field, meta.isHModell());
  }
  // Complete containers are determined only outside the H model, and from the whole set, because a
  // container may be covered by several fields together.
  if (!meta.isHModell()) speicher.setSelektionAbsolut(findCompleteContainers(fields, meta));
}

IdentifiersByName mergeByName(const std::set<RtInternalIdentifier>& fields) {
  IdentifiersByName merged;
  for (const RtInternalIdentifier& field : fields) {
    // The first pattern of a name is copied as the start, and each later one can only widen it.
    const auto [entry, isFirst] = merged.try_emplace(field.getName(), field);
    if (!isFirst) widenToCover(entry->second, field);
  }
  return merged;
}

}  // namespace torvelrules_46_0
