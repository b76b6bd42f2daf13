#pragma once

#include <map>
#include <string>
#include <string_view>

#include <boost/any.hpp>

#include "runtime/checks/catalogue/FeldwertInfo.h"
#include "runtime/checks/formats/FormatParameter.h"

namespace torvelrules_46_0 {

class FormatDefinitionDatum;
class FormatDefinitionDatumBereich;
class FormatDefinitionString;
class FormatDefinitionZahl;
class IMetaDataValidierung;

/// Enumerations count as strings.
enum class FormatTyp { kZahl = 0, kString = 1, kDatum = 2, kDatumBereich = 3, kJa = 4, kJaNein = 5, kVordefiniert = 6 };

/// The format of a field: checks, converts and orders its values. Immutable, and safe from any thread.
class IFormatDefinition {
 public:
  IFormatDefinition(const IFormatDefinition&) = delete;
  IFormatDefinition& operator=(const IFormatDefinition&) = delete;
  virtual ~IFormatDefinition() = default;

  /// Checks a value in display form and reports the first thing that is wrong with it.
  virtual FormalErgebnis validate(const FeldwertInfo& info, const IMetaDataValidierung& meta) const = 0;

  /// Converts a valid value from its stored form to its display form (`zurAnzeige`), or back. `defdaten` may be null.
  virtual std::string konvertiereWert(std::string_view wert, const DarstellungsEinstellungen& darstellung,
                                      bool zurAnzeige, IDefdatenSteuernummer* defdaten) const;

  /// Orders two valid values in stored form: -1, 0 or 1.
  virtual int vergleicheWerte(std::string_view a, std::string_view b) const = 0;

  /// How zero is shown; empty for every format but numbers.
  virtual std::string getNullWert(const IMetaDataValidierung& meta, const DarstellungsInformation& information) const;

  /// A property by its name in `format_parameter`; empty when the format has none of that name.
  const boost::any& getParameter(std::string_view name) const;

  FormatTyp getFormatTyp() const { return formatTyp_; }
  /// The parameter "Feldtyp".
  const std::string& getFeldtyp() const { return feldtyp_; }
  /// Whether the format is a closed enumeration.
  bool isEnumeration() const { return feldtyp_ == feldtyp::kEnumeration; }
  /// Whether the formal check leaves the field's values unread.
  virtual bool isNoValueValidation() const { return false; }

  // This format as the class named, or null. A date range is a date format too.
  virtual const FormatDefinitionZahl* asZahl() const { return nullptr; }
  virtual const FormatDefinitionString* asString() const { return nullptr; }
  virtual const FormatDefinitionDatum* asDatum() const { return nullptr; }
  virtual const FormatDefinitionDatumBereich* asDatumBereich() const { return nullptr; }

 protected:
  IFormatDefinition(FormatTyp formatTyp, std::string_view feldtyp);

  /// `name` must be one of the constants in `format_parameter`.
  void setParameter(std::string_view name, boost::any wert);
  void setLaengenParameter(int minLaenge, int maxLaenge);

 private:
  FormatTyp formatTyp_;
  std::string feldtyp_;
  std::map<std::string_view, boost::any> parameter_;
};

}  // namespace torvelrules_46_0
