#include "tables/GridCtrlForLianLiangTable.h"

#include "suite/base/KvCommon.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/ScheduleTables.h"
#include "win32/Crt.h"

#include <set>

IMPLEMENT_DYNCREATE(CGridCtrlForLianLiangTable, CGridCtrlForGJTableData)

BEGIN_MESSAGE_MAP(CGridCtrlForLianLiangTable, CGridCtrlForGJTableData)
ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

namespace {

using LL = CKvLianLiangTable;

constexpr int kHelpTable = 111;
const wchar_t* const kDefaultKeys[CGridCtrlForLianLiangTable::kDefaultCount] = {LL::JMCC, LL::SBZJ, LL::XBZJ,
                                                                               LL::YJ, LL::KJ};
const wchar_t* const kDefaultValues[CGridCtrlForLianLiangTable::kDefaultCount] = {L"300*500", L"2B18", L"2B18",
                                                                                 L"2B18", L"A8@100/200"};

struct KindSection {
    int kind;
    const wchar_t* section;
};
constexpr KindSection kSections[] = {{101, L"KJLTable"}, {102, L"CLTable"},   {104, L"JCLTable"},
                                     {105, L"QLTable"},  {106, L"GLTable"},   {107, L"JCLLTable"},
                                     {111, L"LLTable"},  {112, L"ALTable"},   {113, L"DKLTable"}};

} // namespace

CGridCtrlForLianLiangTable::CGridCtrlForLianLiangTable()
{
    m_headField = LL::ISJZBZ;
    m_nameField = LL::LIANGNAME;
    m_liangType = 111;
    const wchar_t* kindKey[] = {L"ComType"};
    const wchar_t* kindDefault[] = {L"111"};
    CString stored;
    ReadTableDefaults(L"LIANGTable", kindKey, kindDefault, &stored, 1, 31);
    ChangeLiangType(_wtoi(stored));
}

int CGridCtrlForLianLiangTable::ChangeLiangType(int liangType)
{
    if (liangType / 100 != 1)
        return 0;
    m_liangType = liangType;
    const KindSection* found = nullptr;
    for (const KindSection& entry : kSections)
        if (entry.kind == liangType)
            found = &entry;
    if (!found)
        return 0;
    m_section = found->section;
    if (!AddHelpTableRules(kHelpTable))
        return 0;
    const wchar_t* nameKey[] = {LL::LIANGNAME};
    const wchar_t* nameDefault[] = {L"LL"};
    ReadTableDefaults(m_section, nameKey, nameDefault, &m_namePrefix, 1, 31);
    ReadTableDefaults(m_section, kDefaultKeys, kDefaultValues, m_defaults, kDefaultCount, 31);
    return 1;
}

void CGridCtrlForLianLiangTable::SaveLiangType()
{
    CString kind;
    kind.Format(L"%d", m_liangType);
    WriteTableDefault(L"LIANGTable", L"ComType", kind);
}

void CGridCtrlForLianLiangTable::RenumberMembers()
{
    NDataModelDataSet* set = GetDataSet();
    if (!set)
        return;
    // The numbers the head rows carry, so a name that does not parse takes one no member has.
    std::set<int> used;
    for (int row = 1; row <= set->GetRowCount(); ++row) {
        int number = 0;
        if (IsHeadRow(row) && ParseMemberNumber(GetMemberName(row), number))
            used.insert(number);
    }
    int n = 0;
    for (int row = 1; row <= set->GetRowCount(); ++row) {
        if (!IsHeadRow(row))
            continue;
        int number = 0;
        if (ParseMemberNumber(GetMemberName(row), number)) {
            n = number;
        } else {
            ++n;
            while (used.count(n))
                ++n;
            used.insert(n);
        }
        CString name;
        name.Format(L"%s%d", m_namePrefix.GetString(), n);
        set->SetAsString(m_nameField, row, name);
        PropagateEdit(m_nameField, row, name);
    }
}

CString CGridCtrlForLianLiangTable::GetRuleKey(const CString& field)
{
    if (field == LL::SBZJ)
        return L"stcj";
    if (field == LL::XBZJ)
        return L"xbgj";
    if (field == LL::YJ)
        return L"cmyj";
    if (field == LL::JMCC)
        return L"jm";
    return field;
}

void CGridCtrlForLianLiangTable::SetInputMode()
{
    CGridCtrlForGJTableData::SetInputMode();
}

