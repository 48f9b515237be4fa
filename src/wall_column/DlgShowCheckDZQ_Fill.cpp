// The result tree of the short-leg check: one row per finding, then the criterion titles and,
// per criterion, the category, type and member rows above the findings, each row at its level.
#include "wall_column/DlgShowCheckDZQ.h"

#include <map>
#include <vector>

#include "mfc/CString.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/models/AxisPosition.h"
#include "suite/project/CComParmsSet_ParmName.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/project/CGJType_ListArray.h"
#include "suite/project/CSLComponentManager.h"
#include "suite/ui/CGridFaceManager.h"
#include "suite/ui/SL_UIFunction.h"
#include "wall_column/Dialog_CheckDZQ.h"

namespace {

constexpr int kTitleComId = -1000;
constexpr int kTypeComId = -173;

const wchar_t* const kTitles[] = {L"墙肢长度与厚度之比≤4", L"墙厚≤0.3M，且墙肢长度与厚度之比>4且≤8",
                                  L"短肢剪力墙的单肢中心线长≤0.4m"};

// The values of one tree row.
struct Row {
    int errormodeid = 0;
    int comtype = 0;
    int comid = 0;
    CString errinfo;
    CString handle;
    int comidnumber = 0;
};

NDataModelDataSet* newResultSet()
{
    auto* set = new NDataModelDataSet;
    set->AddField(L"errormodeid", NFIELD_INTEGER);
    set->AddField(L"comtype", NFIELD_INTEGER);
    set->AddField(L"comtypename", NFIELD_TEXT);
    set->AddField(L"comid", NFIELD_INTEGER);
    set->AddField(L"gjname", 1, 20);
    set->AddField(L"errinfo", NFIELD_TEXT);
    set->AddField(L"errtitleinfo", NFIELD_TEXT);
    set->AddField(L"handle", NFIELD_TEXT);
    set->AddField(L"needdelhandle", NFIELD_INTEGER);
    set->AddField(L"comidnumber", NFIELD_INTEGER);
    return set;
}

void append(NDataModelDataSet& set, const Row& row)
{
    const int r = set.InsertRow(0);
    set.SetAsInteger(L"errormodeid", r, row.errormodeid);
    set.SetAsInteger(L"comtype", r, row.comtype);
    set.SetAsInteger(L"comid", r, row.comid);
    set.SetAsString(L"errinfo", r, row.errinfo);
    set.SetAsString(L"handle", r, row.handle);
    set.SetAsInteger(L"needdelhandle", r, 0);
    set.SetAsInteger(L"comidnumber", r, row.comidnumber);
}

CString typeName(int comType)
{
    CString name;
    CGJType_ListArray::Instance()->GetComTypeName(comType, name);
    return name;
}

// The second word of the text split at single blanks; empty when there is none.
CString secondWord(const CString& text)
{
    const int first = text.Find(L' ');
    if (first < 0)
        return CString();
    const int second = text.Find(L' ', first + 1);
    return second < 0 ? text.Mid(first + 1) : text.Mid(first + 1, second - first - 1);
}

// The level of a row, by what it stands for.
int levelOf(const NDataModelDataSet& set, int r)
{
    if (set.GetAsInteger(L"comid", r) == kTitleComId)
        return 1;
    if (set.GetAsInteger(L"comtype", r) % 100 == 0)
        return 2;
    if (set.GetAsInteger(L"comid", r) == kTypeComId)
        return 3;
    if (set.GetAsInteger(L"comidnumber", r) < 0)
        return 4;
    return 5;
}

} // namespace

