/*
 * Works out each column's type from the wall and beam lines that cross its boundary, then applies
 * it. Recognise gathers the lines, BuildGeoInfos finds up to three crossings per column and judges
 * them, JudgeByAreas has its turn, and only then does SetZhuLxOfId write the types. By lines
 * alone, one that ends in the column or two that turn there make a corner, lines running on make
 * an edge, and none or three make a middle column. The line and info arrays own their raw
 * pointers; crossing lists only borrow from the lines.
 */
#include "wall_column/ZhuLxRecognise.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <vector>

#include "cad/AcDbExtents.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGeCircArc2d.h"
#include "cad/AcGeTol.h"
#include "common/KvAcDbOpenAction.h"
#include "common/ExtentsGrid.h"
#include "common/OperationKeys.h"
#include "mfc/CArray.h"
#include "suite/arxbase/KVGeoOpr.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/geometry/GeLineOpr.h"
#include "suite/kernel/GjOp.h"
#include "suite/kernel/RegistOpSingle.h"
#include "suite/kernel/SLPubFun.h"
#include "wall_column/ZhuLx.h"
#include "wall_column/ZhuLxCrossings.h"

namespace {

// A bulge below this is a straight segment.
constexpr double kStraightBulge = 1e-4;
// Lines crossing a column from which on it is a middle column, whatever else crosses it.
constexpr int kMiddleCrossings = 3;
const CString kSource = L"ZhuLxRecognise.cpp";

// Drops the z of both ends. The bulge sits on vertex 0, since it belongs to the side that starts
// there; the caller owns the result.
AcDbPolyline* lineOf(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge)
{
    auto* line = new AcDbPolyline;
    line->addVertexAt(0, AcGePoint2d(begin.x, begin.y), bulge);
    line->addVertexAt(1, AcGePoint2d(end.x, end.y), 0.0);
    return line;
}

} // namespace

CZhuLxRecognise::ZhuGeoInfo_::~ZhuGeoInfo_() { delete pBoundary; }

CZhuLxRecognise::CZhuLxRecognise()
{
    CRegistOpSingle::GetMe(EOp_Zhu, m_pZhuOp);
    CRegistOpSingle::GetMe(EOp_Liang, m_pLiangOp);
}

int CZhuLxRecognise::Recognise(const AcArray<AcDbObjectId>& ids)
{
    Lines lines;
    CollectQiangLines(lines);
    CollectLiangLines(lines);
    if (lines.isEmpty()) {
        SetZhuLxOfIds(ids, ZhuLx_ZhongZhu);
        return 1;
    }
    GeoInfos infos;
    BuildGeoInfos(ids, lines, infos);
    JudgeByAreas(lines, infos);
    for (ZhuGeoInfo_* info : infos)
        SetZhuLxOfId(info->id, info->nLx);
    FreeGeoInfos(infos);
    FreeLines(lines);
    return 1;
}

void CZhuLxRecognise::CollectQiangLines(Lines& lines) const
{
    AcDbObjectIdArray walls;
    SLPubFun::GetObjsOfKey(EOp_Qiang, walls);
    for (const AcDbObjectId& id : walls) {
        const CGeBorder border = CGeLineOpr::Instance()->CreateBorder(id);
        if (!border.IsNull())
            lines.append(lineOf(border.GetPointBegin(), border.GetPointEnd(), border.GetBulge()));
    }
}

