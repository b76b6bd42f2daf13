/*
 * Checks the form lines on which a base and its tax are both entered. One table holds the field
 * pairs, the plausible tax rates, the ids and the texts, and the functions derive their rules from
 * its rows. Callers look up a line by its base field: taxOf() answers with the tax field, and
 * baseAndTaxTogether() makes the error for a half-filled pair. ratioHints() walks the whole table
 * and makes a hint per line for a tax outside the expected band.
 */
#include "generated/ustva_2023/rules/BaseAndTax.h"

#include <algorithm>
#include <stdexcept>

namespace quelt_ustva_2023 {
namespace {

// One row per pair of fields. Rates are decimal strings that become numbers only in
// taxOutsideBand().
struct TaxLine {
  const char* base;
  const char* tax;
  /// The tax must lie between these shares of the base, give or take `kAllowance`.
  std::string_view lowerRate;
  std::string_view upperRate;
  // The id of the error for a half-filled pair; `ratioId` belongs to the hint.
  std::string_view togetherId;
  std::string_view ratioId;
  /// The end of the ratio hint's text.
  const char* ratioSubject;
};

// Widens the band at both ends, so that small amounts and rounding do not trigger the hint.
constexpr std::string_view kAllowance = "10.00";

// A new row gets its ratio hint through ratioHints(), but its error for a half-filled pair also
// needs a baseAndTaxTogether() call in the catalogue. The order of the rows is the order of the
// hints.
constexpr TaxLine kTaxLines[] = {
    {.base = "Kz35",
     .tax = "Kz36",
     .lowerRate = "0.05",
     .upperRate = "0.19",
     .togetherId = "110085065",
     .ratioId = "11085142",
     .ratioSubject = "steuerpflichtigen Umsätzen zu anderen Steuersätzen!"},
    {.base = "Kz46",
     .tax = "Kz47",
     .lowerRate = "0.05",
     .upperRate = "0.19",
     .togetherId = "110085066",
     .ratioId = "11085143",
     .ratioSubject = "sonstige Leistungen nach § 3a Absatz 2 UStG eines im übrigen Gemeinschaftsgebiet ansässigen "
                     "Unternehmers (§ 13b Absatz 1 UStG)."},
    {.base = "Kz73",
     .tax = "Kz74",
     .lowerRate = "0.05",
     .upperRate = "0.19",
     .togetherId = "110085068",
     .ratioId = "11085144",
     .ratioSubject = "Umsätzen, die unter das GrEStG fallen (§ 13b Absatz 2 Nummer 3 UStG)."},
    {.base = "Kz76",
     .tax = "Kz80",
     .lowerRate = "0.053",
     .upperRate = "0.10",
     .togetherId = "110085069",
     .ratioId = "11085145",
     .ratioSubject = "Umsätzen, für die eine Steuer nach § 24 UStG zu entrichten ist (Sägewerkserzeugnisse, Getränke "
                     "und alkoholische Flüssigkeiten, zum Beispiel Wein)."},
    {.base = "Kz84",
     .tax = "Kz85",
     .lowerRate = "0",
     .upperRate = "0.19",
     .togetherId = "110085072",
     .ratioId = "11085146",
     .ratioSubject = "anderen Leistungen (§ 13b Absatz 2 Nummer 1, 2, 4 bis 12 UStG)."},
    {.base = "Kz94",
     .tax = "Kz96",
     .lowerRate = "0.16",
     .upperRate = "0.19",
     .togetherId = "110085071",
     .ratioId = "11085147",
     .ratioSubject = "steuerpflichtigen innergemeinschaftlichen Erwerben neuer Fahrzeuge (§ 1b Absatz 2 und 3 UStG) "
                     "von Lieferern ohne Umsatzsteuer-Identifikationsnummer zum allgemeinen Steuersatz."},
    {.base = "Kz95",
     .tax = "Kz98",
     .lowerRate = "0.05",
     .upperRate = "0.19",
     .togetherId = "110085070",
     .ratioId = "11085148",
     .ratioSubject = "steuerpflichtigen innergemeinschaftlichen Erwerben zu anderen Steuersätzen."},
};

const TaxLine* findLine(Field base) {
  // Searches base fields only, so "Kz35" is found but its tax field "Kz36" is not.
  const auto* line = std::ranges::find(kTaxLines, base.name(), &TaxLine::base);
  // The pointer leads into the static table and stays valid; null means that the field is no base.
  return line == std::end(kTaxLines) ? nullptr : line;
}

/// "36" for Kz36.
std::string kennzahl(Field field) { return std::string(field.name().substr(std::string_view("Kz").size())); }

// For Kz35 with a base of 1000, the band runs from 1000 * 0.05 - 10 = 40 to 1000 * 0.19 + 10 =
// 200. A tax of 200 passes, 200.01 does not.
Condition taxOutsideBand(const TaxLine& line) {
  const Number base = number(line.base);
  const Number tax = number(line.tax);
  const Number lower = constant(line.lowerRate);
  const Number upper = constant(line.upperRate);
  const Number allowance = constant(kAllowance);

  // A negative base swaps the ends: for -1000 the tax must lie between -190 - 10 = -200 and -50 +
  // 10 = -40, so the upper rate gives the lower limit. With a base of 0, a tax from -10 to 10 is
  // accepted.
  return (base > 0 && tax > base * upper + allowance) ||             //
         (base > 0 && tax < base * lower - allowance) ||             //
         (base == 0 && (tax < 0 - allowance || tax > allowance)) ||  //
         (base < 0 && tax > base * lower + allowance) ||             //
         (base < 0 && tax < base * upper - allowance);
}

// Needs both fields filled; a lone base or tax is left to baseAndTaxTogether(). The finding is
// attached to the tax field, while that error is attached to the base.
Rule ratioHint(const TaxLine& line) {
  return {.name = "UStVA_Kz" + kennzahl(line.base) + "_und_" + kennzahl(line.tax) + "_Verhaeltnis_Hinweis",
          .kind = kHinweis,
          .id = line.ratioId,
          .field = line.tax,
          .when = filled(line.base, line.tax) && taxOutsideBand(line),
          .text =
              "Der angegebene Steuerbetrag ist im Verhältnis zur Bemessungsgrundlage unwahrscheinlich. Bitte "
              "überprüfen Sie Ihre Eingabe zu " +
              std::string(line.ratioSubject)};
}

}  // namespace

// A field without a line yields nullopt here, where baseAndTaxTogether() throws.
std::optional<Field> taxOf(Field base) {
  const TaxLine* line = findLine(base);
  return line ? std::optional<Field>(line->tax) : std::nullopt;
}

Rule baseAndTaxTogether(Field base) {
  const TaxLine* line = findLine(base);
  // The field names are fixed in the catalogue, so a wrong one fails while the rules are being
  // declared instead of leaving a check out.
  if (!line) throw std::logic_error(std::string(base.name()) + " has no tax field");
  return {
      .name = "UStVA_Kz" + kennzahl(base) + "_" + kennzahl(line->tax) + "_Gemeinsam",
      .kind = kFehler,
      .id = line->togetherId,
      .field = base,
      .when = partlyFilled(base, line->tax) && present(kVoranmeldung),
      .text = "Die Felder '" + placeholder(base) + "' und '" + placeholder(line->tax) + "' sind gemeinsam einzugeben."};
}

Rules ratioHints() {
  Rules rules;
  for (const TaxLine& line : kTaxLines) rules.add(ratioHint(line));
  return rules;
}

}  // namespace quelt_ustva_2023
