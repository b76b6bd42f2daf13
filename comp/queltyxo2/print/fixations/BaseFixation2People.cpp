/*
 * Writes the sender blocks, the taxpayers' names and the name of the tax office. The sender
 * methods read fields through `Fields`, assemble name and address from whichever parts are there,
 * and write them through `SenderWriter` under the block's number. Throughout, a missing field
 * differs from an empty one: presence decides which kind of address is used and whether a blank is
 * inserted. Field paths come from the caller's structures or, for taxpayers, from the template's
 * parameters.
 */
#include <initializer_list>

#include "comp/queltyxo2/Log.h"
#include "comp/queltyxo2/data/YXODaten.h"
#include "comp/queltyxo2/print/EngineAccess.h"
#include "comp/queltyxo2/print/PrintVariables.h"
#include "comp/queltyxo2/print/fixations/BaseFixation2.h"
#include "util/NumberTexts.h"
#include "util/Strings.h"

namespace quelt::print2::businesslogic {
namespace {

using util::trim;
using yxo2::logError;

/// A field's value; none when the block does not hold the field, which is not the same as an empty value.
using Value = std::optional<std::string>;

// These endings serve twice: behind "export.absender.<number>." as variable names and, for
// telephone and e-mail, behind "absender.prefix." as parameter names. Changing one affects the
// templates in both places.
constexpr std::string_view kHeading = "ueberschrift";
constexpr std::string_view kName = "name";
constexpr std::string_view kStreet = "strasseMitHausNr";
constexpr std::string_view kPlace = "plzort";
constexpr std::string_view kTelephone = "telefonnr";
constexpr std::string_view kEmail = "email";

/// Reads the block's fields by path, or by name within a container.
class Fields {
 public:
  // Keeps a reference to the service, which must outlive this object, but its own copy of the
  // container path. The container is put before each name as it is, so it must bring its own
  // separator.
  explicit Fields(const DataSetServiceQueltDataImpl& service, std::string_view container = "")
      : service_(service), container_(container) {}

  Value operator[](const std::string& path) const {
    // An empty path means that the form has no such field. It is tested before the container is
    // added, since otherwise the container's own path would be looked up.
    const auto field = path.empty() ? nullptr : service_.findField(container_ + path);
    return field ? Value(field->getWert()) : std::nullopt;
  }

 private:
  const DataSetServiceQueltDataImpl& service_;
  std::string container_;
};

/// The first value, and then each further one that is there with a blank before it.
std::string join(const Value& first, std::initializer_list<Value> further) {
  // A missing first value does not suppress the blank of the next: none and "Max" give " Max".
  // Callers trim where that matters.
  std::string text = first.value_or("");
  for (const Value& value : further) {
    if (value) text.append(" ").append(*value);
  }
  return text;
}

// A missing value adds nothing, not even the blank.
std::string withTrailingBlank(const Value& value) { return value ? *value + ' ' : ""; }

struct Address {
  std::string street;
  std::string place;
};

// Tries the kinds of address in turn: domestic, foreign, the postal code in `gkPlz`, post office
// box. The first one whose deciding field is present wins, even if that field is empty, so the
// order of the checks is the order of precedence.
Address addressOf(const Fields& fields, const SenderPaths& paths) {
  Value houseNumber = fields[paths.hausnummer];
  // Only a house number that is present is normalized, so that a missing one stays missing and
  // `join` adds no blank for it.
  if (houseNumber) houseNumber = util::normalizeNumber(*houseNumber);
  const std::string street = join(fields[paths.str], {houseNumber, fields[paths.hNrZusatz]});
  const Value ort = fields[paths.ort];
  if (const Value plz = fields[paths.plz]) return {street, join(plz, {ort})};
  if (const Value plz = fields[paths.auslandsPlz]) return {street, join(plz, {ort, fields[paths.land]})};

  Value boxOrt = fields[paths.postfachOrt];
  // The town of the general address stands in when there is none for the box. It applies to both
  // branches below.
  if (!boxOrt) boxOrt = ort;
  if (const Value plz = fields[paths.gkPlz]) return {street, join(plz, {boxOrt})};
  // Here the box replaces the street, even if a street was found: box "123" gives "Postfach 123".
  if (const Value box = fields[paths.postfach]) return {"Postfach " + *box, join(fields[paths.postfachPlz], {boxOrt})};
  // The street can still be printed without a place.
  return {street, ""};
}

// The places within the groups of `SenderFieldNames`, counted from 0.

enum PersonPlace { kTitle = 0, kOrganisation = 1, kFirstName = 3, kSurname = 4, kPhoneField = 7, kEmailField = 8 };
// These index the address groups of `SenderFieldNames` and must match the order in which those are
// filled. Place 3 is not read here.
enum AddressPlace { kStr = 0, kHausnummer = 1, kZusatz = 2, kPlz = 4, kOrt = 5, kLand = 6, kPostfach = 7 };

std::string nameOf(const Fields& fields, const SenderFieldNames& names) {
  const auto& person = names.person;
  // The rule decides which of the person's fields count. If none of them is there, the result is
  // empty, which `exportSenderFromValues` takes as no sender.
  switch (names.nameRule) {
    case NameRule::kFullName:
      return withTrailingBlank(fields[person[kTitle]]) + join(fields[person[kFirstName]], {fields[person[kSurname]]});
    case NameRule::kSurname:
    case NameRule::kSurnameOnly:
      return fields[person[kSurname]].value_or("");
    case NameRule::kOrganisation:
      return fields[person[kOrganisation]].value_or("");
  }
  return {};
}

// As with the paths, the first address with its deciding field wins: domestic, then foreign, then
// post office box. Unlike there, a street is returned only together with the address it belongs
// to.
Address addressOf(const Fields& fields, const SenderFieldNames& names) {
  const auto streetOf = [&fields](const SenderFieldNames::Address& group) {
    return join(fields[group[kStr]], {fields[group[kHausnummer]], fields[group[kZusatz]]});
  };
  if (const Value plz = fields[names.domestic[kPlz]]) {
    return {streetOf(names.domestic), join(plz, {fields[names.domestic[kOrt]]})};
  }
  if (const Value plz = fields[names.foreign[kPlz]]) {
    // The country comes first here, before postal code and town, while the variant for paths puts
    // it last.
    return {streetOf(names.foreign), join(fields[names.foreign[kLand]], {plz, fields[names.foreign[kOrt]]})};
  }
  if (const Value box = fields[names.postOfficeBox[kPostfach]]) {
    return {"Postfach " + *box, join(fields[names.postOfficeBox[kPlz]], {fields[names.postOfficeBox[kOrt]]})};
  }
  return {};
}

/// Writes the variables of one sender block.
class SenderWriter {
 public:
  // Holds references to both maps, so it must not outlive them. Block number 2 gives the stem
  // "export.absender.2.".
  SenderWriter(const SimplyTypedMap& parameters, SimplyTypedMap& exports, const SenderBlock& block)
      : parameters_(parameters), exports_(exports), stem_("export.absender." + std::to_string(block.number) + '.') {}

