#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

#include "comp/queltyxo2/data/MitVorsatz.h"
#include "comp/queltyxo2/data/YXODaten.h"
#include "comp/queltyxo2/data/YXODatenWrapper.h"

// The blocks of declaration cases (Erklaerungssteuerfaelle). The advance return is none, and uses plain blocks.

namespace quelt::yxo2 {

/// A field occurrence has a private Kennnummer already.
class PrivateKennnummerFehler : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A declaration case whose Vorsatz lies below /Vorsatzdat/Vorsatzdaten.
class YXOErklDaten : public MitVorsatz<YXODaten> {
 public:
  static constexpr std::size_t kWeitereTexte = 7;

  /// The identifier's `druckSchluessel`.
  std::string getPfadText(const rules::IIdentifier& identifier) const override;
  void dump() const override;

  /// Throws `PrivateKennnummerFehler`, and keeps the first, when the occurrence has one.
  void registerPrivateKennnummer(const rules::IIdentifier& identifier, const std::string& kennnummer);
  std::string getPrivateKennnummer(const rules::IIdentifier& identifier) const override;

  /// An occurrence keeps its first Kennung.
  void registerKennung(const rules::IIdentifier& identifier, const std::string& kennung);
  const FeldMap& getKennungen() const { return kennungen_; }

  /// Texts that the block only carries. Both throw `std::out_of_range` from `kWeitereTexte` on.
  const std::string& getWeitererText(std::size_t index) const { return weitereTexte_.at(index); }
  void setWeitererText(std::size_t index, std::string text) { weitereTexte_.at(index) = std::move(text); }

 private:
  std::array<std::string, kWeitereTexte> weitereTexte_;
  FeldMap privateKennnummern_;
  FeldMap kennungen_;
};

/// A declaration case read from TXML, whose Vorsatz lies below /Vorsatz.
class YXOEErklDaten final : public YXOErklDaten {
 public:
  /// The identifier's `pfadMitIndizes`.
  std::string getPfadText(const rules::IIdentifier& identifier) const override;
  void dump() const override;

  /// The Ordnungsbegriff, unless the OrdNrArt is "S".
  std::string getStNr() const override;

 private:
  std::string pfadOf(VorsatzFeld feld) const override { return "/Vorsatz/" + std::string(feld.txmlName); }
};

/// The view of a declaration case. It names fields and finds the Vorsatz as a `YXOErklDaten` does, whichever kind it
/// wraps.
class YXOErklDatenWrapper final : public MitVorsatz<YXODatenWrapper> {
 public:
  YXOErklDatenWrapper(const YXOErklDaten& block, const rules::IMetaDatenartVZApp& datenart)
      : MitVorsatz(block, datenart) {}

  std::string getPfadText(const rules::IIdentifier& identifier) const override;
};

}  // namespace quelt::yxo2
