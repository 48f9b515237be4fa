#include "tables/GridCtrlForLianLiangTable.h"

#include "suite/base/KvCommon.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/ScheduleTables.h"
#include "win32/Crt.h"

#include <set>

IMPLEMENT_DYNCREATE(CGridCtrlForLianLiangTable, CGridCtrlForGJTableData)

namespace {

using LL = CKvLianLiangTable;

constexpr int kHelpTable = 111;

const ScheduleGridKind kBeams{
    .nameField = LL::LIANGNAME,
    .namePrefix = L"LL",
    .defaultKeys = {LL::JMCC, LL::SBZJ, LL::XBZJ, LL::YJ, LL::KJ},
    .defaultValues = {L"300*500", L"2B18", L"2B18", L"2B18", L"A8@100/200"},
    .followingFields = {LL::JMCC, LL::SBZJ, LL::XBZJ, LL::YJ, LL::KJ},
    .topField = LL::TBG,
    .headLocked = {LL::TBG},
    .headHidden = {LL::TBG},
    .floorLocked = {LL::LIANGNAME},
    .upperFields = {LL::SBZJ, LL::XBZJ, LL::YJ, LL::KJ},
    .menuTexts = {{ID_TABLE_ADDMEMBER, L"增加梁(&Z)"}, {ID_TABLE_EXTRACT, L"提取梁属性(&P)"}, {ID_TABLE_APPLY, L"应用梁表(&A)"}},
};

struct KindSection {
    int kind;
    const wchar_t* section;
};
constexpr KindSection kSections[] = {{101, L"KJLTable"}, {102, L"CLTable"},   {104, L"JCLTable"},
                                     {105, L"QLTable"},  {106, L"GLTable"},   {107, L"JCLLTable"},
                                     {111, L"LLTable"},  {112, L"ALTable"},   {113, L"DKLTable"}};

} // namespace

CGridCtrlForLianLiangTable::CGridCtrlForLianLiangTable() : CGridCtrlForGJTableData(kBeams)
{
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
    if (!AddHelpTableRules(kHelpTable))
        return 0;
    ReadKindDefaults(found->section);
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

void CGridCtrlForLianLiangTable::RegroupRows(NDataModelDataSet* table)
{
    RegroupTableRows(table, LL::LIANGNAME);
}

void CGridCtrlForLianLiangTable::InitCopiedFloorRow(int newRow, int sourceRow, int floorIndex)
{
    CGridCtrlForGJTableData::InitCopiedFloorRow(newRow, sourceRow, floorIndex);
    double level = 0.0, storey = 0.0;
    int storeys = 0;
    GetFloorFigures(floorIndex, level, storey, storeys);
    GetDataSet()->SetAsString(LL::TBG, newRow, ElevationText(level + storey));
}
