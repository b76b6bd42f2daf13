#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/DatenImpl.h"

namespace quelt::test {

/// The occurrence that a text such as "/A[1]/B[2]/C" names. An element without brackets has the index 1.
torvelrules_46_0::RtExternalIdentifier occurrence(std::string_view pfadText, int usb = torvelrules_46_0::kKeinUsb);

/// "/A[1]/B[2]/C[1]", followed by "#3" in form copy 3.
std::string describe(const torvelrules_46_0::IIdentifier& identifier);

/// Every value as "/A[1]/B[2]/C[1]=value" (see `describe`), in the order of the data's iterator.
std::vector<std::string> describe(const torvelrules_46_0::IDaten& daten);

struct TestWert {
  std::string pfadText;
  std::string wert;
  int usb = torvelrules_46_0::kKeinUsb;
};

/// User data in memory, iterated by path, Usb and indexes. An occurrence keeps its first value.
///
///   TestDaten daten{{"/Hof/Acker[2]/Kennung", "N2"}, {"/Anlage/Titel", "Stall", 3}};
class TestDaten : public torvelrules_46_0::DatenImpl {
 public:
  TestDaten() = default;
  TestDaten(std::initializer_list<TestWert> werte) : TestDaten(std::vector(werte)) {}
  explicit TestDaten(const std::vector<TestWert>& werte);

  void add(const TestWert& wert) { setWert(occurrence(wert.pfadText, wert.usb), wert.wert); }

  std::string getPfadText(const torvelrules_46_0::IIdentifier& identifier) const override {
    return describe(identifier);
  }
};

}  // namespace quelt::test
