#pragma once

#include <string_view>

#include "runtime/eval/references/SemanticIndexTemplate.h"

// The text form of a reference, as message placeholders use it:
//
//   name@usb@layer1@layer2...->column#template
//
// A range is "3", "1-5", "e" (as in the iteration state) or one of the reserved indexes "-2", "-4" and "-6". The
// display column and the template are optional.

namespace torvelrules_46_0 {

/// The result counts as a group reference. Throws `std::runtime_error` for a text without "@", and
/// `boost::bad_lexical_cast` for a malformed range.
FeldReferenz feldReferenzAusText(std::string_view text);

/// A literal for an empty text or one in double quotes; any other text is a reference.
SemanticIndexTemplate templateAusText(std::string_view text);

}  // namespace torvelrules_46_0
