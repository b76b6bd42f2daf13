/*
 * Accepts an address if it matches a pattern and its last label is in the embedded list; pattern
 * and list are built once, on the first call.
 */
#include "runtime/checks/verifiers/EMailVerifier.h"

#include <set>
#include <vector>

#include "runtime/base/text/Pattern.h"
#include "runtime/base/text/Strings.h"
#include "runtime/checks/verifiers/TopLevelDomains.txt.h"

namespace torvelrules_46_0 {
namespace {

Pattern adressmuster() {
  // One to 63 characters (1 + 61 + 1), with no hyphen at either end; the optional group admits a
  // single character.
  const std::string label = "[a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?";
  return Pattern("[a-zA-Z0-9.!#$%&'*+/=?^_`{|}~-]+@" + label + R"((?:\.)" + label + ")*");
}

std::set<std::string> liesTopLevelDomains() {
  std::set<std::string> domains;
  for (const std::string& zeile : split(embedded::top_level_domains::kBytes, '\n')) {
    // Entries are stored in lower case, so verify must lower the label before looking it up.
    if (!zeile.empty() && !zeile.starts_with('#')) domains.insert(toLower(trim(zeile)));
  }
  return domains;
}

}  // namespace

FeldtypFehlerId EMailVerifier::verify(std::string_view wert, IDefdatenSteuernummer* /*defdaten*/) const {
  static const Pattern kAdresse = adressmuster();
  static const std::set<std::string> kTopLevelDomains = liesTopLevelDomains();
  if (!kAdresse.matches(wert)) return FeldtypFehlerId::kEMailUngueltig;

  const std::string_view letztesLabel = wert.substr(wert.find_last_of(".@") + 1);
  return kTopLevelDomains.contains(toLower(letztesLabel)) ? FeldtypFehlerId::kGueltig
                                                          : FeldtypFehlerId::kEMailUngueltig;
}

}  // namespace torvelrules_46_0
