/*
 * Decides which note, if any, the state of a print calls for. Both predicates call `chooseNote`
 * and compare its answer with their own note, so for the same state at most one of them holds. The
 * decision rests on global variables, which must be set before a predicate is evaluated.
 */
#include "comp/queltyxo2/print/attendants/Bedingungen.h"

#include "comp/queltyxo2/Log.h"
#include "comp/queltyxo2/print/PrintVariables.h"
#include "host/api/print/Names.h"

namespace quelt::print2 {
namespace {

using yxo2::logError;

constexpr std::string_view kAssumption = " - wird ignoriert bzw. es wird davon ausgegangen, dass fuer FA bestimmt ist";

}  // namespace

const DataSetServiceQueltDataImpl* Basic_Bedingung::findDataSetService(const FormatState& state) {
  const auto* service = DataSetServiceQueltDataImpl::of(state);
  if (service == nullptr) {
    logError("Kann Service ", DataSetServiceQueltDataImpl::getDataSetServiceName(),
             " zum Zugriff auf QueltData nicht auffinden - Bedingung wird ignoriert");
  }
  return service;
}

const FormatStateVariables* Basic_Bedingung::findVariables(FormatState& state, Scope scope) {
  const FormatStateVariables* variables = state.getVariables(scope);
  if (variables == nullptr) {
    logError("Kann auf den Variablenspeciher mit Gueltigkeitsbereich ", static_cast<int>(scope),
             " nicht zugreifen - Bedingung wird ignoriert!");
  }
  return variables;
}

Basic_Bedingung::Note Basic_Bedingung::chooseNote(FormatState& state) {
  const FormatStateVariables* globals = findVariables(state, Scope::kGlobal);
  // The service is needed only to be present; no data is read from it here.
  if (globals == nullptr || findDataSetService(state) == nullptr) return Note::kNone;

  const std::optional<std::string> operatingMode = globals->getStringVariable(variable::kBetriebsmodus);
  // Only logged: an absent or unknown mode goes on through the checks below as a mode other than
  // server.
  if (!operatingMode || operatingMode == betriebsmodus::kUnbekannt) {
    logError("Es liegt keine Information ueber den Betriebsmodus vor", kAssumption);
  }
  if (operatingMode == betriebsmodus::kServer) return Note::kNone;
  if (globals->getStringVariable(variable::kDokumentTyp) == dokumenttyp::kFZD) return Note::kNone;

  const std::optional<std::int32_t> printMode = globals->getIntVariable(getQUELTPRINT2_CONTEXT_PRINT_MODE());
  // A missing print mode is treated like the live print. The check precedes the signature, so a
  // signed case in another mode gets the preview note.
  if (printMode && static_cast<PrintMode>(*printMode) != PrintMode::kLive) return Note::kPreview;

  const std::optional<std::string> isSigned = globals->getStringVariable(variable::kIstSigniert);
  if (!isSigned) logError("Es liegt keine Information vor, ob der Steuerfall signiert ist", kAssumption);
  // A missing value is unequal to `kJa` and therefore gives no note.
  return isSigned == kJa ? Note::kForOwnRecords : Note::kNone;
}

}  // namespace quelt::print2
