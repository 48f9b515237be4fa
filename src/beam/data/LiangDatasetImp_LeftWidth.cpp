// The sideways offset of each span's beam from its reference line (leftwidth): by the beam's
// own width setting, from the line or arc of the first border, or from the axis lines.
#include <cmath>

#include "beam/data/FieldColumn.h"
#include "beam/data/LiangDatasetImp.h"
#include "beam/data/LiangPFKeys.h"
#include "beam/data/StraightOutlineCrossings.h"
#include "beam/data/WholeCell.h"
#include "beam/logic/LiangLogic.h"
#include "cad/AcDbLine.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGeLinearEnt3d.h"
#include "suite/arxbase/KvFunGeo.h"
#include "suite/base/KvCommon.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/geometry/GeArea.h"
#include "suite/geometry/GeLineOpr.h"
#include "suite/geometry/KvPoly.h"
#include "suite/kernel/ComAct.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/models/AxisExport.h"

namespace {

// A border turning more than one degree from the first breaks a straight line.
constexpr double kBrokenAngle = 0.017453292519943295;
// Axis lines within thirty degrees of the vertical run upwards, the others rightwards.
constexpr double kPositiveTol = 0.5235987755982988;

// The loaded chain of borders decides how the offsets are found. FillLeftWidth handles a bent
// chain span by span from each beam's own setting, and measures the beam outlines against the
// first border otherwise. FillLeftWidthByAxis makes the same measurement against one reference
// border per beam. Both measuring routes gather pairs of beam id and offset, which WriteLeftWidth
// maps onto the spans through the beam each span starts on. Borders, beam ids and span groups must
// be loaded beforehand, and values reach a table only while m_pDataSet is set.
CGeBorder segmentOf(const AcDbPolyline& poly, unsigned int index)
{
    AcGePoint3d a, b;
    poly.getPointAt(index, a);
    poly.getPointAt((index + 1) % poly.numVerts(), b);
    double bulge = 0.0;
    poly.getBulgeAt(index, bulge);
    return CGeBorder(a, b, bulge);
}

} // namespace

void CLiangDatasetImp::FillLeftWidth()
{
    if (IsBrokenLine())
        FillLeftWidthByCom();
    else
        FillLeftWidthByLine();
}

// Each border is compared with the first, not with its neighbour, so small turns add up:
// directions of 0, 0.6 and 1.2 degrees count as broken at the third border. A single arc anywhere
// makes the answer 0, and so does an empty chain.
int CLiangDatasetImp::IsBrokenLine() const
{
    if (m_aLiangBorders.IsEmpty())
        return 0;
    for (INT_PTR k = 0; k < m_aLiangBorders.GetSize(); ++k)
        if (m_aLiangBorders[k].IsArc())
            return 0;
    const AcGeVector3d first = m_aLiangBorders[0].GetVectorLCent();
    for (INT_PTR k = 1; k < m_aLiangBorders.GetSize(); ++k)
        if (m_aLiangBorders[k].GetVectorLCent().angleTo(first) > kBrokenAngle)
            return 1;
    return 0;
}

void CLiangDatasetImp::FillLeftWidthByCom()
{
    for (const auto& group : m_aKuaGroups) {
        const CGeBorder first = group->GetFirstBorder();
        const AcDbObjectId liangId = first.GetAttachObj();
        double width = 0.0, leftWidth = 0.0;
        ComAct::GetWidth(liangId, width, leftWidth);
        // The stored left width belongs to the beam's own drawing direction. Where the chain runs
        // against it, left and right swap: width 300 with left width 100 gives 100 along the beam
        // and 200 against it.
        const bool along = first.IsSameDirc(CGeLineOpr::Instance()->CreateBorder(liangId));
        if (m_pDataSet)
            m_pDataSet->SetAsString(LiangPFKey::leftwidth, group->m_nKuaIndex + 1,
                                    kvcommon::SimpleStr(along ? leftWidth : width - leftWidth, 3));
    }
}

