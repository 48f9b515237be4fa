// The change of one span field dispatched to its rule: top bars at a shared support copied to
// the neighbouring span, the derived tie bars of the span recomputed.
#include "beam/data/ChangeRelativeImp.h"

#include "beam/data/LiangPFKeys.h"
#include "beam/logic/LiangLogic.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/base/CParms.h"
#include "suite/entities/KvAcLiangZZ.h"

namespace {

// Goes with __LINE__ into each Open of this file, so the opener is told which call asked.
constexpr const wchar_t* kSource = L"ChangeRelativeImp";

} // namespace

ChangeRelativeImp* ChangeRelativeImp::Instance()
{
    // Never deleted while the module is loaded; a static object, so that an unloaded module
    // leaves no block behind.
    static ChangeRelativeImp theInstance;
    return &theInstance;
}

bool IsAutoValue(const CString& text)
{
    // Leaves at least three characters for the test below, so its indexing is valid for empty text
    // too; "()" counts as automatic here already.
    if (text.GetLength() < 3)
        return true;
    return text[0] == L'(' && text[text.GetLength() - 1] == L')';
}

int GetZZKuaValue(AcDbObjectId zzId, int kuaIndex, const CString& key, CString& value)
{
    TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
    CKvAcLiangZZ* zz = nullptr;
    if (open.Open(zz, zzId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return 0;
    return zz->GetKuaValue(kuaIndex, key, value);
}

int GetZZKuaCount(AcDbObjectId zzId)
{
    TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
    CKvAcLiangZZ* zz = nullptr;
    if (open.Open(zz, zzId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return 0;
    return zz->GetKuaCount();
}

// Reads the object of the latest Dispatch call, since m_zzId is set there.
int ChangeRelativeImp::GetKuaValue(int kuaIndex, const CString& key, CString& value) const
{
    return GetZZKuaValue(m_zzId, kuaIndex, key, value);
}

void ChangeRelativeImp::Reset()
{
    // The two lists are parallel, entry i of one belonging to entry i of the other, so they are
    // cleared and filled together.
    m_aChangedKeys.RemoveAll();
    m_aChangedKuas.RemoveAll();
}

int ChangeRelativeImp::ChangeRelative(AcDbObjectId zzId, int kuaIndex, const CString& fieldName,
                                      const CString& value, int mode)
{
    return Dispatch(zzId, kuaIndex, fieldName, value, true, mode == 1 ? kSetLabel : kLabelOnly);
}

void ChangeRelativeImp::ChangeRelative(AcDbObjectId zzId, int kuaIndex, const CParms& parms, int mode)
{
    // Each entry runs a Dispatch of its own, which resets the lists: afterwards they hold the last
    // entry's changes only.
    for (int i = 0; i < parms.GetCount(); ++i)
        ChangeRelative(zzId, kuaIndex, parms.GetAt(i).GetParmName(), parms.GetAt(i).GetParmValue(), mode);
}

int ChangeRelativeImp::CollectRelative(AcDbObjectId zzId, int kuaIndex, const CString& fieldName,
                                       const CString& value, CArray<int>& spans, CStringArray& keys)
{
    if (!Dispatch(zzId, kuaIndex, fieldName, value, false, kNoWrite))
        return 0;
    // Reached only after a successful Dispatch; on failure the caller's lists stay as they were.
    // Entries are appended, so several calls can gather into the same lists.
    for (INT_PTR i = 0; i < m_aChangedKeys.GetSize(); ++i) {
        spans.Add(m_aChangedKuas[i]);
        keys.Add(m_aChangedKeys[i]);
    }
    return 1;
}

// Records the change in the members, reads the span count and end flags from the object, then runs
// the one rule the field name selects. The rules take their input from those members, so they must
// not run before this has filled them.
int ChangeRelativeImp::Dispatch(AcDbObjectId zzId, int kuaIndex, const CString& fieldName, const CString& value,
                                bool showStyle, WriteKind kind)
{
    Reset();
    m_zzId = zzId;
    m_nKua = kuaIndex;
    m_strKey = fieldName;
    m_strValue = value;
    {
        // The block ends the opener's lifetime before the rules run, because they open the same
        // object again through GetKuaValue.
        TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
        CKvAcLiangZZ* zz = nullptr;
        if (open.Open(zz, zzId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
            return 0;
        m_nKuaCount = zz->GetKuaCount();
        // Used as bits: 1 makes the first span a cantilever, 2 the last, 3 both.
        m_nXTLX = zz->GetXTLX();
        m_nComId = zz->GetComId();
        // Which span shows the top bars of the support they were entered at.
        if (showStyle && zz->upgradeOpen() == Acad::eOk) {
            if (fieldName == LiangPFKey::sbzzzgj) {
                if (CKvAcLiangKua* prev = zz->GetKua(kuaIndex - 1))
                    prev->SetYZZFJShowStyle(2);
            } else if (fieldName == LiangPFKey::sbyzzgj) {
                if (CKvAcLiangKua* kua = zz->GetKua(kuaIndex))
                    kua->SetYZZFJShowStyle(1);
            }
        }
    }
    // A field without a rule changes nothing further and still gives 1.
    if (fieldName == LiangPFKey::sbzzzgj)
        UpdatePrevKuaZZGJ(kind);
    else if (fieldName == LiangPFKey::sbyzzgj)
        UpdateNextKuaZZGJ(kind);
    else if (fieldName == LiangPFKey::sbkzgj)
        UpdateXTKuaGJ(kind);
    else if (fieldName == LiangPFKey::cmyj || fieldName == LiangPFKey::jm || fieldName == LiangPFKey::kj)
        UpdateCurKuaCMLJ();
    return 1;
}

bool ChangeRelativeImp::CopyTo(int target, const CString& key, WriteKind kind)
{
    CString current;
    GetKuaValue(target, key, current);
    // Bars already entered at the neighbour are kept, and this counts as success, so the caller's
    // rule goes on.
    if (!current.IsEmpty())
        return true;
    CLiangLogic* logic = CLiangLogic::Instance();
    if (!logic->CheckReg(m_nComId, key, m_strValue))
        return false;
    // Recorded for kNoWrite as well, which is how CollectRelative learns what would change.
    m_aChangedKeys.Add(key);
    m_aChangedKuas.Add(target);
    if (kind == kSetLabel)
        logic->SetLabel(m_zzId, target, key, m_strValue);
    else if (kind == kLabelOnly)
        logic->SetKuaLabelOnly(m_zzId, target, key, m_strValue);
    return true;
}

void ChangeRelativeImp::UpdatePrevKuaZZGJ(WriteKind kind)
{
    if (m_nKua == 0)
        return;
    // The first span's free start makes it the cantilever, whose top bars are its own.
    const bool cantilever = m_nKua == 1 && (m_nXTLX & 1);
    CopyTo(m_nKua - 1, cantilever ? LiangPFKey::sbkzgj : LiangPFKey::sbyzzgj, kind);
}

void ChangeRelativeImp::UpdateNextKuaZZGJ(WriteKind kind)
{
    if (m_nKua + 1 > m_nKuaCount - 1)
        return;
    // With three spans and bit 2 set, a change in span 1 goes to sbkzgj of span 2; without the bit
    // it goes to sbzzzgj there.
    const bool cantilever = m_nKua + 1 == m_nKuaCount - 1 && (m_nXTLX & 2);
    CopyTo(m_nKua + 1, cantilever ? LiangPFKey::sbkzgj : LiangPFKey::sbzzzgj, kind);
}

void ChangeRelativeImp::UpdateXTKuaGJ(WriteKind kind)
{
    if (m_nKua == 0 && (m_nXTLX & 1) && m_nKua + 1 < m_nKuaCount - 1) {
        if (!CopyTo(1, LiangPFKey::sbzzzgj, kind))
            return;
    }
    // The mirrored case at the far end: with three spans and bit 2 set, span 2 passes its sbkzgj
    // to sbyzzgj of span 1. m_nKua > 0 keeps a single span from addressing span -1.
    if (m_nKua == m_nKuaCount - 1 && (m_nXTLX & 2) && m_nKua > 0)
        CopyTo(m_nKua - 1, LiangPFKey::sbyzzgj, kind);
}
