#pragma once

#include <set>

#include "runtime/data/store/FeldWerteSpeicher.h"

namespace torvelrules_46_0 {

/// The container occurrences of which `fields` cover every member, down through all sub-containers. Only these may be
/// judged missing in a partial validation. Where every row of a container is covered, one pattern stands for them all.
Selektion findCompleteContainers(const std::set<RtInternalIdentifier>& fields, const IMetaDataValidierung& meta);

}  // namespace torvelrules_46_0