void CLiangDatasetImp::FillLeftWidthByLine()
{
    if (m_aLiangBorders.IsEmpty())
        return;
    const CGeBorder ref = m_aLiangBorders[0];
    const bool arc = kvcommon::CompareDbl(ref.GetBulge(), 0.0) != 0;
    const AcGeLine3d line(ref.GetPointBegin(), ref.GetPointEnd());
    std::vector<std::pair<AcDbObjectId, double>> offsets;
    for (int j = 0; j < m_aLiangIds.length(); ++j) {
        double value = 0.0;
        // A beam that cannot be measured is left out of the list here, and WriteLeftWidth then
        // gives its spans 0.
        if (arc ? GetLeftOffsetToArc(m_aLiangIds[j], ref, value) : GetLeftOffsetToLine(m_aLiangIds[j], line, value))
            offsets.emplace_back(m_aLiangIds[j], value);
    }
    WriteLeftWidth(offsets);
}

void CLiangDatasetImp::FillLeftWidthByAxis()
{
    std::map<int, CGeBorder> refs;
    GetAxisRefBorders(m_aLiangBorders, refs);
    if (refs.empty())
        return;
    // The first border alone chooses between arc and line for the whole chain; a straight
    // reference met in the arc case yields no offset.
    const bool arc = kvcommon::CompareDbl(m_aLiangBorders[0].GetBulge(), 0.0) != 0;
    std::vector<std::pair<AcDbObjectId, double>> offsets;
    for (int j = 0; j < m_aLiangIds.length(); ++j) {
        // References are numbered from 1 by border position, so beam j is paired with border j.
        // This needs m_aLiangIds in the order of m_aLiangBorders, as LoadZZ leaves them.
        const auto ref = refs.find(j + 1);
        if (ref == refs.end())
            continue;
        double value = 0.0;
        const bool found = arc ? GetLeftOffsetToArc(m_aLiangIds[j], ref->second, value)
                               : GetLeftOffsetToLine(m_aLiangIds[j],
                                                     AcGeLine3d(ref->second.GetPointBegin(), ref->second.GetPointEnd()),
                                                     value);
        if (found)
            offsets.emplace_back(m_aLiangIds[j], value);
    }
    WriteLeftWidth(offsets);
}

// Every span group gets a value, so an earlier entry is overwritten even when its beam has no
// offset, in which case 0 is written. Spans starting on the same beam share one value, and the
// first pair with a matching id counts.
void CLiangDatasetImp::WriteLeftWidth(const std::vector<std::pair<AcDbObjectId, double>>& offsets)
{
    if (!m_pDataSet)
        return;
    for (const auto& group : m_aKuaGroups) {
        const AcDbObjectId liangId = group->GetFirstBorder().GetAttachObj();
        double offset = 0.0;
        for (const auto& [id, value] : offsets)
            if (id == liangId) {
                offset = value;
                break;
            }
        static FieldColumn leftwidthCol(LiangPFKey::leftwidth);
        SetWholeCell(*m_pDataSet, leftwidthCol.Of(*m_pDataSet), group->m_nKuaIndex + 1, offset);
    }
}