void CZhuLxRecognise::CollectLiangLines(Lines& lines) const
{
    AcDbObjectIdArray beams;
    SLPubFun::GetObjsOfKey(EOp_Liang, beams);
    // Emptied by each beam that fills it: one list's room serves them all.
    CArray<CGeBorder> axis;
    for (const AcDbObjectId& id : beams) {
        TKvAcDbOpenAcTion<CKvAcLiang> open;
        CKvAcLiang* beam = nullptr;
        if (open.Open(beam, id, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
            continue;
        beam->GetBorderArr(axis);
        // Only the first piece of the axis is used; a beam without pieces gives no line.
        if (axis.GetSize() > 0)
            lines.append(lineOf(axis[0].GetPointBegin(), axis[0].GetPointEnd(), axis[0].GetBulge()));
    }
}

void CZhuLxRecognise::BuildGeoInfos(const AcArray<AcDbObjectId>& ids, const Lines& lines, GeoInfos& infos) const
{
    // One index over the lines serves every column: each column asks it with its own extents.
    CommonLogic::CExtentsGrid lineIndex;
    // By their ends: a line entity is made only where the sure crossing test leaves one to the
    // intersection.
    std::vector<std::optional<zhulx::StraightLine>> straight;
    straight.reserve(static_cast<std::size_t>(lines.length()));
    for (int i = 0; i < lines.length(); ++i) {
        AcDbExtents extents;
        // A line without extents stays out of the index and so meets no column; its slot in
        // straight is filled all the same, because both arrays are read with the line's number.
        if (lines[i]->getGeomExtents(extents) == Acad::eOk)
            lineIndex.Insert(i, extents);
        straight.push_back(zhulx::StraightEndsOf(*lines[i]));
    }
    // Filled anew for each column, in the room the columns before left.
    AcArray<int> near;
    Lines crossing;
    for (const AcDbObjectId& id : ids) {
        auto info = std::make_unique<ZhuGeoInfo_>();
        info->id = id;
        info->pBoundary = new AcDbPolyline;
        // Without a boundary the column keeps the nLx it was made with and still gets its entry in
        // infos.
        if (!m_pZhuOp || !m_pZhuOp->GetBoundary(id, *info->pBoundary)) {
            delete info->pBoundary;
            info->pBoundary = nullptr;
        }
        if (info->pBoundary) {
            info->hasExtents = info->pBoundary->getGeomExtents(info->extents) == Acad::eOk;
            FindLinesNearZhu(lineIndex, *info, near);
            // Just the length is reset: the polylines belong to lines and must not be deleted
            // here.
            crossing.setLogicalLength(0);
            const zhulx::ColumnSides sides(*info->pBoundary);
            for (int at : near) {
                // A third crossing settles the type: if the first three of six near lines cross,
                // the other three are not tested.
                if (crossing.length() == kMiddleCrossings)
                    break;
                if (const std::optional<zhulx::StraightLine>& line = straight[static_cast<std::size_t>(at)]) {
                    if (sides.crossedBy(*line))
                        crossing.append(lines[at]);
                    continue;
                }
                AcGePoint3dArray points;
                if (info->pBoundary->intersectWith(lines[at], AcDb::kOnBothOperands, points) == Acad::eOk &&
                    points.length() > 0)
                    crossing.append(lines[at]);
            }
            info->nLx = JudgeByLines(*info->pBoundary, crossing);
        }
        infos.append(info.release());
    }
}

// Finds candidates by rectangle only; the caller tests the crossing itself. Without extents
// nothing is found, and JudgeByLines takes no crossings as a middle column.
void CZhuLxRecognise::FindLinesNearZhu(CommonLogic::CExtentsGrid& lineIndex, const ZhuGeoInfo_& info,
                                       AcArray<int>& found) const
{
    found.setLogicalLength(0);
    if (info.hasExtents)
        for (int at : lineIndex.Meeting(info.extents))
            found.append(at);
}

int CZhuLxRecognise::JudgeByLines(const AcDbPolyline& boundary, const Lines& crossing) const
{
    if (crossing.length() == 1)
        return JudgeByOneLine(boundary, *crossing[0]);
    if (crossing.length() == 2)
        return JudgeByTwoLines(*crossing[0], *crossing[1]);
    return ZhuLx_ZhongZhu;
}

// A line with an end inside the column makes it a corner; one that runs through makes it an edge
// column. The ends are tested only against a closed boundary, since an open one has no inside.
int CZhuLxRecognise::JudgeByOneLine(const AcDbPolyline& boundary, const AcDbPolyline& line) const
{
    if (boundary.isClosed() && IsLineEndInZhu(boundary, line))
        return ZhuLx_JiaoZhu;
    return JudgeBianSide(GetLineTangent(line));
}

// Tells whether two lines continue each other. A straight line with an arc, two arcs about
// different centres, or two straight lines that are not parallel make a corner. Opposite
// directions count as parallel: (1,0) and (-1,0) make an edge column, (1,0) and (0,1) a corner.
// Centres are compared for arcs alone, as a straight line sets none.
int CZhuLxRecognise::JudgeByTwoLines(const AcDbPolyline& a, const AcDbPolyline& b) const
{
    AcGeVector2d dirA, dirB;
    AcGePoint2d centreA, centreB;
    const int kindA = GetLineDirection(a, dirA, centreA);
    const int kindB = GetLineDirection(b, dirB, centreB);
    if (kindA != kindB)
        return ZhuLx_JiaoZhu;
    if (kindA == 1 && !centreA.isEqualTo(centreB))
        return ZhuLx_JiaoZhu;
    if (kindA == 0 && !dirA.isEqualTo(dirB) && !dirA.isEqualTo(-dirB))
        return ZhuLx_JiaoZhu;
    return JudgeBianSide(dirA);
}

int CZhuLxRecognise::IsLineEndInZhu(const AcDbPolyline& boundary, const AcDbPolyline& line) const
{
    AcGePoint3d start, end;
    line.getStartPoint(start);
    line.getEndPoint(end);
    return CKVGeoOpr::IsPtIn(start, boundary) || CKVGeoOpr::IsPtIn(end, boundary) ? 1 : 0;
}

// Returns 0 for a straight line, with centre untouched, and 1 for an arc, with dir the tangent at
// its start: the radius turned by 90 degrees. For start (10,0) and centre (0,0), (-10,0) is turned
// and scaled to (0,-1).
int CZhuLxRecognise::GetLineDirection(const AcDbPolyline& line, AcGeVector2d& dir, AcGePoint2d& centre)
{
    AcGePoint2d p0, p1;
    double bulge = 0.0;
    line.getPointAt(0, p0);
    line.getPointAt(1, p1);
    line.getBulgeAt(0, bulge);
    if (std::fabs(bulge) < kStraightBulge) {
        dir = (p1 - p0).normal();
        return 0;
    }
    AcGeCircArc2d arc;
    line.getArcSegAt(0, arc);
    centre = arc.center();
    dir = (centre - p0).rotateBy(std::numbers::pi / 2).normal();
    return 1;
}

AcGeVector2d CZhuLxRecognise::GetLineTangent(const AcDbPolyline& line)
{
    AcGeVector2d dir;
    AcGePoint2d centre;
    GetLineDirection(line, dir, centre);
    return dir;
}

int CZhuLxRecognise::JudgeBianSide(const AcGeVector2d& dir)
{
    // The angle lies between 0 and pi, and the range tested is symmetric about pi / 2, so both
    // senses of a line get the same side: 60 and 120 degrees give BianZhuH, 30 and 150 BianZhuB.
    // It is measured against the plan's X axis, not the column's own.
    const double angle = dir.angleTo(AcGeVector2d(1, 0));
    return angle > std::numbers::pi / 4 && angle < 3 * std::numbers::pi / 4 ? ZhuLx_BianZhuH : ZhuLx_BianZhuB;
}

void CZhuLxRecognise::FreeLines(Lines& lines)
{
    for (AcDbPolyline* line : lines)
        delete line;
    // The length is reset so that no deleted pointer stays in reach.
    lines.setLogicalLength(0);
}

void CZhuLxRecognise::FreeGeoInfos(GeoInfos& infos)
{
    // Each info deletes its own boundary, so that must not be freed separately.
    for (ZhuGeoInfo_* info : infos)
        delete info;
    infos.setLogicalLength(0);
}

void CZhuLxRecognise::FreeJudgeInfos(JudgeInfos& pieces)
{
    for (JudgeLxInfo_* piece : pieces)
        delete piece;
    pieces.setLogicalLength(0);
}
