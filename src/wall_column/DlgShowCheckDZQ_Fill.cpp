// The result tree of the short-leg check: per criterion its title, then by category, type and
// component the rows above each component's findings, each row at its level.
#include "wall_column/DlgShowCheckDZQ.h"

#include <algorithm>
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

// These two stand in the comid field of heading rows, where a component's id would otherwise be.
// The row handling in the panel tests for -173 as text, so the value has to change in both places.
constexpr int kTitleComId = -1000;
constexpr int kTypeComId = -173;

// Indexed by the criterion number less 1, so the order must stay that of the boxes in the check
// dialog.
const wchar_t* const kTitles[] = {L"墙肢长度与厚度之比≤4", L"墙厚≤0.3M，且墙肢长度与厚度之比>4且≤8",
                                  L"短肢剪力墙的单肢中心线长≤0.4m"};

// The values of one tree row.
struct Row {
    int errormodeid = 0;
    // The component type with its sign turned, such as -302, or the category as -300 on a category
    // row. A title row keeps 0.
    int comtype = 0;
    int comid = 0;
    CString errinfo;
    // Filled on finding rows only; an empty text is how the panel knows a heading.
    CString handle;
    // The component id on a finding, the same id negated on the wall row above it, and 0 on title,
    // category and type rows.
    int comidnumber = 0;
};

NDataModelDataSet* newResultSet()
{
    // The fields have to be added before append can write to them. The caller owns the set.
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
    // The returned row number addresses the new row in the calls below. The tree relies on rows
    // standing in the order they were appended.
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
    // For " 1/A" the first blank is at 0 and there is no second, so "1/A" comes back. Two blanks
    // in a row give an empty word, as nothing lies between them.
    const int first = text.Find(L' ');
    if (first < 0)
        return CString();
    const int second = text.Find(L' ', first + 1);
    return second < 0 ? text.Mid(first + 1) : text.Mid(first + 1, second - first - 1);
}

// The level of a row, by what it stands for.
int levelOf(const NDataModelDataSet& set, int r)
{
    // The order of the tests matters: a title row has comtype 0, which also divides by 100, so it
    // must be caught first. Then -300 gives level 2, while -302 leaves -2 and goes on to the type,
    // wall and finding tests.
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
    // The panel is filled again on later checks, so a set from an earlier run may still be
    // attached to the grid.
    m_grid.SetDataSet(nullptr);
    delete m_pDataSet;
    m_pDataSet = newResultSet();
    NDataModelDataSet& set = *m_pDataSet;
    CSLComponentManager* components = CSLComponentManager::Instance();

    // The finding rows, gathered first and then laid out in the tree's order in one pass: by
    // criterion, type (so by category) and component, a component's findings by their text.
    std::vector<Row> rows;
    rows.reserve(static_cast<size_t>(findings.GetSize()));
    CAxisPosition* axes = CAxisPosition::Instance();
    // The axes are read once before the loop, which asks for a position per finding, and released
    // after it.
    axes->RegetAllAxis();
    for (INT_PTR i = 0; i < findings.GetSize(); ++i) {
        const CheckDZQ_Info& info = *findings[i];
        Row row;
        row.errormodeid = info.nErrorMode;
        // A finding without walls keeps component 0 and gets an empty position.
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
        // The blank between text and position is what secondWord later cuts at; with an empty text
        // the position is the second word.
        row.errinfo = info.strText + L" " + position;
        for (int w = 0; w < info.arrIds.length(); ++w) {
            const CString handle = SL_UIFunction::ObjectID2sHandle(info.arrIds[w]);
            // Each handle is followed by a bar, as in "1A|2B|", the form the panel splits again on
            // a click.
            if (!handle.IsEmpty())
                row.handle += handle + L"|";
        }
        rows.push_back(row);
    }
    CAxisPosition::Release();
    // The loop below compares only neighbours, so equal keys must lie together. Types are
    // negative, so the larger value first means -302 before -401, ascending by the real type.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        if (a.errormodeid != b.errormodeid)
            return a.errormodeid < b.errormodeid;
        if (a.comtype != b.comtype)
            return a.comtype > b.comtype;
        if (a.comid != b.comid)
            return a.comid < b.comid;
        return a.errinfo.Compare(b.errinfo) < 0;
    });

    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& finding = rows[i];
        const int type = -finding.comtype;
        // Whole-number division drops the last two digits: 302 becomes 300.
        const int category = type / 100 * 100;
        const bool firstOfCriterion = i == 0 || rows[i - 1].errormodeid != finding.errormodeid;
        // Null at the start of a criterion, so all headings are written anew even when the same
        // wall ended the criterion before.
        const Row* last = firstOfCriterion ? nullptr : &rows[i - 1];
        if (firstOfCriterion) {
            Row title;
            title.errormodeid = finding.errormodeid;
            title.comid = kTitleComId;
            // A number outside 1 to 3 gets a blank title instead of reading past the array.
            if (finding.errormodeid >= 1 && finding.errormodeid <= 3)
                title.errinfo = kTitles[finding.errormodeid - 1];
            append(set, title);
        }
        // Going from type 302 to 305 keeps category 300, so only the type and wall rows below are
        // added.
        if (!last || -last->comtype / 100 * 100 != category) {
            Row row;
            row.errormodeid = finding.errormodeid;
            row.comtype = -category;
            row.errinfo = typeName(category);
            append(set, row);
        }
        if (!last || last->comtype != finding.comtype) {
            Row row;
            row.errormodeid = finding.errormodeid;
            row.comtype = finding.comtype;
            row.comid = kTypeComId;
            row.errinfo = typeName(type);
            append(set, row);
        }
        if (!last || last->comtype != finding.comtype || last->comid != finding.comid) {
            CString width;
            CComponentsContainer::GetComAttribute(finding.comid, CComParmsSet_ParmName::Width, width);
            Row row;
            row.errormodeid = finding.errormodeid;
            row.comtype = finding.comtype;
            row.comid = finding.comid;
            // The negative id sets this row apart from its findings: it gives level 4, and it lets
            // a type row gather past it.
            row.comidnumber = -finding.comid;
            row.errinfo = components->GetComName(finding.comid) + L" （" + L"墙厚" + width + L"）";
            append(set, row);
        }
        // A copy, so the sorted rows keep their full text while the tree shows only the position.
        Row shown = finding;
        shown.errinfo = secondWord(finding.errinfo) + L" ";
        append(set, shown);
    }

    // Made once all rows are in, one level per row; rows count from 1 and the vector from 0.
    std::vector<int> levels(set.GetRowCount());
    for (int r = 1; r <= set.GetRowCount(); ++r)
        levels[r - 1] = levelOf(set, r);
    m_grid.LoadGridXML(CGridFaceManager::Instance()->GetGridFace(CGridFaceManager::CheckDZQResult));
    // The grid goes on using the set after this call, so it must live until the grid is detached
    // from it.
    m_grid.SetDataSet(m_pDataSet, levels);
    m_grid.SetReadOnly(TRUE);
}
