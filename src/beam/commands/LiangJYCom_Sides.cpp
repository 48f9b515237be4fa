// The haunch builder's sides and marks, and the check that a haunch still bears on its column.
#include "beam/commands/LiangJYCom.h"

#include <numbers>

#include "common/ComponentTypes.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/arxbase/KvFunBG.h"
#include "suite/base/KvCommon.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/project/CSLComponentManager.h"

namespace {

// Decides which side of a beam a haunch goes on and which mark it carries, and tests whether it
// would still meet its column. Side 1 means left of the beam line. For the test the beam is
// reduced to a width, a bottom and a top; a vertical haunch is then compared with the column by
// height, any other by crossing the column's outline in plan. The test uses m_dYK and m_dYG as
// they stand, so zeros that follow the beam must be filled in first.
constexpr const wchar_t* kSource = L"LiangJYCom";

// The range of an open beam; defaults answers as KvFun::GetBGDefault.
template <class Range, class Defaults> bool RangeOf(const CKvAcLiang& liang, Range& range, Defaults&& defaults)
{
    const int comId = liang.GetComId();
    const double height = liang.GetHeight();
    range.width = liang.GetWidth();
    const int mode = liang.GetBGMode();
    const double ownBottom = liang.GetDiBG(), ownTop = liang.GetDingBG();

    int kind = 0;
    double bottom = 0.0, top = 0.0;
    if (!defaults(comId, kind, bottom, top))
        return false;
    // The beam's own elevations replace both defaults, yet the default's kind still decides below
    // which of them is held.
    if (mode != 0) {
        bottom = ownBottom;
        top = ownTop;
    }
    // Kind 1 holds the bottom and kind 2 the top, and the height gives the other: top 3000 with
    // height 500 puts the bottom at 2500. Other kinds keep both values.
    if (kind == 1)
        top = bottom + height;
    else if (kind == 2)
        bottom = top - height;
    range.bottom = bottom;
    range.top = top;
    const int comType = CSLComponentManager::Instance()->GetComType(comId);
    range.foundation = comType == ComType_JCL || comType == ComType_JCLL;
    return true;
}

// The column's range; 0 and 0 for one that does not open as a column. False when its
// component's defaults are unknown.
template <class Defaults> bool ReadZhuRange(AcDbObjectId column, double& bottom, double& top, Defaults&& defaults)
{
    bottom = top = 0.0;
    TKvAcDbOpenAcTion<CKvAcPole> open;
    CKvAcPole* pole = nullptr;
    if (open.Open(pole, column, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return true;
    int kind = 0;
    if (!defaults(pole->GetComId(), kind, bottom, top))
        return false;
    // Each bit replaces one end alone, so a column can combine its own bottom with the default
    // top.
    if (pole->GetBGMode() & CKvAcDotEnt::kOwnDiBG)
        bottom = pole->GetDiBG();
    if (pole->GetBGMode() & CKvAcDotEnt::kOwnDingBG)
        top = pole->GetDingBG();
    return true;
}

} // namespace

int CLiangJYCom::GetPickSide(const CGeBorder& line, const AcGePoint3d& pt, int& side)
{
    const AcGePoint3d closest = line.GetClosestPoint(pt, 1);
    const AcGeVector3d tangent = line.GetTanVct(closest);
    // The reference vector points down, so the angle runs clockwise seen from above, from 0 to a
    // full turn. With the beam along +X, a pick on the +Y side gives a quarter turn and side 1,
    // one on the -Y side three quarters and side 0.
    const double angle = (pt - closest).angleTo(tangent, AcGeVector3d(0, 0, -1));
    side = angle <= std::numbers::pi ? 1 : 0;
    return 1;
}

int CLiangJYCom::GetSideByZhu(const CGeBorder& line, AcDbObjectId column, int& side)
{
    side = 0;
    if (line.IsNull())
        return 1;
    CArray<CGeBorder> unkept;
    const ColumnSeen& seen = SeenZhu(column);
    const CArray<CGeBorder>& faces = FacesOf(seen, column, unkept);
    const AcGeVector3d along = line.GetVectorLCent();
    for (INT_PTR i = 0; i < faces.GetSize(); ++i) {
        // CGeBorder::IsPerpTo(line, kSquare.tol), from the face directions the column keeps.
        if (faces[i].IsNull())
            continue;
        // The kept directions have an entry for null faces too, so one index serves both arrays.
        const AcGeVector3d across = seen.faces ? seen.faceDirections[static_cast<std::size_t>(i)] : faces[i].GetVectorLCent();
        if (!IsAcross(across, along, kSquare))
            continue;
        const AcGePoint3d a = faces[i].GetPointBegin(), b = faces[i].GetPointEnd();
        // The first face across the beam settles the side. If a lies 200 off to the left and b 300
        // off to the right, b is farther and the side is 0; equal distances also leave 0.
        const int cmp = kvcommon::CompareDbl(line.GetClosestDist(a, 1), line.GetClosestDist(b, 1));
        // The face reaches farther to the side of its farther end.
        if (cmp != 0)
            side = line.IsLeft(cmp > 0 ? a : b) ? 1 : 0;
        break;
    }
    return 1;
}

// A vertical haunch ignores the side and gets 1 or 2. Any other type gets 3 or 4 on side 0 and 5
// or 6 on side 1, the lower number at Place_Start.
int CLiangJYCom::GetJiaYeMark(int type, int place, int side, int& mark)
{
    if (type == JY_Vertical)
        mark = place == Place_Start ? 1 : 2;
    else if (place == Place_Start)
        mark = side == 1 ? 5 : 3;
    else
        mark = side == 1 ? 6 : 4;
    return 1;
}

int CLiangJYCom::DefaultBG(int comId, int& mode, double& bottom, double& top)
{
    // A failed lookup is remembered as well, so it is not repeated for this builder; the caller's
    // values are then left untouched.
    auto [at, added] = m_bgDefaults.try_emplace(comId);
    BGDefault& d = at->second;
    if (added)
        d.found = KvFun::GetBGDefault(comId, d.mode, d.bottom, d.top);
    if (!d.found)
        return 0;
    mode = d.mode;
    bottom = d.bottom;
    top = d.top;
    return d.found;
}

// For callers that hold only an id; the build has the beam open for write already and passes the
// object to the other overload.
bool CLiangJYCom::ReadBeamFit(AcDbObjectId beam, BeamFit& fit)
{
    TKvAcDbOpenAcTion<CKvAcLiang> open;
    CKvAcLiang* liang = nullptr;
    if (open.Open(liang, beam, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return false;
    return ReadBeamFit(*liang, fit);
}

bool CLiangJYCom::ReadBeamFit(const CKvAcLiang& liang, BeamFit& fit)
{
    return RangeOf(liang, fit, [this](int comId, int& mode, double& bottom, double& top) {
        return DefaultBG(comId, mode, bottom, top);
    });
}

int CLiangJYCom::IsJiaYeOffZhu(int type, AcDbObjectId column, AcDbObjectId beam, const CGeBorder& line, int side)
{
    BeamFit fit;
    return IsJiaYeOffZhu(type, column, ReadBeamFit(beam, fit) ? &fit : nullptr, line, side);
}

int CLiangJYCom::IsJiaYeOffZhu(int type, AcDbObjectId column, const BeamFit* fit, const CGeBorder& line, int side)
{
    auto defaults = [this](int comId, int& mode, double& bottom, double& top) {
        return DefaultBG(comId, mode, bottom, top);
    };
    // With no known range the haunch counts as bearing, so the build goes ahead.
    if (!fit)
        return 0;
    const BeamFit& range = *fit;
    if (type == JY_Vertical) {
        // A column's range is read once for all the beams that meet it: the build writes beams only.
        ColumnSeen& seen = SeenZhuPoint(column);
        // Set before the read, so a failure is not tried again for the next beam.
        if (!seen.rangeRead) {
            seen.rangeRead = true;
            seen.rangeKnown = ReadZhuRange(column, seen.bottom, seen.top, defaults);
        }
        if (!seen.rangeKnown)
            return 0;
        // The haunch's far edge lies above a foundation beam and below any other. A bottom of 2500
        // with m_dYG 300 gives 2200, which is off a column starting at 2300; an edge level with a
        // column end still bears.
        const double edge = range.foundation ? range.top + m_dYG : range.bottom - m_dYG;
        return edge > seen.top || seen.bottom > edge ? 1 : 0;
    }
    CGeBorder offset = line;
    const AcGeVector3d left = line.GetLeftVector();
    // Moves the beam line to the haunch's outer edge: width 300 and m_dYK 200 shift it by 350. One
    // face met within 1.0 is enough to bear, and a column with no faces counts as off.
    offset.MoveByZoom(side == 1 ? left : -left, m_dYK + range.width / 2);
    CArray<CGeBorder> unkept;
    const CArray<CGeBorder>& faces = FacesOfZhu(column, unkept);
    for (INT_PTR i = 0; i < faces.GetSize(); ++i) {
        int count = 0;
        AcGePoint3dArray pts;
        if (offset.IntersectWith(faces[i], count, pts, 1.0) > 0)
            return 0;
    }
    return 1;
}
