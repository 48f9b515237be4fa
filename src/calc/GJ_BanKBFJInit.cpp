/*
 * Stretches the zone outline of a cross-span negative bar along the bar's line and joins the
 * result into one outline. InitParm reads hosts and radial data first, then hands the zone to
 * GetExtendBound, which has GetExtendPolys build one strip per usable edge and merges the strips
 * with the zone. m_bound and the bar's lengths have to be set before InitParm runs.
 */
#include "calc/GJ_BanKBFJInit.h"

#include "cad/AcDbPolyline.h"
#include "cad/AcGeTol.h"
#include "calc/GJ_BanJinInit.h"
#include "calc/GJ_ParmCast.h"
#include "suite/calc/GJParms.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/geometry/AreaAnalyseOpr.h"
#include "suite/geometry/AreaOpr.h"
#include "suite/geometry/GeBorder.h"
#include "suite/geometry/KvPoly.h"

namespace {

// The bar's lengths in their stored order.
enum { kFirstStart, kFirstEnd, kSecondStart, kSecondEnd };

// A missing length counts as 0, so a short list shortens the strip instead of being read past its
// end.
double LengthAt(const CGJ_EntityData& bar, int index)
{
    return index < bar.lengths.length() ? bar.lengths[index] : 0.0;
}

} // namespace

void CGJ_BanKBFJInit::GetExtendPolys(const AcDbPolyline& bound, const CGJ_EntityData& bar,
                                     KvArray<AcDbPolyline*>& polys)
{
    const bool ccw = KvPoly::IsConterClock(bound) != 0;
    if (bar.pts.length() < 2 || bar.bulges.isEmpty())
        return;
    const CGeBorder line(bar.pts[0], bar.pts[1], bar.bulges[0]);
    AcGeVector3d dir = line.GetVectorBegin();
    dir.normalize();
    const AcGeVector3d normal(-dir.y, dir.x, 0.0);

    CArray<CGeBorder> borders;
    AreaOpr::GetBorderFrom(bound, borders);
    for (INT_PTR i = 0; i < borders.GetSize(); ++i) {
        const CGeBorder& border = borders[i];
        if (border.IsArc() || border.IsParallelTo(line, 0.001, 1.0))
            continue;
        AcGeVector3d outward = border.GetLeftVector();
        // The left of an edge is the inside of a counter-clockwise outline, so it is flipped to
        // point out; on a clockwise one left is already outside.
        if (ccw)
            outward = -outward;
        // Projecting on the bar leaves only dir or its opposite: for dir (1,0) an edge facing
        // (0.6,0.8) gives (0.6,0), normalised to (1,0).
        AcGeVector3d extend = dir * outward.dotProduct(dir);
        if (extend.isZeroLength())
            extend = normal;
        else
            extend.normalize();
        // With stored lengths 300, 400, 50 and 60, an edge facing along dir moves 60 + 400 = 460
        // and one facing against it 50 + 300 = 350.
        const double length = extend.isEqualTo(dir, AcGeContext::gTol)
                                  ? LengthAt(bar, kSecondEnd) + LengthAt(bar, kFirstEnd)
                                  : LengthAt(bar, kSecondStart) + LengthAt(bar, kFirstStart);
        CGeBorder moved = border;
        moved.MoveByZoom(extend, length);

        const AcGePoint3d end = border.GetPointEnd();
        // The moved end nearer to the edge's end comes next, so that the ring does not cross
        // itself.
        const bool endNearer =
            moved.GetPointEnd().distanceTo(end) < moved.GetPointBegin().distanceTo(end);
        AcGePoint3dArray pts;
        AcGeDoubleArray bulges;
        pts.append(border.GetPointBegin());
        bulges.append(border.GetBulge());
        pts.append(end);
        bulges.append(0.0);
        pts.append(endNearer ? moved.GetPointEnd() : moved.GetPointBegin());
        bulges.append(-moved.GetBulge());
        pts.append(endNearer ? moved.GetPointBegin() : moved.GetPointEnd());
        bulges.append(0.0);
        if (AcDbPolyline* poly = KvPoly::CreatePoly(pts, bulges, 1))
            polys.Add(poly);
    }
}

int CGJ_BanKBFJInit::GetExtendBound(const AcDbPolyline& bound, AcDbPolyline& extended, const CGJ_EntityData& bar,
                                    KvArray<AcDbPolyline*>& polys)
{
    GetExtendPolys(bound, bar, polys);
    CArray<CGeArea> areas, result;
    CGeArea area;
    if (area.ResignFrom(bound))
        areas.Add(area);
    for (INT_PTR i = 0; i < polys.GetSize(); ++i)
        if (area.ResignFrom(*polys[i]))
            areas.Add(area);
    // Emptied before the join, so a failure hands back an empty outline; polys keeps its strips
    // either way.
    extended.reset(false, 0);
    if (CAreaAnalyseOpr::AnalyseAreas_Large(areas, result, 0) != 1)
        return 0;
    result[0].GetPoly(extended);
    return 1;
}

int CGJ_BanKBFJInit::InitParm(int /*floorId*/, AcDbDatabase* /*db*/, const AcDbObjectId& id, CGJ_EntParm* parm,
                              CComputeData* /*computeData*/)
{
    auto* bar = GJ_ParmCast<CGJ_BanKBFJParm>(parm);
    if (!bar)
        return 0;
    const CGJ_BanJinInit::RadialData radial = CGJ_BanJinInit::GetRadialDataAndAppendHosts(
        id, CKvAcBan::desc(), CKvAcMtjc::desc(), true, bar->m_aHostHandles);
    bar->m_ptRadialCenter = radial.centre;
    bar->m_dRadialRadius = radial.radius;
    bar->m_ptRadialEdge = radial.edge;

    AcDbPolyline bound;
    bar->m_bound.GetPoly(bound);
    // When the pieces do not form one area, m_extendBound is left empty and InitParm still returns
    // 1.
    GetExtendBound(bound, bar->m_extendBound, bar->GetEntityData(), bar->m_aExtendPolys);
    return 1;
}
