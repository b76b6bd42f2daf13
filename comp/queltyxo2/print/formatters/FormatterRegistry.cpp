/*
 * Looks up the formatter for a field format by its name. The single instance builds its table once
 * and is only read afterwards, so callers share the same formatter objects. Several formats share
 * one object: plain texts use the default formatter, and the predefined types use one
 * `VordefiniertFormatter`.
 */
#include "comp/queltyxo2/print/formatters/FormatterRegistry.h"

#include "comp/queltyxo2/Log.h"
#include "runtime/checks/formats/FormatParameter.h"
#include "runtime/checks/verifiers/Feldtypen.h"

namespace quelt::print2::businesslogic::formatter {
namespace {

namespace feldtyp = rules::feldtyp;

constexpr std::string_view kPredefinedTypes[] = {
    feldtyp::kEMail,
    feldtyp::kIdNr,
    feldtyp::kEinheitswertAktenzeichen,
    feldtyp::kIban,
    feldtyp::kBic,
    feldtyp::kSteuernummer,
    feldtyp::kBundesfinanzamtsnummer,
    "Länderkürzel",
    feldtyp::kLaenderkuerzel,
    feldtyp::kUStIdNr,
    feldtyp::kDatumMMJJ,
    feldtyp::kDatumTTMMJJ,
};

}  // namespace

// `default_` is declared before `formatters_` and so is initialised first, which the entries
// copying it rely on. The keys are views, so the texts behind them must live as long as the
// registry.
FormatterRegistry::FormatterRegistry()
    : default_(std::make_shared<StringFormatter>()),
      formatters_{
          {feldtyp::kString, default_},
          {feldtyp::kZahl, std::make_shared<ZahlFormatter>()},
          {feldtyp::kDatum, std::make_shared<DatumFormatter>()},
          {feldtyp::kDatumBereich, std::make_shared<DatumBereichFormatter>()},
          {feldtyp::kGeldBetragMitCent, std::make_shared<GeldMitCentFormatter>()},
          {feldtyp::kGeldBetragOhneCent, std::make_shared<GeldOhneCentFormatter>()},
          {feldtyp::kJa, std::make_shared<JaFormatter>()},
          {feldtyp::kJaNein, std::make_shared<JaNeinFormatter>()},
          {feldtyp::kEnumeration, std::make_shared<EnumerationFormatter>()},
          {feldtyp::kNichtAbgeschlosseneEnumeration, default_},
          {feldtyp::kBundessteuernummer, default_},
      } {
  const auto vordefiniert = std::make_shared<VordefiniertFormatter>();
  // `emplace` leaves an existing entry alone, so a type listed above would keep the formatter it
  // has there.
  for (const std::string_view type : kPredefinedTypes) formatters_.emplace(type, vordefiniert);
}

const FormatterRegistry& FormatterRegistry::getInstance() {
  // Built on the first call; the language lets just one thread do so while others wait.
  static const FormatterRegistry kInstance;
  return kInstance;
}

const Formatter& FormatterRegistry::getFormatter(std::string_view formatName) const {
  if (const auto found = formatters_.find(formatName); found != formatters_.end()) return *found->second;
  yxo2::logError("Unbekanntes Feldformat: ", formatName, ". Es wird das Feldformat 'String' verwendet.");
  return *default_;
}

}  // namespace quelt::print2::businesslogic::formatter
