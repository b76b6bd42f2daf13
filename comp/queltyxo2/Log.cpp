#include "comp/queltyxo2/Log.h"

namespace quelt::yxo2 {

iface::IHostLogger* getLogger() {
  static const auto factory = iface::getFactoryFunc(iface::kLoggerFactory);
  return factory != nullptr ? factory() : nullptr;
}

MethodenTrace::MethodenTrace(LogLevel level, std::string_view name) : level_(level), name_(name) {
  log(level_, "{{ Einstieg >>", name_, "<<");
}

MethodenTrace::~MethodenTrace() {
  try {
    log(level_, "}} Ausstieg >>", name_, "<<");
  } catch (...) {
    // A lost line is better than a terminated host.
  }
}

}  // namespace quelt::yxo2
