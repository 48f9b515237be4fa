// Rebar positions of spans (stepping to the next shown position, its parameter rows, a value at
// a clicked position) and the selected flags of spans.
#include <algorithm>
#include <memory>
#include <optional>

#include "beam/commands/LiangHIM.h"
#include "beam/data/LiangDatasetImp.h"
#include "beam/data/LiangPFKeys.h"
#include "cad/AcedInput.h"
#include "common/ComponentTypes.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/dataset/CKvSpecialDataSet.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/TableFieldInfo.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/project/CSLComponentManager.h"
#include "win32/Crt.h"

namespace {

// Steps from a clicked rebar position to the next shown one, fills the parameter rows of a
// position, stores a typed value at a clicked position and sets the selected flags of spans. Each
// method opens the support object in a scope of its own: a click is resolved under a read open,
// which ends before the span table is built or the user is prompted. A write open is used only for
// the change itself. The foundation flag chooses the order the positions are walked in and is
// passed on to the span's own queries.
constexpr const wchar_t* kSource = L"LiangHIM_KuaPos";
// Steps before the search for a shown position gives up.
constexpr int kMaxSteps = 200;

using Pos = CKvAcLiangKua::GJPOS;
// Both orders must keep four entries, because GetNextGJPos searches them with a fixed size of 4.
constexpr int kOrder[] = {Pos::GJPOS_ZZZ, Pos::GJPOS_KZ, Pos::GJPOS_YZZ, Pos::GJPOS_XB};
// GJPOS_KZ stands last here, so stepping on from it leaves the span, while in kOrder it leads to
// GJPOS_YZZ.
constexpr int kFoundationOrder[] = {Pos::GJPOS_3, Pos::GJPOS_XB, Pos::GJPOS_5, Pos::GJPOS_KZ};

int IsFoundationBeam(int comId)
{
    return CSLComponentManager::Instance()->GetComType(comId) == ComType_JCL ? 1 : 0;
}

// The span key written at a rebar position; null for the positions without one.
const wchar_t* KeyOfPos(int pos)
{
    switch (pos) {
    case Pos::GJPOS_ZZZ:
        return LiangPFKey::sbzzzgj;
    case Pos::GJPOS_KZ:
        return LiangPFKey::sbkzgj;
    case Pos::GJPOS_YZZ:
        return LiangPFKey::sbyzzgj;
    case Pos::GJPOS_XB:
        return LiangPFKey::xbgj;
    default:
        return nullptr;
    }
}

// Marks the spans of the support object, or only the one given, selected or not and redraws it.
void markSpans(AcDbObjectId zzId, int selected, std::optional<int> only)
{
    if (!zzId.isValid())
        return;
    TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
    CKvAcLiangZZ* zz = nullptr;
    if (open.Open(zz, zzId, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
        return;
    // Without an index each span is set. An index outside the beam matches no span, so nothing is
    // marked and the object is only redrawn.
    for (int k = 0; k < zz->GetKuaCount(); ++k)
        if (!only || k == *only)
            if (CKvAcLiangKua* span = zz->GetKua(k))
                span->SetSelected(selected);
    zz->Invalidate();
}

} // namespace

// Takes the row template of the component and position, then looks up each row's parameter name as
// a column of the span table. Spans count from 0 and table rows from 1, so span 0 reads row 1. The
// returned set passes to the caller.
NDataModelDataSet* CLiangHIM::FillGJPosParms(int comId, int foundation, int pos, const NDataModelDataSet& kuaSet,
                                             int kua, int tieBarRule)
{
    NDataModelDataSet* parms = CKvSpecialDataSet::GetDataSet(CComponentsContainer::Get_GJComType(comId), pos);
    if (!parms)
        return nullptr;
    for (int k = 1; k <= parms->GetRowCount(); ++k) {
        const CString name = parms->GetAsString(CKVGridStyleTable::CFieldInfo::parmName, k);
        CString value = kuaSet.GetAsString(name, kua + 1);
        // On a foundation beam only the caption of this row changes; its value is still written
        // below.
        if (name == LiangPFKey::xbgj && foundation) {
            parms->SetAsString(CSysFaceHelpInfoTable::CFieldInfo::chname, k, L"上部钢筋");
        } else if (name == LiangPFKey::bg && !value.IsEmpty()) {
            // Stored in thousandths of what is shown: 3600 becomes "3.600" and -50 becomes
            // "-0.050". An empty value skips this branch and stays empty instead of turning into
            // "0.000".
            value.Format(L"%.3f", _wtof(value.GetString()) / 1000.0);
        } else if (tieBarRule && name == LiangPFKey::cmlj && value == L"()") {
            // GetNextGJPos passes 0 for the rule and keeps the "()", ShowYWBZData passes 1 and
            // shows an empty cell.
            value.Empty();
        }
        parms->SetAsString(CKVGridStyleTable::CFieldInfo::parmValue, k, value);
    }
    return parms;
}

int CLiangHIM::GetNextGJPos(AcDbObjectId zzId, const AcGePoint3d& pt, AcDbObjectId& outZZId, AcGePoint3d& outPt,
                            NDataModelDataSet*& parms)
{
    int kua = -1, pos = -1, count = 0, comId = -1;
    {
        TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
        CKvAcLiangZZ* zz = nullptr;
        if (open.Open(zz, zzId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
            return 0;
        zz->GetClickedKuaPos(pt, kua, pos);
        count = zz->GetKuaCount();
        comId = zz->GetComId();
    }
    if (pos == Pos::GJPOS_NONE || count <= 0)
        return 0;
    const int foundation = IsFoundationBeam(comId);
    const int* order = foundation ? kFoundationOrder : kOrder;
    const int orderSize = 4;
    // Set before the search can still fail, so it means something only when the method returns 1;
    // parms is written on success alone.
    outZZId = zzId;

    AcGePoint3dArray corners;
    {
        TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
        CKvAcLiangZZ* zz = nullptr;
        if (open.Open(zz, zzId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
            return 0;
        const CKvAcLiangKua* span = nullptr;
        for (int steps = 1;; ++steps) {
            // Ends the search on a beam that shows no position at all: 199 positions are tried,
            // then the answer is 0.
            if (steps >= kMaxSteps)
                return 0;
            // A clicked position that is not in the order gives index 4 and is treated like the
            // last one: the search goes on at the first position of the next span.
            const int* at = std::find(order, order + orderSize, pos);
            const int index = static_cast<int>(at - order);
            if (index < orderSize - 1) {
                pos = order[index + 1];
            } else {
                pos = order[0];
                // With three spans, a click on GJPOS_XB of span 2 in kOrder continues at GJPOS_ZZZ
                // of span 0.
                kua = kua + 1 < count ? kua + 1 : 0;
            }
            span = zz->GetKua(kua);
            if (!span)
                return 0;
            if (span->IsPosShow(foundation, pos))
                break;
        }
        span->GetGJRect(pos, corners, foundation);
    }
    if (corners.length() != 4)
        return 0;
    // The middle of the diagonal: corners (0,0) and (400,100) give (200,50). This is why exactly
    // four corners are required above.
    outPt = corners[0] + (corners[2] - corners[0]) / 2.0;

    std::unique_ptr<NDataModelDataSet> kuaSet(CLiangDatasetImp::Instance()->CreateDataSetFromZZ(zzId));
    if (!kuaSet)
        return 0;
    NDataModelDataSet* filled = FillGJPosParms(comId, foundation, pos, *kuaSet, kua, 0);
    if (!filled)
        return 0;
    parms = filled;
    return 1;
}

void CLiangHIM::SetKuaSelected(AcDbObjectId zzId, int kua, int selected)
{
    markSpans(zzId, selected, kua);
}

void CLiangHIM::SetAllKuaSelected(AcDbObjectId zzId, int selected)
{
    markSpans(zzId, selected, std::nullopt);
}

int CLiangHIM::SetKuaGJValue(AcDbObjectId zzId, const AcGePoint3d& pt)
{
    int kua = -1, pos = -1;
    {
        TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
        CKvAcLiangZZ* zz = nullptr;
        if (open.Open(zz, zzId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
            return RTERROR;
        zz->GetClickedKuaPos(pt, kua, pos);
    }
    if (pos == Pos::GJPOS_NONE)
        return RTERROR;
    ACHAR answer[kAcedGetStringMax] = {};
    // The first argument 1 lets the typed value contain spaces, so Enter ends the input.
    const int result = acedGetString(1, L"\n 请设置值:", answer);
    if (result != RTNORM)
        return result;
    // Opened again, now for write, since the read open ended before the prompt. The span index and
    // position found earlier are used as they are.
    TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
    CKvAcLiangZZ* zz = nullptr;
    if (open.Open(zz, zzId, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
        return result;
    CKvAcLiangKua* span = zz->GetKua(kua);
    if (const wchar_t* key = KeyOfPos(pos); span && key)
        span->AddValue(key, answer);
    zz->Invalidate();
    return result;
}
