// Label values on the spans of a support object; "jm" and "bg" change the beams under the span.
#include "beam/data/ChangeRelativeImp.h"
#include "beam/logic/LiangLogic.h"
#include "beam/logic/LiangLogic_KuaCopySource.h"
#include "beam/logic/LiangLogic_KuaRead.h"
#include "common/KvAcDbOpenAction.h"
#include "mfc/Arrays.h"
#include "suite/base/CParms.h"
#include "suite/entities/KvAcLiangZZ.h"

namespace {

// Writes, removes and checks the label values kept on spans. A plain write goes to the span first
// and, for "jm" or "bg", on to ChangeJMPhy or ModifyBGPhy once the support object is closed.
// SetKuaLabels, SetKuaLabelOnly and RemoveKuaLabel stop at the label and leave the beams alone.
// SetDataFromLabel goes the other way: it takes the labels already there and applies the two beam
// fields from them.
constexpr const wchar_t* kSource = L"LiangLogic";

} // namespace

// Passes no known beams on, for callers that have none at hand.
int CLiangLogic::SetLabel(AcDbObjectId zzId, int kua, const CString& field, const CString& value)
{
    return SetLabel(zzId, kua, field, value, nullptr);
}

int CLiangLogic::SetLabel(AcDbObjectId zzId, int kua, const CString& field, const CString& value,
                          KnownBeams* beams)
{
    int written = 0;
    {
        // The block closes the support object before the beam changes below, which take its id.
        TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
        CKvAcLiangZZ* zz = nullptr;
        if (open.Open(zz, zzId, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
            return 0;
        if (CKvAcLiangKua* span = zz->GetKua(kua)) {
            span->AddValue(field, value);
            span->RemoveFieldError(field);
            written = 1;
        }
        zz->Invalidate();
    }
    // The label write touches no beam: beams known before it stand.
    if (field == L"jm")
        ChangeJMPhy(zzId, kua, value, beams);
    else if (field == L"bg")
        ModifyBGPhy(zzId, kua, value, beams);
    return written;
}

// Writes the fields whose place is in the half-open range from first to last: 2 and 5 write places
// 2, 3 and 4. "jm" and "bg" are written as labels only, so a caller that wants the beams changed
// must do that itself.
void CLiangLogic::SetKuaLabels(AcDbObjectId zzId, int kua, const KuaCopySource& source, const CStringArray& values,
                               INT_PTR first, INT_PTR last)
{
    TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
    CKvAcLiangZZ* zz = nullptr;
    if (open.Open(zz, zzId, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
        return;
    // Each field written on its own: the order of the writes changes nothing of the result.
    if (CKvAcLiangKua* span = zz->GetKua(kua))
        for (const INT_PTR f : source.byName)
            if (f >= first && f < last) {
                // The same place indexes both arrays, so values must follow the order of
                // source.fields, not that of byName.
                span->AddValue(source.fields[f], values[f]);
                span->RemoveFieldError(source.fields[f]);
            }
    zz->Invalidate();
}

int CLiangLogic::SetLabel(AcDbObjectId zzId, const AcGePoint3d& pt, const CString& field, const CString& value)
{
    int kua = -1, place = -1;
    {
        TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
        CKvAcLiangZZ* zz = nullptr;
        if (open.Open(zz, zzId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
            return 0;
        zz->GetClickedKuaPos(pt, kua, place);
    }
    // The point hit no place of a span, so nothing is written and no related values are changed.
    if (place == -1)
        return 0;
    const int written = SetLabel(zzId, kua, field, value);
    ChangeRelativeImp::Instance()->ChangeRelative(zzId, kua, field, value, 1);
    return written;
}

// Unlike SetLabel, this leaves a field error standing and the beams untouched. The result is 0
// when the span does not exist.
int CLiangLogic::SetKuaLabelOnly(AcDbObjectId zzId, int kua, const CString& field, const CString& value)
{
    TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
    CKvAcLiangZZ* zz = nullptr;
    if (open.Open(zz, zzId, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
        return 0;
    int written = 0;
    if (CKvAcLiangKua* span = zz->GetKua(kua)) {
        span->AddValue(field, value);
        written = 1;
    }
    zz->Invalidate();
    return written;
}

int CLiangLogic::RemoveKuaLabel(AcDbObjectId zzId, int kua, const CString& field)
{
    TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
    CKvAcLiangZZ* zz = nullptr;
    if (open.Open(zz, zzId, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
        return 0;
    int removed = 0;
    if (CKvAcLiangKua* span = zz->GetKua(kua)) {
        span->RemoveValue(field);
        removed = 1;
    }
    zz->Invalidate();
    return removed;
}

// The result is 1 once the span count could be read, whatever happened on the single spans.
int CLiangLogic::SetDataFromLabel(AcDbObjectId zzId)
{
    int count = 0;
    if (!LiangLogicKua::ReadKuaCount(zzId, count))
        return 0;
    for (int k = 0; k < count; ++k)
        SetDataFromLabel(zzId, k);
    return 1;
}

// Copies the labels out and closes the object before the loop, because the beam changes and the
// error marks below each work on it anew.
int CLiangLogic::SetDataFromLabel(AcDbObjectId zzId, int kua)
{
    int comId = -1;
    CParms labels;
    {
        TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
        CKvAcLiangZZ* zz = nullptr;
        if (open.Open(zz, zzId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
            return 0;
        comId = zz->GetComId();
        if (const CKvAcLiangKua* span = zz->GetKua(kua))
            span->GetParms(labels);
    }
    for (int i = 0; i < labels.GetCount(); ++i) {
        const CString& field = labels.GetAt(i).GetParmName();
        const CString& value = labels.GetAt(i).GetParmValue();
        // A value that passes the check reaches the beams if its field is "jm" or "bg"; one that
        // fails changes no beam and only marks its field on the span.
        if (CheckReg(comId, field, value)) {
            if (field == L"jm")
                ChangeJMPhy(zzId, kua, value);
            else if (field == L"bg")
                ModifyBGPhy(zzId, kua, value);
            continue;
        }
        TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
        CKvAcLiangZZ* zz = nullptr;
        if (open.Open(zz, zzId, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
            continue;
        if (CKvAcLiangKua* span = zz->GetKua(kua))
            span->SetFieldError(field);
    }
    return 1;
}