// Measures across the reference line at one place only, level with the middle of the outline's
// first segment. Returns 0 and leaves value untouched when there is no outline, no foot on the
// line or no clear pair of sides.
int CLiangDatasetImp::GetLeftOffsetToLine(AcDbObjectId liangId, const AcGeLine3d& line, double& value) const
{
    const AcGeVector3d u = line.direction();
    // The line's direction turned a quarter left in plan, so reversing the line changes which side
    // is measured.
    const AcGeVector3d normal(-u.y, u.x, 0.0);
    AcDbPolyline outline;
    if (!SLPubFun::GetBound(liangId, outline) || outline.numVerts() < 2)
        return 0;
    const AcGePoint3d middle = segmentOf(outline, 0).GetPointLCent();
    AcGePoint3d foot;
    if (!AcGeLine3d(middle, middle + 100.0 * normal).intersectWith(line, foot))
        return 0;
    const AcGePoint3d end = middle + 100.0 * normal;
    AcGePoint3dArray hits;
    // A band's sides are straight: their crossings are found side by side, else in general.
    if (!StraightOutlineCrossings(outline, middle, end, hits)) {
        // The 100 units only give the direction: kExtendArg lengthens this line, not the outline,
        // so wide beams are crossed as well.
        AcDbLine across(middle, end);
        outline.intersectWith(&across, AcDb::kExtendArg, hits);
    }
    // Exactly two crossings are one on each side of the beam; with another number the sides cannot
    // be told apart.
    if (hits.length() != 2)
        return 0;
    // Taking the larger projection makes the order of the crossings irrelevant. For a line along
    // the x axis and beam sides at y = -100 and y = 200, the result is 200.
    value = std::max(KvFun::geo::GetProjectionDist(foot, normal, hits[0]),
                     KvFun::geo::GetProjectionDist(foot, normal, hits[1]));
    return 1;
}

// Compares one outline corner with the reference circle instead of cutting across the beam.
// Returns 0 with value untouched when the reference is straight or the outline lacks the needed
// vertex.
int CLiangDatasetImp::GetLeftOffsetToArc(AcDbObjectId liangId, const CGeBorder& arc, double& value) const
{
    if (!arc.IsArc())
        return 0;
    const CGeBorder own = CGeLineOpr::Instance()->CreateBorder(liangId);
    // The outline's vertex 0 lies on the beam's left; vertex 3 when the beam curves the other way.
    const unsigned int index = own.GetBulge() * arc.GetBulge() < 0.0 ? 3 : 0;
    AcDbPolyline outline;
    if (!SLPubFun::GetBound(liangId, outline) || outline.numVerts() <= index)
        return 0;
    AcGePoint3d vertex;
    outline.getPointAt(index, vertex);
    // Positive outside the circle and negative inside: with radius 5000, a corner 5150 from the
    // centre gives 150 and one at 4850 gives -150.
    value = vertex.distanceTo(arc.GetPointCent()) - arc.GetRadius();
    return 1;
}

// Gives each border an entry, numbered from 1: a nearly parallel axis that meets the band around
// the border, or else the first border of the chain.
void CLiangDatasetImp::GetAxisRefBorders(const CArray<CGeBorder>& borders, std::map<int, CGeBorder>& refs) const
{
    if (borders.IsEmpty())
        return;
    const CGeBorder first = borders[0];
    AcDbObjectIdArray axes;
    CAxisExport::GetAllAxisLine(axes);
    for (INT_PTR k = 0; k < borders.GetSize(); ++k) {
        const int number = static_cast<int>(k) + 1;
        double width = 0.0;
        ComAct::GetWidth(borders[k].GetAttachObj(), width);
        AcDbPolyline band;
        CGeArea area;
        // Without axes or a band the area stays empty, the axis loop is skipped and the first
        // border serves as reference.
        if (!axes.isEmpty() && KvPoly::GenByBorderMove(borders[k], width, width, band))
            area.ResignFrom(band);
        for (int i = 0; i < axes.length() && !area.IsEmpty(); ++i) {
            CGeBorder axis = CGeLineOpr::Instance()->CreateBorder(axes[i]);
            int count = 0;
            AcGePoint3dArray pts;
            if (!borders[k].IsParallelTo(axis, 0.001, 1.0) || !area.IntersectWith(axis, count, pts, 1e-6))
                continue;
            const AcGeVector3d direction = axis.GetVectorLCent();
            // The direction decides which side is left, so an axis drawn the other way is turned
            // before it is stored.
            if (!direction.isEqualTo(CLiangLogic::Instance()->GetPositiveVector(direction, kPositiveTol)))
                axis.Reverse();
            // The loop goes on after a match, but emplace does not replace an existing key, so the
            // first fitting axis stays. For the same reason the entry made after the loop counts
            // only when no axis fitted.
            refs.emplace(number, axis);
        }
        refs.emplace(number, first);
    }
}
