#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "runtime/base/identifiers/RtInternalIdentifier.h"
#include "runtime/data/iteration/LayerSpecs.h"

namespace torvelrules_46_0 {

class IndexFilter;
class SemanticIndexTemplate;

/// How a rule names a field or group: by name and one range of occurrences for each layer. Made by a
/// `FeldReferenzBuilder`; immutable, so one object may serve all runs and threads. The default names nothing.
class FeldReferenz {
 public:
  FeldReferenz() = default;

  /// A field's unique name, or a group's path.
  const std::string& getName() const { return name_; }
  /// The range of form copies.
  const LayerSpec& getErsteEbene() const { return ersteEbene_; }
  /// The ranges of the repetition layers, outermost first.
  const LayerSpecs& getEbenen() const { return ebenen_; }
  /// Throws `std::out_of_range`.
  const LayerSpec& getEbene(std::size_t i) const { return ebenen_.at(i); }
  /// The range of form copies, followed by the others.
  LayerSpecs getLayerSpecs() const;
  /// An empty template when the reference has no semantic index.
  const SemanticIndexTemplate& getTemplate() const;
  /// The display column of the identifiers that the reference denotes.
  const std::string& getPfad() const { return pfad_; }
  /// Borrowed; may be null.
  const IndexFilter* getFilter() const { return filter_; }

  /// Whether some range covers more than one occurrence.
  bool istMehrfach() const { return mehrfach_; }
  bool istLeer() const { return referenzArt_ == Art::kLeer; }
  bool istFeld() const { return referenzArt_ == Art::kFeld; }
  /// Whether it is evaluated at the parent of the current iteration state.
  bool nutztElternZustand() const { return elternZustand_; }

  /// The one occurrence that the reference names at every iteration state; null when it names several, depends on
  /// the state or has a filter.
  const RtInternalIdentifier* getFesterIdentifier() const { return festerIdentifier_ ? &*festerIdentifier_ : nullptr; }

  void clear() { *this = FeldReferenz(); }

  /// The filter takes no part in the order.
  bool operator<(const FeldReferenz& other) const;

 private:
  friend class FeldReferenzBuilder;

  enum class Art { kLeer, kFeld, kGruppe };

  /// Computes the members that follow from the others.
  void derive();

  std::string name_;
  LayerSpec ersteEbene_;
  LayerSpecs ebenen_;
  std::shared_ptr<const SemanticIndexTemplate> template_;
  std::string pfad_;
  const IndexFilter* filter_ = nullptr;
  Art referenzArt_ = Art::kLeer;
  bool elternZustand_ = false;
  bool mehrfach_ = false;
  std::optional<RtInternalIdentifier> festerIdentifier_;
};

/// A reference to exactly this occurrence, without its semantic index.
FeldReferenz feldReferenzAusIdentifier(const RtInternalIdentifier& identifier);

}  // namespace torvelrules_46_0
