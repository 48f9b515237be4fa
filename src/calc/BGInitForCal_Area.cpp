// Elevation rules of area members: the default rule, ceilings and roofs on their slabs, pits in
// foundations and holes through slabs.
#include <algorithm>
#include <cmath>

#include "calc/BGInitForCal.h"
#include "calc/BGInitForCal_Geometry.h"
#include "calc/BGInitForCal_Text.h"
#include "cad/AcDbPolyline.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/arxbase/KvFunBG.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/base/KvCommon.h"
#include "suite/entities/BGExData.h"
#include "suite/entities/EntBG.h"
#include "suite/entities/KvAcFinishes.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/kernel/SLPubFun.h"

namespace {
// Gives a plan position for points that otherwise carry only an elevation. Without an outline or
// vertices it returns the default point, the origin.
AcGePoint3d firstVertex(const CKvAcEntity& member)
{
    AcDbPolyline outline;
    AcGePoint3d a;
    if (member.GetBound(outline) && outline.numVerts() > 0)
        outline.getPointAt(0, a);
    return a;
}

AcGePoint3d at(const AcGePoint3d& a, double z) { return AcGePoint3d(a.x, a.y, z); }
} // namespace

// Splits area members into two paths. Roofs and ceilings may follow a slab; every other kind goes
// straight to the default rule.
int CBGInitForCal::CalcAreaBG(const AcDbObjectId& id, int& lean, int& areaType, AcGePoint3d& p1, AcGePoint3d& p2,
                              AcGePoint3d& p3, AcGePoint3d& p4)
{
    areaType = 0;
    const bool roof = KvFun::ent::IsKindOf(id, CKvAcRoof::desc()) != 0;
    if (roof || KvFun::ent::IsKindOf(id, CKvAcCeiling::desc())) {
        if ((roof ? CalcRoofBG(id, lean, p1, p2, p3) : CalcCeilingBG(id, lean, p1, p2, p3)) != 1)
            return 0;
        // Roofs and ceilings are answered as a three-point plane of area type 0, so the fourth
        // point just repeats the third.
        p4 = p3;
        return 1;
    }
    return GetDefaultAreaBG(id, lean, areaType, p1, p2, p3, p4);
}

// Takes the member's own elevations first and its component's default second. The points mean
// different things by mode: one plane when a single elevation is given, or a bottom in p1 and a
// top in p2 when both are.
int CBGInitForCal::GetDefaultAreaBG(const AcDbObjectId& id, int& lean, int& areaType, AcGePoint3d& p1,
                                    AcGePoint3d& p2, AcGePoint3d& p3, AcGePoint3d& p4)
{
    lean = 0;
    areaType = 0;
    int comId = -1, dataMode = 0;
    AcGePoint3d a;
    OdBGArea data;
    {
        CKvAcAreaEnt* member = nullptr;
        TKvAcDbOpenAcTion<CKvAcAreaEnt> open;
        if (open.Open(member, id, AcDb::kForRead, false, TEXT(__FILE__), __LINE__) != Acad::eOk)
            return 0;
        const auto* area = dynamic_cast<const OdBGArea*>(member->GetBGData());
        if (!area)
            return 0;
        comId = member->GetComId();
        a = firstVertex(*member);
        // Copied by value, so the rest of the rule works without the opened member.
        data = *area;
    }
    lean = data.IsLean() ? 1 : 0;
    areaType = data.GetAreaBGType();
    dataMode = data.GetBGMode();
    // Both elevations are the member's own. Only p1 and p2 are written; p3 and p4 keep what the
    // caller passed.
    if (dataMode == 3) {
        p1 = at(a, data.GetDiBG());
        p2 = at(a, data.GetDingBG());
        return 1;
    }
    // Mode 3 has already returned, so this takes modes 1 and 2, where a single surface is given by
    // its four stored points.
    if (dataMode & 3) {
        p1 = data.GetPtOn1();
        p2 = data.GetPtOn2();
        p3 = data.GetPtOn3();
        p4 = data.GetPtOn4();
        return 1;
    }
    // The member has no elevation of its own, so the component's mode picks the level: 1 the
    // bottom, 2 the top, 3 both. Any other mode leaves both at 0.
    int mode = 0;
    double b = 0.0, t = 0.0;
    if (!GetDefaultBGInfo(comId, mode, b, t))
        return 0;
    double z1 = 0.0, z2 = 0.0;
    if (mode == 1)
        z1 = z2 = b;
    else if (mode == 2)
        z1 = z2 = t;
    else if (mode == 3) {
        z1 = b;
        z2 = t;
    }
    // For mode 3 with bottom 0 and top 500, p1 lies at 0 and the other three at 500. For modes 1
    // and 2 all four coincide in elevation.
    p1 = at(a, z1);
    p2 = p3 = p4 = at(a, z2);
    return 1;
}

