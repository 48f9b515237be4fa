// The duplicate checks of the exported interface. Each pairs the members of one operation key
// with those lying over them (the kernel's candidate map, through its R-tree) and tests each
// pair once; the lists of handled and erased members keep a hash set beside them, so the
// membership tests stay constant-time on a whole floor.
#include <algorithm>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "beam/commands/DiaoJinLinks.h"
#include "common/IdValueHash.h"
#include "common/OperationKeys.h"
#include "export/TessarelOpExport.h"
#include "mfc/CArray.h"
#include "slab/BanLogic.h"
#include "slab/CheckBanJinOverSCSX.h"
#include "slab/CheckBanJinOverSCSX_Cover.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/base/KvCommon.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/geometry/AreaOpr.h"
#include "suite/geometry/GeArea.h"
#include "suite/geometry/GeBorder.h"
#include "suite/geometry/GeLineOpr.h"
#include "suite/kernel/ComAct.h"
#include "suite/kernel/GjOp.h"
#include "suite/kernel/IdKeyedTable.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/kernel/SLPubFun_Bounds.h"

namespace {

const wchar_t* const kRepeated = L"构件重复";
// Parallel within 5 degrees.
constexpr double kParallelTol = 0.0872664626;
// Masonry-wall reinforcement repeats within this distance.
constexpr double kQtjjRepeatTol = 10.0;
// Chairs of slabs and of raft slabs.
constexpr int kSlabChairs = 1108;
constexpr int kRaftChairs = 1208;
// The two-way double-layer bars, which repeat a bar across them too.
constexpr int kTwoWayBars = 1104;
// Slab-bar lines are parallel within these; outlines cover each other within kCoverTol.
constexpr double kLineAngleTol = 0.087;
constexpr double kLineDistTol = 1.0;
constexpr double kCoverTol = 1e-6;

// A list in its order, with constant-time membership: the set is one open array by the ids'
// values, where a node set would chase two pointers a question and allocate a node an id.
class IdList {
public:
    bool Has(AcDbObjectId id) const
    {
        return id.isNull() ? m_hasNull : m_set.find(tessarel::suite::kernel::idKey(id)) != nullptr;
    }
    void Add(AcDbObjectId id)
    {
        const bool added = id.isNull() ? !std::exchange(m_hasNull, true)
                                       : m_set.insert(tessarel::suite::kernel::idKey(id), 1).second;
        if (added)
            m_ids.append(id);
    }
    const AcDbObjectIdArray& Ids() const { return m_ids; }
    // Room for count ids: growing, the set would walk all the ids added so far again.
    void Reserve(int count) { m_set.reserve(static_cast<std::size_t>(std::max(count, 0))); }

private:
    AcDbObjectIdArray m_ids;
    tessarel::suite::kernel::IdKeyedTable<char> m_set;
    bool m_hasNull = false; // the table holds no null id
};

SLPubFun::ErrorInfo Finding(AcDbObjectId scanned, AcDbObjectId duplicate)
{
    SLPubFun::ErrorInfo info;
    info.text = kRepeated;
    info.ids.append(scanned);
    info.ids.append(duplicate);
    return info;
}

// The candidate map of the objects of key in db over themselves.
SLPubFun::ObjInMap CandidatesOfKey(AcDbDatabase* db, int key, double tol)
{
    SLPubFun::ObjInMap map;
    AcDbObjectIdArray ids;
    if (db && SLPubFun::GetObjsOfKey(db, key, ids) > 0)
        SLPubFun::GetObjIn(ids, map, tol);
    return map;
}

// The scan of the reporting checks: each member B with its candidates other than itself and
// not scanned before, at most one finding per B; prepare may narrow B's candidates first.
template <class Prepare, class Duplicates>
void ReportFirstDuplicates(const SLPubFun::ObjInMap& map, std::vector<SLPubFun::ErrorInfo>& errors,
                           Prepare prepare, Duplicates duplicates)
{
    IdList handled;
    std::vector<SLPubFun::ErrorInfo> found;
    for (const auto& [b, hits] : map) {
        AcDbObjectIdArray candidates = hits;
        candidates.remove(b);
        prepare(b, candidates);
        handled.Add(b);
        for (int i = 0; i < candidates.length(); ++i) {
            const AcDbObjectId x = candidates[i];
            if (x == b || handled.Has(x) || !duplicates(b, x))
                continue;
            found.push_back(Finding(b, x));
            break;
        }
    }
    SLPubFun::AppendErrorInfo(errors, found);
}

// A bar lies over a few slabs: their lists are searched in place.
bool SharesSlab(const AcDbObjectIdArray& slabsB, const AcDbObjectIdArray& slabsX)
{
    for (int k = 0; k < slabsX.length(); ++k)
        if (slabsB.contains(slabsX[k]))
            return true;
    return false;
}

struct DJLinks {
    AcDbObjectId main, secondary;
    bool live = true;
};

// GetValidDJLiang of both slots, from one read of the bar's record.
DJLinks LinksOf(AcDbObjectId djId)
{
    DJLinks links;
    GetDJLinks(djId, links.main, links.secondary);
    for (AcDbObjectId* linked : {&links.main, &links.secondary})
        if (!KvFun::ent::IsObjectValid(*linked)) {
            *linked = AcDbObjectId();
            links.live = false;
        }
    return links;
}

} // namespace

