#pragma once

#include <string>

#include "host/cli/Commands.h"
#include "host/services/Processor.h"

// The stages of `check`, for every command that takes a document.

namespace quelt::host::cli {

/// Throws CommandError.
std::string readDocument(const CheckCommand& command);

Processor createProcessor(const CheckCommand& command, const Environment& environment);

/// Writes the result document, advice where there is any, and last the result line.
ExitStatus report(const Outcome& outcome, Console& console);

}  // namespace quelt::host::cli