// Shared rule of ceilings and roofs. The member takes its host slab's plane only while it follows
// its default and its component's dibg text is exactly the given symbol; otherwise the default
// area rule decides.
int CBGInitForCal::CalcSlabPlaneBG(const AcDbObjectId& id, const wchar_t* symbol, bool lowerByThickness, int& lean,
                                   AcGePoint3d& p1, AcGePoint3d& p2, AcGePoint3d& p3)
{
    int comId = -1;
    bool followsDefault = false;
    AcDbObjectId host;
    {
        CKvAcAreaEnt* member = nullptr;
        TKvAcDbOpenAcTion<CKvAcAreaEnt> open;
        if (open.Open(member, id, AcDb::kForRead, false, TEXT(__FILE__), __LINE__) != Acad::eOk)
            return 0;
        comId = member->GetComId();
        followsDefault = member->GetBGData() && member->GetBGData()->IsDefault();
        host = member->GetAttach();
    }
    CString parm;
    GetDefaultParm(comId, L"dibg", parm);
    if (!followsDefault || parm.Compare(symbol) != 0) {
        int ownType = 0;
        AcGePoint3d p4;
        return GetDefaultAreaBG(id, lean, ownType, p1, p2, p3, p4);
    }
    // Without a slab as host the member lies level at the storey height. Only the elevations are
    // set; x and y stay as the caller passed them.
    if (!KvFun::ent::IsKindOf(host, CKvAcBan::desc())) {
        lean = 0;
        p1.z = p2.z = p3.z = m_storeyHeight;
        return 1;
    }
    CBGDataReader reader;
    // A slab whose elevations cannot be read as an area makes the rule fail with 0 rather than
    // fall back to the storey height.
    const auto* plane = reader.Read(host) ? dynamic_cast<const CBGAreaForCal*>(reader.GetBG()) : nullptr;
    if (!plane)
        return 0;
    lean = plane->IsLean();
    p1 = plane->GetPtOn1();
    p2 = plane->GetPtOn2();
    p3 = plane->GetPtOn3();
    if (lowerByThickness) {
        double h = GetDefaultHeight(SLPubFun::GetComIdFromObjId(host));
        AcGeVector3d n;
        // Thickness is measured square to the slab, but the points are moved vertically, so a
        // sloping slab needs a larger drop. With a factor of 0.8, a 120 thick slab lowers the
        // plane by 120 / 0.8 = 150.
        if (lean && bgcal::PlaneNormal(p1, p2, p3, n))
            h /= bgcal::VerticalFactor(std::abs(n.z));
        p1.z -= h;
        p2.z -= h;
        p3.z -= h;
    }
    return 1;
}

int CBGInitForCal::CalcCeilingBG(const AcDbObjectId& id, int& lean, AcGePoint3d& p1, AcGePoint3d& p2,
                                 AcGePoint3d& p3)
{
    if (!KvFun::ent::IsKindOf(id, CKvAcCeiling::desc()))
        return 0;
    // The ceiling hangs under the slab, so the slab's plane is lowered by its thickness.
    return CalcSlabPlaneBG(id, L"$bandi", true, lean, p1, p2, p3);
}

