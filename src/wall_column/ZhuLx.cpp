/*
 * Gives a column its type in three steps: the type goes to the column library, a colour to the
 * entity, and "#" marks to the bars in the stored parameters. The marks go through a parameter
 * store that is loaded, edited and saved within MarkZhuSideParms, so nothing is kept between
 * calls. Results are 1 or 0, and a failure in one of the three steps, or for one column, does not
 * stop the rest.
 */
#include "wall_column/ZhuLx.h"

#include "cad/AcDbEntity.h"
#include "mfc/Arrays.h"
#include "suite/arxbase/KvAcDbOpenAction.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/TableFieldInfo.h"
#include "suite/models/KvPole.h"
#include "wall_column/ZhuGraphiGJDataOp.h"

namespace {

using Field = CSysComParamsSetTable::CFieldInfo;

const CString kSource = L"ZhuLx.cpp";

int colorOf(int type)
{
    switch (type) {
    case ZhuLx_JiaoZhu:
        return 3;
    case ZhuLx_BianZhuB:
    case ZhuLx_BianZhuH:
        return 231;
    default:
        return 256;
    }
}

// The bars a type marks and those it unmarks.
void marksOf(int type, CStringArray& marked, CStringArray& unmarked)
{
    // For each known type the two lists together hold all three names, so a change of type also
    // clears the former marks: going from corner to B edge, bzbj keeps "#" while hzbj and jj lose
    // it. An unknown type leaves both lists empty and the marks as they are.
    const wchar_t* const all[] = {L"bzbj", L"hzbj", L"jj"};
    switch (type) {
    case ZhuLx_ZhongZhu:
        for (const wchar_t* name : all)
            unmarked.Add(name);
        break;
    case ZhuLx_JiaoZhu:
        for (const wchar_t* name : all)
            marked.Add(name);
        break;
    case ZhuLx_BianZhuB:
        marked.Add(L"bzbj");
        unmarked.Add(L"hzbj");
        unmarked.Add(L"jj");
        break;
    case ZhuLx_BianZhuH:
        marked.Add(L"hzbj");
        unmarked.Add(L"bzbj");
        unmarked.Add(L"jj");
        break;
    default:
        break;
    }
}

bool listed(const CStringArray& names, const CString& name)
{
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        if (names[i].CompareNoCase(name) == 0)
            return true;
    return false;
}

} // namespace

int SetZhuLxOfIds(const AcArray<AcDbObjectId>& ids, int type)
{
    int all = 1;
    for (int i = 0; i < ids.length(); ++i)
        if (SetZhuLxOfId(ids[i], type) != 1)
            all = 0;
    return all;
}

int SetZhuLxOfId(const AcDbObjectId& id, int type)
{
    // Kept in variables, since && on the calls themselves would skip the later steps after a 0.
    const int typed = KvPole::SetZhuLx(id, type);
    const int coloured = SetZhuLxColor(id, type);
    const int marked = MarkZhuSideParms(id, type);
    return typed && coloured && marked ? 1 : 0;
}

int SetZhuLxColor(const AcDbObjectId& id, int type)
{
    CKvAcDbOpenAction open;
    AcDbEntity* entity = nullptr;
    if (open.OpenEntity(entity, id, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
        return 0;
    entity->setColorIndex(static_cast<Adesk::UInt16>(colorOf(type)), true);
    return 1;
}

int MarkZhuSideParms(const AcDbObjectId& id, int type)
{
    if (!KvData::CZhuGraphiGJDataOp::IsValidDataInObj(id))
        return 1;
    CStringArray marked, unmarked;
    marksOf(type, marked, unmarked);
    KvData::CZhuGraphiGJDataOp store;
    if (!store.GetDataFrom(id))
        return 0;
    // GetDataSet first empties jj, bzbj and hzbj when qbzj has a value, and MarkParmValues passes
    // over empty values, so such a column gets no marks. Reading the valid table has cleared the
    // from-database flag, so the save writes the rows and not an empty table.
    MarkParmValues(store.GetDataSet(), marked, unmarked);
    // The write's own result: a column whose parameters could not be written back is a failure.
    return store.SetDataToObj(id, 1) ? 1 : 0;
}

int MarkParmValues(NDataModelDataSet* dataSet, const CStringArray& marked, const CStringArray& unmarked)
{
    for (int row = 1; dataSet && row <= dataSet->GetRowCount(); ++row) {
        const CString name = dataSet->GetAsString(Field::parmname, row);
        CString value = dataSet->GetAsString(Field::parmvalue, row);
        if (value.IsEmpty())
            continue;
        // For a bar to mark, "  4C20" becomes "#4C20", while "4#C20" is left as it is. A name in
        // both lists is marked.
        if (listed(marked, name)) {
            value.TrimLeft();
            if (value.Find(L'#') < 0)
                value = L"#" + value;
            else
                continue;
            dataSet->SetAsString(Field::parmvalue, row, value);
        } else if (listed(unmarked, name)) {
            value.Remove(L'#');
            dataSet->SetAsString(Field::parmvalue, row, value);
        }
    }
    return 1;
}

int SetManualZhuLxOfIds(const AcArray<AcDbObjectId>& ids, int manual)
{
    int all = 1;
    for (int i = 0; i < ids.length(); ++i)
        if (!KvPole::SetManualSzZhuLx(ids[i], manual))
            all = 0;
    return all;
}
