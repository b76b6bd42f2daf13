#pragma once

#include <string_view>
#include <vector>

namespace quelt_ustva_2023 {

class Field;

/// A container of the data type. None occurs more than once in a block.
struct Area {
  /// The last element of the path.
  constexpr std::string_view name() const { return path.substr(path.rfind('/') + 1); }
  /// The number of elements in the path.
  int depth() const;
  /// The area's own fields, in table order.
  std::vector<Field> fields() const;
  /// The area's field with this element name. Throws `std::logic_error` when it has none.
  Field operator[](std::string_view element) const;

  constexpr bool operator==(const Area&) const = default;

  std::string_view path;
};

inline constexpr Area kAnmeldungssteuern{"/Anmeldungssteuern"};
inline constexpr Area kDatenLieferant{"/Anmeldungssteuern/DatenLieferant"};
inline constexpr Area kSteuerfall{"/Anmeldungssteuern/Steuerfall"};
inline constexpr Area kBerater{"/Anmeldungssteuern/Steuerfall/Berater"};
inline constexpr Area kMandant{"/Anmeldungssteuern/Steuerfall/Mandant"};
inline constexpr Area kUnternehmer{"/Anmeldungssteuern/Steuerfall/Unternehmer"};
inline constexpr Area kVoranmeldung{"/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung"};
inline constexpr Area kDauerfristverlaengerung{"/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung"};
inline constexpr Area kSondervorauszahlung{"/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung"};
inline constexpr Area kTVQ{"/Anmeldungssteuern/TVQ"};

/// The container table: parents before their children, siblings in the order of their elements.
inline constexpr Area kAreas[] = {
    kAnmeldungssteuern, kDatenLieferant,          kSteuerfall,          kBerater, kMandant, kUnternehmer,
    kVoranmeldung,      kDauerfristverlaengerung, kSondervorauszahlung, kTVQ,
};

}  // namespace quelt_ustva_2023
