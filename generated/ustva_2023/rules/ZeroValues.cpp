/*
 * Builds hints for amounts that a return declares as 0 although it need not state them. Each row
 * of a constant table names a field, the id of its hint and the pieces of its German text, and one
 * function turns a row into a rule. A rule's condition joins two parts: Kz10 is missing, which the
 * texts take to mean that the return is no correction, and the amount is declared as zero.
 * Building the rules reads no tax data; the conditions are evaluated later, when a rule runs.
 */
#include "generated/ustva_2023/rules/ZeroValues.h"

#include "generated/ustva_2023/rules/BaseAndTax.h"

namespace quelt_ustva_2023 {
namespace {

// The singular wording, for findings that speak of one base alone, such as Kz41. It opens with a
// space because it is appended straight to the finding, which ends in a full stop.
constexpr std::string_view kZeroNotNeeded =
    " Da es sich nicht um eine Berichtigung der Anmeldung handelt, ist die Erklärung eines Nullwertes nicht "
    "erforderlich.";
// The plural wording, which a row gets unless it names another. Nothing derives singular or plural
// from the field, so a new row has to choose.
constexpr std::string_view kZerosNotNeeded =
    " Da es sich nicht um eine Berichtigung der Anmeldung handelt, ist die Erklärung von Nullwerten nicht "
    "erforderlich.";
// Follows the advice in rows whose finding names only the base, such as Kz95, and adds that the
// tax on it may be left out too. Kz35 and Kz76 do without it, since their findings already speak
// of base and tax together.
constexpr std::string_view kNorIsTheTax =
    " Die Angabe der Steuer hierzu kann, wenn die Bemessungsgrundlage mit Wert 0 nicht angegeben wird, ebenfalls "
    "entfallen.";

// One row of the table. The views point at string literals, which live as long as the program, so
// rows can be constants and nothing needs to own the text. Rows use designated initialisers, which
// must keep the order of these members.
struct ZeroValue {
  // Serves twice: as a piece of the rule's name and, converted to a Field, as the place where the
  // hint is reported and the amount that is tested.
  const char* field;
  // Handed on with each finding, so it must stay tied to its row when rows are moved or added.
  std::string_view id;
  /// The text, in its three parts.
  std::string_view finding;
  // The default keeps rows short: only those that need the singular name this member.
  std::string_view advice = kZerosNotNeeded;
  // Empty unless a row sets it, and then appending it leaves the text as it is.
  std::string_view afterword;
};

// Rules are added in the order of these rows. The wording follows the kind of amount: most bases
// are said to be 0, tax amounts 0.00. That difference is in the text only, because the condition
// compares numbers. A new row needs at least field, id and finding; the other two members have
// defaults.
constexpr ZeroValue kZeroValues[] = {
    {.field = "Kz41",
     .id = "110085186",
     .finding = "Die Bemessungsgrundlage ohne Umsatzsteuer zu innergemeinschaftlichen Lieferungen (§ 4 Nummer 1 "
                "Buchstabe b UStG) an Abnehmer mit Umsatzsteuer-Identifikationsnummer wurde mit dem Wert 0 erklärt.",
     .advice = kZeroNotNeeded},
    {.field = "Kz44",
     .id = "110085187",
     .finding =
         "Die Bemessungsgrundlage ohne Umsatzsteuer zu innergemeinschaftlichen Lieferungen (§ 4 Nummer 1 Buchstabe b "
         "UStG) neuer Fahrzeuge an Abnehmer ohne Umsatzsteuer-Identifikationsnummer wurde mit dem Wert 0 erklärt.",
     .advice = kZeroNotNeeded},
    {.field = "Kz49",
     .id = "110085188",
     .finding = "Die Bemessungsgrundlage zu innergemeinschaftlichen Lieferungen (§ 4 Nummer 1 Buchstabe b UStG) neuer "
                "Fahrzeuge außerhalb eines Unternehmens (§ 2a UStG) wurde mit dem Wert 0 erklärt.",
     .advice = kZeroNotNeeded},
    {.field = "Kz43",
     .id = "110085189",
     .finding = "Die Bemessungsgrundlage zu weiteren steuerfreien Umsätzen mit Vorsteuerabzug (zum Beispiel "
                "Ausfuhrlieferungen, Umsätze nach § 4 Nummer 2 bis 7 UStG) wurde mit dem Wert 0 erklärt.",
     .advice = kZeroNotNeeded},
    {.field = "Kz48",
     .id = "110085190",
     .finding = "Die Bemessungsgrundlage zu steuerfreien Umsätzen ohne Vorsteuerabzug (zum Beispiel Umsätze nach § 4 "
                "Nummer 8 bis 29 UStG) wurde mit dem Wert 0 erklärt.",
     .advice = kZeroNotNeeded},
    {.field = "Kz86",
     .id = "110085191",
     .finding = "Die Bemessungsgrundlage ohne Umsatzsteuer für steuerpflichtige Umsätze zum Steuersatz von 7 % wurde "
                "mit dem Wert 0 erklärt.",
     .advice = kZeroNotNeeded},
    {.field = "Kz35",
     .id = "110085192",
     .finding = "Die Bemessungsgrundlage ohne Umsatzsteuer sowie die Steuer für steuerpflichtige Umsätze zu anderen "
                "Steuersätzen wurde jeweils mit dem Wert 0 erklärt."},
    {.field = "Kz77",
     .id = "110085193",
     .finding = "Die Bemessungsgrundlage ohne Umsatzsteuer für Lieferungen land- und forstwirtschaftlicher Betriebe "
                "nach § 24 UStG an Abnehmer mit Umsatzsteuer-Identifikationsnummer wurde mit dem Wert 0 erklärt."},
    {.field = "Kz76",
     .id = "110085194",
     .finding = "Die Bemessungsgrundlage ohne Umsatzsteuer sowie die Steuer für Umsätze, für die eine Steuer nach § 24 "
                "UStG zu entrichten ist (Sägewerkserzeugnisse, Getränke und alkoholische Flüssigkeiten, zum Beispiel "
                "Wein), wurde jeweils mit dem Wert 0 erklärt."},
    {.field = "Kz91",
     .id = "110085195",
     .finding =
         "Die Bemessungsgrundlage ohne Umsatzsteuer für Erwerbe nach §§ 4b und 25c UStG wurde mit dem Wert 0 erklärt."},
    {.field = "Kz89",
     .id = "110085196",
     .finding = "Die Bemessungsgrundlage ohne Umsatzsteuer für steuerpflichtige innergemeinschaftliche Erwerbe zum "
                "Steuersatz von 19 Prozent wurde mit dem Wert 0 erklärt."},
    {.field = "Kz93",
     .id = "110085197",
     .finding = "Die Bemessungsgrundlage ohne Umsatzsteuer für steuerpflichtige innergemeinschaftliche Erwerbe zum "
                "Steuersatz von 7 Prozent wurde mit dem Wert 0 erklärt."},
    {.field = "Kz95",
     .id = "110085198",
     .finding = "Die Bemessungsgrundlage ohne Umsatzsteuer für steuerpflichtige innergemeinschaftliche Erwerbe zu "
                "anderen Steuersätzen wurde mit dem Wert 0 erklärt.",
     .afterword = kNorIsTheTax},
    {.field = "Kz94",
     .id = "110085199",
     .finding = "Die Bemessungsgrundlage ohne Umsatzsteuer für steuerpflichtige innergemeinschaftliche Erwerbe neuer "
                "Fahrzeuge (§ 1b Absatz 2 und 3 UStG) von Lieferern ohne Umsatzsteuer-Identifikationsnummer zum "
                "allgemeinen Steuersatz wurde mit dem Wert 0 erklärt.",
     .afterword = kNorIsTheTax},
    {.field = "Kz42",
     .id = "110085200",
     .finding = "Die Bemessungsgrundlage ohne Umsatzsteuer zu Lieferungen des ersten Abnehmers bei "
                "innergemeinschaftlichen Dreiecksgeschäften (§ 25b UStG) wurde mit dem Wert 0 erklärt."},
    {.field = "Kz60",
     .id = "110085201",
     .finding =
         "Die Bemessungsgrundlage ohne Umsatzsteuer für steuerpflichtige Umsätze des leistenden Unternehmers, für die "
         "der Leistungsempfänger die Steuer nach § 13b Absatz 5 UStG schuldet, wurde mit dem Wert 0 erklärt."},
    {.field = "Kz21",
     .id = "110085202",
     .finding = "Die Bemessungsgrundlage ohne Umsatzsteuer für nicht steuerbare sonstige Leistungen gemäß § 18b Satz 1 "
                "Nummer 2 UStG wurde mit dem Wert 0 erklärt."},
    {.field = "Kz45",
     .id = "110085203",
     .finding = "Die Bemessungsgrundlage ohne Umsatzsteuer für übrige nicht steuerbare Umsätze (Leistungsort nicht im "
                "Inland) wurde mit dem Wert 0 erklärt."},
    {.field = "Kz46",
     .id = "110085204",
     .finding = "Die Bemessungsgrundlage für sonstige Leistungen nach § 3a Absatz 2 UStG eines im übrigen "
                "Gemeinschaftsgebiet ansässigen Unternehmers (§ 13b Absatz 1 UStG) wurde mit dem Wert 0 erklärt.",
     .afterword = kNorIsTheTax},
    {.field = "Kz73",
     .id = "110085205",
     .finding = "Die Bemessungsgrundlage für Umsätze, die unter das GrEStG fallen (§ 13b Absatz 2 Nummer 3 UStG) wurde "
                "mit dem Wert 0 erklärt.",
     .afterword = kNorIsTheTax},
    {.field = "Kz84",
     .id = "110085206",
     .finding = "Die Bemessungsgrundlage für andere Leistungen (§ 13b Absatz 2 Nummer 1, 2, 4 bis 12 UStG) wurde mit "
                "dem Wert 0 erklärt.",
     .afterword = kNorIsTheTax},
    {.field = "Kz61",
     .id = "110085207",
     .finding = "Die Vorsteuerbeträge aus dem innergemeinschaftlichen Erwerb von Gegenständen (§ 15 Absatz 1 Satz 1 "
                "Nummer 3 UStG) wurden mit dem Wert 0.00 erklärt."},
    {.field = "Kz62",
     .id = "110085208",
     .finding =
         "Die entstandene Einfuhrumsatzsteuer (§ 15 Absatz 1 Satz 1 Nummer 2 UStG) wurde mit dem Wert 0.00 erklärt."},
    {.field = "Kz67",
     .id = "110085209",
     .finding = "Die Vorsteuerbeträge aus Leistungen im Sinne des § 13b UStG (§ 15 Absatz 1 Satz 1 Nummer 4 UStG) "
                "wurden mit dem Wert 0.00 erklärt."},
    {.field = "Kz63",
     .id = "110085210",
     .finding = "Die Vorsteuerbeträge, die nach allgemeinen Durchschnittssätzen berechnet sind (§ 23a UStG), wurden "
                "mit dem Wert 0.00 erklärt."},
    {.field = "Kz64",
     .id = "110085211",
     .finding = "Die Berichtigung des Vorsteuerabzugs (§ 15a UStG) wurde mit dem Wert 0.00 erklärt."},
    {.field = "Kz59",
     .id = "110085212",
     .finding = "Der Vorsteuerabzug für innergemeinschaftliche Lieferungen neuer Fahrzeuge außerhalb eines "
                "Unternehmens (§ 2a UStG) sowie von Kleinunternehmern im Sinne des § 19 Absatz 1 UStG (§ 15 Absatz 4a "
                "UStG) wurde mit dem Wert 0.00 erklärt."},
    {.field = "Kz65",
     .id = "110085213",
     .finding = "Die Steuer infolge des Wechsels der Besteuerungsform sowie Nachsteuer auf versteuerte Anzahlungen und "
                "ähnlichem wegen Steuersatzänderung wurde mit dem Wert 0.00 erklärt."},
    {.field = "Kz69",
     .id = "110085214",
     .finding =
         "In Rechnungen unrichtig oder unberechtigt ausgewiesene Steuerbeträge (§ 14c UStG) sowie Steuerbeträge, die "
         "nach § 6a Absatz 4 Satz 2, § 17 Absatz 1 Satz 6, § 25b Absatz 2 UStG oder von einem Auslagerer oder "
         "Lagerhalter nach § 13a Absatz 1 Nummer 6 UStG geschuldet werden, wurden mit dem Wert 0.00 erklärt."},
    {.field = "Kz39",
     .id = "110085215",
     .finding = "Der Abzug der festgesetzten Sondervorauszahlung für Dauerfristverlängerung (in der Regel nur in der "
                "letzten Voranmeldung des Besteuerungszeitraums auszufüllen) wurde mit dem Wert 0.00 erklärt."},
    {.field = "Kz50",
     .id = "110085216",
     .finding = "Bei den ergänzenden Angaben zu Minderungen nach § 17 Absatz 1 Sätze 1 und 2 in Verbindung mit Absatz "
                "2 Nummer 1 Satz 1 UStG wurde eine Minderung der Bemessungsgrundlage mit dem Wert 0 erklärt."},
    {.field = "Kz37",
     .id = "110085217",
     .finding =
         "Bei den ergänzenden Angaben zu Minderungen nach § 17 Absatz 1 Sätze 1 und 2 in Verbindung mit Absatz 2 "
         "Nummer 1 Satz 1 UStG wurde eine Minderung der abziehbaren Vorsteuerbeträge mit dem Wert 0.00 erklärt."},
};

/// A base that has a tax field counts as zero only together with its tax.
Condition declaredAsZero(Field amount) {
  // Whether a tax field belongs to the amount is settled here, once, while the rule is built; the
  // returned condition is what looks at the data. With a base of 0 and a tax of 5 the last
  // comparison fails and no hint appears, since the entry does carry a value. The filled test
  // comes first because the hint is about an amount that was given, not one left out.
  if (const auto tax = taxOf(amount)) return filled(amount, *tax) && number(amount) == 0 && number(*tax) == 0;
  // Without a tax field the amount decides alone.
  return filled(amount) && number(amount) == 0;
}

// Turns one row into a rule of the hint kind, which the rule book files among the hints and not
// among the errors. The rule reports on the amount itself, so in a partial validation a change to
// Kz10 alone does not call for it.
Rule zeroValueHint(const ZeroValue& zero) {
  // For Kz41 the name becomes UStVA_Kz41_Nullwertangabe_Hinweis, which also enters the rule's path
  // and its timing key. The field is wrapped in a std::string because two plain C strings cannot
  // be joined with a plus. The text is joined without separators: Kz95 yields its finding, the
  // plural advice and the sentence on the tax, each later part bringing its own leading space.
  return {.name = "UStVA_" + std::string(zero.field) + "_Nullwertangabe_Hinweis",
          .kind = kHinweis,
          .id = zero.id,
          .field = zero.field,
          .when = missing(kVoranmeldung["Kz10"]) && declaredAsZero(zero.field),
          .text = std::string(zero.finding).append(zero.advice).append(zero.afterword)};
}

}  // namespace

Rules zeroValueHints() {
  Rules rules;
  // One rule for each row, so a new hint of this sort takes a new row and no further code.
  for (const ZeroValue& zero : kZeroValues) rules.add(zeroValueHint(zero));
  return rules;
}

}  // namespace quelt_ustva_2023
