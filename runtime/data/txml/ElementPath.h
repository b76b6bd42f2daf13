#pragma once

#include <array>
#include <map>
#include <memory_resource>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/identifiers/Indexes.h"
#include "runtime/base/interfaces/IIdentifier.h"

namespace torvelrules_46_0 {

/// The identifier under which the reader stores a value. It names no form copy.
struct TXMLIdentifierImpl final : IIdentifier {
  TXMLIdentifierImpl() = default;
  TXMLIdentifierImpl(std::string elementPfad, std::vector<int> elementIndizes)
      : pfad(std::move(elementPfad)), indizes(std::move(elementIndizes)) {}

  const std::string& getPfad() const override { return pfad; }
  const std::vector<int>& getIndizes() const override { return indizes; }
  int getUsb() const override { return kKeinUsb; }
  std::unique_ptr<IIdentifier> clone() const override { return std::make_unique<TXMLIdentifierImpl>(*this); }

  bool operator==(const TXMLIdentifierImpl& other) const { return pfad == other.pfad && indizes == other.indizes; }
  /// By path, then by as many indexes as both have.
  bool operator<(const TXMLIdentifierImpl& other) const;

  std::string pfad;
  std::vector<int> indizes;
};

/// Follows a walk through a document and names the innermost open element. An element's index is its position among
/// the siblings of its name.
///
/// A step costs the logarithm of the number of different names among its siblings, whatever their order, and the walk
/// holds no more than the names of the open elements' children: a document costs what its widest branch needs.
class ElementPath {
 public:
  ElementPath();

  void enter(std::string_view name);
  /// Needs an open element.
  void leave();

  bool empty() const { return current_.indizes.empty(); }
  /// Changes with every step.
  const TXMLIdentifierImpl& current() const { return current_; }

 private:
  /// How often each name was met among the children of one element so far. Wrapped, so that `levels_` does not hand
  /// its own resource down to the names.
  struct Siblings {
    explicit Siblings(std::pmr::memory_resource* names) : counts(names) {}

    std::pmr::map<std::pmr::string, int, std::less<>> counts;
  };

  TXMLIdentifierImpl current_;
  /// Enough to count the elements of an ordinary block without touching the heap.
  std::array<std::byte, 8192> storage_;
  std::pmr::monotonic_buffer_resource arena_{storage_.data(), storage_.size()};
  /// Takes back what the children of a closed element held, for those of the next.
  std::pmr::unsynchronized_pool_resource pool_{&arena_};
  /// The children of the document, then those of each open element. Grows with the depth alone, so it takes from the
  /// arena: the pool's first share for it would be larger than all that an ordinary block needs.
  std::pmr::vector<Siblings> levels_{&arena_};
};

}  // namespace torvelrules_46_0
