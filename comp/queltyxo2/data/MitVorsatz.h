/*
 * Gives a block or view named getters and setters that store nothing themselves. Each turns its
 * field into a path with pfadOf and goes through getWert or setWert of the base class, so header
 * values live with the other fields. As reading and writing share pfadOf, overriding it moves both
 * to the same new place.
 */
#pragma once

#include <string>
#include <string_view>

#include "comp/queltyxo2/data/YXOIdentifier.h"

namespace quelt::yxo2 {

/// A field of the Vorsatz, by its element name in either kind of declaration case.
struct VorsatzFeld {
  std::string_view name;
  // Taken from `name` unless given, so {"StNr"} has the same name in both kinds, while kVorgang
  // has "vorgang" and "Vorgang". The default reads `name`, which must therefore be declared first.
  std::string_view txmlName = name;
};

/// Adds the header of a declaration case, the Vorsatz, to a block or a view. It is kept among the fields, each with
/// the indexes [1, 1].
template <class Daten>
class MitVorsatz : public Daten {
 public:
  using Daten::Daten;

  std::string getUnterfallart() const { return get(kUnterfallart); }
  std::string getOrdNrArt() const { return get(kOrdNrArt); }
  std::string getVorgang() const { return get(kVorgang); }
  // An override changes what is read here, but setStNr still writes to the path that pfadOf gives.
  virtual std::string getStNr() const { return get({"StNr"}); }
  std::string getId() const { return get({"ID"}); }
  std::string getIdEhefrau() const { return get({"IDEhefrau"}); }
  std::string getZeitraum() const { return get({"Zeitraum"}); }
  std::string getErstelldatum() const { return get({"Erstelldatum"}); }
  std::string getErstellzeit() const { return get({"Erstellzeit"}); }
  std::string getAbsName() const { return get({"AbsName"}); }
  std::string getAbsStr() const { return get({"AbsStr"}); }
  std::string getAbsPlz() const { return get({"AbsPlz"}); }
  std::string getAbsOrt() const { return get({"AbsOrt"}); }

  void setUnterfallart(const std::string& text) { set(kUnterfallart, text); }
  void setOrdNrArt(const std::string& text) { set(kOrdNrArt, text); }
  void setVorgang(const std::string& text) { set(kVorgang, text); }
  void setStNr(const std::string& text) { set({"StNr"}, text); }
  void setId(const std::string& text) { set({"ID"}, text); }
  void setIdEhefrau(const std::string& text) { set({"IDEhefrau"}, text); }
  void setZeitraum(const std::string& text) { set({"Zeitraum"}, text); }
  void setErstelldatum(const std::string& text) { set({"Erstelldatum"}, text); }
  void setErstellzeit(const std::string& text) { set({"Erstellzeit"}, text); }
  void setAbsName(const std::string& text) { set({"AbsName"}, text); }
  void setAbsStr(const std::string& text) { set({"AbsStr"}, text); }
  void setAbsPlz(const std::string& text) { set({"AbsPlz"}, text); }
  void setAbsOrt(const std::string& text) { set({"AbsOrt"}, text); }

 protected:
  // The base class depends on the template parameter, so getWert is found only through `this->`.
  std::string get(VorsatzFeld feld) const { return this->getWert(YXOIdentifier(pfadOf(feld), false)); }

 private:
  // These three are constants because their two names differ; the other fields are written out
  // where they are used.
  static constexpr VorsatzFeld kUnterfallart{"unterfallart", "Unterfallart"};
  static constexpr VorsatzFeld kOrdNrArt{"ordNrArt", "OrdNrArt"};
  static constexpr VorsatzFeld kVorgang{"vorgang", "Vorgang"};

  // Uses `name`, so StNr lies at "/Vorsatzdat/Vorsatzdaten/StNr". A derived class can override
  // this although it is private, and may build its paths from txmlName.
  virtual std::string pfadOf(VorsatzFeld feld) const { return "/Vorsatzdat/Vorsatzdaten/" + std::string(feld.name); }

  void set(VorsatzFeld feld, const std::string& text) { this->setWert(YXOIdentifier(pfadOf(feld), false), text); }
};

}  // namespace quelt::yxo2
