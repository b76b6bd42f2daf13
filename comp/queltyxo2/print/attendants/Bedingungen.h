#pragma once

#include "host/api/print/Components.h"

// The conditions by which a template chooses the note at the head of a form. Neither holds on a server, nor for the
// document type "FZD".

namespace quelt::print2 {

class Basic_Bedingung : public formatting::finder::FormatConditionalAssignmentPredicate {
 protected:
  /// Both are null, with an error in the log, when absent.
  static const DataSetServiceQueltDataImpl* findDataSetService(const FormatState& state);
  static const FormatStateVariables* findVariables(FormatState& state, Scope scope);

  enum class Note { kNone, kPreview, kForOwnRecords };
  static Note chooseNote(FormatState& state);
};

/// The case was sent signed and is printed live, so the print is for the taxpayer's records and not for the tax office.
class Bedingung_nichtFuerFABestimmt : public Basic_Bedingung {
 public:
  bool evaluate(FormatState& state) const override { return chooseNote(state) == Note::kForOwnRecords; }
};

/// There is a print mode, and it is not the live print.
class Bedingung_istVorschau : public Basic_Bedingung {
 public:
  bool evaluate(FormatState& state) const override { return chooseNote(state) == Note::kPreview; }
};

}  // namespace quelt::print2
