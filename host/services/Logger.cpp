/*
 * Passes log lines to one sink at a time. A LogScope swaps its level and sink with those of the
 * logger when it starts and swaps them back when it ends, so scopes must end in the reverse order
 * of their start.
 */
#include "host/services/Logger.h"

#include <atomic>
#include <limits>
#include <mutex>
#include <utility>

namespace quelt::host {
namespace {

class Logger final : public iface::IHostLogger {
 public:
  void log(iface::LogLevel level, std::string_view text) override {
    if (!isEnabled(level)) return;
    // Held while the sink runs, so lines come one by one and the sink cannot be swapped out
    // meanwhile.
    const std::lock_guard lock(mutex_);
    // A scope may have ended since the level was tested, which can leave no sink.
    if (sink_) sink_(level, text);
  }

  bool isEnabled(iface::LogLevel level) const override {
    return static_cast<int>(level) >= threshold_.load(std::memory_order_relaxed);
  }

  void swapTarget(int& threshold, LogSink& sink) {
    const std::lock_guard lock(mutex_);
    threshold = threshold_.exchange(threshold);
    sink_.swap(sink);
  }

 private:
  std::mutex mutex_;
  std::atomic<int> threshold_ = std::numeric_limits<int>::max();
  LogSink sink_;
};

Logger& instance() {
  static Logger logger;
  return logger;
}

}  // namespace

iface::IHostLogger& logger() { return instance(); }

LogScope::LogScope(iface::LogLevel level, LogSink sink)
    : outerThreshold_(static_cast<int>(level)), outerSink_(std::move(sink)) {
  instance().swapTarget(outerThreshold_, outerSink_);
}

LogScope::~LogScope() { instance().swapTarget(outerThreshold_, outerSink_); }

}  // namespace quelt::host
