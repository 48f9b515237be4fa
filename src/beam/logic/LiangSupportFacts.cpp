#include "beam/logic/LiangSupportFacts.h"

#include <algorithm>

#include "cad/AcDbDatabase.h"
#include "cad/AcDbPolyline.h"
#include "common/CommonLogic_Components.h"
#include "cad/AcGePoint3dArray.h"
#include "suite/arxbase/KVPreparedOutline.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcLineEnt.h"
#include "suite/geometry/GeArea.h"
#include "suite/geometry/GeLineOpr.h"
#include "suite/geometry/GeLineOprBorders.h"
#include "suite/kernel/BGOpr.h"
#include "suite/kernel/ComAct.h"
#include "suite/kernel/GjOp.h"
#include "suite/kernel/RegistOpSingle.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/kernel/SpatialIndex.h"
#include "suite/project/ProjectDb.h"

using tessarel::suite::kernel::DrawingIndex;
using tessarel::suite::kernel::IndexChange;

struct CLiangSupportFacts::Facts {
    bool hasComType = false;
    int comType = -1;

    bool hasBG = false;
    int bgAnswer = 0;
    int bgMode = 0;
    double lowest = 0.0, highest = 0.0;

    bool hasSegments = false;
    std::vector<CGeBorder> segments;

    bool hasBound = false;
    std::unique_ptr<AcDbPolyline> bound; // null when the member has no outline
    std::unique_ptr<CKVPreparedOutline> prepared;

    // The area of the outline the member gives of itself, as CGeLineOpr reads it.
    bool hasOwnArea = false;
    std::unique_ptr<CGeArea> ownArea; // null when it has none

    bool hasFootprint = false;
    CLiangSupportFacts::Footprint footprint;
    std::unique_ptr<CGeArea> footprintArea;
};

namespace {

std::uint64_t projectGeneration()
{
    const tessarel::suite::ProjectDb* project = tessarel::suite::currentProject();
    return project ? project->dataGeneration() : 0;
}

void readBound(AcDbObjectId id, std::unique_ptr<AcDbPolyline>& bound, std::unique_ptr<CKVPreparedOutline>& prepared)
{
    auto poly = std::make_unique<AcDbPolyline>();
    if (SLPubFun::GetBound(id, *poly)) {
        prepared = std::make_unique<CKVPreparedOutline>(*poly);
        bound = std::move(poly);
    } else {
        bound.reset();
        prepared.reset();
    }
}

// The area of the member's own outline; null when it has none or the outline gives no area.
std::unique_ptr<CGeArea> readOwnArea(AcDbObjectId id)
{
    AcDbPolyline outline;
    auto area = std::make_unique<CGeArea>();
    if (!tessarel::suite::geometry::outlineOf(id, outline) || !area->ResignFrom(outline))
        return nullptr;
    return area;
}

void readFootprint(AcDbObjectId id, CLiangSupportFacts::Footprint& footprint, std::unique_ptr<CGeArea>& area)
{
    footprint = CLiangSupportFacts::Footprint();
    area.reset();
    CGjOp* op = SLPubFun::GetGJOpSuitable(id);
    if (!op)
        return;
    footprint.claimed = true;
    if (KvFun::ent::IsKindOf(id, CKvAcLiang::desc()) || KvFun::ent::IsKindOf(id, CKvAcTrimableEnt::desc())) {
        footprint.alongLine = true;
        ComAct::GetWidth(id, footprint.width);
        return;
    }
    AcDbPolyline outline;
    auto read = std::make_unique<CGeArea>();
    if (op->GetBoundary(id, outline) && read->ResignFrom(outline))
        area = std::move(read);
    footprint.area = area.get();
}

} // namespace

CLiangSupportFacts::CLiangSupportFacts() = default;
CLiangSupportFacts::~CLiangSupportFacts() = default;
CLiangSupportFacts::CLiangSupportFacts(CLiangSupportFacts&&) noexcept = default;
CLiangSupportFacts& CLiangSupportFacts::operator=(CLiangSupportFacts&&) noexcept = default;

CLiangSupportFacts::Facts* CLiangSupportFacts::FactsOf(const AcDbObjectId& id)
{
    AcDbDatabase* db = id.database();
    if (!db)
        return nullptr;
    const std::uint64_t project = projectGeneration();
    const std::uint64_t ops = CRegistOpSingle::Version();
    if (db->serialNumber() != m_database || project != m_project || ops != m_ops || !m_index) {
        m_index = DrawingIndex::of(db);
        if (!m_index)
            return nullptr;
        m_facts.clear();
        m_database = db->serialNumber();
        m_project = project;
        m_ops = ops;
        m_generation = m_index->generation();
    } else if (m_generation != m_index->generation()) {
        for (const IndexChange& change : m_index->changesSince(m_generation))
            m_facts.erase(change.id.stub());
        m_generation = m_index->generation();
    }
    auto [at, added] = m_facts.try_emplace(id.stub());
    if (added) {
        // Only what the index holds is followed by its log.
        if (!m_index->contains(id)) {
            m_facts.erase(at);
            return nullptr;
        }
        at->second = std::make_unique<Facts>();
    }
    return at->second.get();
}

