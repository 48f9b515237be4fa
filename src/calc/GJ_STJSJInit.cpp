/*
 * Turns a pit object into the outline, slopes and elevations its calculation uses. InitParm walks
 * the single pits, measures each one's depth below its mat, moves the outline by what the sloped
 * sides run over that depth, and merges the moved outlines through the area analysis. GetCalRange
 * makes a second pass over the same pits for the surrounding rectangle, taking its margins from
 * GetRangeMargin. Both passes find the mat through the handle stored in the pit, looked up in the
 * pit object's own database.
 */
#include "calc/GJ_STJSJInit.h"

#include <cmath>

#include "cad/AcDbExtents.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"
#include "calc/GJ_ParmCast.h"
#include "calc/PreTreatOpr.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/arxbase/KvFunBG.h"
#include "suite/arxbase/KvFunCad.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/base/KvCommon.h"
#include "suite/calc/GJParms.h"
#include "suite/entities/KvAcFoundationParts.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/geometry/AreaAnalyseOpr.h"
#include "suite/geometry/MovePoly.h"
#include "suite/kernel/BGOpr.h"
#include "suite/project/CComponentsContainer.h"
#include "win32/Crt.h"

namespace {

constexpr const wchar_t* kSource = L"GJ_STJSJInit";
// The diagnostic tags of the opens of the pit object and of a single pit's mat.
constexpr int kPitOpenLine = 30;
constexpr int kMatOpenLine = 57;
constexpr double kHalfPi = 1.5707963267948966;

} // namespace

double CGJ_STJSJInit::GetMtjcTopBG(const CKvAcMtjc& mat)
{
    return mat.GetBGMode() ? mat.GetDingBG() : KvFun::GetBGDefault(mat.GetComId());
}

// The attribute is text, and _wtof reads text that is no number as 0, which puts the bottom level
// with the top. With a top of -1200 and a thickness of 600 the bottom is -1800.
double CGJ_STJSJInit::GetMtjcBottomBG(const CKvAcMtjc& mat)
{
    CString thickness;
    CComponentsContainer::GetComAttribute(mat.GetComId(), L"hd", thickness);
    return GetMtjcTopBG(mat) - _wtof(thickness.GetString());
}

double CGJ_STJSJInit::GetRangeMargin(AcDbDatabase* db, const CKvSingleJSJData& pit)
{
    AcGeDoubleArray slopes, kept;
    pit.GetPitches(slopes);
    for (double slope : slopes)
        if (kvcommon::CompareDbl(slope, 0.0) != 0)
            kept.append(slope);
    // GetMinValueIndex answers -1 for an empty list, so this must come before the indexing below.
    if (kept.isEmpty())
        return 0.0;
    const double smallest = kept[GetMinValueIndex(kept)];

    // When the handle leads to no mat foundation, this stays 0.0 and the depth is measured from
    // elevation 0.
    double lowest = 0.0;
    AcDbObjectId mat;
    KvFun::cad::Str2Id(pit.GetMjHdl(), mat, db);
    if (KvFun::ent::IsKindOf(mat, CKvAcMtjc::desc()) && !BGOpr::GetBGBottomMost(mat, lowest, 0))
        return 0.0;
    const double depth = lowest - pit.GetBottomBG();
    if (depth <= 0.0)
        return 0.0;
    // A mat bottom of -1800 over a pit bottom of -2800 gives a depth of 1000; with slopes 0, 0.5
    // and 1 the 0 is dropped and the margin is 1000 / 0.5 = 2000. The absolute value keeps the
    // margin from shrinking the box when the smallest slope is negative.
    return std::fabs(depth / smallest);
}

