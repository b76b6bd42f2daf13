/*
 * Stores values in a map whose key is an RtExternalIdentifier built from the caller's identifier,
 * so writing, reading and iterating use the same form of key. An iterator walks the live map, not
 * a copy, and therefore must not outlive the object that created it.
 */
#include "runtime/base/DatenImpl.h"

#include "runtime/base/text/Strings.h"

namespace torvelrules_46_0 {
namespace {

class DatenIteratorImpl : public IDatenIterator {
 public:
  using Werte = std::map<RtExternalIdentifier, std::string>;

  explicit DatenIteratorImpl(const Werte& werte) : position_(werte.begin()), end_(werte.end()) {}

  bool hasNext() const override { return position_ != end_; }
  void next() override { ++position_; }
  // Like next() and getWert(), this needs hasNext() to be true, since the end position refers to
  // no entry.
  const IIdentifier& getIdentifier() const override { return position_->first; }
  std::string getWert() const override { return position_->second; }

 private:
  Werte::const_iterator position_;
  Werte::const_iterator end_;
};

}  // namespace

std::string DatenImpl::getWert(const IIdentifier& identifier) const {
  const auto found = werte_.find(RtExternalIdentifier(identifier));
  // An absent value and a stored empty one look the same to the caller.
  return found == werte_.end() ? std::string() : found->second;
}

std::string DatenImpl::getPfadText(const IIdentifier& identifier) const {
  const std::vector<int>& indizes = identifier.getIndizes();
  const auto elements = split(identifier.getPfad(), '/');
  // With as many indexes as path elements, each element gets its own. Otherwise the first element
  // takes the first index, the last takes the last, and those between get empty brackets: A/B/C
  // with the indexes 1 and 2 and no Usb becomes "/[]/A[1]/B[]/C[2]".
  const auto indexText = [&](std::size_t element) {
    if (element == 0 || elements.size() == indizes.size()) return std::to_string(indizes.at(element));
    return element + 1 == elements.size() ? std::to_string(indizes.back()) : std::string();
  };

  std::string text = "/[";
  if (identifier.getUsb() != kKeinUsb) text += std::to_string(identifier.getUsb());
  text += ']';
  for (std::size_t element = 0; element < elements.size(); ++element) {
    text.append("/").append(elements[element]).append("[").append(indexText(element)).append("]");
  }
  return text;
}

std::unique_ptr<IDatenIterator> DatenImpl::createIterator() const {
  return std::make_unique<DatenIteratorImpl>(werte_);
}

void DatenImpl::setWert(const IIdentifier& identifier, const std::string& wert) {
  werte_.emplace(RtExternalIdentifier(identifier), wert);
}

}  // namespace torvelrules_46_0
