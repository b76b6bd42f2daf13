/*
 * Builds the host objects that a module asks for through the factory table. Settings and progress
 * come from the context passed in, file objects are made afresh, and the logger is shared by the
 * whole process. Settings and logger are only lent, whereas file objects and progress reporters
 * belong to the caller.
 */
#include "host/services/HostContext.h"

#include <memory>

#include "host/services/Files.h"
#include "host/services/Logger.h"

namespace quelt::host {
namespace {

class Progress final : public iface::IProgress {
 public:
  explicit Progress(const ProgressSink& sink) : sink_(sink) {}

  void report(iface::ProgressPhase phase, std::size_t done, std::size_t total) override { sink_(phase, done, total); }

 private:
  // Refers into the HostContext, which must therefore outlive the reporter.
  const ProgressSink& sink_;
};

const iface::ISettings* getSettings(iface::IHostContext& context) {
  const auto* host = dynamic_cast<const HostContext*>(&context);
  return host != nullptr ? &host->settings : nullptr;
}

std::unique_ptr<iface::IFileSystemObject> createFileSystemObject(iface::IHostContext& /*context*/) {
  return std::make_unique<FileSystemObject>();
}

std::unique_ptr<iface::IProgress> createProgress(iface::IHostContext& context) {
  const auto* host = dynamic_cast<const HostContext*>(&context);
  // An empty std::function would throw when called, so no reporter is made for one.
  if (host == nullptr || !host->progress) return nullptr;
  return std::make_unique<Progress>(host->progress);
}

iface::IHostLogger* getLogger() { return &logger(); }

}  // namespace

void installFactories() {
  iface::setFactoryFunc(iface::kSettingsFactory, getSettings);
  iface::setFactoryFunc(iface::kFileSystemObjectFactory, createFileSystemObject);
  iface::setFactoryFunc(iface::kProgressFactory, createProgress);
  iface::setFactoryFunc(iface::kLoggerFactory, getLogger);
}

}  // namespace quelt::host
