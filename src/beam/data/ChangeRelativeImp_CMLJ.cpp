// Derived side tie bars (cmlj) of the spans: recomputed from the stirrups, the side bars and the
// section width while the value is the module's own.
#include "beam/data/ChangeRelativeImp.h"
#include "beam/data/KeptComponentReading.h"
#include "beam/data/LiangPFKeys.h"
#include "beam/logic/LiangLogic.h"
#include "beam/data/ReadOrOpen.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/CComParmsSet_ParmName.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/project/GjParam.h"
#include "suite/ui/KVUI_Context.h"

namespace {

constexpr const wchar_t* kSource = L"ChangeRelativeImp_CMLJ";

CString attributeOf(int comId, const wchar_t* name)
{
    CString value;
    CComponentsContainer::GetComAttribute(comId, name, value);
    return value;
}

// The width text of a section: the component's width without one; false when the section
// gives no width.
bool widthOfSection(const CString& jm, const CString& componentWidth, CString& width)
{
    if (jm.IsEmpty()) {
        width = componentWidth;
        return true;
    }
    double w = 0.0, h = 0.0, endHeight = 0.0;
    if (!CLiangLogic::Instance()->SplitJM(jm, w, h, endHeight))
        return false;
    width.Format(L"%.0lf", w);
    return true;
}

// The span keys the derived tie bars read, as texts made once: a floor's builds read them of
// every span.
struct SpanKeys {
    CString kj{LiangPFKey::kj}, cmyj{LiangPFKey::cmyj}, cmlj{LiangPFKey::cmlj}, jm{LiangPFKey::jm};
};
const SpanKeys& spanKeys()
{
    static const SpanKeys keys;
    return keys;
}

CString wrapped(const CString& text)
{
    return L"(" + text + L")";
}

// The component's attributes that tie bars follow. A span's tie bars take its own stirrups and
// side bars (CalcKuaCMLJ leaves the component's aside), so those two are not read.
struct TieBarSettings {
    TieBarSettings() = default;
    explicit TieBarSettings(int comId)
        : width(attributeOf(comId, CComParmsSet_ParmName::Width)), ljpz(attributeOf(comId, GjParam::LiangParam::strljpz))
    {
    }
    CString width, ljpz;
};

// A floor's spans share a few components.
const TieBarSettings& TieBarSettingsOf(int comId)
{
    thread_local KeptComponentReading<TieBarSettings> kept;
    return kept.Of(comId, [](int id) { return TieBarSettings(id); });
}

} // namespace

void ChangeRelativeImp::UpdateCurKuaCMLJ()
{
    CString kj, cmyj, current;
    if (m_strKey == LiangPFKey::kj)
        kj = m_strValue;
    else
        GetKuaValue(m_nKua, LiangPFKey::kj, kj);
    if (m_strKey == LiangPFKey::cmyj)
        cmyj = m_strValue;
    else
        GetKuaValue(m_nKua, LiangPFKey::cmyj, cmyj);
    GetKuaValue(m_nKua, LiangPFKey::cmlj, current);
    if (!IsAutoValue(current))
        return;
    CLiangLogic* logic = CLiangLogic::Instance();
    if (kj.IsEmpty() || cmyj.IsEmpty()) {
        logic->RemoveKuaLabel(m_zzId, m_nKua, LiangPFKey::cmlj);
        return;
    }
    m_aChangedKeys.Add(LiangPFKey::cmlj);
    m_aChangedKuas.Add(m_nKua);
    CString jm, width;
    GetKuaValue(m_nKua, LiangPFKey::jm, jm);
    if (!widthOfSection(jm, attributeOf(m_nComId, CComParmsSet_ParmName::Width), width))
        return;
    CString out;
    CKVUI_Context::Instance()->CreateLiangCMLJ(kj, attributeOf(m_nComId, GjParam::LiangParam::strljpz), width, out);
    const CString value = wrapped(out);
    // Derived tie bars are a label only, whatever the change's mode.
    if (value != current)
        logic->SetKuaLabelOnly(m_zzId, m_nKua, LiangPFKey::cmlj, value);
}

CString ChangeRelativeImp::CalcKuaCMLJ(CKvAcLiangKua* kua, CString width, CString /*kj*/, CString /*cmyj*/,
                                       CString ljpz)
{
    const SpanKeys& keys = spanKeys();
    const CString ownKj = kua->GetValue(keys.kj);
    const CString ownCmyj = kua->GetValue(keys.cmyj);
    const CString ownCmlj = kua->GetValue(keys.cmlj);
    if (!IsAutoValue(ownCmlj))
        return ownCmlj;
    if (ownKj.IsEmpty() || ownCmyj.IsEmpty())
        return CString();
    CString widthText;
    if (!widthOfSection(kua->GetValue(keys.jm), width, widthText))
        return ownCmlj;
    CString out;
    CKVUI_Context::Instance()->CreateLiangCMLJ(ownKj, ljpz, widthText, out);
    return out;
}

int ChangeRelativeImp::UpdateLiangCMLJ(AcDbObjectId zzId)
{
    const TieBarSettings settings = TieBarSettingsOf(SLPubFun::GetComIdFromObjId(zzId));
    CLiangLogic* logic = CLiangLogic::Instance();
    const int count = logic->GetKuaCount(zzId);
    for (int i = 0; i < count; ++i) {
        CString current;
        GetZZKuaValue(zzId, i, LiangPFKey::cmlj, current);
        if (!IsAutoValue(current))
            continue;
        CString value;
        {
            TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
            CKvAcLiangZZ* zz = nullptr;
            if (open.Open(zz, zzId, AcDb::kForRead, false, kSource, __LINE__) == Acad::eOk && zz->GetKua(i))
                value = CalcKuaCMLJ(zz->GetKua(i), settings.width, {}, {}, settings.ljpz);
        }
        // An empty notation leaves "()": still the module's own, free to recompute.
        const CString next = wrapped(value);
        if (next != current)
            logic->SetKuaLabelOnly(zzId, i, LiangPFKey::cmlj, next);
    }
    return 1;
}

int ChangeRelativeImp::UpdateKuaCMLJ(AcDbObjectId zzId, int kuaIndex, CString& text)
{
    CString current, value;
    {
        TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
        const CKvAcLiangZZ* zz = ReadOrOpen(zzId, open, kSource, __LINE__);
        if (!zz)
            return 0;
        CKvAcLiangKua* kua = zz->GetKua(kuaIndex);
        if (kuaIndex < 0 || kuaIndex > zz->GetKuaCount() - 1 || !kua)
            return 0;
        current = kua->GetValue(spanKeys().cmlj);
        if (!IsAutoValue(current))
            return 0;
        // The support's own component id, as SLPubFun::GetComIdFromObjId reads it.
        const TieBarSettings& settings = TieBarSettingsOf(zz->GetComId());
        value = CalcKuaCMLJ(kua, settings.width, {}, {}, settings.ljpz);
    }
    const CString next = wrapped(value);
    if (next != current)
        CLiangLogic::Instance()->SetKuaLabelOnly(zzId, kuaIndex, spanKeys().cmlj, next);
    text = value;
    return 1;
}
