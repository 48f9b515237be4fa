#pragma once
// The order of a column's texts by code unit, as wcscmp compares them (up to the first null,
// each code unit as a signed wchar_t), sorted in time linear in the code units read.
#include <cstdint>
#include <vector>

#include "mfc/CString.h"

namespace tessarel::suite::dataset {

// Puts the text numbers of [first, last) (text n is texts[n - 1]) in wcscmp order of their
// texts; texts that compare equal stand in any order among themselves.
void SortInCodeUnitOrder(std::uint32_t* first, std::uint32_t* last, const std::vector<CString>& texts);

} // namespace tessarel::suite::dataset