int CGJ_STJSJInit::GetCalRange(AcDbObjectId pitId, AcDbPolyline& range)
{
    TKvAcDbOpenAcTion<CKvAcSTJSJ> open;
    CKvAcSTJSJ* pits = nullptr;
    if (open.Open(pits, pitId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return 0;
    AcDbExtents all;
    bool any = false;
    for (int i = 0; i < pits->GetSingleJSJNum(); ++i) {
        CKvSingleJSJData pit;
        pits->GetSingleJSJDataAt(i, pit);
        AcDbPolyline outline;
        AcDbExtents own;
        // A single pit without a readable outline is passed over; the others still make up the
        // range.
        if (!pit.GetPLine().GetPoly(outline) || outline.getGeomExtents(own) != Acad::eOk)
            continue;
        const double margin = GetRangeMargin(pits->database(), pit);
        // Widened in the plan only: a box from 0 to 2000 with margin 500 becomes -500 to 2500 in x
        // and y.
        const AcGeVector3d grow(margin, margin, 0.0);
        own.set(own.minPoint() - grow, own.maxPoint() + grow);
        // The first box is assigned rather than added, so the result rests on real outlines alone.
        if (any)
            all.addExt(own);
        else
            all = own;
        any = true;
    }
    if (!any)
        return 0;
    const AcGePoint3d lo = all.minPoint(), hi = all.maxPoint();
    range.reset(false, 0);
    range.addVertexAt(0, AcGePoint2d(lo.x, lo.y));
    range.addVertexAt(1, AcGePoint2d(hi.x, lo.y));
    range.addVertexAt(2, AcGePoint2d(hi.x, hi.y));
    range.addVertexAt(3, AcGePoint2d(lo.x, hi.y));
    range.setClosed(true);
    return 1;
}

int CGJ_STJSJInit::InitParm(int /*floorId*/, AcDbDatabase* /*db*/, const AcDbObjectId& id, CGJ_EntParm* parm,
                            CComputeData* /*computeData*/)
{
    auto* stjsj = GJ_ParmCast<CGJ_STJSJParm>(parm);
    if (!stjsj)
        return 0;
    TKvAcDbOpenAcTion<CKvAcSTJSJ> open;
    CKvAcSTJSJ* pits = nullptr;
    if (open.Open(pits, id, AcDb::kForRead, false, kSource, kPitOpenLine) != Acad::eOk)
        return 0;
    AcDbDatabase* pitDb = pits->database();

    AcGeDoubleArray slopes;
    CArray<CGeArea> moved;
    for (int i = 0; i < pits->GetSingleJSJNum(); ++i) {
        CKvSingleJSJData pit;
        pits->GetSingleJSJDataAt(i, pit);
        // These zeros stand when the mat does not open, and the depth is then measured from
        // elevation 0.
        double matTop = 0.0, matBottom = 0.0;
        AcDbObjectId matId;
        KvFun::cad::Str2Id(pit.GetMjHdl(), matId, pitDb);
        TKvAcDbOpenAcTion<CKvAcMtjc> matOpen;
        CKvAcMtjc* mat = nullptr;
        if (matOpen.Open(mat, matId, AcDb::kForRead, false, kSource, kMatOpenLine) == Acad::eOk) {
            matTop = GetMtjcTopBG(*mat);
            matBottom = GetMtjcBottomBG(*mat);
        }
        matOpen.Close();
        const double depth = matBottom - pit.GetBottomBG();
        // One pit that does not reach below its mat ends the whole fill; the outline, slopes and
        // range of the parameter are not written then.
        if (depth <= 0.0)
            return 0;

        AcGeDoubleArray pitches, offsets;
        pit.GetPitches(pitches);
        for (double slope : pitches) {
            // A vertical side runs nowhere; one leaning back over the pit (negative tangent) too.
            const double t = kvcommon::CompareDbl(slope, kHalfPi) == 0 ? 0.0 : std::tan(slope);
            // The parameter receives tangents, not angles, with 0 for a vertical side. At depth
            // 1000 an angle of pi/4 has tangent 1 and moves its side by 1000; pi/3 has about 1.732
            // and moves it by about 577.
            slopes.append(t);
            offsets.append(t > 0.0 ? depth / t : 0.0);
        }
        // A pit that gives no slopes has vertical sides.
        if (offsets.isEmpty())
            offsets.append(0.0);
        AcDbPolyline outline, offset;
        pit.GetPLine().GetPoly(outline);
        CGeArea area;
        if (CMovePoly::MovePolyClosed(outline, offsets, offset, 1, 0.087, 1.0) && area.ResignFrom(offset))
            moved.Add(area);
        stjsj->m_dUpBG = matTop;
        stjsj->m_dDownBG = pit.GetBottomBG();
    }

    // With single pits apart, the analysis's own order decides which outline comes first.
    CArray<CGeArea> areas;
    if (CAreaAnalyseOpr::AnalyseAreas_Large(moved, areas, 1) == 0)
        return 0;
    areas[0].GetPoly(stjsj->m_bound);
    stjsj->m_aSlopes = slopes;
    // GetCalRange opens the same object by its id, so this open is ended first.
    open.Close();
    GetCalRange(id, stjsj->m_rangeBound);
    return 1;
}
