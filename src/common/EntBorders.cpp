/*
 * Turns a drawing object into segment borders in two stages: the geometry service is asked first,
 * and only when it gives none is the object opened for read and tried as a polyline, then as a
 * line. BorderOf takes the front of that same list.
 */
#include "common/EntBorders.h"

#include "cad/AcDbLine.h"
#include "cad/AcDbPolyline.h"
#include "common/PolylineSegments.h"
#include "suite/arxbase/KvAcDbOpenAction.h"
#include "suite/geometry/GeLineOpr.h"

namespace CommonLogic::detail {

namespace {

void AddPolylineBorders(const AcDbPolyline& poly, AcDbObjectId id, std::vector<CGeBorder>& borders)
{
    // The bulge is passed on unchanged: 0 is a straight segment, otherwise the tangent of a
    // quarter of the arc's angle, so 1 is a half circle.
    ForEachPolylineSegment(poly, [&](const AcGePoint3d& begin, const AcGePoint3d& end, double bulge) {
        borders.push_back(CGeBorder(begin, end, bulge, id));
    });
}

} // namespace

std::vector<CGeBorder> SegmentBordersOf(AcDbObjectId id)
{
    std::vector<CGeBorder> borders;
    // Line members answer through the geometry service; plain curves are read here.
    CArray<CGeBorder> memberBorders;
    if (CGeLineOpr::Instance()->CreateBorder(id, memberBorders) > 0) {
        for (int i = 0; i < memberBorders.GetSize(); ++i)
            borders.push_back(memberBorders[i]);
        return borders;
    }
    CKvAcDbOpenAction open;
    AcDbObject* object = nullptr;
    if (open.OpenObject(object, id, AcDb::kForRead, false, L"CommonLogic", __LINE__) != Acad::eOk)
        return borders;

    // An object of another kind passes both casts by and leaves the list empty.
    if (const auto* poly = AcDbPolyline::cast(object)) {
        AddPolylineBorders(*poly, id, borders);
    } else if (const auto* line = AcDbLine::cast(object)) {
        borders.push_back(CGeBorder(line->startPoint(), line->endPoint(), 0.0, id));
    }
    return borders;
}

CGeBorder BorderOf(AcDbObjectId id)
{
    const std::vector<CGeBorder> borders = SegmentBordersOf(id);
    return borders.empty() ? CGeBorder() : borders.front();
}

} // namespace CommonLogic::detail