int CLiangSupportFacts::ComType(AcDbObjectId id)
{
    Facts* facts = FactsOf(id);
    if (!facts)
        return CommonLogic::GetComTypeOfEnt(id);
    if (!facts->hasComType) {
        facts->comType = CommonLogic::GetComTypeOfEnt(id);
        facts->hasComType = true;
    }
    return facts->comType;
}

int CLiangSupportFacts::BGMost(AcDbObjectId id, int& mode, double& lowest, double& highest)
{
    Facts* facts = FactsOf(id);
    if (!facts)
        return BGOpr::GetBGMost(id, mode, lowest, highest, 0);
    if (!facts->hasBG) {
        facts->bgAnswer = BGOpr::GetBGMost(id, facts->bgMode, facts->lowest, facts->highest, 0);
        facts->hasBG = true;
    }
    if (facts->bgAnswer) {
        mode = facts->bgMode;
        lowest = facts->lowest;
        highest = facts->highest;
    }
    return facts->bgAnswer;
}

int CLiangSupportFacts::Segments(AcDbObjectId id, CArray<CGeBorder>& segments)
{
    Facts* facts = FactsOf(id);
    if (!facts)
        return CGeLineOpr::Instance()->CreateBorder(id, segments);
    if (!facts->hasSegments) {
        CArray<CGeBorder> read;
        CGeLineOpr::Instance()->CreateBorder(id, read);
        facts->segments.assign(read.GetData(), read.GetData() + read.GetSize());
        facts->hasSegments = true;
    }
    segments.RemoveAll();
    segments.SetSize(static_cast<INT_PTR>(facts->segments.size()));
    for (std::size_t i = 0; i < facts->segments.size(); ++i)
        segments[static_cast<INT_PTR>(i)] = facts->segments[i];
    return static_cast<int>(segments.GetSize());
}

CLiangSupportFacts::Outline CLiangSupportFacts::Bound(AcDbObjectId id)
{
    Facts* facts = FactsOf(id);
    if (!facts) {
        if (!m_loose)
            m_loose = std::make_unique<Facts>();
        facts = m_loose.get();
        readBound(id, facts->bound, facts->prepared);
    } else if (!facts->hasBound) {
        readBound(id, facts->bound, facts->prepared);
        facts->hasBound = true;
    }
    return Outline{facts->bound.get(), facts->prepared.get()};
}

int CLiangSupportFacts::Crossings(AcDbObjectId lineId, AcDbObjectId memberId, AcGePoint3dArray& pts, double tol)
{
    // As CGeLineOpr::IntersectWith, on the kept segments and area.
    pts.setLogicalLength(0);
    CArray<CGeBorder> borders;
    if (!Segments(lineId, borders))
        return 0;
    const CGeArea* area = nullptr;
    if (Facts* facts = FactsOf(memberId)) {
        if (!facts->hasOwnArea) {
            facts->ownArea = readOwnArea(memberId);
            facts->hasOwnArea = true;
        }
        area = facts->ownArea.get();
    } else {
        m_looseArea = readOwnArea(memberId);
        area = m_looseArea.get();
    }
    if (!area)
        return 0;
    for (INT_PTR i = 0; i < borders.GetSize(); ++i) {
        int count = 0;
        AcGePoint3dArray hits;
        area->IntersectWith(borders[i], count, hits, tol);
        for (int h = 0; h < hits.length(); ++h) {
            bool seen = false;
            for (int k = 0; k < pts.length() && !seen; ++k)
                seen = pts[k].distanceTo(hits[h]) <= std::max(tol, CGeBorder::kNullLength);
            if (!seen)
                pts.append(hits[h]);
        }
    }
    return pts.length();
}

CLiangSupportFacts::Footprint CLiangSupportFacts::FootprintOf(AcDbObjectId id)
{
    Facts* facts = FactsOf(id);
    if (!facts) {
        if (!m_looseFootprint)
            m_looseFootprint = std::make_unique<Facts>();
        facts = m_looseFootprint.get();
        readFootprint(id, facts->footprint, facts->footprintArea);
    } else if (!facts->hasFootprint) {
        readFootprint(id, facts->footprint, facts->footprintArea);
        facts->hasFootprint = true;
    }
    return facts->footprint;
}
