#pragma once

#include <cstddef>

#include "host/services/Module.h"

// Everything is measured on documents of typical returns without findings.

namespace quelt::bench {

inline constexpr int kMediumBlocks = 100;
inline constexpr int kLargeBlocks = 10'000;

// The benchmarks' names. Each runs as NAME/BLOCKS.

/// The floor: a namespace-aware SAX2 parse with an empty handler and a reused reader.
inline constexpr const char* kParse = "parse";
/// Read and process, through the loaded module.
inline constexpr const char* kCheck = "check";
/// The same, and the print to a PDF file.
inline constexpr const char* kPrint = "print";

/// The module must outlive the benchmarks' runs.
void registerBenchmarks(const host::Module& module);

/// The peak memory of `quelt-host check`, as a multiple of the document's size. Throws when the program fails.
double measurePeakMemory(std::size_t blocks);

}  // namespace quelt::bench
