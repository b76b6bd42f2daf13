#pragma once

#include <string>

#include "comp/queltyxo2/Vocabulary.h"
#include "host/api/PrintDaten.h"
#include "host/api/print/DataField.h"
#include "host/api/print/FormatState.h"

// Stored values in their German print forms. Formatters have no state, and print a value that they cannot interpret as
// it is.

namespace quelt::print2::businesslogic::formatter {

/// The field to format and its surroundings, all borrowed.
struct FieldContext {
  const FieldData& item;
  FormatState& formatState;
  /// The assessment year; may be empty.
  std::string veranlagungszeitraum;
  /// May be null.
  const iface::IPrintDaten* printDaten = nullptr;
};

struct FormattedValue {
  /// As printed in the field.
  std::string text;
  /// As printed beside the field's Kennzahl.
  std::string kzWert;
};

class Formatter : public BaseObject {
 public:
  virtual FormattedValue format(const FieldContext& context) const = 0;
};

/// The value unchanged.
class DefaultFormatter : public Formatter {
 public:
  FormattedValue format(const FieldContext& context) const override;
};

class StringFormatter : public DefaultFormatter {};

/// "1234.5" as "1.234,5". With two decimal places, digits without a separator are cents. The number format "ha/a/m"
/// makes "123456" the area "12/34/56", and "JJJJ" leaves a year alone.
class ZahlFormatter : public Formatter {
 public:
  FormattedValue format(const FieldContext& context) const override;
};

class GeldMitCentFormatter : public ZahlFormatter {};
class GeldOhneCentFormatter : public ZahlFormatter {};

/// The value within the template's global texts "k_true_drucktext" and "k_true_kennzahltext", in place of "${wert}".
class JaFormatter : public DefaultFormatter {
 public:
  FormattedValue format(const FieldContext& context) const override;
};

/// Likewise when the value is the local variable "jaWert", by default "true", and else within the "k_false_" texts.
/// For the values "true" and "false", the printed text is just "Ja" or "Nein".
class JaNeinFormatter : public JaFormatter {
 public:
  FormattedValue format(const FieldContext& context) const override;
};

/// "20231231" as "31.12.2023", by the field's date format. Some formats are completed with the assessment year.
class DatumFormatter : public DefaultFormatter {
 public:
  FormattedValue format(const FieldContext& context) const override;
};

/// Prints the range unchanged. For three fields the Kennzahl value is the part within the assessment year.
class DatumBereichFormatter : public DatumFormatter {
 public:
  FormattedValue format(const FieldContext& context) const override;
};

/// Tax numbers and unit-value file numbers in the host's printed form, e-mail addresses with their domain decoded.
class VordefiniertFormatter : public DefaultFormatter {
 public:
  FormattedValue format(const FieldContext& context) const override;
};

/// The key, or its display text where there is a local variable "oberflaechenwertDrucken".
class EnumerationFormatter : public DefaultFormatter {
 public:
  FormattedValue format(const FieldContext& context) const override;
};

}  // namespace quelt::print2::businesslogic::formatter