int CBGInitForCal::CalcRoofBG(const AcDbObjectId& id, int& lean, AcGePoint3d& p1, AcGePoint3d& p2, AcGePoint3d& p3)
{
    if (!KvFun::ent::IsKindOf(id, CKvAcRoof::desc()))
        return 0;
    // The roof lies on the slab, so it takes the slab's plane unlowered.
    return CalcSlabPlaneBG(id, L"$banding", false, lean, p1, p2, p3);
}

// The pit starts at the highest top among its host foundations and goes down by the depth in its
// KS attribute. Hosts at -1200 and -900 with a depth of 1000 give a top of -900 and a bottom of
// -1900.
int CBGInitForCal::CalcPitOfWellBG(const AcDbObjectId& id, double& top, double& bottom)
{
    AcDbObjectIdArray hosts;
    double depth = 0.0;
    {
        CKvAcPitOfWell* pit = nullptr;
        TKvAcDbOpenAcTion<CKvAcPitOfWell> open;
        if (open.Open(pit, id, AcDb::kForRead, false, TEXT(__FILE__), __LINE__) == Acad::eOk) {
            pit->GetMj(hosts);
            depth = bgcal::TextNumber(bgcal::Attribute(pit->GetComId(), L"KS"));
        }
    }
    for (int i = 0; i < hosts.length(); ++i) {
        double v = 0.0;
        bool found = false;
        {
            CKvAcMtjc* mat = nullptr;
            TKvAcDbOpenAcTion<CKvAcMtjc> open;
            if (open.Open(mat, hosts[i], AcDb::kForRead, false, TEXT(__FILE__), __LINE__) == Acad::eOk) {
                // A mat's own top counts when it has an elevation mode; otherwise its component's
                // default is taken as the top.
                v = mat->GetBGMode() ? mat->GetDingBG() : KvFun::GetBGDefault(mat->GetComId());
                found = true;
            }
        }
        // A host that does not open as a mat is tried as a footing; one that is neither is passed
        // over.
        if (!found) {
            CKvAcDuJi* footing = nullptr;
            TKvAcDbOpenAcTion<CKvAcDuJi> open;
            if (open.Open(footing, hosts[i], AcDb::kForRead, false, TEXT(__FILE__), __LINE__) == Acad::eOk) {
                const int footingCom = footing->GetComId();
                // A footing's elevation is its bottom, so its height is added to reach the top:
                // -1500 with a height of 600 gives -900.
                v = (footing->GetBGMode() ? footing->GetDiBG() : KvFun::GetBGDefault(footingCom)) +
                    SLPubFun::GetHeight(footingCom);
                found = true;
            }
        }
        if (!found)
            continue;
        if (i == 0 || kvcommon::CompareDbl(top, v) == -1)
            top = v;
    }
    bottom = top - depth;
    return 1;
}

