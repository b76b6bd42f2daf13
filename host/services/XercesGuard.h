#pragma once

namespace quelt::host {

/// Keeps Xerces initialised, which a module leaves to its host. Guards may nest, but not be created or destroyed by
/// several threads at once.
class XercesGuard {
 public:
  /// Throws std::runtime_error.
  XercesGuard();
  ~XercesGuard();

  XercesGuard(const XercesGuard&) = delete;
  XercesGuard& operator=(const XercesGuard&) = delete;
};

}  // namespace quelt::host
