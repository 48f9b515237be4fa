// Junction bars stay only where they stand on a junction of ring beams and no later bar of the
// list covers them.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <unordered_set>
#include <vector>

#include "cad/AcDbEntity.h"
#include "cad/AcDbExtents.h"
#include "cad/AcDbPolyline.h"
#include "common/ExtentsGrid.h"
#include "common/IdExtentsIndex.h"
#include "common/KvAcDbOpenAction.h"
#include "common/OperationKeys.h"
#include "ops/SteelBarOpBase.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/kernel/RegistOpSingle.h"
#include "suite/kernel/SLPubFun.h"

namespace {

constexpr const wchar_t* kSource = L"SteelBarOpBase";
constexpr double kGrow = 10.0;
// Far beyond how much farther than its extents the kernel's outline test still meets an outline:
// the beams near a bar's box grown by it are all the beams its outline can meet.
constexpr double kOutlineReach = 1.0;

// The bar's own extents are its outline polyline's to the bit, without building the polyline.
bool outlineExtents(AcDbObjectId id, AcDbExtents& extents)
{
    TKvAcDbOpenAcTion<CKvAcZJGJ> open;
    CKvAcZJGJ* bar = nullptr;
    if (open.Open(bar, id, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return false;
    return bar->getGeomExtents(extents) == Acad::eOk;
}

// The ring beams, indexed by their extents: each bar hands the kernel only those near it.
class RingBeams {
public:
    explicit RingBeams(const AcDbObjectIdArray& beams) : m_beams(beams)
    {
        for (int i = 0; i < beams.length(); ++i) {
            AcDbEntity* beam = nullptr;
            AcDbExtents extents;
            if (acdbOpenAcDbEntity(beam, beams[i], AcDb::kForRead) == Acad::eOk &&
                beam->getGeomExtents(extents) == Acad::eOk)
                m_index.Insert(i, extents);
            else
                m_unplaced.push_back(i);
            if (beam)
                beam->close();
        }
    }

    // How many of the beams the outline of extents box meets (SLPubFun::GetObjIn, tolerance 0).
    int CountUnder(const AcDbPolyline& outline, const AcDbExtents& box)
    {
        const std::vector<int>& met = m_index.Meeting(CommonLogic::GrownExtents(box, kOutlineReach));
        m_near.clear();
        std::merge(met.begin(), met.end(), m_unplaced.begin(), m_unplaced.end(), std::back_inserter(m_near));
        AcDbObjectIdArray candidates, under;
        for (int i : m_near)
            candidates.append(m_beams[i]);
        return SLPubFun::GetObjIn(outline, candidates, under, 0.0);
    }

private:
    const AcDbObjectIdArray& m_beams;
    CommonLogic::CExtentsGrid m_index;
    std::vector<int> m_unplaced;
    // The beams a bar is handed, kept between bars.
    std::vector<int> m_near;
};

bool finite(const AcDbExtents& e)
{
    const AcGePoint3d& lo = e.minPoint();
    const AcGePoint3d& hi = e.maxPoint();
    return std::isfinite(lo.x) && std::isfinite(lo.y) && std::isfinite(lo.z) && std::isfinite(hi.x) &&
           std::isfinite(hi.y) && std::isfinite(hi.z);
}

bool strictlyInside(const AcDbExtents& inner, const AcDbExtents& outer)
{
    return inner.minPoint().x > outer.minPoint().x && inner.minPoint().y > outer.minPoint().y &&
           inner.maxPoint().x < outer.maxPoint().x && inner.maxPoint().y < outer.maxPoint().y;
}

} // namespace

// Each later bar's extents are read once into an index; bar i asks it for the later bars inside
// its grown extents instead of opening every one of them, and the ring beams' index for those
// near its outline.
int CSteelBarOpBase_ZJGJ::ValideOperateImp(const AcDbObjectIdArray& ids, AcDbObjectIdArray& valid)
{
    CGjOp* op = this;
    CRegistOpSingle::GetMe(EOp_ZJGJ, op);
    AcDbObjectIdArray ringBeamIds;
    SLPubFun::GetObjsOfKey(EOp_QL, ringBeamIds);
    RingBeams ringBeams(ringBeamIds);

    std::vector<AcDbExtents> extents(static_cast<size_t>(ids.length()));
    std::vector<bool> hasExtents(static_cast<size_t>(ids.length()), false);
    CommonLogic::CExtentsGrid later;
    for (int j = 0; j < ids.length(); ++j)
        if (outlineExtents(ids[j], extents[j])) {
            hasExtents[static_cast<size_t>(j)] = true;
            later.Insert(j, extents[j]);
        }
    std::unordered_set<const void*> erased;
    auto coveredByLater = [&](int i, const AcDbExtents& box) {
        const AcDbExtents grown(box.minPoint() - AcGeVector3d(kGrow, kGrow, 0.0),
                                box.maxPoint() + AcGeVector3d(kGrow, kGrow, 0.0));
        for (int j : later.Within(grown)) {
            if (j <= i || ids[j] == ids[i] || erased.count(ids[j].stub()))
                continue;
            if (strictlyInside(extents[j], grown))
                return true;
        }
        return false;
    };

    // A bar goes when it has no outline, when it stands on fewer than two ring beams or when a
    // later bar covers it: either test erases it alone, so the cheap cover test goes first, on
    // the bar's own extents where it has them (its outline's to the bit), and a covered bar
    // makes no outline and asks the kernel nothing.
    for (int i = 0; i < ids.length(); ++i) {
        const bool own = hasExtents[static_cast<size_t>(i)];
        bool goes = own && coveredByLater(i, extents[i]);
        if (!goes) {
            AcDbPolyline outline;
            op->GetBoundary(ids[i], outline);
            // A polyline has extents once it has a vertex, and finite own extents are the
            // outline's: they are not worked out again.
            AcDbExtents box;
            bool hasBox = false;
            if (own && finite(extents[i])) {
                box = extents[i];
                hasBox = outline.numVerts() > 0;
            } else {
                hasBox = outline.getGeomExtents(box) == Acad::eOk;
            }
            goes = !hasBox || (!own && coveredByLater(i, box)) || ringBeams.CountUnder(outline, box) < 2;
        }
        if (goes) {
            KvFun::ent::Erase(ids[i], true);
            erased.insert(ids[i].stub());
            continue;
        }
        valid.append(ids[i]);
    }
    return 1;
}
