// The common routines of the elevation rules: component defaults, thicknesses, slope factors,
// vertex arrays and planes.
#include <cmath>

#include "calc/BGInitForCal.h"
#include "calc/BGInitForCal_Geometry.h"
#include "cad/AcDbPolyline.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/base/CParms.h"
#include "suite/base/KvCommon.h"
#include "suite/calc/FastBG.h"
#include "suite/entities/KvAcSlabKinds.h"
#include "suite/geometry/GeBorder.h"
#include "suite/geometry/KvPoly.h"
#include "suite/project/CreateEntityPubFun.h"

namespace bgcal {

// Holds the arithmetic that the elevation rules share. Component defaults and thicknesses are
// looked up by component id or read from an opened member, and slope factors turn a thickness
// measured square to a member into a vertical distance. The plane routine finds the highest or
// lowest elevation over an outline and hands back the factor that its caller needs for the
// thickness. The array and border helpers serve members whose elevation varies along their length.
double VerticalFactor(double k) { return kvcommon::CompareDbl(k, 0.0) == 0 ? 1.0 : k; }

bool PlaneNormal(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3, AcGeVector3d& n)
{
    // The cross product's length is zero when the points coincide or lie on one line; stopping
    // there avoids dividing by zero below.
    n = (p2 - p1).crossProduct(p3 - p1);
    const double length = n.length();
    if (kvcommon::CompareDbl(length, 0.0) == 0)
        return false;
    n = n / length;
    if (n.z < 0.0)
        n = -n;
    return true;
}

} // namespace bgcal

// On 0 the output arguments are left untouched, so a caller must check the result or set them
// beforehand.
int CBGInitForCal::GetDefaultBGInfo(int comId, int& mode, double& bottom, double& top) const
{
    const CFastBG* fast = m_kcManager.GetFastBG();
    const CFastBG::CGJ_BGInfo* info = fast ? fast->GetBGDefault(comId) : nullptr;
    if (!info)
        return 0;
    mode = info->mode;
    bottom = info->bottom;
    top = info->top;
    return 1;
}

double CBGInitForCal::GetDefaultHeight(int comId) const
{
    const CFastBG* fast = m_kcManager.GetFastBG();
    const CFastBG::CGJ_BGInfo* info = fast ? fast->GetBGDefault(comId) : nullptr;
    return info ? info->height : 0.0;
}

int CBGInitForCal::GetDefaultParm(int comId, const CString& name, CString& text) const
{
    const CFastBG* fast = m_kcManager.GetFastBG();
    const CFastBG::CGJ_BGInfo* info = fast ? fast->GetBGDefault(comId) : nullptr;
    return info ? info->parms.GetValue(name, text) : 0;
}

double CBGInitForCal::GetThickness(const AcDbObjectId& id) const
{
    CKvAcEntity* entity = nullptr;
    TKvAcDbOpenAcTion<CKvAcEntity> open;
    if (open.Open(entity, id, AcDb::kForRead, false, TEXT(__FILE__), __LINE__) != Acad::eOk)
        return 0.0;
    return GetEntThickness(entity);
}

// The two slab classes are tried first because they carry their own thickness; a regular CKvAcGBan
// takes it from its component's graph parameters instead. Every other member uses its component's
// default height, which is 0 when there is no default entry.
double CBGInitForCal::GetEntThickness(const CKvAcEntity* entity) const
{
    if (!entity)
        return 0.0;
    if (const CKvAcQBan* slab = CKvAcQBan::cast(entity))
        return slab->GetGG();
    if (const CKvAcGBan* slab = CKvAcGBan::cast(entity)) {
        if (!slab->IsRegular())
            return slab->GetGGSelf();
        CParms graph;
        CreateEntityPubFun::GetGraphInfo(slab->GetComId(), graph);
        return graph.GetValueAsDouble(L"gg");
    }
    return GetDefaultHeight(entity->GetComId());
}

// k is the cosine of the slope. A length of 4000 with a rise of 3000 gives 4000 / 5000 = 0.8, so a
// thickness of 200 becomes 250 vertically. Equal elevations give 1 without dividing, which also
// covers a zero length.
void CBGInitForCal::GetSlopeFactor(double length, double e1, double e2, double& k)
{
    const double d = std::abs(e2 - e1);
    k = kvcommon::CompareDbl(d, 0.0) != 0 ? length / std::sqrt(length * length + d * d) : 1.0;
}

