#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "runtime/base/interfaces/IMetaDataValidierung.h"

namespace torvelrules_46_0 {

/// Renumbers a block's form copies 1, 2, 3, ... in order of first appearance; the rules see only these assigned
/// numbers. Copies are told apart by their delivered number or, where the data type has USB index fields, by the value
/// of that field. `kJederIndex` and `kKeinUsb` are never renumbered.
class UsbZuordnung {
 public:
  explicit UsbZuordnung(const IMetaDataValidierung& meta);

  /// The assigned number of a delivered occurrence. A copy that has none yet gets one.
  int getUsb(const RtInternalIdentifier& identifier);
  /// Numbers the copy that an accepted value lies on. Throws `boost::bad_lexical_cast` when a USB index field holds
  /// no integer.
  void vergebeUsb(const RtInternalIdentifier& identifier, std::string_view wert);
  /// Adds each identifier to `ziel`, with its assigned number.
  void uebertrageMitUsb(const std::set<RtInternalIdentifier>& identifiers, std::set<RtInternalIdentifier>& ziel);

  /// The delivered number of an occurrence that carries an assigned one; 1 for a number never given out.
  int getOriginalUsb(const RtInternalIdentifier& identifier) const;
  /// What `getUsbMap` holds for the number, in decimal; "0" when it holds nothing.
  std::string getUsbText(int usb) const;
  /// For each assigned number, the delivered number or index-field value that it stands for.
  const std::map<int, int>& getUsbMap() const { return vergeben_; }
  int getAnzahlNummern() const { return static_cast<int>(nummern_.size()); }
  /// Whether some copy lacks its USB index field, or shares its value with another.
  bool hatFehlerhafteIndexFelder() const { return indexFelderFehlerhaft_; }

 private:
  /// The copies of one occurrence of a form.
  struct Kopien {
    /// The assigned number of each delivered number.
    std::map<int, int> geliefertZuNummer;
    /// The delivered number of each assigned number.
    std::map<int, int> nummerZuGeliefert;
  };
  /// A form's name and the first index.
  using FormSchluessel = std::pair<std::string_view, int>;

  FormSchluessel formSchluessel(const RtInternalIdentifier& identifier) const;
  int nummerFuer(int wert);

  const IMetaDataValidierung& meta_;
  bool proIndex_;
  /// Needed only with USB index fields; without them one numbering serves all forms.
  std::map<FormSchluessel, Kopien> proSchluessel_;
  std::map<int, int> vergeben_;
  std::map<int, int> nummern_;
  int letzteNummer_ = 0;
  bool indexFelderFehlerhaft_ = false;
};

}  // namespace torvelrules_46_0
