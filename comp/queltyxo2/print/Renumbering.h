#pragma once

#include "comp/queltyxo2/data/YXODaten.h"

namespace quelt::yxo2 {

/// Numbers the rows of each group that has an index field by that field's values, not by their arrival: by the value's
/// place in its enumeration, or else in ascending order. A row without a value gets the field's default value, if there
/// is one; a row whose value has no place keeps its number. Rows with equal values become one, and the first wins.
/// Fields that map a level to the Usb get theirs.
///
/// Throws `boost::bad_lexical_cast` when a numeric index field holds no integer, and `std::out_of_range` for an
/// occurrence with too few indexes.
void renumberForPrint(YXODaten& block, const rules::IMetaDatenartVZApp& datenart);

}  // namespace quelt::yxo2