void CDlgShowCheckDZQ::FillCheckResult(const CArray<CheckDZQ_Info*, CheckDZQ_Info*>& findings)
{
    m_grid.SetDataSet(nullptr);
    delete m_pDataSet;
    m_pDataSet = newResultSet();
    NDataModelDataSet& set = *m_pDataSet;
    CAxisPosition* axes = CAxisPosition::Instance();
    axes->RegetAllAxis();
    CSLComponentManager* components = CSLComponentManager::Instance();

    std::vector<bool> present(4, false);
    for (INT_PTR i = 0; i < findings.GetSize(); ++i) {
        const CheckDZQ_Info& info = *findings[i];
        Row row;
        row.errormodeid = info.nErrorMode;
        if (!info.arrIds.isEmpty())
            SLPubFun::GetComIdFromObjId(info.arrIds[0], row.comid);
        row.comtype = -components->GetComType(row.comid);
        row.comidnumber = row.comid;
        CString position;
        if (!info.arrIds.isEmpty()) {
            position = axes->GetGJAxisPos(info.arrIds[0]);
            if (position.IsEmpty())
                position = axes->GetObjAxisPos(info.arrIds[0]);
        }
        row.errinfo = info.strText + L" " + position;
        for (int w = 0; w < info.arrIds.length(); ++w) {
            const CString handle = SL_UIFunction::ObjectID2sHandle(info.arrIds[w]);
            if (!handle.IsEmpty())
                row.handle += handle + L"|";
        }
        append(set, row);
        if (row.errormodeid >= 1 && row.errormodeid <= 3)
            present[row.errormodeid] = true;
    }
    CAxisPosition::Release();

    set.ResetSortField();
    for (const wchar_t* field : {L"ErrorModeID", L"ComType", L"GJName", L"ErrInfo"})
        set.AddSortField(field);
    set.Sort();
    for (int criterion = 1; criterion <= 3; ++criterion)
        if (present[criterion]) {
            Row title;
            title.errormodeid = criterion;
            title.comid = kTitleComId;
            title.errinfo = kTitles[criterion - 1];
            append(set, title);
        }

    set.ResetSortField();
    for (const wchar_t* field : {L"ErrorModeID", L"comtype", L"comid"})
        set.AddSortField(field);
    set.Sort();
    struct Remembered {
        int category = 0, type = 0, comid = 0;
        bool any = false;
    };
    std::map<int, Remembered> remembered;
    std::vector<Row> groups;
    const int findingRows = set.GetRowCount();
    for (int r = 1; r <= findingRows; ++r) {
        const int comid = set.GetAsInteger(L"comid", r);
        if (comid == kTitleComId)
            continue;
        const int criterion = set.GetAsInteger(L"errormodeid", r);
        const int type = -set.GetAsInteger(L"comtype", r);
        const int category = type / 100 * 100;
        Remembered& last = remembered[criterion];
        if (!last.any || category != last.category) {
            Row row;
            row.errormodeid = criterion;
            row.comtype = -category;
            row.errinfo = typeName(category);
            groups.push_back(row);
        }
        if (!last.any || type != last.type) {
            Row row;
            row.errormodeid = criterion;
            row.comtype = -type;
            row.comid = kTypeComId;
            row.errinfo = typeName(type);
            groups.push_back(row);
        }
        if (!last.any || comid != last.comid) {
            CString width;
            CComponentsContainer::GetComAttribute(comid, CComParmsSet_ParmName::Width, width);
            Row row;
            row.errormodeid = criterion;
            row.comtype = -type;
            row.comid = comid;
            row.comidnumber = -comid;
            row.errinfo = components->GetComName(comid) + L" （" + L"墙厚" + width + L"）";
            groups.push_back(row);
        }
        last = Remembered{category, type, comid, true};
        set.SetAsString(L"errinfo", r, secondWord(set.GetAsString(L"errinfo", r)) + L" ");
    }
    for (const Row& row : groups)
        append(set, row);

    set.ResetSortField();
    set.AddSortField(L"errormodeid");
    set.AddSortField(L"comtype", 0);
    set.AddSortField(L"comid");
    set.AddSortField(L"comidnumber");
    set.Sort();
    std::vector<int> levels(set.GetRowCount());
    for (int r = 1; r <= set.GetRowCount(); ++r)
        levels[r - 1] = levelOf(set, r);

    m_grid.LoadGridXML(CGridFaceManager::Instance()->GetGridFace(CGridFaceManager::CheckDZQResult));
    m_grid.SetDataSet(m_pDataSet, levels);
    m_grid.SetReadOnly(TRUE);
}
