/*
 * Holds the groundwork for moving schedule rows to and from project components. The global
 * functions read and write a parameter's value or message by name, all through one row search. The
 * functions in tessarel::tables fetch a component's data sets, find or create the component, split
 * section texts and refresh its summary. Data sets are handed out as unique_ptr, so the caller
 * owns them; a null one makes the global functions return 0.
 */
#include "tables/Zhu_LiangTableInfo.h"

#include <cwchar>

#include "mfc/Arrays.h"
#include "suite/arxbase/KvMfcFun.h"
#include "suite/dataset/CProject_VectorParmsTable.h"
#include "suite/dataset/TableFieldInfo.h"
#include "suite/project/CAccessProject_ComponentsTable.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/project/CGJ_UIControl.h"
#include "suite/project/CSLComponentManager.h"
#include "tables/Zhu_LiangTableInfo_Shared.h"

namespace {

using Info = CSysComParamsSetTable::CFieldInfo;

// The first row of the set whose parameter name is name; 0 when none is.
int RowOf(const NDataModelDataSet& set, const CString& name)
{
    // Rows count from 1, which leaves 0 free to mean that no row matched.
    for (int row = 1; row <= set.GetRowCount(); ++row)
        if (set.GetAsString(Info::parmname, row) == name)
            return row;
    return 0;
}

// The result 1 says only that there was a set. Callers should give out a starting value, since a
// missing name leaves it untouched.
int ReadField(NDataModelDataSet* set, const CString& name, const wchar_t* field, CString& out)
{
    if (!set)
        return 0;
    if (int row = RowOf(*set, name))
        out = set->GetAsString(field, row);
    return 1;
}

// Changes the first matching row only, and adds no row for an unknown name.
int WriteField(NDataModelDataSet* set, const CString& name, const wchar_t* field, const CString& value)
{
    if (!set)
        return 0;
    if (int row = RowOf(*set, name))
        set->SetAsString(field, row, value);
    return 1;
}

} // namespace

int GetComParmValue(NDataModelDataSet* set, CString name, CString& value)
{
    return ReadField(set, name, Info::parmvalue, value);
}

int GetParmInvalidMsg(NDataModelDataSet* set, CString name, CString& msg)
{
    return ReadField(set, name, Info::InvalidMsg, msg);
}

int SetComParmValue(NDataModelDataSet* set, CString name, CString value)
{
    return WriteField(set, name, Info::parmvalue, value);
}

int SetParmInvalidMsg(NDataModelDataSet* set, CString name, CString msg)
{
    return WriteField(set, name, Info::InvalidMsg, msg);
}

CString CZhu_LiangTableInfo::ValueOrZero(const CString& text) { return text.IsEmpty() ? CString(L"0") : text; }

namespace tessarel::tables {

// The raw pointer is wrapped at once, so the set is deleted when the caller lets go of it. A
// failed fetch gives null.
std::unique_ptr<NDataModelDataSet> ComParms(int comId)
{
    NDataModelDataSet* set = nullptr;
    if (!CSLComponentManager::Instance()->GetComParmDataSet(comId, set))
        return nullptr;
    return std::unique_ptr<NDataModelDataSet>(set);
}

std::unique_ptr<CProject_VectorParmsTable> VectorParms(int comId)
{
    CProject_VectorParmsTable* table = nullptr;
    if (!CSLComponentManager::Instance()->GetVectorParmDataSet(comId, table))
        return nullptr;
    return std::unique_ptr<CProject_VectorParmsTable>(table);
}

// Reads the number at the start of the text: "12.5m" gives 12.5, and a text without one gives 0.
double Number(const CString& text) { return std::wcstod(text.GetString(), nullptr); }

CString Resolved(int comId, const CString& value) { return CComponentsContainer::TransComParms_ParmValue(comId, value); }

// Appends 01 to the type, so 101 gives 10101 and 111 gives 11101. A type outside the list, such as
// 103, gives 0.
int RectSectionCode(int liangType)
{
    switch (liangType) {
    case 101: case 102: case 104: case 105: case 106: case 111:
        return liangType * 100 + 1;
    default:
        return 0;
    }
}

// Returns 1 with found telling whether the component existed or was just made, and 0 when creation
// failed.
int FindOrCreate(const CString& name, int comType, int rowComId, int floorId, int& comId, bool& found,
                 const CString& sectionCode)
{
    // The row's own id goes into the search as the starting value.
    comId = rowComId;
    found = CAccessProject_ComponentsTable().FindComponent_ComName(name, comType, comId, floorId) != FALSE;
    if (found)
        return 1;
    int made = -1;
    // An empty section code selects the InsertGJ overload without one.
    const BOOL created = sectionCode.IsEmpty()
                             ? CGJ_UIControl::Instance()->InsertGJ(comType, floorId, name, 1, made)
                             : CGJ_UIControl::Instance()->InsertGJ(comType, floorId, name, 1, made, sectionCode);
    if (!created)
        return 0;
    // Set only after a successful insert, so the -1 in made does not reach the caller on failure.
    comId = made;
    return 1;
}

// "400*600" splits into two parts and gives 20101; "500" stays one part and gives 20102.
int SectionParts(const CString& section, CStringArray& parts)
{
    KvMfc::Fun::SplitCString(section, parts, L"*");
    return parts.GetSize() == 1 ? 20102 : 20101;
}

// Needs at least one part. "400*600" gives b from 400 and h from 600; with any count other than
// two, h repeats the first part.
void SectionBH(const CStringArray& parts, CString& b, CString& h)
{
    b = KvMfc::Fun::DoubleToString(Number(parts[0]), 0);
    h = KvMfc::Fun::DoubleToString(Number(parts.GetSize() == 2 ? parts[1] : parts[0]), 0);
}

// Writes to every row with the name, unlike WriteField, which stops at the first. An unknown name
// changes nothing.
void SetVectorValue(CProject_VectorParmsTable& table, const wchar_t* name, const CString& value)
{
    using V = CProject_VectorParmsTable::CFieldInfo;
    for (int row = 1; row <= table.GetRowCount(); ++row)
        if (table.GetAsString(V::parmname, row) == name)
            table.SetAsString(V::parmvalue, row, value);
}

// Only the id goes in, so the summary reflects the component at the time of the call; a later
// change of its values needs another call.
void ResumeSummary(int comId)
{
    CString summary;
    CComponentsContainer::ReSumGJBz_VectorInfo(comId, summary);
    CAccessProject_ComponentsTable().SetComponentBz(comId, summary);
}

} // namespace tessarel::tables