// Finds the vertical range that covers the slabs the hole passes through. Each slab yields a
// highest and lowest elevation, and the ranges are then united. A slab that cannot be opened is
// skipped, while one without area elevations fails the whole hole.
int CBGInitForCal::CalcBanHoleBG(const AcDbObjectId& id, double& top, double& bottom)
{
    AcDbPolyline outline;
    AcDbObjectIdArray slabs;
    {
        CKvAcBanHole* hole = nullptr;
        TKvAcDbOpenAcTion<CKvAcBanHole> open;
        if (open.Open(hole, id, AcDb::kForRead, false, TEXT(__FILE__), __LINE__) != Acad::eOk)
            return 0;
        hole->GetBound(outline);
        hole->GetBan(slabs);
    }
    for (int i = 0; i < slabs.length(); ++i) {
        double t = 0.0;
        int comId = -1, projectMode = 0;
        AcGePoint3d a;
        OdBGArea data;
        {
            CKvAcBan* slab = nullptr;
            TKvAcDbOpenAcTion<CKvAcBan> open;
            if (open.Open(slab, slabs[i], AcDb::kForRead, false, TEXT(__FILE__), __LINE__) != Acad::eOk)
                continue;
            t = GetEntThickness(slab);
            a = firstVertex(*slab);
            const auto* area = dynamic_cast<const OdBGArea*>(slab->GetBGData());
            if (!area)
                return 0;
            data = *area;
            comId = slab->GetComId();
            projectMode = slab->GetBGModeProject();
        }
        const bool lean = data.IsLean();
        const bool four = data.IsLx() != 0;
        const int mode = data.GetBGMode();
        // A slab with both elevations of its own also ends the rule with 0, whatever earlier slabs
        // gave.
        if (mode == 3)
            return 0;
        AcGePoint3d p1, p2, p3, p4;
        double hi = 0.0, lo = 0.0;
        // The points lie on the slab's top, so the thickness goes downwards.
        if (mode & 2) {
            p1 = data.GetPtOn1();
            p2 = data.GetPtOn2();
            p3 = data.GetPtOn3();
            p4 = data.GetPtOn4();
            if (four) {
                hi = std::max({p1.z, p2.z, p3.z, p4.z});
                // Thickness is taken vertically here, with 20 more on the underside. Corners at 0
                // and 100 with a thickness of 120 give a range from 100 down to -140.
                lo = std::min({p1.z, p2.z, p3.z, p4.z}) - t - 20.0;
            } else {
                hi = data.GetDingBG();
                lo = hi - t;
            }
        } else if (mode & 1) {
            // The mirror case: the points lie on the underside, so thickness, and the extra 20 for
            // a four-point slab, go upwards.
            p1 = data.GetPtOn1();
            p2 = data.GetPtOn2();
            p3 = data.GetPtOn3();
            p4 = data.GetPtOn4();
            if (four) {
                hi = std::max({p1.z, p2.z, p3.z, p4.z}) + t + 20.0;
                lo = std::min({p1.z, p2.z, p3.z, p4.z});
            } else {
                lo = data.GetDiBG();
                hi = lo + t;
            }
        } else {
            int defaultMode = 0;
            double defaultBottom = 0.0, defaultTop = 0.0;
            KvFun::GetBGDefault(comId, defaultMode, defaultBottom, defaultTop);
            double z = 0.0;
            // The bottom wins when the default gives both, and the other face is derived from the
            // slab's thickness, not from the default's own value.
            if (defaultMode & 1) {
                z = defaultBottom;
                defaultTop = defaultBottom + t;
            } else if (defaultMode & 2) {
                z = defaultTop;
                defaultBottom = defaultTop - t;
            }
            p1 = p2 = p3 = p4 = at(a, z);
            hi = defaultTop;
            lo = defaultBottom;
        }
        // A sloping plane's height varies over the slab, so the range above is replaced by the
        // plane's extremes over the hole's own outline.
        if (lean && !four) {
            double k = 1.0;
            if (projectMode & 1) {
                lo = GetPlaneExtremeBG(outline, 1, p1, p2, p3, 0, k);
                hi = GetPlaneExtremeBG(outline, 1, p1, p2, p3, 1, k) + t / bgcal::VerticalFactor(k);
            }
            if (projectMode & 2) {
                hi = GetPlaneExtremeBG(outline, 1, p1, p2, p3, 1, k);
                // The thickness is again turned into a vertical measure. If the plane runs from
                // -100 to 200 over the hole, a thickness of 120 and a factor of 0.8 give a bottom
                // of -100 - 150 = -250.
                lo = GetPlaneExtremeBG(outline, 1, p1, p2, p3, 0, k) - t / bgcal::VerticalFactor(k);
            }
        }
        if (i == 0) {
            top = hi;
            bottom = lo;
        } else {
            // The range only widens: 0 to -120 joined with 50 to -70 becomes 50 to -120.
            if (kvcommon::CompareDbl(hi, top) == 1)
                top = hi;
            if (kvcommon::CompareDbl(lo, bottom) == -1)
                bottom = lo;
        }
    }
    return 1;
}
