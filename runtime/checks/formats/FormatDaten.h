#pragma once

#include <span>
#include <string_view>
#include <variant>

#include "runtime/base/dates/DateRanges.h"
#include "runtime/base/dates/PartialDates.h"

// The records by which a rule set's tables describe the format of a field. A format definition copies what it needs.

namespace torvelrules_46_0 {

/// A length or a number of digits that a record leaves open.
inline constexpr int kKeineVorgabe = -1;

using TextListe = std::span<const std::string_view>;

/// A number or a money amount. Lengths count sign and separator.
struct MetaFormatZahlDaten {
  bool vorzeichenErlaubt = false;
  bool nullErlaubt = true;
  bool fuehrendeNullenErlaubt = false;
  int vorkommastellen = kKeineVorgabe;
  /// The least and the greatest number of decimal places. Without the second, the first is exact.
  int nachkommastellen = kKeineVorgabe;
  int maxNachkommastellen = kKeineVorgabe;
  /// `minLaenge` and `maxLaenge` are checked; the `anzeige` lengths are only published.
  int minLaenge = kKeineVorgabe;
  int anzeigeMinLaenge = 1;
  int maxLaenge = kKeineVorgabe;
  int anzeigeMaxLaenge = kKeineVorgabe;
  bool geldbetrag = false;
  /// Decimal texts; empty for no bound.
  std::string_view minWert;
  std::string_view maxWert;
};

/// Free text.
struct MetaFormatStringDaten {
  /// `minLaenge` and `maxLaenge` are checked; the `anzeige` lengths are only published.
  int minLaenge = kKeineVorgabe;
  int maxLaenge = kKeineVorgabe;
  int anzeigeMinLaenge = 1;
  int anzeigeMaxLaenge = kKeineVorgabe;
  /// A regular expression for the whole value, and the text reported when it does not match.
  std::string_view muster;
  std::string_view fehlertext;
  bool zeilenumbruchErlaubt = false;
  /// The formal check only notes that the field is present.
  bool noValueValidation = false;
};

struct MetaFormatDatumDaten {
  /// Such as "yyyyMMdd".
  std::string_view muster;
  /// Refuses the years before 1900.
  bool zusatzPruefung = false;
  Teilbekanntheit teilbekanntArt = Teilbekanntheit::kBekannt;
};

/// Two dates with a separator between them.
struct MetaFormatDatumBereichDaten {
  std::string_view muster;
  /// Refuses a start before 1900.
  bool zusatzPruefung = false;
  std::string_view bereichTrenner;
  Jahreswechsel jahreswechsel = Jahreswechsel::kKeiner;
};

/// A field that is either ticked or absent.
struct MetaFormatJaDaten {
  std::string_view wertWahr;
};

struct MetaFormatJaNeinDaten {
  std::string_view wertWahr;
  std::string_view wertFalsch;
};

/// One of the predefined types, such as "Steuernummer".
struct MetaFormatVordefiniertDaten {
  int minLaenge = kKeineVorgabe;
  int maxLaenge = kKeineVorgabe;
  std::string_view typName;
};

/// A closed list of keys.
struct MetaFormatEnumerationDaten {
  std::string_view fehlertext;
  TextListe werte;
  /// The display text of each key, in the same order.
  TextListe anzeigewerte;
  /// The names of further columns, and their cells key by key.
  TextListe kategorieSpalten;
  TextListe kategorieWerte;
  std::string_view sValue;
};

/// Free text with a list of suggestions.
struct MetaFormatOffeneEnumerationDaten {
  int maxLaenge = kKeineVorgabe;
  TextListe werte;
};

/// A closed list whose keys are a column of a table in the rule set's `ITableCache`.
struct MetaFormatTabellenEnumerationDaten {
  std::string_view fehlertext;
  std::string_view tabelle;
  std::string_view schluesselSpalte;
  TextListe kategorieSpalten;
};

/// The format of a field; `std::monostate` for a field without one.
using MetaFormatDaten =
    std::variant<std::monostate, MetaFormatZahlDaten, MetaFormatStringDaten, MetaFormatDatumDaten,
                 MetaFormatDatumBereichDaten, MetaFormatJaDaten, MetaFormatJaNeinDaten, MetaFormatVordefiniertDaten,
                 MetaFormatEnumerationDaten, MetaFormatOffeneEnumerationDaten, MetaFormatTabellenEnumerationDaten>;

}  // namespace torvelrules_46_0
