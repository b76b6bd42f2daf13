#pragma once

#include <functional>

#include <gtest/gtest.h>

#include "tests/runtime/eval/run/RuleRun.h"
#include "tests/runtime/eval/values/ValueNotation.h"

// What the tests of the rule functions run on.

namespace torvelrules_46_0::farm {

/// Umsatz, the second Bestand and all of the third Lager fail the formal check.
inline quelt::test::TestDaten harvestReport() {
  return {
      {"/Hof/Name", "Müllerhof"},
      {"/Hof/Gruendung", "15.11.1987"},
      {"/Hof/Uebergabe", "00.00.2023"},
      {"/Hof/Umsatz", "viel"},
      {"/Hof/Telefon[1]", "0042a"},
      {"/Hof/Telefon[2]", "10.0"},
      {"/Hof/Hauptfrucht", "W"},

      {"/Hof/Acker[1]/Kennung", "N1"},
      {"/Hof/Acker[1]/Flaeche", "10"},
      {"/Hof/Acker[1]/Nutzung", "01.01.2023-31.03.2023"},
      {"/Hof/Acker[1]/Ernte[1]/Tag", "05.08.2023"},
      {"/Hof/Acker[1]/Ernte[1]/Menge", "3"},
      {"/Hof/Acker[1]/Ernte[1]/Erloes", "2.00"},
      {"/Hof/Acker[1]/Ernte[2]/Erloes", "1.00"},
      {"/Hof/Acker[1]/Ernte[3]/Tag", "01.07.2023"},
      {"/Hof/Acker[1]/Ernte[3]/Menge", "7"},
      {"/Hof/Acker[1]/Ernte[3]/Erloes", "0.50"},
      {"/Hof/Acker[2]/Kennung", "N2"},
      {"/Hof/Acker[2]/Nutzung", "01.04.2023-30.06.2023"},
      {"/Hof/Acker[3]/Kennung", "N1"},
      {"/Hof/Acker[3]/Flaeche", "5.5"},
      {"/Hof/Acker[3]/Nutzung", "30.06.2023-31.12.2023"},
      {"/Hof/Acker[3]/Ernte[1]/Menge", "2"},

      {"/Hof/Lager[1]/Frucht", "W"},
      {"/Hof/Lager[1]/Bestand", "0"},
      {"/Hof/Lager[2]/Frucht", "R"},
      {"/Hof/Lager[2]/Bestand", "viel"},
      {"/Hof/Lager[3]/Wert", "viel"},

      {"/Anlage/Titel", "Stall", 1},
      {"/Anlage/Posten[1]/Betrag", "100.00", 1},
      {"/Anlage/Titel", "Scheune", 3},
      {"/Anlage/Posten[1]/Betrag", "20.00", 3},
  };
}

/// The state of a rule that is evaluated once.
inline const IterationState& once() {
  static const IterationState state({kKeinUsb, 1, 1});
  return state;
}

/// References from their text forms; a name that begins with '/' is a container's.
template <typename... Texts>
std::vector<FeldReferenz> refs(Texts... texts) {
  return {(texts[0] == '/' ? feldReferenzAusText(texts) : feld(texts))...};
}

/// A reference that passes over the second Acker.
inline std::vector<FeldReferenz> filtered(std::string_view text) {
  static const struct : IndexFilter {
    bool akzeptiert(const IterationState& state) const override { return state.getIndex(2) != 2; }
  } filter{};
  return {FeldReferenzBuilder().copyFrom(feld(text)).setFilter(&filter).build()};
}

struct Setting {
  quelt::test::TestDaten daten = harvestReport();
  quelt::test::Variante variante = quelt::test::Variante::kStandard;
  /// Any of these make the run a partial validation.
  std::vector<RtExternalIdentifier> changed;
};

/// Calls `rule` as the one rule of a validation on 24 December 2023.
inline void inRule(Setting setting, const std::function<void(RuntimeController&)>& rule) {
  bool called = false;
  RuleRun run(std::move(setting.daten), [&](MainValidatorController& controller, Regelart) {
    called = true;
    rule(controller);
  });
  run.variante = setting.variante;
  run.modus.aktuellesDatumFuerTest = notation::date("24.12.2023 18:30:00").getZeitpunkt();
  if (setting.changed.empty()) {
    run.checkAll();
  } else {
    run.check(setting.changed);
  }
  EXPECT_TRUE(called);
}

inline void inRule(const std::function<void(RuntimeController&)>& rule) { inRule({}, rule); }

}  // namespace torvelrules_46_0::farm
