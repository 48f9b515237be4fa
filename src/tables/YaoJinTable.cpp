/*
 * Creates the side-bar table and reads it back from its file text, translating between conditions
 * and field names. ReadTable loads the text into one data set, decodes the field names, then
 * copies the rows into a second set named by conditions. The height and width lists are filled
 * from that second set, so they match its fields and rows.
 */
#include "tables/YaoJinTable.h"

#include <utility>

#include "mfc/Arrays.h"
#include "suite/dataset/CKvSpecialDataSetOpr.h"
#include "suite/dataset/CKvXml2DataSet.h"
#include "suite/dataset/NDataModelDataSet.h"

namespace YaoJinTable {

NDataModelDataSet* NewCornerTable()
{
    auto* table = new NDbDataSet;
    table->AddField(kCornerField, NFIELD_TEXT, 0);
    return table;
}

namespace {

// The comparison operators of a condition and the letters a field name holds them as; each pair
// is replaced in this order, either way.
const std::pair<const wchar_t*, const wchar_t*> kOperatorLetters[] = {
    {L"<=", L"dd"}, {L"<", L"xx"}, {L">=", L"qq"}, {L">", L"mm"}};

} // namespace

// Relies on "<=" being replaced before "<", or "<=" would end up as "xx=". "0<w<=200" becomes
// "0xxwdd200".
CString EncodeFieldName(const CString& condition)
{
    CString coded = condition;
    for (const auto& [op, letters] : kOperatorLetters)
        coded.Replace(op, letters);
    return coded;
}

// Replaces each letter pair wherever it occurs, so the rest of a name must not contain "dd", "xx",
// "qq" or "mm".
CString DecodeFieldName(const CString& fieldName)
{
    CString condition = fieldName;
    for (const auto& [op, letters] : kOperatorLetters)
        condition.Replace(letters, op);
    return condition;
}

// Both lists are emptied before the text is checked, so a null result leaves them empty.
std::unique_ptr<NDataModelDataSet> ReadTable(const CString& text, CStringArray& heights, CStringArray& widths)
{
    heights.RemoveAll();
    widths.RemoveAll();
    if (text.IsEmpty())
        return nullptr;
    std::unique_ptr<NDataModelDataSet> loaded(CKvXml2DataSet::GetDataSet(text));
    if (!loaded || loaded->GetFieldCount() == 0)
        return nullptr;
    loaded->LoadDataSetXMLBuf(text, 0);
    CStringArray names;
    CKvSpecialDataSetOpr::GetFieldArray(loaded.get(), names);
    // Index 0 exists because a set without fields was turned away above.
    names[0].Replace(kCornerFieldInFile, kCornerField);
    for (INT_PTR i = 1; i < names.GetSize(); ++i) {
        // The markers go before decoding: "bb0xxhdd450ee" becomes "0xxhdd450" and then "0<h<=450".
        names[i].Replace(L"bb", L"");
        names[i].Replace(L"ee", L"");
        names[i] = DecodeFieldName(names[i]);
    }
    std::unique_ptr<NDataModelDataSet> table(CKvSpecialDataSetOpr::GetDataSet(names));
    // Cells are copied by position, as the field names of the two sets now differ. Rows count from
    // 1 and fields from 0.
    for (int r = 1; r <= loaded->GetRowCount(); ++r) {
        const int row = table->InsertRow(0);
        for (int col = 0; col < loaded->GetFieldCount(); ++col)
            table->SetAsString(col, row, loaded->GetAsString(col, r));
    }
    // Starts at 1 to skip the corner field, whose cells are the widths collected below.
    for (int col = 1; col < table->GetFieldCount(); ++col)
        heights.Add(table->GetFieldName(col));
    for (int r = 1; r <= table->GetRowCount(); ++r)
        widths.Add(table->GetAsString(0, r));
    return table;
}


} // namespace YaoJinTable