void CGridCtrlForLianLiangTable::EditButtonPress(CGridCell cell)
{
    CGridCtrlForGJTableData::EditButtonPress(cell);
}

CString CGridCtrlForLianLiangTable::GetEditText(CGridCell cell) const
{
    const CString text = CGridCtrlForGJTableData::GetEditText(cell);
    const NDataModelDataSet* set = GetDataSet();
    const int row = cell.r + 1;
    if (!set || row < 1 || row > set->GetRowCount())
        return text;
    const CString caption = CaptionOf(cell);
    if (IsHeadRow(row) ? IsField(caption, LL::TBG) : IsField(caption, LL::LIANGNAME))
        return CString();
    return text;
}

CString CGridCtrlForLianLiangTable::GetCellText(CGridCell cell) const
{
    const CString text = CGridCtrlForGJTableData::GetCellText(cell);
    const NDataModelDataSet* set = GetDataSet();
    const int row = cell.r + 1;
    if (!set || row < 1 || row > set->GetRowCount())
        return text;
    const CString caption = CaptionOf(cell);
    if (IsHeadRow(row) ? IsField(caption, LL::TBG) : IsField(caption, LL::LIANGNAME))
        return CString();
    return text;
}

void CGridCtrlForLianLiangTable::SetDataSet(NDataModelDataSet* set)
{
    BindOrdered(set, LL::INDEX1, LL::FLOORSHOWID);
}

void CGridCtrlForLianLiangTable::RegroupRows(NDataModelDataSet* table)
{
    RegroupTableRows(table, LL::LIANGNAME, LL::FLOORSHOWID, LL::ISJZBZ, LL::LCBH, LL::FloorID);
}

int CGridCtrlForLianLiangTable::AddMember()
{
    return AddMemberWithDefaults(kDefaultKeys, m_defaults, kDefaultCount);
}

void CGridCtrlForLianLiangTable::InitFloorRow(int newRow, int headRow, int floorIndex)
{
    CGridCtrlForGJTableData::InitFloorRow(newRow, headRow, floorIndex);
    FollowHeadFields(newRow, headRow, kDefaultKeys, kDefaultCount);
    WriteFloorFields(newRow, floorIndex);
    double level = 0.0, storey = 0.0;
    int storeys = 0;
    GetFloorFigures(floorIndex, level, storey, storeys);
    GetDataSet()->SetAsString(LL::TBG, newRow, ElevationText(level + storey * storeys));
}

void CGridCtrlForLianLiangTable::InitCopiedFloorRow(int newRow, int sourceRow, int floorIndex)
{
    CGridCtrlForGJTableData::InitCopiedFloorRow(newRow, sourceRow, floorIndex);
    WriteFloorFields(newRow, floorIndex);
    double level = 0.0, storey = 0.0;
    int storeys = 0;
    GetFloorFigures(floorIndex, level, storey, storeys);
    GetDataSet()->SetAsString(LL::TBG, newRow, ElevationText(level + storey));
}

int CGridCtrlForLianLiangTable::IsCellEditable(CGridCell cell) const
{
    const NDataModelDataSet* set = GetDataSet();
    if (!set || cell.r < 0 || cell.r >= set->GetRowCount())
        return CGridCtrlForGJTableData::IsCellEditable(cell);
    const CString caption = CaptionOf(cell);
    if (IsHeadRow(cell.r + 1))
        return IsField(caption, LL::TBG) || IsField(caption, LL::LCBH) ? 0 : 1;
    return IsField(caption, LL::LIANGNAME) || IsField(caption, LL::LCBH) ? 0 : 1;
}

int CGridCtrlForLianLiangTable::FindFloorToInsert(int row, int last, int& floorIndex, int& insertRow) const
{
    return FindFloorByText(LL::LCBH, row, last, floorIndex, insertRow);
}

void CGridCtrlForLianLiangTable::SetFollowingValue(const CString& field, int row, const CString& value)
{
    WriteFollowingValue(field, row, value);
}

void CGridCtrlForLianLiangTable::OnRButtonDown(UINT flags, CPoint point)
{
    TrackTableMenu({{ID_TABLE_ADDMEMBER, L"增加梁(&Z)"}, {ID_TABLE_EXTRACT, L"提取梁属性(&P)"},
                    {ID_TABLE_APPLY, L"应用梁表(&A)"}});
    CGridCtrlForGJTableData::OnRButtonDown(flags, point);
}
