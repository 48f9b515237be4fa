#include "editor/DrawingEntities.h"

#include "cad/AcDbBlockTable.h"
#include "cad/AcDbCurve.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbEntity.h"
#include "cad/AcDbExtents.h"
#include "editor/FakeScreen.h"

#include <algorithm>
#include <cmath>

namespace tessarel::cad::drawing {
namespace {

// Opens an entity for read for the length of a scope.
class ReadEntity {
public:
    explicit ReadEntity(AcDbObjectId id)
    {
        if (acdbOpenAcDbEntity(entity_, id, AcDb::kForRead) != Acad::eOk)
            entity_ = nullptr;
    }
    ~ReadEntity()
    {
        if (entity_)
            entity_->close();
    }
    ReadEntity(const ReadEntity&) = delete;
    ReadEntity& operator=(const ReadEntity&) = delete;
    AcDbEntity* get() const { return entity_; }

private:
    AcDbEntity* entity_ = nullptr;
};

bool extentsOf(const AcDbEntity* entity, AcDbExtents& extents)
{
    return entity->getGeomExtents(extents) == Acad::eOk && !extents.isEmpty();
}

struct Box {
    double x0, y0, x1, y1;
    bool contains(double x, double y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

Box boxOf(const ScriptPoint& a, const ScriptPoint& b)
{
    return Box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

} // namespace

std::vector<AcDbObjectId> modelSpaceEntities(AcDbDatabase* database)
{
    std::vector<AcDbObjectId> ids;
    if (!database)
        return ids;
    AcDbBlockTableRecord* space = nullptr;
    if (acdbOpenObject(space, database->modelSpaceId(), AcDb::kForRead) != Acad::eOk)
        return ids;
    const AcDbObjectIdArray& entities = space->entityIds();
    for (int i = 0; i < entities.length(); ++i)
        if (entities[i].isValid())
            ids.push_back(entities[i]);
    space->close();
    return ids;
}

AcDbObjectId entityByHandle(AcDbDatabase* database, std::uint64_t handle)
{
    AcDbObjectId id;
    if (!database || database->getAcDbObjectId(id, false, AcDbHandle(handle)) != Acad::eOk || !id.isValid())
        return AcDbObjectId();
    ReadEntity entity(id);
    return entity.get() ? id : AcDbObjectId();
}

bool passesNear(AcDbObjectId id, const ScriptPoint& point, double aperture)
{
    ReadEntity entity(id);
    if (!entity.get())
        return false;
    AcDbExtents extents;
    if (!extentsOf(entity.get(), extents))
        return false;
    Box near{extents.minPoint().x - aperture, extents.minPoint().y - aperture, extents.maxPoint().x + aperture,
             extents.maxPoint().y + aperture};
    if (!near.contains(point.x, point.y))
        return false;
    if (const AcDbCurve* curve = AcDbCurve::cast(entity.get())) {
        AcGePoint3d closest;
        if (curve->getClosestPointTo(AcGePoint3d(point.x, point.y, 0.0), closest) != Acad::eOk)
            return false;
        return std::fabs(closest.x - point.x) <= aperture && std::fabs(closest.y - point.y) <= aperture;
    }
    return true;
}

AcDbObjectId entityAt(AcDbDatabase* database, const ScriptPoint& point, const Accepts& accepts)
{
    std::vector<AcDbObjectId> ids = modelSpaceEntities(database);
    double aperture = screen::pickAperture();
    AcDbObjectId topmost;
    for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
        if (!passesNear(*it, point, aperture))
            continue;
        if (!accepts || accepts(*it))
            return *it;
        if (topmost.isNull())
            topmost = *it;
    }
    return topmost;
}

std::vector<AcDbObjectId> entitiesAt(AcDbDatabase* database, const ScriptPoint& point)
{
    std::vector<AcDbObjectId> ids = modelSpaceEntities(database);
    const double aperture = screen::pickAperture();
    std::vector<AcDbObjectId> hit;
    for (auto it = ids.rbegin(); it != ids.rend(); ++it)
        if (passesNear(*it, point, aperture))
            hit.push_back(*it);
    return hit;
}

std::vector<AcDbObjectId> entitiesInBox(AcDbDatabase* database, const ScriptPoint& corner1,
                                        const ScriptPoint& corner2, bool crossing)
{
    Box box = boxOf(corner1, corner2);
    std::vector<AcDbObjectId> found;
    for (AcDbObjectId id : modelSpaceEntities(database)) {
        ReadEntity entity(id);
        AcDbExtents extents;
        if (!entity.get() || !extentsOf(entity.get(), extents))
            continue;
        AcGePoint3d lo = extents.minPoint(), hi = extents.maxPoint();
        bool inside = box.contains(lo.x, lo.y) && box.contains(hi.x, hi.y);
        bool overlaps = lo.x <= box.x1 && hi.x >= box.x0 && lo.y <= box.y1 && hi.y >= box.y0;
        bool hit = inside;
        if (!hit && crossing && overlaps) {
            // GUESS for curves: the curve reaches into the box when its point closest to the box
            // centre lies in the box; other entities count by their extents.
            hit = true;
            if (const AcDbCurve* curve = AcDbCurve::cast(entity.get())) {
                AcGePoint3d centre((box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2, 0.0), closest;
                hit = curve->getClosestPointTo(centre, closest) == Acad::eOk && box.contains(closest.x, closest.y);
            }
        }
        if (hit)
            found.push_back(id);
    }
    return found;
}

ScriptPoint pointOn(AcDbObjectId id)
{
    ReadEntity entity(id);
    AcDbExtents extents;
    if (!entity.get() || !extentsOf(entity.get(), extents))
        return {};
    AcGePoint3d centre((extents.minPoint().x + extents.maxPoint().x) / 2,
                       (extents.minPoint().y + extents.maxPoint().y) / 2,
                       (extents.minPoint().z + extents.maxPoint().z) / 2);
    if (const AcDbCurve* curve = AcDbCurve::cast(entity.get())) {
        AcGePoint3d closest;
        if (curve->getClosestPointTo(centre, closest) == Acad::eOk)
            return {closest.x, closest.y, closest.z};
    }
    return {centre.x, centre.y, centre.z};
}

} // namespace tessarel::cad::drawing
