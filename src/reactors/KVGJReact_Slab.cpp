/*
 * Keeps slabs and the holes in them linked when a hole is erased or changed, and erases the twins
 * found in an erased slab. A changed hole is first tested against the slabs it lists: those it
 * still meets keep it, the others drop it. When none keeps it, the drawing's index supplies
 * candidates and AttachToHostBan links the hole to the first one that holds it. The chosen slab's
 * handle is then stored on the hole, where a later search reads it back.
 */
#include "reactors/KVGJReact.h"

#include "cad/AcDbDatabase.h"
#include "cad/AcDbExtents.h"
#include "cad/AcDbPolyline.h"
#include "reactors/AssocDbReactor.h"
#include "reactors/NotifiedWrite.h"
#include "suite/arxbase/KVGeoOpr.h"
#include "suite/arxbase/KvFunCad.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/geometry/GeArea.h"
#include "suite/geometry/KvPoly.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/kernel/SpatialIndex.h"
#include "common/OperationKeys.h"


namespace {

// AttachToHostBan both reads and writes the hole's data under this name, so with another value the
// data existing holes carry would no longer be found.
const wchar_t* const kHoleApp = L"BANHOLE";

// Opens the slab for write and lets the change act on it; false when it cannot be opened.
template <class F>
bool withSlab(AcDbObjectId slabId, F&& change)
{
    CKvAcBan* slab = nullptr;
    if (acdbOpenObject(slab, slabId, AcDb::kForWrite) != Acad::eOk)
        return false;
    // The slab is open for write while change runs, so change has to work on the reference it gets
    // and not open the same id again.
    change(*slab);
    slab->close();
    return true;
}

// The live slabs whose extents meet the outline's, in drawing order: only they can hold it, and
// the drawing's R-tree finds them without walking every slab of the floor.
AcDbObjectIdArray slabsMeeting(AcDbDatabase* db, const AcDbPolyline& outline)
{
    AcDbObjectIdArray slabs;
    AcDbExtents box;
    tessarel::suite::kernel::DrawingIndex* index = tessarel::suite::kernel::DrawingIndex::of(db);
    // Without an index or extents the list stays empty, and the hole then finds no host.
    if (!index || outline.getGeomExtents(box) != Acad::eOk)
        return slabs;
    for (const AcDbObjectId& id : index->queryOfClass(box, CKvAcBan::desc()))
        slabs.append(id);
    return slabs;
}

} // namespace

void CBDReact::objectErased(const AcDbDatabase* /*db*/, const AcDbObject* object, bool /*erased*/)
{
    const auto* hole = CKvAcBanHole::cast(object);
    if (!hole)
        return;
    AcDbObjectIdArray slabs;
    hole->GetBan(slabs);
    const AcDbObjectId holeId = hole->objectId();
    // The result is not looked at: a slab that cannot be opened is passed over and the remaining
    // ones still drop the hole.
    for (int i = 0; i < slabs.length(); ++i)
        withSlab(slabs[i], [&](CKvAcBan& slab) { slab.RemoveHole(holeId); });
}

void CBDReact::objectModified(const AcDbDatabase* db, const AcDbObject* object)
{
    const auto* hole = CKvAcBanHole::cast(object);
    if (!hole || hole->IsSubEnt() || !hole->Is3DModified())
        return;
    AcDbPolyline holePoly;
    hole->GetPoly(holePoly);
    CGeArea holeArea;
    holeArea.ResignFrom(holePoly);
    AcDbObjectIdArray slabs;
    hole->GetBan(slabs);
    const AcDbObjectId holeId = hole->objectId();
    bool hosted = false;
    for (int i = 0; i < slabs.length(); ++i) {
        AcDbPolyline bound;
        {
            // The slab is read and closed again before the geometry test, because withSlab below
            // opens the same id for write and that fails while a reader holds it.
            CKvAcBan* slab = nullptr;
            if (acdbOpenObject(slab, slabs[i], AcDb::kForRead) != Acad::eOk)
                continue;
            slab->GetBound(bound);
            slab->close();
        }
        CGeArea slabArea;
        slabArea.ResignFrom(bound);
        // A partial overlap is enough for a slab to keep a hole it already has; joining a new slab
        // goes through the GetObjIn search instead.
        if (slabArea.IsIntersectOrCover(holeArea, 1e-6)) {
            withSlab(slabs[i], [&](CKvAcBan& slab) {
                slab.AppendHole(holeId);
                slab.Set3DModified(1);
            });
            hosted = true;
        } else {
            withSlab(slabs[i], [&](CKvAcBan& slab) { slab.RemoveHole(holeId); });
        }
    }
    if (hosted)
        return;
    // Reached when the hole lists no slab or none of the listed ones could be read and still meets
    // it.
    AttachToHostBan(hole, slabsMeeting(const_cast<AcDbDatabase*>(db), holePoly));
}

// Returns 0 when none of the given slabs is found for the hole's outline, and 1 otherwise.
int CBDReact::AttachToHostBan(const CKvAcBanHole* hole, const AcDbObjectIdArray& slabs)
{
    AcDbPolyline outline;
    {
        AcDbPolyline poly;
        hole->GetPoly(poly);
        KvPoly::AssignPoly(poly, outline);
    }
    AcDbObjectIdArray found;
    if (SLPubFun::GetObjIn(outline, slabs, found, 0) == 0)
        return 0;

    const AcDbObjectId holeId = hole->objectId();
    int value1 = 0, value2 = 0;
    CString handleText;
    // Data already on the hole wins over drawing order. If slabs A and B both hold the hole and
    // the stored handle names B, the method returns 1 here and neither slab is written to.
    if (CKVGeoOpr::GetSimpleInfo(holeId, kHoleApp, value1, value2, handleText) && hole->database()) {
        AcDbObjectId named;
        if (hole->database()->getAcDbObjectId(named, false, KvFun::cad::Str2Handle(handleText)) == Acad::eOk &&
            KvFun::ent::IsObjectValid(named) && found.contains(named))
            return 1;
    }

    const AcDbObjectId host = found[0];
    const bool opened = withSlab(host, [&](CKvAcBan& slab) { slab.AppendHole(holeId); });
    // The data goes onto the hole being notified, hence the upgrade. It is written only after the
    // slab was opened and took the hole, so the handle does not name a slab that refused.
    NotifiedWrite write(hole);
    if (opened && write.object())
        CKVGeoOpr::AppendAppName(write.object(), kHoleApp, 1, -1, KvFun::cad::Handle2Str(host));
    return 1;
}

void CTwinReact::objectErased(const AcDbDatabase* db, const AcDbObject* object, bool /*erased*/)
{
    const auto* slab = CKvAcBan::cast(object);
    if (!slab || !slab->IsXBan())
        return;
    AcDbObjectIdArray twins;
    SLPubFun::GetObjsOfKey(const_cast<AcDbDatabase*>(db), EOp_XBanTwin, twins);
    AcDbPolyline bound;
    slab->GetBound(bound);
    AcDbObjectIdArray inside;
    // The twins come from the whole drawing; the slab's bound narrows them down so that those
    // elsewhere are left alone.
    SLPubFun::GetObjIn(bound, twins, inside);
    for (int i = 0; i < inside.length(); ++i)
        KvFun::ent::Erase(inside[i], true);
}
