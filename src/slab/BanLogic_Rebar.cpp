#include "slab/BanLogic_Rebar.h"

#include <cstring>
#include <span>
#include <vector>

#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGeTol.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/geometry/KvPoly.h"
#include "suite/kernel/SLPubFun.h"

namespace slabrebar {

void DropNeedlessVertices(AcDbPolyline& outline)
{
    AcGeTol tol;
    tol.setEqualPoint(1.0);
    KvPoly::RemoveVertexNotNeed(outline, tol, 3);
}

namespace {

bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// An outline cleaned, and its cleaned copy, as all that cleaning reads and writes of them: the
// closing, the elevation, and each vertex's point and bulge.
struct Cleaning {
    bool known = false;
    bool closed = false;
    double elevation = 0.0;
    std::vector<AcDbPolyline::Vertex> outline, cleaned;

    // Equal to the bit: a zero's sign or a NaN never passes for another.
    bool IsOf(const AcDbPolyline& poly) const
    {
        const std::span<const AcDbPolyline::Vertex> vertices = poly.vertices();
        if (!known || poly.closed() != closed || !SameBits(poly.elevation(), elevation) ||
            vertices.size() != outline.size())
            return false;
        for (std::size_t i = 0; i < vertices.size(); ++i)
            if (!SameBits(vertices[i].point.x, outline[i].point.x) || !SameBits(vertices[i].point.y, outline[i].point.y) ||
                !SameBits(vertices[i].bulge, outline[i].bulge))
                return false;
        return true;
    }
};

} // namespace

// The bars of a slab are built one after another, each cleaning the slab's outline: the last
// outline cleaned is kept with its answer, and an outline equal to it takes that answer,
// written as the copy writes it (closing, elevation, then the vertices, each taking the target's
// constant width). An outline cleaned in place is not copied, so it keeps its own widths where
// nothing goes: it is always cleaned afresh.
void CleanOutline(const AcDbPolyline& outline, AcDbPolyline& cleaned)
{
    static Cleaning last;
    if (&outline != &cleaned && last.IsOf(outline)) {
        cleaned.setClosed(last.closed);
        cleaned.setElevation(last.elevation);
        cleaned.setVertices(last.cleaned);
        return;
    }
    // The outline is taken first: it may be the target itself. The answer is known only once it
    // is kept whole: a cleaning cut short by a failed allocation leaves none.
    last.known = false;
    last.closed = outline.closed();
    last.elevation = outline.elevation();
    const std::span<const AcDbPolyline::Vertex> given = outline.vertices();
    last.outline.assign(given.begin(), given.end());
    KvPoly::AssignPoly(outline, cleaned);
    DropNeedlessVertices(cleaned);
    const std::span<const AcDbPolyline::Vertex> kept = cleaned.vertices();
    last.cleaned.assign(kept.begin(), kept.end());
    for (AcDbPolyline::Vertex& v : last.cleaned)
        v.startWidth = v.endWidth = -1.0;
    last.known = true;
}

int AppendToWorkingDb(CKvAcSteelBarEnt* entity, AcDbObjectId& newId)
{
    const int appended = SLPubFun::AppendToDb(entity, newId, acdbHostApplicationServices()->workingDatabase());
    if (appended != 1)
        delete entity;
    return appended == 1 ? 1 : 0;
}

} // namespace slabrebar
