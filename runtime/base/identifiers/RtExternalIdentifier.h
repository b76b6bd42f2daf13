/*
 * Holds a path, a Usb and indexes as an owned value that can be copied from another identifier,
 * compared and sorted. Equality and order both go through one key, so they agree with each other.
 */
#pragma once

#include <compare>
#include <tuple>

#include "runtime/base/identifiers/Indexes.h"
#include "runtime/base/interfaces/IIdentifier.h"

namespace torvelrules_46_0 {

/// An occurrence as user data and findings name it: by element path. Ordered by path, Usb and indexes.
class RtExternalIdentifier : public IIdentifier {
 public:
  RtExternalIdentifier(std::string pfad, std::vector<int> indizes, int usb)
      : pfad_(std::move(pfad)), usb_(usb), indizes_(std::move(indizes)) {}
  // Copies the three values through the interface, so the result does not depend on the lifetime
  // of `other`.
  explicit RtExternalIdentifier(const IIdentifier& other)
      : RtExternalIdentifier(other.getPfad(), other.getIndizes(), other.getUsb()) {}

  const std::string& getPfad() const override { return pfad_; }
  const std::vector<int>& getIndizes() const override { return indizes_; }
  int getUsb() const override { return usb_; }
  std::unique_ptr<IIdentifier> clone() const override { return std::make_unique<RtExternalIdentifier>(*this); }

  // The Usb is part of the sort key, so it must not be changed on an element inside an ordered
  // container.
  void setUsb(int usb) { usb_ = usb; }

  bool operator==(const RtExternalIdentifier& other) const { return key() == other.key(); }
  std::strong_ordering operator<=>(const RtExternalIdentifier& other) const { return key() <=> other.key(); }

 private:
  // Refers to the members instead of copying them, so the key must not outlive the object. The
  // sequence of the entries sets the sort order.
  std::tuple<const std::string&, int, const std::vector<int>&> key() const { return {pfad_, usb_, indizes_}; }

  std::string pfad_;
  int usb_;
  std::vector<int> indizes_;
};

}  // namespace torvelrules_46_0
