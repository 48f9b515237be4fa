#pragma once
// The column type recognised from the plan: the lines of every wall and beam, and the closed
// areas they enclose. A column an area's outline runs along is an edge column, one where the
// outline turns a corner column, one inside an area or touched by nothing a middle column;
// columns no area reaches are typed by the lines that cross them. One object per run.
#include "cad/AcArray.h"
#include "cad/AcDbExtents.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcGePoint2d.h"
#include "cad/AcGePoint3dArray.h"
#include "cad/AcGeVector2d.h"

#include <vector>

class AcDbPolyline;
class CGjOp;
namespace CommonLogic {
class CExtentsGrid;
}
namespace zhulx {
class AreaSides;
}

class CZhuLxRecognise {
public:
    // One column: the type found so far and its plan boundary (owned).
    struct ZhuGeoInfo_ {
        ZhuGeoInfo_() = default;
        ~ZhuGeoInfo_();
        ZhuGeoInfo_(const ZhuGeoInfo_&) = delete;
        ZhuGeoInfo_& operator=(const ZhuGeoInfo_&) = delete;

        int nLx = 0;
        AcDbObjectId id;
        AcDbPolyline* pBoundary = nullptr;
        // The boundary's extents, read once: every index and side test of the run asks them.
        AcDbExtents extents;
        bool hasExtents = false;
    };
    // One piece of an area's outline inside a column: straight or an arc, its direction (an
    // arc's at the start of its outline segment) and an arc's centre.
    struct JudgeLxInfo_ {
        int bArc = 0;
        AcGeVector2d vecDir;
        AcGePoint2d ptCenter;

        // Arcs on one centre, or straight pieces of equal or opposite direction.
        static bool IsSame(const JudgeLxInfo_& a, const JudgeLxInfo_& b);
    };
    using Lines = AcArray<AcDbPolyline*>;
    using GeoInfos = AcArray<ZhuGeoInfo_*>;
    using JudgeInfos = AcArray<JudgeLxInfo_*>;

    CZhuLxRecognise();
    virtual ~CZhuLxRecognise() = default;
    CZhuLxRecognise(const CZhuLxRecognise&) = delete;
    CZhuLxRecognise& operator=(const CZhuLxRecognise&) = delete;

    // Recognises the columns' types and applies them (type, colour, marks); 1.
    int Recognise(const AcArray<AcDbObjectId>& ids);

    // Line steps: each wall and beam a two-vertex line (vertex 0 with the member's bulge).
    void CollectQiangLines(Lines& lines) const;
    void CollectLiangLines(Lines& lines) const;
    // One record per column in order, typed by the lines crossing it.
    void BuildGeoInfos(const AcArray<AcDbObjectId>& ids, const Lines& lines, GeoInfos& infos) const;
    // The lines whose extents meet the column boundary's (index over the lines' extents by position).
    void FindLinesNearZhu(CommonLogic::CExtentsGrid& lineIndex, const ZhuGeoInfo_& info, AcArray<int>& found) const;
    int JudgeByLines(const AcDbPolyline& boundary, const Lines& crossing) const;
    int JudgeByOneLine(const AcDbPolyline& boundary, const AcDbPolyline& line) const;
    int JudgeByTwoLines(const AcDbPolyline& a, const AcDbPolyline& b) const;
    int IsLineEndInZhu(const AcDbPolyline& boundary, const AcDbPolyline& line) const;
    // Unit direction of a straight line (kind 0), or of an arc at its start turned from its
    // centre (kind 1, centre given).
    static int GetLineDirection(const AcDbPolyline& line, AcGeVector2d& dir, AcGePoint2d& centre);
    static AcGeVector2d GetLineTangent(const AcDbPolyline& line);
    // 3 (H side) strictly between pi/4 and 3pi/4 from the X axis, else 2 (B side).
    static int JudgeBianSide(const AcGeVector2d& dir);

    // Area steps: the types of the columns on or inside a closed area the lines enclose.
    void JudgeByAreas(const Lines& lines, GeoInfos& infos) const;
    void BuildAreas(const Lines& lines, Lines& areas) const;
    // The working-list columns whose boundary extents meet the area's (index over every
    // record's boundary extents by record position).
    void FindZhuNearArea(CommonLogic::CExtentsGrid& zhuIndex, const GeoInfos& infos, const std::vector<char>& working,
                         const AcDbPolyline& area, AcArray<int>& found) const;
    // The pieces of the area's outline inside a column from their crossing points (sides: the
    // area's, which place each point along the outline).
    void BuildJudgeInfos(const AcDbPolyline& area, const zhulx::AreaSides& sides, const AcGePoint3dArray& points,
                         JudgeInfos& pieces) const;
    static JudgeLxInfo_* MakeJudgeInfo(const AcDbPolyline& area, int segment, const AcGePoint2d& from,
                                       const AcGePoint2d& to);
    static int JudgeByPieces(const JudgeInfos& pieces);

    static void FreeLines(Lines& lines);
    static void FreeGeoInfos(GeoInfos& infos);
    static void FreeJudgeInfos(JudgeInfos& pieces);

private:
    CGjOp* m_pZhuOp = nullptr;
    CGjOp* m_pLiangOp = nullptr;
};
