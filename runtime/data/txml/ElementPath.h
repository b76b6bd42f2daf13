#pragma once

#include <array>
#include <cstdint>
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
/// A step costs the logarithm of the number of different names among its siblings, in whatever order they come. The
/// walk holds the names of the open elements' children and no more, so a document costs what its widest branch needs.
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
  using Index = std::uint32_t;
  /// Before and after, in the order of the names.
  enum Side : std::uint8_t { kBefore, kAfter };

  /// A name met among the children of an open element. The names of one element's children form a search tree that
  /// stays balanced in whatever order they come: no subtree is more than one higher than the one beside it.
  struct Child {
    /// Where its text ends in `names_`. It starts where that of the child before it ends.
    Index end;
    /// How often it was met so far.
    int count = 0;
    /// The subtrees of the siblings whose names come before and after it.
    std::array<Index, 2> below;
    /// Of its own subtree.
    std::uint8_t height = 1;
  };

  /// The children of the document or of an open element: those from `first` on, under `root`.
  struct Level {
    Index first;
    Index root;
  };

  /// Finds `name` in the subtree under `node`, or adds it there, and tells the subtree's root after that.
  Index insert(Index node, std::string_view name, Index& found);
  Index add(std::string_view name);
  /// Restores the balance of the subtree under `node` after one below it grew, and tells its root after that.
  Index balance(Index node);
  /// Lifts the child on `side` of `node` into its place.
  Index rotate(Index node, Side side);
  int heightOf(Index node) const;
  void updateHeight(Index node);
  std::string_view nameOf(Index child) const;
  std::size_t startOf(Index child) const;

  TXMLIdentifierImpl current_;
  /// The children of all open elements, outermost first, and their names one after the other.
  std::vector<Child> children_;
  std::string names_;
  /// The document's, then one for each open element.
  std::vector<Level> levels_;
};

}  // namespace torvelrules_46_0
