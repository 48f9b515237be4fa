// The notation values shown at a place of a span, the selected place, and the copy of one
// place's values onto a clicked place of another span.
#include <memory>

#include "beam/data/ChangeRelativeImp.h"
#include "beam/data/LiangDatasetImp.h"
#include "beam/logic/LiangLogic.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/base/CParms.h"
#include "suite/dataset/CKvSpecialDataSet.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/TableFieldInfo.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/project/CSLComponentManager.h"

namespace {

// Reads the values shown at one place of a span and carries them onto a place clicked on another.
// The place number and component type pick the list of fields, and the span's row in the notation
// data set gives their values. SetParmsClicked gets the target's fields that way, pairs them with
// the source's by name or by group, writes each through SetLabel and then makes one ChangeRelative
// call for the whole set. The support object is closed before those writes, since each opens it
// again.
constexpr const wchar_t* kSource = L"LiangLogic";
constexpr int kComTypeJCL = 104;

int foundationFlag(int comId)
{
    return CSLComponentManager::Instance()->GetComType(comId) == kComTypeJCL ? 1 : 0;
}

// Fields a value may be copied between when the target has no field of the source's name.
int copyGroupOf(const CString& field)
{
    // Rows are filled up with null to four places, which the search below skips. A new row also
    // needs the bound of the loop over g raised.
    static const wchar_t* const groups[][4] = {
        {L"sbzzzgj", L"sbyzzgj", L"sbkzgj", L"xbgj"},
        {L"zkj", L"ykj", nullptr, nullptr},
        {L"zkjjmcd", L"ykjjmcd", nullptr, nullptr},
    };
    for (int g = 0; g < 3; ++g)
        for (const wchar_t* name : groups[g])
            if (name && field == name)
                return g;
    return -1;
}

} // namespace

// On a 0 result comId keeps the value the caller gave it.
int CLiangLogic::GetLiangZZComID(AcDbObjectId zzId, int& comId)
{
    TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
    CKvAcLiangZZ* zz = nullptr;
    if (open.Open(zz, zzId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return 0;
    comId = zz->GetComId();
    return 1;
}

// foundation is only ever set to 1 here, so the caller must clear it first; when the object cannot
// be opened, all three outputs stay as they were.
void CLiangLogic::GetClickInfo(AcDbObjectId zzId, const AcGePoint3d& pt, int& kua, int& pos, int& foundation)
{
    TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
    CKvAcLiangZZ* zz = nullptr;
    if (open.Open(zz, zzId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return;
    zz->GetClickedKuaPos(pt, kua, pos);
    if (foundationFlag(zz->GetComId()))
        foundation = 1;
}

void CLiangLogic::GetParmsOfKua(AcDbObjectId zzId, int kua, int pos, CParms& parms)
{
    if (pos == -1)
        return;
    std::unique_ptr<NDataModelDataSet> notation(CLiangDatasetImp::Instance()->CreateDataSetFromZZ(zzId));
    // Spans count from 0 and data set rows from 1: with 3 rows, kua 0 reads row 1, and kua 3 would
    // need row 4 and is turned away.
    if (!notation || kua + 1 < 1 || kua + 1 > notation->GetRowCount())
        return;
    int comId = -1;
    if (!GetLiangZZComID(zzId, comId))
        return;
    std::unique_ptr<NDataModelDataSet> fields(
        CKvSpecialDataSet::GetDataSet(CComponentsContainer::Get_GJComType(comId), pos));
    if (!fields)
        return;
    for (int r = 1; r <= fields->GetRowCount(); ++r) {
        const CString name = fields->GetAsString(CKVGridStyleTable::CFieldInfo::parmName, r);
        parms.Add(name, notation->GetAsString(name, kua + 1), CString(), 1);
    }
}

// Finds the place under the point first and closes the support object again, because GetParmsOfKua
// opens it by id for the component.
void CLiangLogic::GetParmsClicked(AcDbObjectId zzId, int kua, const AcGePoint3d& pt, CParms& parms)
{
    int pos = -1;
    {
        TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
        CKvAcLiangZZ* zz = nullptr;
        if (open.Open(zz, zzId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
            return;
        const CKvAcLiangKua* span = zz->GetKua(kua);
        if (!span)
            return;
        pos = span->GetClickPos(foundationFlag(zz->GetComId()), pt);
    }
    if (pos < 0)
        return;
    GetParmsOfKua(zzId, kua, pos, parms);
}

void CLiangLogic::SetPosSelected(AcDbObjectId zzId, int kua, int pos)
{
    TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
    CKvAcLiangZZ* zz = nullptr;
    if (open.Open(zz, zzId, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
        return;
    CKvAcLiangKua* span = zz->GetKua(kua);
    if (!span)
        return;
    // Each place has its own bit, one above its number: place 0 gives 2, place 2 gives 8. Place -1
    // gives 0, which clears the selection.
    span->SetSelectedPos(pos == -1 ? 0 : 1 << (pos + 1));
    zz->Invalidate();
}

void CLiangLogic::SetParmsClicked(AcDbObjectId zzId, int kua, const AcGePoint3d& pt, const CParms& source)
{
    if (source.GetCount() == 0)
        return;
    CParms target;
    GetParmsClicked(zzId, kua, pt, target);
    CParms apply;
    {
        TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
        CKvAcLiangZZ* zz = nullptr;
        if (open.Open(zz, zzId, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
            return;
        int clickedKua = -1, place = -1;
        zz->GetClickedKuaPos(pt, clickedKua, place);
        if (place != -1) {
            for (int i = 0; i < target.GetCount(); ++i) {
                const CString& name = target.GetAt(i).GetParmName();
                CParm from;
                // A source field of the same name is preferred; only without one may another field
                // of the same group supply the value.
                if (const CParm* same = source.GetParm(name))
                    apply.Add(name, same->GetParmValue(), CString(), 1);
                else if (GetFieldCanCopyTo(name, source, from))
                    apply.Add(name, from.GetParmValue(), CString(), 1);
            }
        }
        zz->Invalidate();
    }
    for (int i = 0; i < apply.GetCount(); ++i) {
        const CString& name = apply.GetAt(i).GetParmName();
        const CString& value = apply.GetAt(i).GetParmValue();
        // Writing "jm" through SetLabel also goes on to ChangeJMPhy for the beams, so it is
        // skipped when the check answers that no change is needed.
        if (name == L"jm" && !CheckJMNeedChange(zzId, kua, value))
            continue;
        SetLabel(zzId, kua, name, value);
    }
    ChangeRelativeImp::Instance()->ChangeRelative(zzId, kua, apply, 1);
}

// Fields of one group are interchangeable, others must match by name: "zkj" may go to "ykj", but
// not to "zkjjmcd", which is in another group.
int CLiangLogic::CanCopyTo(const CString& a, const CString& b)
{
    const int group = copyGroupOf(a);
    if (group >= 0)
        return copyGroupOf(b) == group ? 1 : 0;
    return a == b ? 1 : 0;
}

// The first fitting source field in order wins; out is left alone when the result is 0.
int CLiangLogic::GetFieldCanCopyTo(const CString& target, const CParms& source, CParm& out)
{
    for (int i = 0; i < source.GetCount(); ++i) {
        if (CanCopyTo(source.GetAt(i).GetParmName(), target)) {
            out = source.GetAt(i);
            return 1;
        }
    }
    return 0;
}