// Each vertex uses the slope of the segment that starts at it, and the last vertex reuses the k of
// the segment before it. Elevations 0, 3000, 3000 over lengths 4000, 5000, raised by 200, become
// 250, 3200, 3200. With too few lengths the offset is applied unscaled. The result is emptied
// first, so it must not be the same array as the elevations.
void CBGInitForCal::OffsetByThickness(const AcGeDoubleArray& elevations, double x, const AcGeDoubleArray& lengths,
                                      int up, AcGeDoubleArray& result) const
{
    result.removeAll();
    const int n = elevations.length();
    const double sign = up ? 1.0 : -1.0;
    if (lengths.length() < n - 1) {
        for (int i = 0; i < n; ++i)
            result.append(elevations[i] + sign * x);
        return;
    }
    double k = 1.0;
    for (int i = 0; i < n; ++i) {
        if (i < n - 1)
            GetSlopeFactor(lengths[i], elevations[i], elevations[i + 1], k);
        result.append(kvcommon::CompareDbl(k, 0.0) == 0 ? elevations[i] : elevations[i] + sign * x / k);
    }
}

// Surplus values are cut from the end and a short array is extended with its last value: 1, 2
// fitted to four becomes 1, 2, 2, 2. The fill value is used only when there is no value to repeat.
void CBGInitForCal::FitArrayLength(AcGeDoubleArray& values, int n, double fill)
{
    if (n < 0)
        n = 0;
    while (values.length() > n)
        values.removeLast();
    const double repeated = values.isEmpty() ? fill : values.last();
    while (values.length() < n)
        values.append(repeated);
}

// An empty array gives -1.0, not 0, and the minimum below does the same.
double CBGInitForCal::GetMaxValue(const AcGeDoubleArray& values)
{
    if (values.isEmpty())
        return -1.0;
    double best = values[0];
    for (int i = 1; i < values.length(); ++i)
        best = std::max(best, values[i]);
    return best;
}

double CBGInitForCal::GetMinValue(const AcGeDoubleArray& values)
{
    if (values.isEmpty())
        return -1.0;
    double best = values[0];
    for (int i = 1; i < values.length(); ++i)
        best = std::min(best, values[i]);
    return best;
}

double CBGInitForCal::GetPlaneExtremeBG(const AcDbPolyline& outline, int lean, const AcGePoint3d& p1,
                                        const AcGePoint3d& p2, const AcGePoint3d& p3, int upper, double& k) const
{
    // Stays 1 on the early returns that follow, so the caller's thickness is then added unscaled.
    k = 1.0;
    AcGeVector3d n;
    // Three points on one line span no plane: the member counts as level at the first point.
    if (!lean || !bgcal::PlaneNormal(p1, p2, p3, n))
        return p1.z;
    // A vertical plane has no elevation over the outline: its points' extreme stands for it.
    if (kvcommon::CompareDbl(n.z, 0.0) == 0)
        return upper ? std::max({p1.z, p2.z, p3.z}) : std::min({p1.z, p2.z, p3.z});
    k = std::abs(n.z);
    // For an upward normal the horizontal part points downhill, so the outline's farthest point
    // that way is the lowest, and the farthest the opposite way is the highest.
    const AcGeVector3d downhill(n.x, n.y, 0.0);
    AcGePoint3d far;
    if (!KvPoly::GetFarPoint(outline, upper ? -downhill : downhill, far))
        return p1.z;
    // Solves the plane's equation for z at that point. With n = (0.6, 0, 0.8), p1.z = 3000 and a
    // point 4000 farther along x, the elevation is 3000 - 2400 / 0.8 = 0.
    return p1.z - (n.x * (far.x - p1.x) + n.y * (far.y - p1.y)) / n.z;
}

// Gives the value at the border point closest to pt, in proportion to the length run from the
// start. With a = 0, b = 600, a border of 6000 and a point 1500 along it, the result is 150. A
// border without length gives b. The shortening is done on a copy, so the caller's border stays
// whole.
double CBGInitForCal::InterpolateAlongBorder(const CGeBorder& border, double a, double b, const AcGePoint3d& pt)
{
    const double total = border.GetLength();
    if (kvcommon::CompareDbl(total, 0.0) == 0)
        return b;
    AcGePoint3d q;
    border.GetClosestPoint(pt, q);
    CGeBorder part = border;
    // The point at the border's start leaves nothing to measure: the start's value.
    const double l = part.Extend(0, q) ? part.GetLength() : 0.0;
    return a + (l / total) * (b - a);
}
