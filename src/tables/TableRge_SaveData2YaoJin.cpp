// The hand-off of a side-bar table recognised in a drawing.
#include "tables/TableRge.h"
#include "tables/TableRge_YaoJin.h"

#include <cwchar>
#include <vector>

#include "common/ModuleResource.h"
#include "suite/base/KvRegOpr.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/ui/UIFunction.h"
#include "tables/Dlg_LiangYaoJin.h"

namespace {

// Lower bound, "<", "=", variable, "<", "=", upper bound.
const wchar_t* const kConditionPattern = L"(\\d+)?(<)?(=)?(\\w+)?(<)?(=)?(\\d+)?";

// Passed on as a plain int. ConvertRecognisedCondition tests for WIDTH_HEADER alone, so another
// value is read as a height.
enum HeaderKind { WIDTH_HEADER = 0, HEIGHT_HEADER = 1 };

// Reads the digits at the start and stops at the first other character; a text without leading
// digits gives 0.
int leadingNumber(const CString& text)
{
    return static_cast<int>(std::wcstol(text.GetString(), nullptr, 10));
}

CString decimal(int value)
{
    CString text;
    text.Format(L"%d", value);
    return text;
}

// Normalises first, because the condition pattern knows only the plain "<" and "=". The result
// code is dropped: a header that does not fit stays as its normalised text. Passing carried twice
// works since the first parameter is a copy.
CString converted(const CString& text, int& carried, int kind)
{
    CString header = TableRge::NormaliseRecognisedHeader(text);
    TableRge::ConvertRecognisedCondition(carried, header, carried, kind);
    return header;
}

} // namespace

namespace TableRge {

CString NormaliseRecognisedHeader(const CString& header)
{
    CString text = header;
    text.Replace(L"≤", L"<=");
    text.Replace(L"≥", L">=");
    text.Replace(L"＜", L"<");
    text.Replace(L"＞", L">");
    // The last entry is the full-width space used in Chinese text.
    for (const wchar_t* blank : {L" ", L"\t", L"\r", L"\n", L"\u3000"})
        text.Replace(blank, L"");
    // The search for "w" in the condition is case-sensitive, so "HW" has to become "hw" before it.
    text.MakeLower();
    return text;
}

// With 0 carried, "h<450" becomes "0<h<450" and carries 450; "h<=600" after it becomes
// "450<h<=600" and carries 600. A header with both ends keeps them and leaves the carried bound as
// it was.
int ConvertRecognisedCondition(int carried, CString& header, int& carriedOut, int kind)
{
    CStringArray groups;
    if (!CKvRegOpr::getValue(kConditionPattern, header, groups) || groups.GetSize() != 7) {
        carriedOut = carried;
        return 0;
    }
    CString lower = groups[0];
    // A missing operator counts as "<", and groups[2] is the "=" after the lower bound.
    const CString lowerOperator = groups[2].IsEmpty() ? L"<" : L"<=";
    const CString variable = kind == WIDTH_HEADER ? L"w" : (groups[3].Find(L'w') >= 0 ? L"hw" : L"h");
    CString upperOperator = groups[5].IsEmpty() ? L"<" : L"<=";
    CString upper = groups[6];
    // Without a number there is no range to build, so the header stays and the bound passes
    // through, yet the result is still 1.
    if (lower.IsEmpty() && upper.IsEmpty()) {
        carriedOut = carried;
        return 1;
    }
    int next = carried;
    if (lower.IsEmpty()) {
        lower = decimal(carried);
        next = leadingNumber(upper);
    } else if (upper.IsEmpty()) {
        // A bare number closes the range from the previous bound up to and including it.
        upper = lower;
        // For a bare "450" with 0 carried, the number moves to the upper end and the header
        // becomes "0<h<=450".
        lower = decimal(carried);
        next = leadingNumber(upper);
        if (lowerOperator == L"<")
            upperOperator = L"<=";
    }
    carriedOut = next;
    // Both ends inclusive would share the bound with the neighbouring range.
    header = lower + (lowerOperator == L"<=" && upperOperator == L"<=" ? CString(L"<") : lowerOperator) + variable +
             upperOperator + upper;
    return 1;
}

int SaveData2YaoJin(const CArray<CStringArray*, CStringArray*&>& columns)
{
    // Nulls are ruled out for all columns before the size check below dereferences them.
    for (INT_PTR i = 0; i < columns.GetSize(); ++i)
        if (!columns[i]) {
            UIFunction::KVMessageBox(L"数据有误!", L"", 0);
            return 0;
        }
    // Text 0 of a column is its header and the rest are its rows, so all columns must be equally
    // long for the row loop to index them.
    const INT_PTR texts = columns.GetSize() > 0 ? columns[0]->GetSize() : 0;
    for (INT_PTR i = 0; i < columns.GetSize(); ++i)
        if (columns[i]->GetSize() != texts) {
            UIFunction::KVMessageBox(L"数据有误:行数不相同!", L"", 0);
            return 0;
        }
    if (columns.GetSize() > 0 && texts == 0) {
        UIFunction::KVMessageBox(L"数据有误!", L"", 0);
        return 0;
    }

    NDbDataSet table;
    // Columns whose header repeats one before them have no field of their own: -1.
    std::vector<int> fields;
    int carried = 0;
    // Columns must be converted from left to right, since each height header may take its lower
    // bound from the one before.
    for (INT_PTR i = 0; i < columns.GetSize(); ++i)
        fields.push_back(table.AddField(converted(columns[i]->GetAt(0), carried, HEIGHT_HEADER), NFIELD_TEXT, 0));
    int carriedWidth = 0;
    // Widths carry their own bound down the rows: "200" then "300" become "0<w<=200" and
    // "200<w<=300".
    for (INT_PTR k = 1; k < texts; ++k) {
        CStringArray& widths = *columns[0];
        const int row = table.InsertRow(0);
        // The converted width is written back into the caller's first column, not only into the
        // table.
        widths[k] = converted(widths[k], carriedWidth, WIDTH_HEADER);
        table.SetAsString(0, row, widths[k]);
        for (INT_PTR i = 1; i < columns.GetSize(); ++i)
            if (fields[i] >= 0)
                table.SetAsString(fields[i], row, CalcLiangGJ_YJ(columns[i]->GetAt(k)));
    }

    // Declared before the dialog, so it is destroyed after it and covers the dialog's whole life.
    CModuleResourceScope resources;
    CDlg_LiangYaoJin dialog(nullptr);
    // The dialog opens only once the table has been saved; a failed save ends with 0 and no
    // dialog.
    if (!dialog.SaveYaoJinTableFile(&table)) {
        UIFunction::KVMessageBox(L"保存失败!", L"", 0);
        return 0;
    }
    dialog.DoModal();
    return 1;
}

} // namespace TableRge
