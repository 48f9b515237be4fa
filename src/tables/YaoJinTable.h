#pragma once
// The side-bar table's data set: the corner field, whose rows hold the width conditions, then
// one field per height condition.
class NDataModelDataSet;

namespace YaoJinTable {

inline constexpr const wchar_t* kCornerField = L"梁宽(w)\\梁高(hw/h)";

// A new table (owned by the caller) with the corner field only and no row.
NDataModelDataSet* NewCornerTable();

} // namespace YaoJinTable
