// Steps the per-kind schedule grids share: floor rows, following values, name edits, shown
// texts and the code columns with a pick list.
#include "tables/GridCtrlForGJTableData.h"

#include "suite/base/KvCommon.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/ScheduleTables.h"
#include "suite/dataset/TableFieldInfo.h"
#include "suite/project/CAccessSysData_FaceHelpInfoTable.h"
#include "suite/ui/UIFunction.h"

#include <memory>

namespace {

using Floor = CProject_FloorTable::CFieldInfo;

} // namespace

int CGridCtrlForGJTableData::FindFloorForNewRow(int& headRow, int& floorIndex, int& insertRow)
{
    const int row = CurrentRow();
    int last = 0;
    GetMemberRange(row, headRow, last);
    if (FindFloorToInsert(row, last, floorIndex, insertRow))
        return 1;
    UIFunction::KVMessageBox(L"已经到达最顶层!", L"", 0);
    return 0;
}

int CGridCtrlForGJTableData::InsertFloorRow(int insertRow, int headRow, int floorIndex)
{
    NDataModelDataSet* set = GetDataSet();
    const int newRow = set->InsertRow(insertRow);
    InitFloorRow(newRow, headRow, floorIndex);
    SetRowCount(set->GetRowCount());
    return newRow;
}

void CGridCtrlForGJTableData::WriteFloorFields(int row, int floorIndex)
{
    NDataModelDataSet* set = GetDataSet();
    set->SetAsInteger(CKvScheduleFields::FloorID, row, m_floors->GetAsInteger(Floor::id, floorIndex));
    set->SetAsDouble(CKvScheduleFields::FLOORSHOWID, row, m_floors->GetAsDouble(Floor::showid, floorIndex));
    set->SetAsString(CKvScheduleFields::LCBH, row, m_floors->GetAsString(Floor::lcmc, floorIndex));
}

void CGridCtrlForGJTableData::FollowHeadFields(int newRow, int headRow, const std::vector<const wchar_t*>& fields)
{
    NDataModelDataSet* set = GetDataSet();
    for (const wchar_t* field : fields)
        SetFieldValue(field, newRow, set->GetAsString(field, headRow), 1);
}

void CGridCtrlForGJTableData::WriteOneStoreyElevations(int row, int floorIndex, const wchar_t* bottomField,
                                                       const wchar_t* topField)
{
    const double level = m_floors->GetAsDouble(Floor::ldmbg, floorIndex);
    const double storey = m_floors->GetAsDouble(Floor::cg, floorIndex);
    NDataModelDataSet* set = GetDataSet();
    set->SetAsString(bottomField, row, ElevationText(kvcommon::ConvertMmToM(level)));
    set->SetAsString(topField, row, ElevationText(kvcommon::ConvertMmToM(level + storey)));
}

void CGridCtrlForGJTableData::GetFloorFigures(int floorIndex, double& level, double& storey, int& storeys) const
{
    level = m_floors->GetAsDouble(Floor::ldmbg, floorIndex) / 1000.0;
    storey = m_floors->GetAsDouble(Floor::cg, floorIndex) / 1000.0;
    storeys = m_floors->GetAsInteger(Floor::cs, floorIndex);
}

CString CGridCtrlForGJTableData::ElevationText(double metres)
{
    CString text;
    text.Format(L"%.3f", metres);
    return text;
}

bool CGridCtrlForGJTableData::AddHelpTableRules(int helpType)
{
    std::unique_ptr<NDataModelDataSet> help(CAccessSysData_FaceHelpInfoTable::GetDataSet(helpType));
    if (!help)
        return false;
    for (int row = 1; row <= help->GetRowCount(); ++row)
        m_rules.emplace(help->GetAsString(CSysFaceHelpInfoTable::CFieldInfo::colname, row),
                        help->GetAsString(CSysFaceHelpInfoTable::CFieldInfo::exp, row));
    return true;
}

bool CGridCtrlForGJTableData::KeepsNameEdit(const CString& caption, int row, CString& text, const CString& old) const
{
    if (!IsField(caption, m_nameField))
        return true;
    if (!IsHeadRow(row))
        return false;
    if (IsMemberNameUnique(text, row))
        return true;
    text = old;
    return false;
}

void CGridCtrlForGJTableData::BalanceBrackets(CString& text)
{
    const bool opens = text.Find(L'[') >= 0, closes = text.Find(L']') >= 0;
    if (closes && !opens) {
        CString balanced;
        balanced.Format(L"[%s", text.GetString());
        text = balanced;
    } else if (opens && !closes) {
        text += L"]";
    }
}

CString CGridCtrlForGJTableData::ShownText(CGridCell cell, const CString& libraryText, bool setsList) const
{
    const NDataModelDataSet* set = GetDataSet();
    const int row = cell.r + 1;
    if (!set || row < 1 || row > set->GetRowCount())
        return libraryText;
    const CString caption = CaptionOf(cell);
    if (IsHeadRow(row)) {
        if (m_kind.labelsDefaults && IsField(caption, CKvScheduleFields::BBG))
            return GetMemberName(row) + L"默认值";
        if (IsOneOf(caption, m_kind.headHidden))
            return CString();
    } else if (IsField(caption, m_nameField)) {
        return CString();
    } else if (m_kind.codeField && IsField(caption, m_kind.codeField)) {
        return NameOfCode(set->GetAsString(m_kind.codeField, row), setsList ? m_kind.codeList : nullptr);
    }
    return libraryText;
}

void CGridCtrlForGJTableData::SetCodeListInput(const wchar_t* field, const wchar_t* listText)
{
    CGridColumn* column = GetColumn(GetCol());
    if (!column || !IsField(column->GetCaption(), field))
        return;
    if (IsHeadRow(GetRow() + 1)) {
        column->SetEditStyle(GRID_EDIT_PLAIN);
        return;
    }
    column->SetEditStyle(GRID_EDIT_PICKLIST);
    SetListValue(listText);
    column->SetPickList(GetListNames());
}

CString CGridCtrlForGJTableData::NameOfCode(const CString& code, const wchar_t* listText) const
{
    if (listText && GetListNames().empty()) // the shown text sets the list the editor uses
        const_cast<CGridCtrlForGJTableData*>(this)->SetListValue(listText);
    const std::vector<CString> names = GetListNames();
    if (names.empty())
        return code;
    for (const CString& name : names)
        if (GetListValue(name) == code)
            return name;
    return names.back();
}
