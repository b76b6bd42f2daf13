/*
 * Validates one block against the rules and turns the outcome into a step code. The first run
 * creates a session with logger, tax number access and mode, which later blocks reuse. Each run
 * applies the test date, reports empty contexts, binds the conditions to the block and then calls
 * the validator. Its findings pass through a sink into the result document, and the counts of the
 * sink together with the empty contexts give the verdict.
 */
#include "comp/queltyxo2/steps/YxoValidator.h"

#include "comp/queltyxo2/adapters/DefdatenSteuernummerImpl.h"
#include "comp/queltyxo2/adapters/YxoErgebnisAdapter.h"
#include "comp/queltyxo2/adapters/YxoLoggerAdapter.h"
#include "comp/queltyxo2/data/YXOErklDaten.h"
#include "comp/queltyxo2/steps/TestDate.h"
#include "runtime/base/Exceptions.h"
#include "runtime/base/ValidierungsModus.h"
#include "runtime/data/meta/Properties.h"

namespace quelt::yxo2 {
namespace {

using rules::IMetaContainer;
using rules::IMetaFeld;

/// A partial validation covers the first-page fields of this form.
constexpr const char* kPartialContext = "/ESt1A";

bool schemaForbidsEmptyContexts(const rules::IMetaDatenartVZApp& datenart) {
  // The pointer form of any_cast gives null instead of throwing when the value is absent or not a
  // string.
  const auto* version =
      boost::any_cast<std::string>(&datenart.getWert(rules::IMetaDatenartVZApp::KEY_tXMLSchemaSpecificationVersion));
  if (version == nullptr) {
    logDebug("Keine T-XML Schemaversion angegeben, Pruefung auf leere Kontexte inaktiv");
    return false;
  }
  // "1.5" leaves the check off, "2.0" turns it on.
  const bool forbids = !version->starts_with("1.");
  logDebug("T-XML Schemaversion ", *version, ", Pruefung auf leere Kontexte ", forbids ? "aktiv" : "inaktiv");
  return forbids;
}

// Errors are the fallback: a request that asks for neither hints nor errors still gets the error
// rules.
rules::Regelart getRegelart(const iface::IControlData& controlData) {
  if (!controlData.reportsHints()) return rules::Regelart::kFehler;
  return controlData.reportsErrors() ? rules::Regelart::kAlle : rules::Regelart::kHinweis;
}

// Adds the first-page fields of a context, then descends into its child containers, looking each
// one up again by its path. Null entries are logged and skipped, so the remaining fields are still
// collected.
void collectContextIdentifiers(const std::string& kontext, const rules::IMetaDatenartVZApp& datenart,
                               std::vector<YXOIdentifier>& identifiers) {
  const auto logNull = [&](std::string_view what) {
    logError("Unerwarteter Fehler: ", what, " Kontext ", kontext, " ist NULL.");
  };
  const IMetaContainer* container = rules::findContainer(datenart, kontext);
  if (container == nullptr) {
    logNull("MetaContainer für");
    return;
  }
  for (const auto* feld : rules::propertyOr<rules::FelderListe>(*container, IMetaContainer::KEY_FelderListe)) {
    if (feld == nullptr) {
      logNull("MetaFeld in");
    } else if (rules::propertyOr<bool>(*feld, IMetaFeld::KEY_ErsteSeiteFeld)) {
      // Both indices are kJederIndex, so the identifier is not tied to one occurrence of the
      // field.
      identifiers.emplace_back(rules::property<std::string>(*feld, IMetaFeld::KEY_PfadName),
                               std::vector{rules::kJederIndex, rules::kJederIndex});
    }
  }
  for (const auto* child : rules::propertyOr<rules::ContainerListe>(*container, IMetaContainer::KEY_ContainerListe)) {
    if (child == nullptr) {
      logNull("MetaContainer in");
    } else {
      collectContextIdentifiers(rules::property<std::string>(*child, IMetaContainer::KEY_PfadName), datenart,
                                identifiers);
    }
  }
}

// Errors outrank hints. Two value errors, one omission and one empty context make 4 and answer
// kErrorsFound, however many hints there are. Empty contexts are added separately because they are
// reported straight to the result document, not through the sink.
ResultCode getVerdict(const YxoErgebnisAdapter& sink, int emptyContexts) {
  const int fehler = sink.getAnzahl(rules::FehlerKategorie::kWertFehler) +
                     sink.getAnzahl(rules::FehlerKategorie::kAuslassungsFehler) + emptyContexts;
  if (fehler > 0) {
    logInfo("Es wurden ", fehler, " Plausibilisierungsfehler gefunden");
    return ResultCode::kErrorsFound;
  }
  if (sink.getAnzahlHinweise() > 0) {
    logInfo("Es wurden ", sink.getAnzahlHinweise(), " Hinweise gefunden");
    return ResultCode::kHintsFound;
  }
  logDebug("Beende Validierung: Keine Fehler gefunden");
  return ResultCode::kOk;
}

}  // namespace

// What the blocks of one request share. The mode points to defdaten in the same object, so copying
// or moving a session would leave that pointer aimed at the old one.
struct YxoValidator::Session {
  Session(const iface::IControlData& controlData, const ProcessingContext& context)
      : logger(context.host), defdaten(context.taxNumbers), testDate(context.host) {
    modus.defdatenSteuernummer = &defdaten;
    modus.regelart = getRegelart(controlData);
  }

