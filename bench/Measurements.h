#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "host/services/Module.h"

// Everything is measured on documents of typical returns without findings, and on a few shapes of a single block that
// cost more than those.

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

/// A block of about this size, in one shape.
inline constexpr std::size_t kShapeBytes = 2'000'000;

/// Each runs as NAME, read and processed through the loaded module like `kCheck`.
struct Shape {
  const char* name;
  /// What the table of ratios calls it.
  const char* description;
  std::string (*document)();
  host::iface::ResultCode code = host::iface::ResultCode::kErrorsFound;
};
std::span<const Shape> shapes();

/// The number of blocks of typical returns that make a document of about `kShapeBytes`.
int sameSizeBlocks();

/// The module must outlive the benchmarks' runs.
void registerBenchmarks(const host::Module& module);

/// The size of a document of typical returns.
std::size_t documentSize(std::size_t blocks);

/// The peak memory of `quelt-host check`, as a multiple of the document's size. Throws when the program fails.
double measurePeakMemory(std::size_t blocks);
double measurePeakMemory(const std::string& document);

}  // namespace quelt::bench
