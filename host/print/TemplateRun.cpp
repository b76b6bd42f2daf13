/*
 * Carries a template out over one block of data and gives the bytes of the PDF. The constructor
 * creates the objects that the template names and indexes the block's fields; createPdf then sets
 * the global variables, runs the body, and adds the footers last. Steps are dispatched to the
 * overloads of run, where a row goes to the pagination or, while collect is active, into a buffer.
 * A run data step walks the tree of forms, groups and fields, and leaves out the parts without
 * data. Variables live in state_, where a Context surrounds each call, group and field.
 */
#include "host/print/TemplateRun.h"

#include <algorithm>
#include <utility>

#include "host/api/print/Names.h"
#include "host/print/PrintFailure.h"
#include "host/print/layout/WinAnsi.h"
#include "host/print/template/Expansion.h"

namespace quelt::host::print {
namespace {

using print2::DataSetServiceQueltDataImpl;
using print2::FormatState;

constexpr std::string_view kEngineVersion = "1, 0, 0, 0";

}  // namespace

TemplateRun::TemplateRun(const Template& source, const plugin2::iface::PrintJob& job,
                         const print2::ObjectFactory& ownClasses)
    : template_(source), printDaten_(job.printDaten) {
  // The engine's classes are asked first, so a module class of the same name is not used. The type
  // of the list decides which kind of object is wanted.
  const auto create = [&]<class Base>(const Instance& instance, std::vector<std::unique_ptr<Base>>& objects) -> Base& {
    std::unique_ptr<Base> object = ownClasses.createAs<Base>(instance.className);
    if (!object) object = job.objectFactory.createAs<Base>(instance.className);
    if (!object) refuseTemplate("the class " + instance.className + " is unknown, or of another kind");
    return *objects.emplace_back(std::move(object));
  };
  for (const Fixation& fixation : source.fixations) create(fixation.instance, fixations_);
  for (const Instance& attendant : source.attendants) {
    create(attendant, attendants_).setConfiguration(attendant.parameters);
  }
  // The order must stay that of the template, because an Alternative refers to its condition by
  // index. The same holds for the fixations.
  for (const Instance& condition : source.conditions) {
    create(condition, conditions_).setParameters(condition.parameters);
  }

  for (const auto entry = printDaten_.createIterator(); entry->hasNext(); entry->next()) {
    const plugin2::iface::IPrintIdentifier& identifier = entry->getIdentifier();
    // The pointers are used long after the iterator is gone, so the identifiers must belong to the
    // block and live as long as it does.
    occurrences_[identifier.getPfad()].push_back(&identifier);
  }
  state_.addService(DataSetServiceQueltDataImpl::getDataSetServiceName(),
                    std::make_shared<DataSetServiceQueltDataImpl>(&printDaten_));
}

std::string TemplateRun::createPdf() && {
  fixate();
  // The footer is set once as page 1 of 1, just to learn how much room to keep on each page. This
  // works before pagination_ has a value, because collected rows do not touch it.
  pagination_.emplace(document_, collectFooter(1, 1));
  for (const Call& call : template_.body) run(call);

  const std::size_t pageCount = document_.pageCount();
  // Footers come after the body because they may show the number of pages, which is unknown until
  // then.
  for (std::size_t page = 0; page < pageCount; ++page) pagination_->addFooter(page, collectFooter(page + 1, pageCount));
  for (const auto& fixation : fixations_) fixation->finish(state_);
  return document_.save();
}

void TemplateRun::fixate() {
  const print2::PrintMode mode =
      printDaten_.getPrintContext().isPreview() ? print2::PrintMode::kPreview : print2::PrintMode::kLive;
  print2::FormatStateVariables& globals = *state_.getVariables(print2::Scope::kGlobal);
  globals.setVariables(template_.globals);
  globals.setIntVariable(print2::getQUELTPRINT2_CONTEXT_PRINT_MODE(), static_cast<std::int32_t>(mode));
  globals.setIntVariable(print2::kOperatingModeVariable, static_cast<std::int32_t>(print2::OperatingMode::kClient));
  globals.setStringVariable(print2::kEngineVersionVariable, kEngineVersion);

  for (std::size_t i = 0; i < fixations_.size(); ++i) {
    const Fixation& fixation = template_.fixations[i];
    print2::SimplyTypedMap exports;
    fixations_[i]->fixate(state_, fixation.exportNames, fixation.instance.parameters, exports);
    // Exported after each fixation, so that the next one already finds these values among the
    // globals.
    globals.setVariables(exports);
  }
}

void TemplateRun::run(const Call& call) {
  const FormatState::Context context(state_);
  setVariables(call);
  runFormat(call);
}

void TemplateRun::run(const Row& row) {
  std::optional<TypesetRow> typesetRow = typeset(row, locals(), document_);
  // A row whose columns all came out without text disappears, together with its spacing.
  if (!typesetRow) return;
  if (collected_) {
    collected_->push_back(std::move(*typesetRow));
  } else {
    pagination_->addRow(*typesetRow);
  }
}

void TemplateRun::run(const Choice& choice) {
  // Alternatives are tried in order and the first whose condition holds is run, so one that holds
  // in every case serves as the default at the end. If none holds, nothing is run.
  const auto chosen = std::ranges::find_if(choice.alternatives, [this](const Alternative& alternative) {
    return conditions_[alternative.condition]->evaluate(state_);
  });
  if (chosen != choice.alternatives.end()) run(chosen->call);
}

void TemplateRun::run(const DocumentTitle& title) {
  document_.setTitle(toWinAnsi(expandVariables(title.text, locals())));
}

void TemplateRun::run(const RunDataArea& /*area*/) {
  // Walking the forms calls collect for headings, and since there is a single buffer this would
  // throw away the rows gathered so far.
  if (collected_) refuseTemplate("the footer cannot hold the run data");
  for (const auto& attendant : attendants_) attendant->beginIteration(state_);
  for (const Node& form : template_.forms) walk(form);
}

void TemplateRun::setVariables(const Call& call) {
  // Each text is expanded with the variables set before it, so a later one can refer to an earlier
  // one of the same call.
  for (const auto& [name, text] : call.variables) locals().setVariable(name, expandVariables(text, locals()));
}

void TemplateRun::runFormat(const Call& call) {
  for (const Step& step : template_.formats[call.format].steps) {
    std::visit([this](const auto& content) { run(content); }, step);
  }
}

std::vector<TypesetRow> TemplateRun::collect(std::span<const Call> calls) {
  collected_.emplace();
  for (const Call& call : calls) run(call);
  // Takes the rows out and ends the collecting in one step, so that the next row goes to a page
  // again.
  return *std::exchange(collected_, std::nullopt);
}

std::vector<TypesetRow> TemplateRun::collectFooter(std::size_t pageNumber, std::size_t pageCount) {
  const FormatState::Context context(state_);
  locals().setStringVariable("seite.nummer", std::to_string(pageNumber));
  locals().setStringVariable("seite.anzahl", std::to_string(pageCount));
  return collect(template_.footer);
}

// A group has values if a field at any depth below it occurs in the block. Headings alone do not
// count, so a group with nothing but headings is left out.
bool TemplateRun::hasValues(const Node& node) const {
  if (node.kind == Node::Kind::kField) return occurrences_.contains(node.name);
  return std::ranges::any_of(node.children, [this](const Node& child) { return hasValues(child); });
}

void TemplateRun::walk(const Node& node) {
  if (node.kind == Node::Kind::kHeading) {
    // The heading is set now, with the current variables, but handed over undrawn: it appears with
    // the first row that follows.
    for (TypesetRow& row : collect({&node.call, 1})) pagination_->openHeading(std::move(row));
  } else if (node.kind == Node::Kind::kField) {
    if (hasValues(node)) walkField(node);
  } else if (hasValues(node)) {
    walkGroup(node);
  }
}

void TemplateRun::walkGroup(const Node& group) {
  const FormatState::Context context(state_);
  for (const auto& attendant : attendants_) {
    if (group.kind == Node::Kind::kForm) {
      attendant->beginVordruck(state_, print2::IteratorAttendant::Vordruck(group.name), 1);
    } else {
      attendant->beginBlock(state_);
    }
  }
  // The attendants come first, so that the group's texts can use what they put into the state.
  setVariables(group.call);
  runFormat(group.call);

  // Headings opened by the children end with the group. With two open before and one opened
  // inside, the count goes from three back to two.
  const std::size_t outerHeadings = pagination_->openHeadings();
  for (const Node& child : group.children) walk(child);
  pagination_->closeHeadings(outerHeadings);
}

void TemplateRun::walkField(const Node& field) {
  // The field's call runs once for each occurrence, in the order of the block. The lookup cannot
  // fail, because walk has checked hasValues before.
  for (const plugin2::iface::IPrintIdentifier* identifier : occurrences_.at(field.name)) {
    const FormatState::Context context(state_);
    const auto dataField = DataSetServiceQueltDataImpl::of(state_)->createField(*identifier);
    for (const auto& attendant : attendants_) attendant->processField(state_, *dataField);
    run(field.call);
  }
}

}  // namespace quelt::host::print