int CTessarelOpExport::JudgeRepeat(const AcArray<AcDbObjectId>& barIds, const AcArray<AcDbObjectId>& otherIds)
{
    if (barIds.isEmpty() || otherIds.isEmpty())
        return 1;
    CGjOp* op = SLPubFun::GetGJOpSuitable(barIds.first());
    if (!op)
        return 0;
    const bool twoWay = op->IsMyComType(kTwoWayBars) != 0;
    const bool slabBar = KvFun::ent::IsKindOf(barIds.first(), CKvAcBanJin::desc()) != 0;
    CBanLogic* logic = CBanLogic::Instance();
    // What a bar gives the tests, read only when a test gets to it: a bar of the second list once
    // however many bars it lies over, kept by its place there, the bar being scanned afresh.
    // Nothing is written before the erasures, so a late read reads what an early one would have.
    struct Facts {
        bool lineRead = false, slabsRead = false, areaRead = false;
        bool hasLine = false, hasArea = false;
        // Found to be a copy: it is erased, and no later bar is tested against it.
        bool erased = false;
        CGeBorder line;
        AcDbObjectIdArray slabs;
        // The area read of the bar, or the one the kernel keeps of it, read where it lies.
        CGeArea read;
        const CGeArea* area = nullptr;
    };
    std::vector<Facts> others(static_cast<std::size_t>(otherIds.length()));
    Facts scanned;
    auto lineOf = [&](Facts& f, AcDbObjectId id) -> Facts& {
        if (!f.lineRead) {
            f.lineRead = true;
            f.hasLine = !slabBar || logic->GetBanJinLineBorder(id, 0, f.line);
        }
        return f;
    };
    auto slabsOf = [&](Facts& f, AcDbObjectId id) -> const AcDbObjectIdArray& {
        if (!f.slabsRead) {
            f.slabsRead = true;
            logic->GetBanOnBanJin(id, f.slabs);
        }
        return f.slabs;
    };
    // The outline's points go into the area as they are, without the closed polyline of them.
    // Where the boundary is the bar's own bound, the kernel's candidate search has just made the
    // same area of it: that one is read where the kernel keeps it, which holds while nothing is
    // written, instead of reading the bar again.
    AcGePoint3dArray pts;
    AcGeDoubleArray bulges;
    auto areaOf = [&](Facts& f, AcDbObjectId id) -> Facts& {
        if (!f.areaRead) {
            f.areaRead = true;
            f.area = op->BoundaryIsOwnBound(id) ? SLPubFun::OwnBoundArea(id) : nullptr;
            if (!f.area) {
                pts.removeAll();
                bulges.removeAll();
                if (op->GetBoundary(id, pts, bulges) && f.read.ResignFrom(pts, bulges))
                    f.area = &f.read;
            }
            f.hasArea = f.area != nullptr;
        }
        return f;
    };
    // Each bar is tested with its neighbours while the search's reads of them are fresh.
    IdList erase;
    erase.Reserve(otherIds.length());
    SLPubFun::ForEachObjIn(barIds, otherIds, 0.0, [&](const AcDbObjectId& b, std::span<const int> hits) {
        // A bar already found to be a copy leaves its twins alone, so one copy stays.
        if (erase.Has(b))
            return;
        // Only two-way bars take the turned line; it is there whenever the line is.
        CGeBorder turned;
        scanned = Facts();
        Facts& fb = lineOf(scanned, b);
        if (slabBar && (!fb.hasLine || (twoWay && !logic->GetBanJinLineBorder(b, 1, turned))))
            return;
        for (const int at : hits) {
            const AcDbObjectId x = otherIds[at];
            Facts& fx = others[static_cast<std::size_t>(at)];
            // A copy found at another place of the list is found again, and stays one erasure.
            if (x == b || fx.erased)
                continue;
            // Where both bars' slabs are known already, comparing them costs less than the lines.
            if (fb.slabsRead && fx.slabsRead && !SharesSlab(fb.slabs, fx.slabs))
                continue;
            lineOf(fx, x);
            if (slabBar) {
                const CGeLineOpr* lines = CGeLineOpr::Instance();
                if (!fx.hasLine || (!lines->IsParallel(fb.line, fx.line, kLineAngleTol, kLineDistTol) &&
                                    !(twoWay && lines->IsParallel(turned, fx.line, kLineAngleTol, kLineDistTol))))
                    continue;
            }
            if (!SharesSlab(slabsOf(fb, b), slabsOf(fx, x)))
                continue;
            if (areaOf(fb, b).hasArea && areaOf(fx, x).hasArea &&
                (banjincover::CoversPiece(*fb.area, *fx.area, kCoverTol) ||
                 banjincover::CoversPiece(*fx.area, *fb.area, kCoverTol))) {
                fx.erased = true;
                erase.Add(x);
            }
        }
    });
    for (int i = 0; i < erase.Ids().length(); ++i)
        KvFun::ent::Erase(erase.Ids()[i]);
    return 1;
}

