#pragma once

#include <array>
#include <memory_resource>
#include <string_view>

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
  void insertName(std::size_t position, std::string_view name);

  TXMLIdentifierImpl current_;
  /// Enough to count the elements of an ordinary block without touching the heap.
  std::array<std::byte, 8192> storage_;
  std::pmr::monotonic_buffer_resource arena_{storage_.data(), storage_.size()};
  // The names of the children met so far, in order, and how often each was met: those of the document, then those of
  // each open element. Past `used_` lie those of closed elements, which the next ones take over, so that a document
  // costs what its widest branch needs.
  std::pmr::vector<std::pmr::string> names_{&arena_};
  std::pmr::vector<int> counts_{&arena_};
  std::size_t used_ = 0;
  /// Where the names of the document and of each open element start.
  std::pmr::vector<std::size_t> levels_{&arena_};
};

}  // namespace torvelrules_46_0
