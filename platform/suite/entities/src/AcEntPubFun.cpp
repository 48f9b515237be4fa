/*
 * Answers questions about entities by casting them to the suite's classes, so an object of another
 * class gets a plain negative answer instead of an error. Outlines take one of two paths: vertices
 * the member shows directly, or a temporary polyline it fills. The functions that change an entity
 * need it open for write already; they don't open it themselves.
 */
#include "suite/entities/AcEntPubFun.h"

#include "PolylineVertices.h"
#include "cad/AcDbEntity.h"
#include "cad/AcDbPolyline.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/entities/KvAcSteelBarEnt.h"

namespace AcEntPubFun {

namespace {
constexpr int kSupportComtype = 1015;
}

bool IsKvGj(const AcDbObject* object) { return CKvAcSteelBarEnt::cast(object) != nullptr; }

int GetComtype(const AcDbEntity* entity, int& type)
{
    // This class is tested first and gets the fixed type, so its own GetComtype is never asked. On
    // a 0 answer type keeps the caller's value.
    if (CKvAcLiangZZ::cast(entity)) {
        type = kSupportComtype;
        return 1;
    }
    const CKvAcEntity* member = CKvAcEntity::cast(entity);
    const int found = member ? member->GetComtype() : -1;
    if (found <= 0)
        return 0;
    type = found;
    return 1;
}

int GetClosedBound(AcDbObjectId id, AcDbPolyline& outline)
{
    CKvAcEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk)
        return 0;
    const int has = GetClosedBoundOf(*entity, outline);
    entity->close();
    return has;
}

int GetClosedBoundOf(const CKvAcEntity& member, AcDbPolyline& outline)
{
    // Most members hand out their outline's vertices: no polyline is made to copy them from.
    tessarel::suite::entities::OutlineView view;
    // Three answers: 0 means no outline, a positive one means view is filled, and a negative one
    // sends the question on to GetBound.
    const int answered = member.GetBoundVertices(view);
    if (answered == 0)
        return 0;
    if (answered > 0) {
        tessarel::suite::entities::KvOutline::putVertices(view.vertices, outline);
        // putVertices leaves the closed flag alone, so it is set here.
        outline.setClosed(true);
        return 1;
    }
    AcDbPolyline bound;
    if (!member.GetBound(bound))
        return 0;
    tessarel::suite::entities::replaceVertices(bound, outline);
    outline.setClosed(true);
    return 1;
}

bool IsSubEnt(const AcDbEntity* entity)
{
    const CKvAcBanHole* hole = CKvAcBanHole::cast(entity);
    return hole && hole->IsSubEnt();
}

Acad::ErrorStatus SetModified(AcDbEntity* entity)
{
    if (!entity)
        return Acad::eNullObjectPointer;
    if (!entity->isWriteEnabled())
        return Acad::eNotOpenForWrite;
    entity->assertWriteEnabled(true, true);
    return Acad::eOk;
}

// Guess: the flag lives in a bit of the bar's show state, above the bits the module itself sets
// (2 shown label, 8 highlighted label), so that it files with the bar.
int SetShow3D(AcDbEntity* entity, int show)
{
    auto* bar = CKvAcSteelBarEnt::cast(entity);
    if (!bar || !bar->isWriteEnabled())
        return 0;
    int state = bar->GetShowState();
    // Only this one bit changes; the label bits in the same state stay as they were.
    bar->SetShowState(show ? state | kShow3DBit : state & ~kShow3DBit);
    return 1;
}

int IsShow3D(const AcDbEntity* entity)
{
    const auto* bar = CKvAcSteelBarEnt::cast(entity);
    return bar && (bar->GetShowState() & kShow3DBit) ? 1 : 0;
}

} // namespace AcEntPubFun
