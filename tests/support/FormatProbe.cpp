/*
 * Builds the context a format definition needs, hands it one value and compares the recorded
 * finding with the expected text. The other checks rest on validate: check turns its result into
 * one string, and expect runs a table of such strings. Conversion is tested in both directions and
 * bypasses the findings.
 */
#include "tests/support/FormatProbe.h"

#include <gtest/gtest.h>

#include "runtime/base/DatenImpl.h"
#include "tests/support/TestDatenart.h"

namespace quelt::test {
namespace {

using namespace torvelrules_46_0;

// Shows the plain path as the field's name, so expected texts need no separate name table.
class PfadAlsName : public DatenImpl {
 public:
  std::string getPfadText(const IIdentifier& identifier) const override { return identifier.getPfad(); }
};

}  // namespace

FormatProbe::FormatProbe(std::initializer_list<std::pair<std::string_view, std::string_view>> einstellungen) {
  for (const auto& [key, value] : einstellungen) information.setWert(key, value);
}

FormalErgebnis FormatProbe::validate(const Format& format, std::string_view wert) {
  // Keeps the findings to those of this value; without it check would count earlier ones too.
  ergebnis.findings.clear();
  const RtExternalIdentifier feld("F", {1}, kKeinUsb);
  return format.validate({wert, feld, ergebnis, ohneMeldung, darstellung(), defdaten, logger, PfadAlsName()},
                         testMeta());
}

std::string FormatProbe::check(const Format& format, std::string_view wert) {
  const bool gueltig = validate(format, wert) == FormalErgebnis::kGueltig;
  // Verdict and findings must agree. A failure here does not end the test, hence the test for
  // empty before front().
  EXPECT_EQ(ergebnis.findings.size(), gueltig ? 0U : 1U);
  if (ergebnis.findings.empty()) return {};
  return ergebnis.findings.front().id + ": " + ergebnis.findings.front().text;
}

void FormatProbe::expect(const Format& format, std::initializer_list<Case> cases) {
  for (const auto& [wert, befund] : cases) {
    SCOPED_TRACE(wert);
    EXPECT_EQ(check(format, wert), befund);
  }
}

void FormatProbe::expectConversion(const Format& format, std::string_view gespeichert,
                                   std::string_view angezeigt) const {
  EXPECT_EQ(format.konvertiereWert(gespeichert, darstellung(), /*zurAnzeige=*/true, defdaten), angezeigt);
  EXPECT_EQ(format.konvertiereWert(angezeigt, darstellung(), /*zurAnzeige=*/false, defdaten), gespeichert);
}

}  // namespace quelt::test
