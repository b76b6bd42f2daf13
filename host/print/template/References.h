#pragma once

#include "host/print/template/Template.h"

namespace quelt::host::print {

/// Makes sure that running the template comes to an end, whichever conditions hold: throws `PrintFailure` when a format
/// reaches itself, or when formats call each other too deeply or too often.
void checkReferences(const Template& source);

}  // namespace quelt::host::print
