#pragma once

#include <vector>

#include "runtime/data/meta/MetaLokalePflichtInfo.h"

namespace quelt_ustva_2023 {

/// Which fields of a declaration become mandatory once certain others are changed. The records borrow `meta`.
std::vector<torvelrules_46_0::MetaLokalePflichtInfo> localMandatoryFields(
    const torvelrules_46_0::IMetaDataValidierung& meta);

}  // namespace quelt_ustva_2023
