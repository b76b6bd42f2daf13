#pragma once

#include <set>

#include "runtime/base/interfaces/IValidatorIntern.h"
#include "runtime/data/store/FeldWerteSpeicher.h"

// From the changed fields and containers that a caller names to what a partial validation is about. The identifiers
// here are patterns: `kJederIndex` stands for every occurrence.

namespace torvelrules_46_0 {

/// The field occurrences that the changed identifiers stand for, each with as many indexes as its field has layers.
/// Tells the store which paths are unknown, and which fields are changed in every form copy.
std::set<RtInternalIdentifier> collectRelevantFields(const IdentifierSet& changed, const IMetaDataValidierung& meta,
                                                     FeldWerteSpeicher& speicher);

/// Whether the fields name every form copy at once, or `maxUsb` different ones.
bool coversAllCopies(const std::set<RtInternalIdentifier>& fields, int maxUsb);

/// Makes the fields and the containers around them the store's selection.
void selectFields(const std::set<RtInternalIdentifier>& fields, const IMetaDataValidierung& meta,
                  FeldWerteSpeicher& speicher);

/// One pattern for each field, with a wildcard wherever its occurrences differ.
IdentifiersByName mergeByName(const std::set<RtInternalIdentifier>& fields);

}  // namespace torvelrules_46_0
