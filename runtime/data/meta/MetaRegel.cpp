/*
 * Builds a rule's property table and its list of referenced occurrences from a generated record.
 * The constructor resolves field numbers through the model, turns each known reference into an
 * identifier, and stores texts, fields and references under the rule's keys. The set of references
 * holds pointers into the rule's own vector, so that vector must stay unchanged once the set is
 * filled.
 */
#include "runtime/data/meta/MetaRegel.h"

#include "runtime/base/text/Strings.h"
#include "runtime/data/meta/MetaDatenartVZApp.h"
#include "runtime/data/meta/MetaFeld.h"
#include "runtime/data/meta/Properties.h"

namespace torvelrules_46_0 {
namespace {

// Built on the first call and shared by all rules. Keys such as KEY_Container are listed although
// the constructor gives them no value.
const SchluesselMenge& regelSchluessel() {
  using R = IMetaRegel;
  static const SchluesselMenge kSchluessel =
      makeSchluessel({R::KEY_Container, R::KEY_Name, R::KEY_PfadName, R::KEY_Fehlercode, R::KEY_Fehlertext,
                      R::KEY_Regelart, R::KEY_RefVordrucke, R::KEY_RefFelder, R::KEY_RefIdentifier,
                      R::KEY_ReferenzierteFeldIdentifierIntern, R::KEY_Fehlerfeld, R::KEY_Annotation});
  return kSchluessel;
}

// Pieces that are not integers are dropped without a gap: "1,x,3" gives {1, 3}.
std::vector<int> parseIndexSpec(std::string_view indexSpec) {
  std::vector<int> indizes;
  for (const std::string& piece : split(indexSpec, ',')) {
    if (const std::optional<int> index = tryParseInt(piece)) indizes.push_back(*index);
  }
  return indizes;
}

// A literal semantic index takes precedence over a referenced one. A reference is resolved by
// recursion, so a chain of them ends at the first record that has a literal or no further
// reference.
RtInternalIdentifier toIdentifier(const MetaDatenartVZApp& app, const MetaRegelRefDaten& ref) {
  const MetaFeld* feld = app.findFeldByNummer(ref.feldNummer);
  if (!feld) throw std::invalid_argument("Die Feldnummer " + std::to_string(ref.feldNummer) + " ist nicht definiert.");

  SemanticIndexSpec semanticIndex;
  if (!ref.semantischesLiteral.empty()) {
    semanticIndex = SemanticIndexSpec(std::string(ref.semantischesLiteral));
  } else if (ref.semantischeRef) {
    semanticIndex = SemanticIndexSpec(toIdentifier(app, *ref.semantischeRef));
  }
  return {feld->getInfo().uniqueName, parseIndexSpec(ref.indexSpec), ref.usb, {}, std::move(semanticIndex)};
}

}  // namespace

MetaRegel::MetaRegel(const MetaDatenartVZApp& app, const MetaRegelDaten& daten, Annotationen annotationen)
    : entity_(regelSchluessel()) {
  FelderListe felder;
  for (const MetaRegelRefDaten& ref : daten.refs) {
    // A reference to an unknown field number is skipped here, so the exception in toIdentifier can
    // only come from a semantic index. Both lists grow together and keep matching positions.
    if (const MetaFeld* feld = app.findFeldByNummer(ref.feldNummer)) {
      felder.push_back(feld);
      identifiers_.push_back(toIdentifier(app, ref));
    }
  }
  // The addresses are taken only now because push_back may move the elements, which would leave
  // earlier pointers dangling.
  for (const RtInternalIdentifier& identifier : identifiers_) referenzen_.insert(&identifier);

  entity_.setText(KEY_Name, daten.name);
  entity_.setText(KEY_PfadName, daten.pfadName);
  entity_.setText(KEY_Fehlercode, daten.fehlercode);
  entity_.setText(KEY_Fehlertext, daten.fehlertext);
  entity_.setText(KEY_Regelart, daten.regelart);
  entity_.setWert(KEY_RefFelder, std::map<std::string, FelderListe>{{"", std::move(felder)}});
  entity_.setWert(KEY_ReferenzierteFeldIdentifierIntern, referenzen_);
  // The cast fixes the stored pointer type: boost::any_cast needs an exact match and would not
  // convert a const MetaFeld* to the interface.
  entity_.setWert(KEY_Fehlerfeld, static_cast<const IMetaFeld*>(app.findFeld(daten.fehlerfeld)));
  entity_.setAnnotationen(std::move(annotationen));
}

const std::string& MetaRegel::getName() const { return property<std::string>(entity_, KEY_Name); }

const std::string& MetaRegel::getPfadName() const { return property<std::string>(entity_, KEY_PfadName); }

}  // namespace torvelrules_46_0
