#pragma once
// The side-bar table's data set: the corner field, whose rows hold the width conditions, then
// one field per height condition.
#include <memory>

class CString;
class CStringArray;
class NDataModelDataSet;

namespace YaoJinTable {

inline constexpr const wchar_t* kCornerField = L"梁宽(w)\\梁高(hw/h)";
// The corner field's name in the table file.
inline constexpr const wchar_t* kCornerFieldInFile = L"lklg";

// A new table (owned by the caller) with the corner field only and no row.
NDataModelDataSet* NewCornerTable();

// A condition as a field name of the file: "<=" "dd", "<" "xx", ">=" "qq", ">" "mm"; and back.
CString EncodeFieldName(const CString& condition);
CString DecodeFieldName(const CString& fieldName);

// The table a file's text holds, its fields named as conditions, with its height and width
// lists refilled; null when the text gives no field.
std::unique_ptr<NDataModelDataSet> ReadTable(const CString& text, CStringArray& heights, CStringArray& widths);

} // namespace YaoJinTable
