/*
 * Wraps a data iterator so that reading and advancing leave a trace, and reading past the end
 * becomes an exception. The caller asks isGueltig before each element and then calls weiter. The
 * logger's trace level is read once, at construction.
 */
#include "runtime/data/check/FeldWerteIteratorWrapper.h"

#include <locale>
#include <sstream>
#include <stdexcept>

namespace torvelrules_46_0 {
namespace {

// Gives the object's address as text, in the classic locale so that the global one cannot affect
// it.
std::string adresse(const void* objekt) {
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << objekt;
  return text.str();
}

}  // namespace

FeldWerteIteratorWrapper::FeldWerteIteratorWrapper(ILogger* logger, std::unique_ptr<IDatenIterator> iterator)
    : logger_(logger), trace_(logger != nullptr && logger->isTraceEnabled()), iterator_(std::move(iterator)) {
  if (trace_) logger_->trace("Neuer FeldWerteIteratorWrapper fuer iterator @" + adresse(iterator_.get()));
}

const IIdentifier& FeldWerteIteratorWrapper::getAktuellesElement() const {
  if (!isGueltig()) {
    // Built even when nothing is logged, because the exception carries the same text.
    const std::string text = "Es wird versucht das aktuelle Element fuer den FeldWerteIterator @" +
                             adresse(iterator_.get()) + " abzufragen, aber dieser iterator ist nicht gueltig.";
    if (logger_ != nullptr && logger_->isErrorEnabled()) logger_->error(text);
    throw std::runtime_error(text);
  }
  const IIdentifier& element = iterator_->getIdentifier();
  if (trace_) {
    logger_->trace("Aktuelles Element des FeldWerteIterators @" + adresse(iterator_.get()) + " liefert <" +
                   adresse(&element) + ">.");
  }
  return element;
}

void FeldWerteIteratorWrapper::weiter() {
  if (trace_) logger_->trace("FeldWerteIterator @" + adresse(iterator_.get()) + " wird weitergeschaltet.");
  iterator_->next();
}

}  // namespace torvelrules_46_0
