/*
 * Answers questions about tax numbers from fixed tables in memory. A lookup by prefix goes through
 * laender and mostly hands out references into that map, while tax offices and state codes are
 * checked against sets of their own. A test that adds a state must therefore fill all three
 * tables, and must not erase an entry whose reference is still in use.
 */
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "runtime/base/interfaces/IDefdatenSteuernummer.h"

namespace quelt::test {

/// Tax-number definitions with made-up factors: one state for each check-digit procedure. Tests may alter the tables.
///
///   prefix  state  procedure                     a valid number  its entry form
///   91      BY     11er-Verfahren                9181081512342   181/815/12342@91
///   51      NW     11er-Verfahren-NRW            5133081512342   133/8151/2342@51
///   27      RP     modifiziertes 11er-Verfahren  2722081512342   22/815/1234/2@27
///   28      BW     2er-Verfahren                 2866081512345   66815/12345@28
///
/// Prefix 91 excludes the district 999. Any other prefix throws `std::out_of_range` where a state is needed.
class FakeDefdatenSteuernummer : public torvelrules_46_0::IDefdatenSteuernummer {
 public:
  // Digit counts and separators of the entry form. The four texts stand before the tax office, the
  // district, the digits after it and the check digit: with 2 and 3 digits and a slash in all but
  // the first, the result is 22/815/1234/2. The vector needs four elements, as getText4 reads the
  // last one.
  struct Layout : torvelrules_46_0::IFormatierung {
    Layout(int amtZiffern, int bezirkZiffern, std::vector<std::string> trenner)
        : amt(amtZiffern), bezirk(bezirkZiffern), texte(std::move(trenner)) {}

    int getInt1() const override { return bezirk; }
    int getInt2() const override { return amt; }
    int getInt3() const override { return 0; }
    // District and this part share seven digits: a district of 4, as in NW, leaves 3 before the
    // check digit.
    int getInt4() const override { return 7 - bezirk; }
    const std::string& getText1() const override { return texte[0]; }
    const std::string& getText2() const override { return texte[1]; }
    const std::string& getText3() const override { return texte[2]; }
    const std::string& getText4() const override { return texte[3]; }

    int amt;
    int bezirk;
    std::vector<std::string> texte;
  };

  struct Verfahren : torvelrules_46_0::IPruefziffernverfahrenDefinition {
    explicit Verfahren(std::string verfahrensName) : name(std::move(verfahrensName)) {}

    const std::string& getName() const override { return name; }
    const std::vector<int>& getListeA() const override { return faktoren; }
    const std::vector<int>& getListeB() const override { return summanden; }

    std::string name;
    std::vector<int> faktoren = {2, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5};
    std::vector<int> summanden = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8};
  };

  struct Land {
    std::string kuerzel;
    Layout layout;
    Verfahren verfahren;
    Negativmuster negativmuster;
  };

  const Layout& getFormatierung(int prefix) override { return laender.at(prefix).layout; }
  bool isFinanzamtsnummerGueltig(int finanzamt) override { return finanzaemter.contains(finanzamt); }
  const Verfahren& getPruefziffernverfahren(int prefix, int finanzamt, int bezirk) override {
    // Noted before the lookup, so a request with an unknown prefix is recorded even though at()
    // then throws.
    letzteAnfrage = {prefix, finanzamt, bezirk};
    return laender.at(prefix).verfahren;
  }
  std::string writeSteuernummer(int prefix) override { return laender.at(prefix).kuerzel; }
  const Negativmuster& getListe(int prefix) override { return laender.at(prefix).negativmuster; }
  bool isKuerzelGueltig(const std::string& text) override { return kuerzel.contains(text); }
  bool isFinanzamtBekannt(int finanzamt) override { return finanzaemter.contains(finanzamt); }

  // The pattern of prefix 91 takes five digits and then wants 999 where 9181081512342 has 815. The
  // other states leave theirs empty.
  std::map<int, Land> laender = {
      {91, {"BY", {3, 3, {"", "/", "/", ""}}, Verfahren("11er-Verfahren"), {{"[0-9]{5}999[0-9]{5}", ""}}}},
      {51, {"NW", {3, 4, {"", "/", "/", ""}}, Verfahren("11er-Verfahren-NRW")}},
      {27, {"RP", {2, 3, {"", "/", "/", "/"}}, Verfahren("modifiziertes 11er-Verfahren")}},
      {28, {"BW", {2, 3, {"", "", "/", ""}}, Verfahren("2er-Verfahren")}},
  };
  // The first four digits of the valid numbers above. Both tax office queries read this set, so
  // they cannot disagree.
  std::set<int> finanzaemter = {9181, 5133, 2722, 2866};
  std::set<std::string> kuerzel = {"BW", "BY", "NW", "RP"};
  /// Prefix, tax office and district of the last request for a procedure.
  std::vector<int> letzteAnfrage;
};

}  // namespace quelt::test
