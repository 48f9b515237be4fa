/*
 * Reacts to the erasing and changing of building elements that refer to one another by id. Each
 * handler casts the notified object to its own class and returns when the cast fails, so objects
 * of other kinds pass through untouched. It then reads the linked ids from the object and brings
 * either those partners or the object itself up to date. The notified object is used through the
 * pointer it arrives with, while partners are opened by id. The handlers share no state with one
 * another.
 */
#include "reactors/KVGJReact.h"

#include "cad/AcDbDatabase.h"
#include "cad/AcDbGroup.h"
#include "cad/AcDbPolyline.h"
#include "common/KvAcDbOpenAction.h"
#include "reactors/AssocDbReactor.h"
#include "reactors/NotifiedWrite.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/geometry/GeBorder.h"
#include "suite/kernel/ComAct.h"
#include "suite/kernel/SLPubFun.h"

namespace {
// Opens each listed object of type T for write, acts on it and closes it; one that cannot be
// opened (erased, of another kind) is passed over.
template <class T, class Act>
void ForEachOpenForWrite(const AcDbObjectIdArray& ids, Act act)
{
    for (int i = 0; i < ids.length(); ++i) {
        T* object = nullptr;
        if (acdbOpenObject(object, ids[i], AcDb::kForWrite) != Acad::eOk)
            continue;
        act(*object);
        // acdbOpenObject hands out a raw pointer, so the object has to be closed here; left open
        // for write, it would make later opens of the same id fail.
        object->close();
    }
}
} // namespace

void CDWHReact::objectErased(const AcDbDatabase* /*db*/, const AcDbObject* object, bool /*erased*/)
{
    const auto* opening = CKvAcDwhEnt::cast(object);
    if (!opening)
        return;
    AcDbObjectIdArray walls;
    opening->GetQiang(walls);
    // The wall is told which opening to drop by id alone, and an erased object still has its id.
    ForEachOpenForWrite<CKvAcWall>(walls, [&](CKvAcWall& wall) { wall.RemoveDWH(opening->objectId()); });
}

void CDWHReact::objectModified(const AcDbDatabase* /*db*/, const AcDbObject* object)
{
    const auto* opening = CKvAcDwhEnt::cast(object);
    // A change that did not set the opening's 3D flag ends here, so its walls are not opened for
    // write or marked.
    if (!opening || !opening->Is3DModified())
        return;
    AcDbObjectIdArray walls;
    opening->GetQiang(walls);
    ForEachOpenForWrite<CKvAcWall>(walls, [&](CKvAcWall& wall) { wall.Set3DModified(1); });
}

namespace {

// Gives the partner the finish's border and mirror flag when it is of the kind and its border
// differs.
void followFinish(AcDbObjectId partnerId, int (CKvAcWallDerocate::*isKind)() const, const CGeBorder& border,
                  int mirror)
{
    TKvAcDbOpenAcTion<CKvAcWallDerocate> open;
    CKvAcWallDerocate* partner = nullptr;
    // A partner that cannot be opened ends only this call, so the caller still goes on to the
    // other partner.
    if (open.Open(partner, partnerId, AcDb::kForRead, false, L"edreact", __LINE__) != Acad::eOk)
        return;
    // The partner is opened for read and upgraded only past this test. Borders equal within 1e-5
    // count as the same, so a notification that did not move the finish writes nothing to its
    // partners.
    if (!(partner->*isKind)() || partner->GetBorder().IsEqual(border, 1e-5))
        return;
    if (partner->upgradeOpen() != Acad::eOk)
        return;
    partner->SetBorder(border);
    partner->SetMirror(mirror);
}

} // namespace

void CWallDeReact::objectModified(const AcDbDatabase* /*db*/, const AcDbObject* object)
{
    const auto* finish = CKvAcWallDerocate::cast(object);
    if (!finish || !finish->IsWallDe())
        return;
    const CGeBorder border = finish->GetBorder();
    const int mirror = finish->IsMirror();
    AcDbObjectId skirting, dado;
    finish->GetTJAndQQ(skirting, dado);
    followFinish(skirting, &CKvAcWallDerocate::IsTiJiao, border, mirror);
    followFinish(dado, &CKvAcWallDerocate::IsQiangQun, border, mirror);
}

void CWallDeReact::objectErased(const AcDbDatabase* /*db*/, const AcDbObject* object, bool erased)
{
    const auto* finish = CKvAcWallDerocate::cast(object);
    // The same notification arrives with erased false when an erase is undone; the partners are
    // erased only for a real erase.
    if (!erased || !finish || !finish->IsWallDe())
        return;
    AcDbObjectId skirting, dado;
    finish->GetTJAndQQ(skirting, dado);
    KvFun::ent::Erase(skirting, true);
    KvFun::ent::Erase(dado, true);
}

void CCTReact::objectModified(const AcDbDatabase* /*db*/, const AcDbObject* object)
{
    const auto* footing = CKvAcDuJi::cast(object);
    if (!footing || !footing->Is3DModified())
        return;
    AcDbObjectIdArray mats;
    footing->GetSliceMtjc(mats);
    AcDbPolyline bound;
    footing->GetBound(bound);
    AcDbObjectIdArray found;
    SLPubFun::GetObjIn(bound, mats, found, 0);
    // The cut mark stays while every listed mat is found for the bound. With two mats listed and
    // one found, 1 differs from 2 and the mark is cleared; an empty list gives 0 and 0 and changes
    // nothing.
    if (found.length() == mats.length())
        return;
    // The mark sits on the footing being notified, so write access is taken by upgrade. When the
    // upgrade is refused, object() gives null and the mark stays as it is.
    NotifiedWrite write(footing);
    if (auto* writable = CKvAcDuJi::cast(write.object()))
        writable->SetSliceByMtjc(0);
}

void CJKReact::objectErased(const AcDbDatabase* /*db*/, const AcDbObject* object, bool /*erased*/)
{
    const auto* pit = CKvAcPitOfWell::cast(object);
    if (!pit)
        return;
    AcDbObjectIdArray mats;
    pit->GetMj(mats);
    ForEachOpenForWrite<CKvAcMtjc>(mats, [&](CKvAcMtjc& mat) { mat.RemoveJK(pit->objectId()); });
}

void CLiangGroupReact::objectModified(const AcDbDatabase* /*db*/, const AcDbObject* object)
{
    const auto* group = AcDbGroup::cast(object);
    if (!group)
        return;
    AcDbObjectIdArray members;
    group->allEntityIds(members);
    // The list is filtered in place before its length is read for the loop, so ids that drop out
    // get no handle.
    KvFun::ent::GetObjectValid(members);
    const AcDbHandle handle = group->objectId().handle();
    for (int i = members.length() - 1; i >= 0; --i)
        ComAct::SetGroupHandle(members[i], handle);
}

void CLiangZZReact::objectErased(const AcDbDatabase* db, const AcDbObject* object, bool /*erased*/)
{
    const auto* support = CKvAcLiangZZ::cast(object);
    if (!support)
        return;
    const int comId = support->GetComId();
    // Find gives a position or -1, so only a name with a line break in it goes on: "A\nB" gives 1,
    // while "AB" gives -1 and returns before the supports of the drawing are collected.
    if (support->GetName().Find(L'\n') < 0)
        return;
    AcDbObjectIdArray supports;
    CollectEntities(const_cast<AcDbDatabase*>(db), CKvAcLiangZZ::desc(), AcDbObjectId::kNull, supports);
    ComAct::RefreshJZBZ(comId, supports, 1);
}
