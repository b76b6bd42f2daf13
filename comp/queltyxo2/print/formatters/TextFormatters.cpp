/*
 * Formats texts, yes/no values, predefined types and enumerations. Most formatters start from the
 * stored value and replace only the printed text, so that the Kennzahl keeps the stored form. The
 * yes/no formatters instead take both parts from the template's global texts, through
 * `findVariable` and `embedValue`. Where a conversion fails, the stored value is printed.
 */
#include "comp/queltyxo2/Log.h"
#include "comp/queltyxo2/print/formatters/Formatters.h"
#include "runtime/checks/verifiers/Feldtypen.h"
#include "util/Characters.h"
#include "util/Punycode.h"
#include "util/Strings.h"

namespace quelt::print2::businesslogic::formatter {
namespace {

namespace feldtyp = rules::feldtyp;

// Gives no value also when the state has no variables for the scope, so callers need just one
// fallback.
std::optional<std::string> findVariable(const FieldContext& context, Scope scope, std::string_view name) {
  const FormatStateVariables* variables = context.formatState.getVariables(scope);
  return variables != nullptr ? variables->getStringVariable(name) : std::nullopt;
}

/// The value within one of the template's global texts; without that text, the value alone.
std::string embedValue(const FieldContext& context, std::string_view textName) {
  const std::string text = findVariable(context, Scope::kGlobal, textName).value_or("");
  // An empty template text counts as a missing one. With "[${wert}]" and the value "X" the result
  // is "[X]".
  return text.empty() ? context.item.wert : util::replaceAll(text, "${wert}", context.item.wert);
}

FormattedValue formatYes(const FieldContext& context) {
  return {embedValue(context, "k_true_drucktext"), embedValue(context, "k_true_kennzahltext")};
}

FormattedValue formatNo(const FieldContext& context) {
  return {embedValue(context, "k_false_drucktext"), embedValue(context, "k_false_kennzahltext")};
}

std::string formatSteuernummer(const FieldContext& context) {
  const std::string& wert = context.item.wert;
  // Falls back to the stored number both without print data and when the host gives no text, and
  // logs neither.
  return context.printDaten != nullptr ? context.printDaten->getPrintSupport().formatStNr(wert).value_or(wert) : wert;
}

std::string formatAktenzeichen(const FieldContext& context) {
  if (context.printDaten != nullptr) {
    if (auto text = context.printDaten->getPrintSupport().convertToBescheidEWAz(context.item.wert)) return *text;
  }
  // Reached without print data as well as after a failed conversion.
  yxo2::logError("VordefiniertFormatter: convertToBescheidEWAz fehlgeschlagen bei Feld ", context.item.kennung);
  return context.item.wert;
}

std::string formatEMail(const FieldData& item) {
  std::string decoded;
  if (!util::utf8str::tryDecodeDomain(item.wert, decoded)) {
    yxo2::logError("VordefiniertFormatter: Dekodierung von E-Mail-Addresse \"", item.wert, "\" in Feld ", item.kennung,
                   " fehlgeschlagen.");
    return item.wert;
  }
  // Checked on the decoded text, since decoding can bring in characters that the stored address
  // did not have.
  if (!util::hasOnlyPermittedCharacters(decoded, /*printSetOnly=*/true)) {
    yxo2::logWarning("VordefiniertFormatter: Die E-Mail-Addresse \"", item.wert, "\" in Feld ", item.kennung,
                     " wird nicht dekodiert gedruckt, weil die dekodierte Zeichenfolge Zeichen ausserhalb von "
                     "VDM-ZulZeich beinhaltet.");
    return item.wert;
  }
  return decoded;
}

}  // namespace

FormattedValue DefaultFormatter::format(const FieldContext& context) const {
  return {context.item.wert, context.item.wert};
}

FormattedValue JaFormatter::format(const FieldContext& context) const { return formatYes(context); }

FormattedValue JaNeinFormatter::format(const FieldContext& context) const {
  const std::string& wert = context.item.wert;
  // If "jaWert" is "1", the value "1" takes the "k_true_" texts and "2" the "k_false_" texts.
  const bool yes = wert == findVariable(context, Scope::kLocal, "jaWert").value_or("true");
  FormattedValue value = yes ? formatYes(context) : formatNo(context);
  // Replaces the printed text only; the Kennzahl keeps what the template's text gave.
  if (wert == "true" || wert == "false") value.text = yes ? "Ja" : "Nein";
  return value;
}

FormattedValue VordefiniertFormatter::format(const FieldContext& context) const {
  const FieldData& item = context.item;
  const std::string& type = item.predefinedType;
  if (type.empty()) {
    yxo2::logError("Illegales Feldformat für VordefiniertFormatter: ", item.kennung);
    return {item.wert, ""};
  }
  // Both date types print as stored, while the Kennzahl gets the digits alone, such as "0323" for
  // "03.23".
  if (type == feldtyp::kDatumMMJJ || type == feldtyp::kDatumTTMMJJ) return {item.wert, util::digitsOnly(item.wert)};
  if (type == feldtyp::kSteuernummer) return {formatSteuernummer(context), item.wert};
  if (type == feldtyp::kEinheitswertAktenzeichen) return {formatAktenzeichen(context), item.wert};
  if (type == feldtyp::kEMail) return {formatEMail(item), item.wert};
  // Types without a rule of their own, such as IBAN and BIC, print unchanged in both places.
  return DefaultFormatter::format(context);
}

FormattedValue EnumerationFormatter::format(const FieldContext& context) const {
  FormattedValue value = DefaultFormatter::format(context);
  // The variable only has to exist; its value is not looked at, so even "false" switches to the
  // display text.
  if (context.printDaten != nullptr && findVariable(context, Scope::kLocal, "oberflaechenwertDrucken")) {
    value.text = context.printDaten->getEnumerationText(context.item.kennung, context.item.wert);
  }
  return value;
}

}  // namespace quelt::print2::businesslogic::formatter