  YxoLoggerAdapter logger;
  DefdatenSteuernummerImpl defdaten;
  TestDate testDate;
  rules::ValidierungsModus modus;
};

// Lets the schema version in the metadata decide on the check for empty contexts; the other
// constructor leaves that to its caller.
YxoValidator::YxoValidator(const rules::ITRValidator& validator)
    : validator_(validator), datenart_(validator.getMetaDatenartVZApp()) {
  if (schemaForbidsEmptyContexts(datenart_)) emptyContexts_.emplace(datenart_);
}

YxoValidator::YxoValidator(const rules::ITRValidator& validator, bool checksEmptyContexts)
    : validator_(validator), datenart_(validator.getMetaDatenartVZApp()) {
  logDebug("Pruefung auf leere Kontexte explizit ", checksEmptyContexts ? "aktiviert" : "deaktiviert");
  if (checksEmptyContexts) emptyContexts_.emplace(datenart_);
}

// Defined after Session because deleting through the unique_ptr needs the complete type.
YxoValidator::~YxoValidator() = default;

void YxoValidator::addBedingung(const std::string& name, std::unique_ptr<YxoApplikationsbedingung> bedingung) {
  // The vector owns the condition, the map only points to it. Adding a name again redirects the
  // map, while the earlier condition stays owned and still receives setRun.
  bedingungenByName_[name] = bedingungen_.emplace_back(std::move(bedingung)).get();
}

ResultCode YxoValidator::run(const iface::IControlData& controlData, YXODaten& block, const ProcessingContext& context,
                             Bearbeitungsergebnis& ergebnis) {
  // Only the first call's control data set the kind of rules, so one validator step must not serve
  // requests with different settings.
  if (!session_) session_ = std::make_unique<Session>(controlData, context);
  const ResultCode dated = session_->testDate.applyTo(session_->modus, controlData.isTestCase());
  if (dated != ResultCode::kOk) return dated;

  // Without the check the count is 0. An empty optional means that the check itself failed, which
  // is different from finding nothing.
  const std::optional<int> emptyContexts = emptyContexts_ ? emptyContexts_->report(block, ergebnis) : 0;
  if (!emptyContexts) return ResultCode::kInternalError;

  // Declared before the sink that refers to it, so that it is destroyed after it. The view is for
  // the sink only; the validator gets the block itself.
  const std::unique_ptr<IYXODaten> view = emptyContexts_ ? createView(block) : nullptr;
  YxoErgebnisAdapter sink(controlData, view ? *view : block, datenart_, ergebnis);
  for (const auto& bedingung : bedingungen_) {
    // Repeated for each block before validating, because the sink is local to this run and a
    // pointer to the previous one would dangle.
    bedingung->setRun({.controlData = &controlData, .block = &block, .context = &context, .ergebnis = &sink});
  }
  if (!validate(block, controlData.isPartialValidation(), sink)) return ResultCode::kInternalError;
  return getVerdict(sink, *emptyContexts);
}

// The derived type is tested first, since the general wrapper would accept such a block as well.
std::unique_ptr<IYXODaten> YxoValidator::createView(const YXODaten& block) const {
  if (const auto* erklaerung = dynamic_cast<const YXOErklDaten*>(&block)) {
    return std::make_unique<YXOErklDatenWrapper>(*erklaerung, datenart_);
  }
  return std::make_unique<YXODatenWrapper>(block, datenart_);
}

// Needs the session that run creates. Only a ValidatorException becomes false; other exceptions
// pass through to the caller.
bool YxoValidator::validate(const YXODaten& block, bool partial, rules::IErgebnis& sink) {
  try {
    if (partial) {
      std::vector<YXOIdentifier> felder;
      collectContextIdentifiers(kPartialContext, datenart_, felder);
      rules::IdentifierSet identifiers;
      // The set keeps pointers into the vector, so it is filled only once the vector is complete;
      // further growth could move the elements.
      for (const YXOIdentifier& feld : felder) identifiers.insert(&feld);
      validator_.check(block, identifiers, bedingungenByName_, sink, session_->modus, session_->logger);
    } else {
      validator_.checkAll(block, bedingungenByName_, sink, session_->modus, session_->logger);
    }
    return true;
  } catch (const rules::ValidatorException& error) {
    logError("Aufruf des Validators scheiterte: ", error.what());
    return false;
  }
}

}  // namespace quelt::yxo2
