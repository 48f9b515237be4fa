/*
 * Works out how much of a beam's depth stays uncovered by slabs. GetBeamWebHeight gathers the
 * slabs in the beam's band and hands them to the level or the sloped variant, depending on the
 * beam's end elevations. Each variant reads the beam, drops slabs that do not cover it and turns
 * the rest into parallel lists of tops and thicknesses. Both end in webHeight, which clips and
 * merges the lists and takes the largest gap. A level beam is measured in absolute elevations, a
 * sloped one in heights above its bottom.
 */
#include "tables/BeamWebHeight.h"

#include <algorithm>
#include <cmath>

#include "cad/AcDbPolyline.h"
#include "cad/AcGeLine3d.h"
#include "cad/AcGePlane.h"
#include "cad/AcGePoint3dArray.h"
#include "common/ComponentTypes.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/base/KvCommon.h"
#include "suite/entities/EntBG.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/geometry/KvPoly.h"
#include "suite/kernel/BGOpr.h"
#include "suite/kernel/ComAct.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/models/LiangExport.h"

namespace {

constexpr const wchar_t* kSource = L"BeamWebHeight";
constexpr int kSurfaceMode = 2;
constexpr double kEndClearance = 1.0;

struct BeamFrame {
    int H = 0;
    AcGePoint3d begin, end; // on the beam's top line
};

int typeOf(AcDbObjectId id)
{
    int type = 0;
    SLPubFun::GetComTypeFromObjId(id, type);
    return type;
}

// The beam's height and its top line's ends; false when the beam or its elevations cannot be
// read.
bool readBeam(AcDbObjectId beamId, BeamFrame& frame)
{
    TKvAcDbOpenAcTion<CKvAcLiang> open;
    CKvAcLiang* beam = nullptr;
    if (open.Open(beam, beamId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return false;
    double start = 0.0, end = 0.0;
    if (!CLiangExport::GetBG(beamId, start, end))
        return false;
    frame.H = static_cast<int>(beam->GetHeight());
    // A foundation beam's elevations are its bottom's.
    const double raise = typeOf(beamId) == ComType_JCL ? frame.H : 0.0;
    // The border supplies only the position in plan: both z values are replaced by the elevations.
    // With a foundation beam's bottom at -1500 and H = 500, the top line lies at -1000.
    const CGeBorder axis = beam->GetBorder();
    frame.begin = axis.GetPointBegin();
    frame.end = axis.GetPointEnd();
    frame.begin.z = start + raise;
    frame.end.z = end + raise;
    return true;
}

// The first three points of the slab's top surface; false without them.
bool topSurface(AcDbObjectId slabId, AcGePoint3dArray& points)
{
    boost::shared_ptr<CEntBG> bg = BGOpr::GetEntBG(slabId);
    int count = 0;
    return bg && bg->GetBG(count, points, kSurfaceMode, 0) && points.length() >= 3;
}

int thicknessOf(AcDbObjectId slabId)
{
    return static_cast<int>(SLPubFun::GetHeight(SLPubFun::GetComIdFromObjId(slabId)));
}

// The largest gap the sorted ranges leave in the depth from T down to T - H; -1 at least.
int largestGap(const std::vector<int>& tops, const std::vector<int>& thicknesses, int H, int T)
{
    if (tops.empty())
        return H;
    // Depth above the highest slab. With T = 3000, H = 600 and one slab from 3000 to 2880 this is
    // 0, the loop adds nothing, and the last line gives 2880 - 2400 = 480.
    int gap = std::max(-1, T - tops.front());
    // From the underside of one range to the top of the next lower one, which is right only for a
    // sorted list of separate ranges, as NormaliseSlabRanges leaves it.
    for (std::size_t i = 1; i < tops.size(); ++i)
        gap = std::max(gap, (tops[i - 1] - thicknesses[i - 1]) - tops[i]);
    return std::max(gap, (tops.back() - thicknesses.back()) - (T - H));
}

int webHeight(std::vector<int>& tops, std::vector<int>& thicknesses, int H, int T)
{
    if (tops.empty())
        return H;
    NormaliseSlabRanges(tops, thicknesses, H, T);
    return largestGap(tops, thicknesses, H, T);
}

} // namespace

int SlabLevelOnBeam(const AcGePoint3d& onBeam, const AcGePoint3d& slabPoint, int H)
{
    // Truncated before it is used: with H = 600, a slab point 50.7 lower gives 600 - 50 = 550. The
    // distance is vertical only if both points share x and y, which the sloped variant arranges.
    const int x = static_cast<int>(onBeam.distanceTo(slabPoint));
    const int above = kvcommon::CompareDbl(onBeam.z, slabPoint.z);
    if (above == 0)
        return H;
    return above > 0 ? H - x : H + x;
}

void NormaliseSlabRanges(std::vector<int>& tops, std::vector<int>& thicknesses, int H, int T)
{
    const int bottom = T - H;
    // Expects ranges that reach into the depth. With T = 3000 and H = 600, a slab from 3050 to
    // 2900 becomes top 3000, thickness 100. One wholly above, from 3500 to 3380, would get 3000 -
    // 3380 = -380, so both callers filter before they add to the lists.
    for (std::size_t i = 0; i < tops.size(); ++i) {
        if (tops[i] > T) {
            thicknesses[i] = T - (tops[i] - thicknesses[i]);
            tops[i] = T;
        } else if (tops[i] - thicknesses[i] < bottom) {
            thicknesses[i] = tops[i] - bottom;
        }
    }
    struct Range {
        int top, bottom;
    };
    std::vector<Range> ranges;
    for (std::size_t i = 0; i < tops.size(); ++i)
        ranges.push_back({tops[i], tops[i] - thicknesses[i]});
    // Sorted by top, each range either joins the last merged one (it reaches its bottom) or
    // starts a new one: one pass merges every overlap and touch.
    std::sort(ranges.begin(), ranges.end(), [](const Range& a, const Range& b) {
        return a.top != b.top ? a.top > b.top : a.bottom < b.bottom;
    });
    std::vector<Range> merged;
    for (const Range& r : ranges) {
        // The minimum keeps the deeper underside when a range lies inside the merged one: 600 to
        // 400 followed by 500 to 450 stays 600 to 400. Equality joins ranges that just touch, such
        // as 600 to 480 and 480 to 300.
        if (!merged.empty() && r.top >= merged.back().bottom)
            merged.back().bottom = std::min(merged.back().bottom, r.bottom);
        else
            merged.push_back(r);
    }
    tops.clear();
    thicknesses.clear();
    for (const Range& r : merged) {
        tops.push_back(r.top);
        thicknesses.push_back(r.top - r.bottom);
    }
}

int GetLevelBeamWebHeight(AcDbObjectId beamId, const AcArray<AcDbObjectId>& slabs)
{
    BeamFrame frame;
    if (!readBeam(beamId, frame))
        return 0;
    const int H = frame.H;
    const int T = static_cast<int>(frame.begin.z);
    std::vector<int> tops, thicknesses;
    for (int i = 0; i < slabs.length(); ++i) {
        AcGePoint3dArray pts;
        if (!topSurface(slabs[i], pts))
            continue;
        // A sloping slab never covers a level beam.
        if (kvcommon::CompareDbl(pts[0].z, pts[1].z) != 0 || kvcommon::CompareDbl(pts[0].z, pts[2].z) != 0)
            continue;
        const double z = pts[0].z;
        const int k = thicknessOf(slabs[i]);
        if (!kvcommon::IsRangeInsect(z - k, z, T - H, T, 1, 1.0))
            continue;
        tops.push_back(static_cast<int>(z));
        thicknesses.push_back(k);
    }
    return webHeight(tops, thicknesses, H, T);
}

int GetSlopedBeamWebHeight(AcDbObjectId beamId, const AcArray<AcDbObjectId>& slabs)
{
    BeamFrame frame;
    if (!readBeam(beamId, frame))
        return 0;
    const int H = frame.H;
    AcGeVector3d across = AcGePoint3d(frame.end.x, frame.end.y, 0.0) - AcGePoint3d(frame.begin.x, frame.begin.y, 0.0);
    across.rotateBy(M_PI / 2.0, AcGeVector3d::kZAxis);
    const AcGeVector3d along = frame.end - frame.begin;
    // Holds the beam's top line and the horizontal across the beam.
    const AcGePlane beamPlane(frame.begin, along.crossProduct(across));
    std::vector<int> tops, thicknesses;
    for (int i = 0; i < slabs.length(); ++i) {
        AcGePoint3dArray pts;
        if (!topSurface(slabs[i], pts))
            continue;
        const AcGePlane slabPlane(pts[0], pts[1], pts[2]);
        if (!slabPlane.isValid() || !slabPlane.isParallelTo(beamPlane, AcGeContext::gTol))
            continue;
        // q is the point of the beam's top plane straight above or below the slab's first point.
        // One point is enough, because between parallel planes the vertical distance is the same
        // everywhere.
        AcGePoint3d q;
        if (!beamPlane.intersectWith(AcGeLine3d(pts[0], AcGeVector3d::kZAxis), q))
            continue;
        const int top = SlabLevelOnBeam(q, pts[0], H);
        const int k = thicknessOf(slabs[i]);
        // As on a level beam, a slab wholly above or below the beam covers none of it.
        if (!kvcommon::IsRangeInsect(top - k, top, 0, H, 1, 1.0))
            continue;
        tops.push_back(top);
        thicknesses.push_back(k);
    }
    // Levels are counted from the beam's bottom here, so the top of the depth is H itself and its
    // bottom is 0.
    return webHeight(tops, thicknesses, H, H);
}

int GetBeamWebHeight(const AcArray<AcDbObjectId>& slabs, const AcArray<AcDbObjectId>& rafts, CGeBorder border,
                     AcDbObjectId beamId)
{
    border.ExtendDist(-kEndClearance, 1);
    border.ExtendDist(-kEndClearance, 0);
    double width = 0.0;
    ComAct::GetWidth(beamId, width);
    AcDbPolyline band;
    KvPoly::GenByBorderMove(border, width / 2.0, width / 2.0, band);

    const int type = typeOf(beamId);
    AcArray<AcDbObjectId> over;
    if (type == ComType_JCL || type == ComType_JCLL) {
        SLPubFun::GetObjIn(band, rafts, over, 0.0);
    } else {
        SLPubFun::GetObjIn(band, slabs, over, 0.0);
        // Rafts are tried only when the band holds no slab at all; a slab that is found but later
        // dropped for its slope or level still rules them out.
        if (type == ComType_DKL && over.isEmpty())
            SLPubFun::GetObjIn(band, rafts, over, 0.0);
    }

    // The result of GetBG is not tested here: if the elevations cannot be read, readBeam fails in
    // either variant and the answer is 0.
    double start = 0.0, end = 0.0;
    CLiangExport::GetBG(beamId, start, end);
    if (kvcommon::CompareDbl(start, end) != 0)
        return GetSlopedBeamWebHeight(beamId, over);
    return GetLevelBeamWebHeight(beamId, over);
}
