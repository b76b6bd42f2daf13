/*
 * Forwards each line to the target without checking its level first; the stored flags answer the
 * level queries and gate only the fallback to standard error.
 */
#include "runtime/data/sort/DelegatingLoggerImpl.h"

#include <iostream>

namespace torvelrules_46_0 {

DelegatingLoggerImpl::DelegatingLoggerImpl(ILogger* target) : target_(target) {
  // The member defaults stay in force: debug, info and trace off, the others on.
  if (target == nullptr) return;
  debug_ = target->isDebugEnabled();
  info_ = target->isInfoEnabled();
  trace_ = target->isTraceEnabled();
  warn_ = target->isWarnEnabled();
  error_ = target->isErrorEnabled();
  fatal_ = target->isFatalEnabled();
}

void DelegatingLoggerImpl::log(void (ILogger::*write)(std::string_view), bool enabled, std::string_view prefix,
                               std::string_view text) {
  if (target_ != nullptr) {
    (target_->*write)(text);
  } else if (enabled) {
    std::cerr << prefix << text << '\n' << std::flush;
  }
}

}  // namespace torvelrules_46_0
