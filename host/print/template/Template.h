#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "host/api/print/Variables.h"
#include "host/print/Style.h"

// A print template as it was read; docs/print-templates.md describes the XML. Its texts still hold their
// `${variables}`.

namespace quelt::host::print {

struct Paragraph {
  TextStyle style;
  std::string text;
};

struct Column {
  float width = 0;
  std::vector<Paragraph> paragraphs;
};

/// All that is visible is a row: a plain text is a row of one column, a dividing line a row of none.
struct Row {
  RowStyle style;
  /// Lengths, once their variables are expanded.
  std::string spaceBefore;
  std::string spaceAfter;
  std::vector<Column> columns;
};

/// Runs a format with some variables of its own.
struct Call {
  /// An index into `Template::formats`.
  std::size_t format = 0;
  std::vector<std::pair<std::string, std::string>> variables;
};

struct Alternative {
  /// An index into `Template::conditions`.
  std::size_t condition = 0;
  Call call;
};

/// Runs the first alternative whose condition holds, if any.
struct Choice {
  std::vector<Alternative> alternatives;
};

struct DocumentTitle {
  std::string text;
};

/// Walks the forms.
struct RunDataArea {};

using Step = std::variant<Row, Call, Choice, DocumentTitle, RunDataArea>;

/// A `vorlage` or a `bedingtevorlage`.
struct Format {
  std::string id;
  std::vector<Step> steps;
};

/// A node of the run data, which put the fields into the form's order.
struct Node {
  enum class Kind { kForm, kBlock, kHeading, kField };

  Kind kind = Kind::kForm;
  /// A form's name or a field's path.
  std::string name;
  Call call;
  std::vector<Node> children;
};

/// An object that is created for each PDF.
struct Instance {
  std::string className;
  print2::SimplyTypedMap parameters;
};

struct Fixation {
  Instance instance;
  std::vector<std::string> exportNames;
};

struct Template {
  print2::SimplyTypedMap globals;
  std::vector<Fixation> fixations;
  std::vector<Instance> attendants;
  std::vector<Instance> conditions;
  std::vector<Format> formats;
  std::vector<Node> forms;
  std::vector<Call> body;
  std::vector<Call> footer;
};

/// Throws `PrintFailure`. In the result every index is valid, and no format reaches itself.
Template readTemplate(std::string_view text);

}  // namespace quelt::host::print
