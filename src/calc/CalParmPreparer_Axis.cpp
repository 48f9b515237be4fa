// The axis positions of the members: kept in each member's extension data and recomputed only
// when the grid or the member changed.
#include "calc/CalParmPreparer.h"

#include <utility>

#include "cad/AcDbDatabase.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/arxbase/GroupFun.h"
#include "suite/arxbase/KvNamedDict.h"
#include "suite/calc/KvEntParm.h"
#include "suite/entities/EntExDataManager.h"
#include "suite/entities/KvAcEntity.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/models/AxisPosition.h"

namespace {

// Bit of the type-modify flags asking for the member's position to be recomputed.
constexpr int kAxisChanged = 2;

} // namespace

// The grid is reloaded before the member loop because the per-member overload asks the same shared
// CAxisPosition instance for positions. The grid's middle goes to extra even when ids is empty.
void CCalParmPreparer::BuildAxisPos(int /*floorId*/, AcDbDatabase* db, CExtraCalInfo& extra,
                                    const AcArray<AcDbObjectId>& ids)
{
    CAxisPosition* grid = CAxisPosition::Instance();
    grid->RegetAllAxis(db, m_axisLineIds);
    extra.m_iAxisMid = grid->CalMidPt(extra.m_ptAxisMid);

    // With force at 0, each member decides for itself between its stored position and a new one.
    // With 1, every id of this call is recomputed, whatever its own flags say.
    int force = 0;
    CString changed;
    // The drawing's "axis" entry reads "1" when the stored positions no longer hold. It is set
    // back to "0" here so that the next call can use stored positions again; left at "1", it would
    // force a full recompute every time.
    if (KvData::CKvDwgNamedDict::GetData(db, L"axis", changed) && changed == L"1") {
        SLPubFun::AppendTypeModify(db, kAxisChanged);
        KvData::CKvDwgNamedDict::SetData(db, L"axis", L"0");
        force = 1;
    }
    for (int i = 0; i < ids.length(); ++i)
        BuildAxisPos(ids[i], force);
}

// Answers kKept when the stored position serves, otherwise kStored or kNotStored after
// recomputing. The member's flags are tested by bit: flags 3 or 2 contain bit 2 and force a
// recompute, while 1 or 4 do not.
CCalParmPreparer::RETVALUE CCalParmPreparer::BuildAxisPos(const AcDbObjectId& id, int force)
{
    const auto flags = m_typeModifyMap.find(id);
    if (flags != m_typeModifyMap.end() && (flags->second & kAxisChanged))
        force = 1;
    int i1 = -1, i2 = -1, i3 = -1, i4 = -1;
    CString text;
    // Only the answer matters here; the numbers read are dropped. A member that cannot be opened
    // answers 0 and so goes on to the recompute as well.
    if (!force && GetAxisInfoFromExData(id, i1, i2, i3, i4, text) == 1)
        return kKept;
    CAxisPosition::PosInfo info;
    text = CAxisPosition::Instance()->GetGJAxisPos(id, info);
    return SetAxisInfoToExData(id, info.i1, info.i2, info.i3, info.i4, text) == 1 ? kStored : kNotStored;
}

int CCalParmPreparer::SetAxisInfoToExData(const AcDbObjectId& id, int i1, int i2, int i3, int i4, CString text)
{
    CKvAcEntity* entity = nullptr;
    TKvAcDbOpenAcTion<CKvAcEntity> open;
    // The member is opened for write here, so this runs only for positions that were recomputed. A
    // failed open answers 0, which BuildAxisPos reports as kNotStored.
    if (open.Open(entity, id, AcDb::kForWrite, false, TEXT(__FILE__), __LINE__) != Acad::eOk)
        return 0;
    return CEntExDataManager::SetAxisInfo(entity, text, i1, i2, i3, i4);
}

int CCalParmPreparer::GetAxisInfoFromExData(const AcDbObjectId& id, int& i1, int& i2, int& i3, int& i4,
                                            CString& text) const
{
    CKvAcEntity* entity = nullptr;
    TKvAcDbOpenAcTion<CKvAcEntity> open;
    // On a failed open the output arguments are left untouched, so callers preset the numbers to
    // -1.
    if (open.Open(entity, id, AcDb::kForRead, false, TEXT(__FILE__), __LINE__) != Acad::eOk)
        return 0;
    return CEntExDataManager::GetAxisInfo(entity, text, i1, i2, i3, i4);
}

// Derives a member's position from the stored positions of the others in its group.
// CreateCalParm_GJ uses it for supports, whose own extension data it does not read for an axis
// position.
int CCalParmPreparer::GetZZAxisInfoFromExData(const AcDbObjectId& id, int& i1, int& i2, int& i3, int& i4,
                                              CString& text) const
{
    AcDbObjectId group;
    AcDbObjectIdArray members;
    GroupFun::GetGroup(id, group, members);
    CArray<CAxisPosition::PosInfo> infos;
    CStringArray texts;
    for (int i = 0; i < members.length(); ++i) {
        if (members[i] == id)
            continue;
        CAxisPosition::PosInfo info;
        CString memberText;
        // A member with no stored position adds to neither list, so infos and texts stay matched
        // index by index for CombinePos.
        if (!GetAxisInfoFromExData(members[i], info.i1, info.i2, info.i3, info.i4, memberText))
            continue;
        infos.Add(info);
        texts.Add(memberText);
    }
    // With nothing to combine, the output arguments keep the caller's values.
    if (infos.GetSize() == 0)
        return 0;
    CAxisPosition::PosInfo combined;
    const int result = CAxisPosition::Instance()->CombinePos(infos, texts, combined, text);
    i1 = combined.i1;
    i2 = combined.i2;
    i3 = combined.i3;
    i4 = combined.i4;
    return result;
}

// Works from the positions held by the parameters, not from the drawing, so the parameters must
// already have theirs, as CreateCalParm gives them. An item without parameters is left as it is.
void CCalParmPreparer::BuildAxisPosJoined(KvArray<CCalParmJoined*>& items) const
{
    for (INT_PTR i = 0; i < items.GetSize(); ++i) {
        const KvArray<const CKvEntParm*>& parms = items[i]->UnionArray();
        if (parms.GetSize() == 0)
            continue;
        if (parms.GetSize() == 1) {
            // Most items are one member: its own position, without the lists combining needs.
            CAxisPosition::PosInfo info;
            CString text;
            parms[0]->GetAxisInfo(info.i1, info.i2, info.i3, info.i4, text);
            items[i]->SetAxisInfo(info.i1, info.i2, info.i3, info.i4, std::move(text));
            continue;
        }
        CArray<CAxisPosition::PosInfo> infos;
        CStringArray texts;
        for (INT_PTR k = 0; k < parms.GetSize(); ++k) {
            CAxisPosition::PosInfo info;
            CString text;
            parms[k]->GetAxisInfo(info.i1, info.i2, info.i3, info.i4, text);
            infos.Add(info);
            texts.Add(text);
        }
        // The first parameter's position is the fallback: if three parameters cannot be combined,
        // the item takes the numbers and text of parameter 0.
        CAxisPosition::PosInfo chosen = infos[0];
        CString text = texts[0];
        CAxisPosition::PosInfo combined;
        CString combinedText;
        if (CAxisPosition::Instance()->CombinePos(infos, texts, combined, combinedText)) {
            chosen = combined;
            text = combinedText;
        }
        items[i]->SetAxisInfo(chosen.i1, chosen.i2, chosen.i3, chosen.i4, std::move(text));
    }
}
