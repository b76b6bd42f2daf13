#pragma once

#include "generated/ustva_2023/language/Rule.h"

namespace quelt_ustva_2023 {

// The rules that recur in the three kinds of declaration, each on the kind's own fields.

/// "Bitte machen Sie Angaben im Feld ...".
std::string pleaseFillIn(Field field);

/// A declaration that is present must give the field.
Rule mandatory(std::string name, std::string_view id, Field field, std::string text);

Rule jahrGiven(std::string name, Area declaration);
Rule jahrIsVeranlagungszeitraum(std::string name, std::string_view id, Area declaration);
Rule steuernummerGiven(std::string name, Area declaration);
Rule kz09Given(std::string name, Area declaration);
/// Beside a party's area, Kz09 holds the maker's number and nothing else. `mandant` is the text's word for that area.
Rule kz09IsHerstellerIdOnly(std::string name, Area declaration, const std::string& mandant);
Rule kz23WithBegruendung(std::string name, Area declaration);
Rule kz23Hinweis(std::string name, Area declaration);

}  // namespace quelt_ustva_2023
