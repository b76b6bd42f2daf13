/*
 * Checks an IBAN from the general to the particular: overall form, known country, the country's
 * own layout, and last the check digits. Each step relies on the one before and has its own error
 * id, so the first failure decides what is reported. The layouts are a table with one pattern per
 * country.
 */
#include "runtime/checks/verifiers/bank/IBANVerifier.h"

#include <algorithm>

#include "runtime/base/text/Pattern.h"
#include "runtime/checks/verifiers/Ziffern.h"

namespace torvelrules_46_0 {
namespace {

using enum FeldtypFehlerId;

struct Landesform {
  std::string_view land;
  /// Country, check digits, and the parts of the national account number.
  std::string_view muster;
};

// The search is linear, so the order of the rows is free. The parts of a pattern are not captured
// and only document the structure: for "DE" they add up to 22 characters. BL, GF, GP, MF, MQ, PM,
// RE and YT, which `BICVerifier` accepts, have no row here and give `kIbanLand`.
constexpr Landesform kLandesformen[] = {
    {"AD", "AD[0-9]{2}[0-9]{4}[0-9]{4}[a-zA-Z0-9]{12}"},
    {"AT", "AT[0-9]{2}[0-9]{5}[0-9]{11}"},
    {"BE", "BE[0-9]{2}[0-9]{3}[0-9]{7}[0-9]{2}"},
    {"BG", "BG[0-9]{2}[A-Z]{4}[0-9]{4}[0-9]{2}[a-zA-Z0-9]{8}"},
    {"CH", "CH[0-9]{2}[0-9]{5}[a-zA-Z0-9]{12}"},
    {"CY", "CY[0-9]{2}[0-9]{3}[0-9]{5}[a-zA-Z0-9]{16}"},
    {"CZ", "CZ[0-9]{2}[0-9]{4}[0-9]{6}[0-9]{10}"},
    {"DE", "DE[0-9]{2}[0-9]{8}[0-9]{10}"},
    {"DK", "DK[0-9]{2}[0-9]{4}[0-9]{9}[0-9]{1}"},
    {"EE", "EE[0-9]{2}[0-9]{2}[0-9]{2}[0-9]{11}[0-9]{1}"},
    {"ES", "ES[0-9]{2}[0-9]{4}[0-9]{4}[0-9]{1}[0-9]{1}[0-9]{10}"},
    {"FI", "FI[0-9]{2}[0-9]{6}[0-9]{7}[0-9]{1}"},
    {"FR", "FR[0-9]{2}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{11}[0-9]{2}"},
    {"GB", "GB[0-9]{2}[A-Z]{4}[0-9]{6}[0-9]{8}"},
    {"GI", "GI[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{15}"},
    {"GR", "GR[0-9]{2}[0-9]{3}[0-9]{4}[a-zA-Z0-9]{16}"},
    {"HR", "HR[0-9]{2}[0-9]{7}[0-9]{10}"},
    {"HU", "HU[0-9]{2}[0-9]{3}[0-9]{4}[0-9]{1}[0-9]{15}[0-9]{1}"},
    {"IE", "IE[0-9]{2}[A-Z]{4}[0-9]{6}[0-9]{8}"},
    {"IS", "IS[0-9]{2}[0-9]{4}[0-9]{2}[0-9]{6}[0-9]{10}"},
    {"IT", "IT[0-9]{2}[A-Z]{1}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{12}"},
    {"LI", "LI[0-9]{2}[0-9]{5}[a-zA-Z0-9]{12}"},
    {"LT", "LT[0-9]{2}[0-9]{5}[0-9]{11}"},
    {"LU", "LU[0-9]{2}[0-9]{3}[a-zA-Z0-9]{13}"},
    {"LV", "LV[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{13}"},
    {"MC", "MC[0-9]{2}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{11}[0-9]{2}"},
    {"MT", "MT[0-9]{2}[A-Z]{4}[0-9]{5}[a-zA-Z0-9]{18}"},
    {"NL", "NL[0-9]{2}[A-Z]{4}[0-9]{10}"},
    {"NO", "NO[0-9]{2}[0-9]{4}[0-9]{6}[0-9]{1}"},
    {"PL", "PL[0-9]{2}[0-9]{8}[0-9]{16}"},
    {"PT", "PT[0-9]{2}[0-9]{4}[0-9]{4}[0-9]{11}[0-9]{2}"},
    {"RO", "RO[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{16}"},
    {"SE", "SE[0-9]{2}[0-9]{3}[0-9]{16}[0-9]{1}"},
    {"SI", "SI[0-9]{2}[0-9]{5}[0-9]{8}[0-9]{2}"},
    {"SK", "SK[0-9]{2}[0-9]{4}[0-9]{6}[0-9]{10}"},
    {"SM", "SM[0-9]{2}[A-Z]{1}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{12}"},
    {"VA", "VA[0-9]{2}[0-9]{3}[0-9]{15}"},
};

/// The country and the check digits.
constexpr std::size_t kKopfLaenge = 4;

// Looks only at the last ten digits, the account number in the German layout; the bank code before
// them does not matter.
bool istDeutschesNullkonto(std::string_view iban) { return iban.starts_with("DE") && iban.ends_with("0000000000"); }

}  // namespace

FeldtypFehlerId IBANVerifier::verify(std::string_view wert, IDefdatenSteuernummer* /*defdaten*/) const {
  static const Pattern kForm("[a-zA-Z]{2}[0-9]{2}[0-9a-zA-Z]{1,30}");
  // Ensures that the two cuts below are in range. Lower case passes here, but the country codes in
  // the table are upper case, so "de" fails as `kIbanLand`.
  if (!kForm.matches(wert)) return kIbanForm;

  const Landesform* form = std::ranges::find(kLandesformen, wert.substr(0, 2), &Landesform::land);
  // `form` may be read only after this test, since the end of the table is not a row.
  if (form == std::end(kLandesformen)) return kIbanLand;
  // The zero account is tested separately because the "DE" pattern accepts any digits. It shares
  // the id of a wrong layout.
  if (!getCachedPattern(form->muster).matches(wert) || istDeutschesNullkonto(wert)) return kIbanLandesform;
  // The check runs over the account part first and the head last, so "DE89" counts as 13, 14, 8, 9
  // at the end. Passing two views saves building the rearranged text.
  return stimmtIso7064Mod97(wert.substr(kKopfLaenge), wert.substr(0, kKopfLaenge)) ? kGueltig : kIbanPruefziffer;
}

}  // namespace torvelrules_46_0
