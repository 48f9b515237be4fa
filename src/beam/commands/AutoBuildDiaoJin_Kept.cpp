// What a GENDJ build leaves to the next one on the same drawing, and the checks that it still
// holds.
#include "beam/commands/AutoBuildDiaoJin.h"

#include <bit>

#include "beam/logic/LiangLogic_Project.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"
#include "suite/arxbase/KVPreparedOutline.h"
#include "suite/kernel/RegistOpSingle.h"
#include "suite/kernel/SpatialIndex.h"
#include "suite/project/ProjectDb.h"

using tessarel::suite::kernel::DrawingIndex;
using tessarel::suite::kernel::IndexChange;

// Carries results from one build to the next in a single static record and decides, as a build
// starts, which of them still hold. FollowKeptFloor compares the build's column and wall lists
// with the kept ones, so both must be filled before it runs, and it must run before a point is
// tested against them. Within one drawing, pairs and outline shapes stay in the record and are
// checked where they are used.
bool CAutoBuildDiaoJin::SameIds(const AcDbObjectIdArray& a, const AcDbObjectIdArray& b)
{
    if (a.length() != b.length())
        return false;
    for (int i = 0; i < a.length(); ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

CAutoBuildDiaoJin::KeptFloor& CAutoBuildDiaoJin::Kept()
{
    static KeptFloor kept;
    return kept;
}

// Values are kept as bit patterns, so comparison is exact: 0.0 and -0.0 count as different. A
// four-vertex outline gives 8 + 5 * 4 = 28 entries.
std::vector<std::uint64_t> CAutoBuildDiaoJin::PolylineBits(const AcDbPolyline& poly)
{
    std::vector<std::uint64_t> bits;
    const unsigned int count = poly.numVerts();
    bits.reserve(8 + 5 * static_cast<std::size_t>(count));
    auto add = [&bits](double value) { bits.push_back(std::bit_cast<std::uint64_t>(value)); };
    double constantWidth = 0.0;
    poly.getConstantWidth(constantWidth);
    const AcGeVector3d normal = poly.normal();
    bits.push_back(count);
    bits.push_back(poly.closed() ? 1 : 0);
    add(poly.elevation());
    add(poly.thickness());
    add(constantWidth);
    add(normal.x);
    add(normal.y);
    add(normal.z);
    for (unsigned int i = 0; i < count; ++i) {
        AcGePoint2d pt;
        double bulge = 0.0, startWidth = 0.0, endWidth = 0.0;
        poly.getPointAt(i, pt);
        poly.getBulgeAt(i, bulge);
        poly.getWidthsAt(i, startWidth, endWidth);
        add(pt.x);
        add(pt.y);
        add(bulge);
        add(startWidth);
        add(endWidth);
    }
    return bits;
}

void CAutoBuildDiaoJin::FollowKeptFloor()
{
    KeptFloor& kept = Kept();
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    DrawingIndex* index = DrawingIndex::of(db);
    if (!db || !index || db->serialNumber() != kept.database) {
        kept = KeptFloor();
        kept.database = db ? db->serialNumber() : 0;
    }
    // FactsOfSet compares this number with the one it stored, and so checks each set once per
    // build.
    ++kept.builds;
    const std::uint64_t generation = index ? index->generation() : 0;
    bool answersHold = index && kept.project == LiangLogicProject::Generation() && kept.ops == CRegistOpSingle::Version() &&
                       SameIds(kept.columns, m_arrZhu) && SameIds(kept.walls, m_arrQiang);
    // Only a logged change to a kept column or wall spoils the answers; editing a beam leaves them
    // standing.
    if (answersHold && kept.generation != generation)
        for (const IndexChange& change : index->changesSince(kept.generation))
            if (kept.blocking.count(change.id)) {
                answersHold = false;
                break;
            }
    if (!answersHold) {
        kept.blockedAt.clear();
        // The new number makes FindCrossingDJPos discard the answers stored beside the crossings
        // of kept pairs, which clearing blockedAt does not reach.
        ++kept.answers;
        kept.project = LiangLogicProject::Generation();
        kept.ops = CRegistOpSingle::Version();
        kept.columns = m_arrZhu;
        kept.walls = m_arrQiang;
        kept.blocking.clear();
        for (const AcDbObjectIdArray* list : {&m_arrZhu, &m_arrQiang})
            for (int i = 0; i < list->length(); ++i)
                kept.blocking[(*list)[i]] = true;
    }
    // Moved on even when the answers held, so the next build looks only at later changes.
    kept.generation = generation;
}