  void set(std::string_view ending, std::string_view value) const { exports_.setStringVariable(nameOf(ending), value); }

  /// A telephone number or an e-mail address, behind the template's prefix for it.
  void setContact(std::string_view ending, const std::string& value) const {
    // Without this check an empty contact would print as a bare prefix.
    if (!value.empty()) set(ending, prefixOf(ending) + value);
  }

  void exportContacts(const FormatFixationExternalClass& fixation, FormatState& state, const std::string& telephonePath,
                      const std::string& emailPath) const {
    fixation.exportDataField(state, telephonePath, exports_, nameOf(kTelephone), true, prefixOf(kTelephone));
    // An empty path means there is no e-mail field to ask for. The telephone path is passed on
    // without such a check.
    if (emailPath.empty()) return;
    fixation.exportDataField(state, emailPath, exports_, nameOf(kEmail), true, prefixOf(kEmail));
  }

 private:
  std::string nameOf(std::string_view ending) const { return stem_ + std::string(ending); }
  std::string prefixOf(std::string_view ending) const {
    return textOf(parameters_, "absender.prefix." + std::string(ending));
  }

  const SimplyTypedMap& parameters_;
  SimplyTypedMap& exports_;
  std::string stem_;
};

// Logs the missing service itself, so callers only need to return.
const DataSetServiceQueltDataImpl* findSenderService(const FormatState& state) {
  const auto* service = DataSetServiceQueltDataImpl::of(state);
  if (service == nullptr) logError("Absender kann nicht exportiert werden, da kein Zugriff auf Datenfeldservice!");
  return service;
}

}  // namespace

void BaseFixation2::exportSenderShort(FormatState& state, const SimplyTypedMap& parameters, SimplyTypedMap& exports,
                                      const SenderBlock& block, const ShortSenderPaths& paths) const {
  const auto* service = findSenderService(state);
  if (service == nullptr) return;
  // Missing and empty fields are treated alike in the short form, so its heading, name, street and
  // place are always set, if need be to an empty text.
  const auto text = [fields = Fields(*service)](const std::string& path) { return fields[path].value_or(""); };
  const std::string plz = text(paths.plz);

  const SenderWriter sender(parameters, exports, block);
  sender.set(kHeading, block.heading);
  sender.set(kName, text(paths.name));
  sender.set(kStreet, text(paths.strasse));
  // Avoids a leading blank before the town when there is no postal code.
  sender.set(kPlace, plz.empty() ? text(paths.ort) : plz + ' ' + text(paths.ort));
  sender.setContact(kTelephone, text(paths.telefon));
  sender.setContact(kEmail, text(paths.email));
}

bool BaseFixation2::exportSender(FormatState& state, const SimplyTypedMap& parameters, SimplyTypedMap& exports,
                                 const SenderBlock& block, const SenderPaths& paths) const {
  const auto* service = findSenderService(state);
  if (service == nullptr) return false;
  const Fields fields(*service);
  const Value bezeichnung = fields[paths.bezeichnung];
  const Value surname = fields[paths.name];
  // Decided before anything is written, so a sender without a name leaves the exports as they
  // were. A first name alone is not enough.
  if (!bezeichnung && !surname) return false;

  const std::string name = withTrailingBlank(bezeichnung) + join(fields[paths.vorname], {surname});
  const Address address = addressOf(fields, paths);

  const SenderWriter sender(parameters, exports, block);
  // With a surname alone, the joined text starts with a blank, which `trim` removes.
  sender.set(kName, surname ? trim(name) : name);
  sender.set(kHeading, block.heading);
  // The street variable is left unset when there is no street, whereas the place is written even
  // if empty.
  if (!address.street.empty()) sender.set(kStreet, address.street);
  sender.set(kPlace, address.place);
  sender.exportContacts(*this, state, paths.telefon, paths.email);
  return true;
}

bool BaseFixation2::exportSenderFromValues(FormatState& state, const SimplyTypedMap& parameters,
                                           SimplyTypedMap& exports, const SenderBlock& block,
                                           const SenderFieldNames& names) const {
  const auto* service = findSenderService(state);
  if (service == nullptr) return false;
  const Fields fields(*service, names.containerPath);

  const SenderWriter sender(parameters, exports, block);
  // Written before the name is known, so the heading remains in the exports even when the answer
  // is false.
  sender.set(kHeading, block.heading);
  const std::string name = nameOf(fields, names);
  if (name.empty()) return false;
  sender.set(kName, trim(name));

  const Address address = addressOf(fields, names);
  if (!address.street.empty()) sender.set(kStreet, trim(address.street));
  sender.set(kPlace, trim(address.place));
  const std::string& email = names.person[kEmailField];
  // `exportDataField` knows nothing of the container, so the full path is built here. An empty
  // e-mail name must stay empty for `exportContacts` to skip it; with the container added it would
  // no longer be.
  sender.exportContacts(*this, state, names.containerPath + names.person[kPhoneField],
                        email.empty() ? "" : names.containerPath + email);
  return true;
}

void BaseFixation2::exportTaxpayerNames(const DataSetServiceQueltDataImpl& service, const SimplyTypedMap& parameters,
                                        SimplyTypedMap& exports) const {
  const std::string surnamePath = textOf(parameters, "feldid.stpfl1.nachname");
  const std::string firstNamePath = textOf(parameters, "feldid.stpfl1.vorname");
  // A template that names neither field does not want the names, so this is no error.
  if (surnamePath.empty() && firstNamePath.empty()) return;

  const Fields fields(service);
  std::string names = trim(join(fields[surnamePath], {fields[firstNamePath]}));
  if (!names.empty()) {
    // The second person is looked at only if the first has a name. A parameter that is empty gives
    // an empty path and so no value.
    const Value surname2 = fields[textOf(parameters, "feldid.stpfl2.nachname")];
    const Value firstName2 = fields[textOf(parameters, "feldid.stpfl2.vorname")];
    // `join` supplies the blank after "und". With only a second first name, "Muster Max" and
    // "Erika" give "Muster Max und Erika".
    if (surname2 || firstName2) names = trim(join(names + " und", {surname2, firstName2}));
  } else if (textOf(parameters, "stpfl.name.optional") != kJa) {
    logError("Name(n) fuer Steuerpflichtige(r) nicht exportierbar! Entweder >", surnamePath, "< oder >", firstNamePath,
             "< muss im Nutzdatensatz vorhanden sein.");
    return;
  }
  exports.setStringVariable("export.steuernamen", names);
}

void BaseFixation2::exportTaxOfficeName(const iface::IPrintDaten* printDaten, SimplyTypedMap& exports) const {
  if (printDaten == nullptr) {
    logError("Steuerfall ist nicht gesetzt!");
    return;
  }
  // The recipient is known only to this kind of data block; for another one the cast gives null
  // and nothing is exported.
  const auto* block = dynamic_cast<const yxo2::YXODaten*>(&printDaten->getNutzdatenblock());
  if (block == nullptr) {
    logError("Steuerfalldaten liegen nicht im erwarteten Format vor");
    return;
  }
  const std::string number = trim(block->getEmpfaenger());
  const bool isTaxOffice = trim(block->getEmpfaengerId()) == "F";
  std::string name = number;
  // The name is looked up only for the recipient kind "F". For any other kind, or without a match,
  // `name` keeps the number and the failure is logged.
  if (const auto office = isTaxOffice ? printDaten->getPrintSupport().getFinanzamtName(number) : std::nullopt) {
    // The addition is appended after a blank only if there is one, so the name never ends in a
    // stray blank because of it.
    name = office->zusatz.empty() ? office->name : office->name + ' ' + office->zusatz;
  } else {
    logError("Kann Namen fuer Finanzamt mit Nr=", number, " nicht ermitteln - vermerke Nummer");
  }
  exports.setStringVariable("export.meta.finanzamtname", name);
}

}  // namespace quelt::print2::businesslogic
