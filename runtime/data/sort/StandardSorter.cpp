/*
 * Decides by a formal check without rules whether the data may be sorted, and numbers the rows.
 */
#include "runtime/data/sort/StandardSorter.h"

#include "runtime/data/check/CheckCommand.h"
#include "runtime/data/sort/DelegatingErgebnisImpl.h"
#include "runtime/data/sort/DelegatingLoggerImpl.h"
#include "runtime/data/sort/ValidatorInternDummy.h"

namespace torvelrules_46_0 {

bool StandardSorter::sollSortiertWerden(const SortInfo& info, const IDaten& daten, IErgebnis& ergebnis,
                                        ILogger* logger) const {
  // Returns before the check, so that data without sort information gets no messages in
  // `ergebnis`.
  if (info.empty()) return false;

  const ValidatorInternDummy keineRegeln;
  DelegatingLoggerImpl log(logger);
  DelegatingErgebnisImpl sink(ergebnis);
  CheckCommand(keineRegeln, getMetaDaten(), log, daten).formalCheck(nullptr, sink);
  return sink.getAnzahl(FehlerKategorie::kWertFehler) + sink.getAnzahl(FehlerKategorie::kAuslassungsFehler) <= 0;
}

void StandardSorter::nummeriere(std::vector<DataGroupNode>& rows) const {
  // The numbers follow the vector's present order and replace the old indexes.
  int index = 0;
  for (DataGroupNode& row : rows) row.index = ++index;
}

}  // namespace torvelrules_46_0
