/*
 * Builds the eleven checks on the name and address of one party, which serve adviser and
 * entrepreneur alike. The fields are first looked up in the given area, then grouped by kind of
 * address, and the conditions combine these groups to find missing, mixed or incomplete addresses.
 * Town and postcode stay outside the groups because the kinds treat them differently. Ten rules
 * are errors; the last, on a missing street or house number, is a hint.
 */
#include "generated/ustva_2023/rules/Addresses.h"

namespace quelt_ustva_2023 {

Rules addressRules(Area party) {
  // Goes into the rule names and the message texts. The texts add an "s" for the genitive, so the
  // area's name has to be a noun that takes one.
  const std::string who(party.name());
  // Picks between the two ids given with each rule, the adviser's first. The order of the
  // arguments matters, as both are plain strings and a swap would still compile.
  const auto id = [&](std::string_view berater, std::string_view unternehmer) {
    // Any area other than kBerater gets the second id, so a third party would need its own case
    // here.
    return party == kBerater ? berater : unternehmer;
  };

  // Either Bezeichnung or Name is enough: the rule fires when both are missing, and its finding is
  // attached to Name.
  const Field Bezeichnung = party["Bezeichnung"];
  const Field Name = party["Name"];
  const Field Str = party["Str"];
  const Field Hausnummer = party["Hausnummer"];
  // A supplement needs a house number. That rule holds back when a postbox field or GKPLZ is
  // filled, because the _Anschrift error already fires for such a mixture.
  const Field HNrZusatz = party["HNrZusatz"];
  const Field AnschriftenZusatz = party["AnschriftenZusatz"];
  // Shared by the domestic, the foreign and the GKPLZ address, so Ort beside AuslandsPLZ or GKPLZ
  // is no conflict. Beside a postbox field it is one, since the postbox has its own PostfachOrt.
  const Field Ort = party["Ort"];
  const Field PLZ = party["PLZ"];
  // Marks an address as foreign. With it, Land must be given too; without it, Land is an error as
  // soon as a street, town, postbox or other postcode field is filled.
  const Field AuslandsPLZ = party["AuslandsPLZ"];
  const Field Land = party["Land"];
  const Field PostfachOrt = party["PostfachOrt"];
  const Field Postfach = party["Postfach"];
  const Field PostfachPLZ = party["PostfachPLZ"];
  // Goes together with Ort alone: a street field, PLZ, a foreign field or a postbox field beside
  // it makes the address ambiguous.
  const Field GKPLZ = party["GKPLZ"];

  // May accompany PLZ or a foreign address, so Str with AuslandsPLZ raises no conflict, whereas
  // Str with Postfach or GKPLZ does.
  const Fields street{Str, Hausnummer, HNrZusatz, AnschriftenZusatz};
  const Fields abroad{AuslandsPLZ, Land};
  // These three belong together, and no field of another kind may stand beside them.
  const Fields postbox{Postfach, PostfachPLZ, PostfachOrt};

  // Several errors can arise from one gap. If Postfach is the only address field filled, the rules
  // _PostfachOrt, _PLZ and _Postfachanschrift all fire. The rules that demand a name or some
  // address test present(party), so a party that is not given at all is not asked for them. The
  // list order matters, because findings follow it.
  return {
      Rule{.name = who + "_Name",
           .kind = kFehler,
           .id = id("110085144", "110085165"),
           .field = Name,
           .when = present(party) && missing(Bezeichnung, Name),
           .text = "Sie haben Angaben zum " + who +
                   " gemacht. Bitte geben Sie auch die Bezeichnung und/oder den Namen des " + who + "s an."},

      Rule{
          .name = who + "_Adresse",
          .kind = kFehler,
          .id = id("110085145", "110085166"),
          .field = Str,
          .when = present(party) && missing(street, PLZ, Ort, abroad, postbox, GKPLZ),
          .text = "Sie haben Angaben zum " + who + " gemacht. Bitte geben Sie auch die Anschrift des " + who + "s an."},

      Rule{.name = who + "_Anschrift",
           .kind = kFehler,
           .id = id("110085147", "110085168"),
           .field = Str,
           .when = (filled(PLZ) && anyFilled(abroad, postbox, GKPLZ)) ||  //
                   (anyFilled(abroad) && anyFilled(PLZ, postbox, GKPLZ)) ||
                   (anyFilled(postbox) && anyFilled(street, PLZ, Ort, abroad, GKPLZ)) ||
                   (filled(GKPLZ) && anyFilled(street, PLZ, abroad, postbox)),
           .text = "Bitte geben Sie beim " + who +
                   " nur eine Anschrift (Inlands-, Auslands-, Postfach- oder Großkundenanschrift) an."},

      Rule{.name = who + "_Ort",
           .kind = kFehler,
           .id = id("110085149", "110085170"),
           .field = Ort,
           .when = anyFilled(street, PLZ, abroad, GKPLZ) && missing(postbox) && missing(Ort),
           .text = "Bitte geben Sie bei der Inlands-, Auslands- beziehungsweise Großkundenanschrift des " + who +
                   "s auch den Ort an."},

      Rule{.name = who + "_PostfachOrt",
           .kind = kFehler,
           .id = id("110085151", "110085172"),
           .field = PostfachOrt,
           .when = anyFilled(Postfach, PostfachPLZ) && missing(street, PLZ, abroad, GKPLZ) && missing(PostfachOrt),
           .text = "Bitte geben bei der Postfachanschrift des " + who + "s auch den Ort (Postfach) an."},

      Rule{.name = who + "_PLZ",
           .kind = kFehler,
           .id = id("110085153", "110085174"),
           .field = PLZ,
           .when = present(party) && anyFilled(street, Ort, Land, Postfach, PostfachOrt) &&
                   missing(PLZ, AuslandsPLZ, PostfachPLZ, GKPLZ),
           .text = "Bei der Anschrift des " + who +
                   "s wurde keine Postleitzahl angegeben. Bitte geben Sie je nach Anschrifttyp die Postleitzahl, die "
                   "Auslandspostleitzahl, die Postfachpostleitzahl oder die Großkundenpostleitzahl an."},

      Rule{.name = who + "_Land",
           .kind = kFehler,
           .id = id("110085155", "110085176"),
           .field = Land,
           .when = filled(AuslandsPLZ) && missing(PLZ, postbox, GKPLZ) && missing(Land),
           .text = "Beim " + who +
                   " wurden Angaben zu einer Auslandsanschrift gemacht (Auslandspostleitzahl). Bitte geben Sie auch "
                   "das Land an."},

      Rule{.name = who + "_Land_Ausland",
           .kind = kFehler,
           .id = id("110085157", "110085178"),
           .field = Land,
           .when = missing(AuslandsPLZ) && anyFilled(street, PLZ, Ort, postbox, GKPLZ) && filled(Land),
           .text = "Die Angabe des Landes bei der Anschrift des " + who +
                   "s ist nur bei Auslandsanschriften erlaubt. Bei Auslandsanschriften ist darüber hinaus stets auch "
                   "die Auslandspostleitzahl und der Ort anzugeben."},

      Rule{.name = who + "_Postfachanschrift",
           .kind = kFehler,
           .id = id("110085159", "110085180"),
           .field = Postfach,
           .when = anyFilled(postbox) && missing(street, PLZ, Ort, abroad, GKPLZ) && partlyFilled(postbox),
           .text = "Die Angaben zur Postfachanschrift des " + who +
                   "s sind unvollständig. Bei einer Postfachanschrift sind das Postfach, die Postfachpostleitzahl und "
                   "der Ort (Postfach) anzugeben."},

      Rule{.name = who + "_Hausnummerzusatz",
           .kind = kFehler,
           .id = id("110085161", "110085182"),
           .field = HNrZusatz,
           .when = filled(HNrZusatz) && missing(postbox, GKPLZ) && missing(Hausnummer),
           .text = "Die Angabe eines Hausnummerzusatzes bei der Adresse des " + who +
                   "s kann nur erfolgen, wenn auch eine Hausnummer angegeben wurde."},

      Rule{.name = who + "_Str_Hausnummer",
           .kind = kHinweis,
           .id = id("110085163", "110085184"),
           .field = Str,
           .when =
               anyFilled(street, PLZ, AuslandsPLZ, Ort, Land) && missing(postbox, GKPLZ) && anyMissing(Str, Hausnummer),
           .text = "Beim " + who +
                   " wurde eine Inlands- oder Auslandsanschrift angegeben, jedoch fehlen Angaben zur Straße "
                   "beziehungsweise Hausnummer."},
  };
}

}  // namespace quelt_ustva_2023
