#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/api/PrintDaten.h"
#include "host/api/print/Components.h"
#include "host/print/layout/Pagination.h"
#include "host/print/template/Template.h"

namespace quelt::host::print {

/// Runs a template once, over one block. It holds the module's objects, and borrows its arguments.
class TemplateRun {
 public:
  /// Creates every object that the template names, from the engine's own classes or else from the module's.
  TemplateRun(const Template& source, const plugin2::iface::PrintJob& job, const print2::ObjectFactory& ownClasses);

  /// The content of the PDF. Throws `PrintFailure`, and whatever the module's objects throw.
  std::string createPdf() &&;

 private:
  using Condition = print2::formatting::finder::FormatConditionalAssignmentPredicate;

  print2::FormatStateVariables& locals() { return *state_.getVariables(print2::Scope::kLocal); }
  void fixate();

  void run(const Call& call);
  void run(const Row& row);
  void run(const Choice& choice);
  void run(const DocumentTitle& title);
  void run(const RunDataArea& area);
  void setVariables(const Call& call);
  void runFormat(const Call& call);
  /// The rows that the calls give, which are not put on a page.
  std::vector<TypesetRow> collect(std::span<const Call> calls);
  std::vector<TypesetRow> collectFooter(std::size_t pageNumber, std::size_t pageCount);

  bool hasValues(const Node& node) const;
  void walk(const Node& node);
  void walkGroup(const Node& group);
  void walkField(const Node& field);

  const Template& template_;
  plugin2::iface::IPrintDaten& printDaten_;
  /// The occurrences of each field of the block, by path.
  std::map<std::string, std::vector<const plugin2::iface::IPrintIdentifier*>> occurrences_;
  std::vector<std::unique_ptr<print2::FormatFixationExternalClass>> fixations_;
  std::vector<std::unique_ptr<print2::IteratorAttendant>> attendants_;
  std::vector<std::unique_ptr<Condition>> conditions_;
  print2::FormatState state_;

  PdfDocument document_;
  std::optional<Pagination> pagination_;
  /// Has a value while `collect` runs.
  std::optional<std::vector<TypesetRow>> collected_;
};

}  // namespace quelt::host::print