void CTessarelOpExport::JudgeRepeat_DiaoJin(std::vector<SLPubFun::ErrorInfo>& errors, AcDbDatabase* db)
{
    const SLPubFun::ObjInMap map = CandidatesOfKey(db, EOp_DiaoJin, 0.0);
    // Each bar's links are read once, however many bars it lies over; the table hashes the ids'
    // values, which reads no object of a floor's thousands.
    CommonLogic::IdValueMap<DJLinks> read;
    read.reserve(map.size() * 2);
    auto linksOf = [&read](AcDbObjectId id) -> const DJLinks& {
        auto [at, added] = read.try_emplace(id);
        if (added)
            at->second = LinksOf(id);
        return at->second;
    };
    const DJLinks* lb = nullptr;
    ReportFirstDuplicates(
        map, errors, [&](AcDbObjectId b, AcDbObjectIdArray&) { lb = &linksOf(b); },
        [&](AcDbObjectId, AcDbObjectId x) {
            const DJLinks& lx = linksOf(x);
            // Sharing a beam, or a link that no longer holds, makes the pair a duplicate.
            return !lb->live || !lx.live || (!lb->main.isNull() && lb->main == lx.main) ||
                   (!lb->secondary.isNull() && lb->secondary == lx.secondary);
        });
}

void CTessarelOpExport::JudgeRepeat_Qtjj(std::vector<SLPubFun::ErrorInfo>& errors, AcDbDatabase* db)
{
    CArray<CGeBorder> segments;
    ReportFirstDuplicates(
        CandidatesOfKey(db, EOp_QTJJ, 0.0), errors,
        [&segments](AcDbObjectId b, AcDbObjectIdArray& candidates) {
            SLPubFun::RemoveEntNotOnSameLevel(candidates, SLPubFun::GetLevel(b));
            CGeLineOpr::Instance()->CreateBorder(b, segments);
        },
        [&segments](AcDbObjectId, AcDbObjectId x) {
            CArray<CGeBorder> own;
            CGeLineOpr::Instance()->CreateBorder(x, own);
            return AreaOpr::IsSubRepeat(own, segments, kQtjjRepeatTol);
        });
}

void CTessarelOpExport::JudgeRepeat_CJ(int raft, std::vector<SLPubFun::ErrorInfo>& errors, AcDbDatabase* db)
{
    CCheckBanJinOverSCSX checker;
    checker.CheckCJRepeat(raft ? kRaftChairs : kSlabChairs, errors, db);
}

void CTessarelOpExport::JudgeSteelRepeat_Comn(CRegistOpSingle::EOpSingle_T key,
                                              std::vector<SLPubFun::ErrorInfo>& errors, AcDbDatabase* db)
{
    // Every pair of a cluster is reported: the scan of a member's candidates goes on.
    const SLPubFun::ObjInMap map = CandidatesOfKey(db, key, -10.0);
    // The check writes nothing: each member's direction is read once, however many lie over it.
    std::unordered_map<AcDbObjectId, AcGeVector3d> directions;
    directions.reserve(map.size());
    auto directionOf = [&directions](AcDbObjectId id) -> const AcGeVector3d& {
        auto [at, added] = directions.try_emplace(id);
        if (added)
            at->second = ComAct::GetVectorX(id);
        return at->second;
    };
    IdList handled;
    std::vector<std::pair<AcDbObjectId, AcDbObjectId>> found;
    for (const auto& [b, candidates] : map) {
        handled.Add(b);
        const AcGeVector3d dirB = directionOf(b);
        for (int i = 0; i < candidates.length(); ++i) {
            const AcDbObjectId x = candidates[i];
            if (!handled.Has(x) && kvcommon::IsParallel(directionOf(x), dirB, kParallelTol))
                found.emplace_back(b, x);
        }
    }
    // A cluster's pairs run to the square of its members: the findings are made in place, in
    // one sized list, their shared text copied.
    const CString text(kRepeated);
    const std::size_t need = errors.size() + found.size();
    if (errors.capacity() < need)
        errors.reserve(std::max(need, 2 * errors.capacity()));
    for (const auto& [b, x] : found) {
        SLPubFun::ErrorInfo& info = errors.emplace_back();
        info.text = text;
        info.ids.setPhysicalLength(2);
        info.ids.append(b);
        info.ids.append(x);
    }
}
