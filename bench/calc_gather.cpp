// The calculation request helpers on generated floors of k x k bays (k = 5, 10, 20, 40): a column
// at every node, a beam along every grid line, perimeter walls, a slab and a cross-span negative
// bar per bay, and a door-frame wall per row of bays with four finishes and an insulation layer.
// Rows: the gathering of every member in 1, 10 and 100 bay-sized areas on the rebar and quantity
// sides (with the overlapping area/candidate pairs and the exact area tests made), the
// pre-treatment checks of every member, the handle sort of the member list, and the joining at
// door-frame walls of one parameter per member. Prints per row the members, the time (best of
// three), one bare pass over the floor's entities (open for read, getGeomExtents, close) with
// the ratio to it, and the growth per four times the members.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "BenchMain.h"
#include "BenchReport.h"
#include "ProjectDrawing.h"
#include "calc/CalSelect.h"
#include "calc/JoinRfqDe.h"
#include "calc/PreTreatOpr.h"
#include "suite/builder/FloorBuilder.h"
#include "suite/calc/KvEntParm.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/geometry/GeArea.h"
#include "suite/kernel/SLPubFun.h"

namespace {

constexpr double kSpan = 6000.0;
constexpr int kPasses = 7;
// The quick rows run this many times a pass, so that their time stands above the clock's noise.
constexpr int kQuickRepeats = 20;

struct Result {
    bench::Row row;
    std::string extra;
};
constexpr auto results = bench::results<Result>;

CGeArea bay(int i, int j)
{
    // The bay with its beams, columns and bars, reaching a little into the neighbouring bays.
    const double x = i * kSpan - 200, y = j * kSpan - 200, size = kSpan + 400;
    CArray<CGeBorder> sides;
    sides.Add(CGeBorder({x, y, 0}, {x + size, y, 0}));
    sides.Add(CGeBorder({x + size, y, 0}, {x + size, y + size, 0}));
    sides.Add(CGeBorder({x + size, y + size, 0}, {x, y + size, 0}));
    sides.Add(CGeBorder({x, y + size, 0}, {x, y, 0}));
    CGeArea area;
    area.Set(sides);
    return area;
}

class GatherFloor : public bench::ProjectDrawing {
public:
    explicit GatherFloor(int k) : ProjectDrawing("calcgather", false)
    {
        floorId = addFirstFloor(3000);
        tessarel::suite::FloorBuilder builder(*db);
        auto component = [&](int type) { return addComponent(builder, type, {}, floorId); };
        tessarel::suite::GridFloorSpec spec;
        spec.bays = k;
        spec.span = kSpan;
        spec.columnComId = component(201);
        spec.wallComId = component(302);
        spec.beamComId = component(101);
        tessarel::suite::buildGridFloor(builder, spec);
        const int slab = component(1001);
        const int negative = component(1103);
        const int frame = component(317);
        for (int j = 0; j < k; ++j)
            for (int i = 0; i < k; ++i) {
                const double x = i * kSpan, y = j * kSpan;
                builder.addSlab(slab, {{{x, y, 0}}, {{x + kSpan, y, 0}}, {{x + kSpan, y + kSpan, 0}}, {{x, y + kSpan, 0}}});
                tessarel::suite::RebarSpec bar;
                bar.kind = tessarel::suite::RebarKind::kNegativeBar;
                bar.comId = negative;
                bar.outline = {{{x + 2000, y - 100, 0}}, {{x + 4000, y - 100, 0}}, {{x + 4000, y + 100, 0}}, {{x + 2000, y + 100, 0}}};
                builder.addRebar(bar);
            }
        for (int j = 0; j < k; ++j) {
            auto* wall = new CKvAcMKQ;
            wall->SetComId(frame);
            const double y = j * kSpan + kSpan / 2;
            wall->SetBorder(CGeBorder({1000, y, 0}, {2500, y, 0}));
            wall->SetWidth(200);
            frameWalls.append(builder.addMember(wall));
        }
        SLPubFun::GetObjsOfKey(db.get(), CKvAcEntity::desc(), members);

        // One parameter per member, and the finishes and layer of each door-frame wall.
        for (int i = 0; i < members.length(); ++i) {
            auto parm = std::make_unique<CKvEntParm>();
            parm->SetComtype(static_cast<std::int16_t>(101));
            parm->SetHandle(members[i].handle());
            parms.push_back(std::move(parm));
        }
        std::uint64_t handle = 0xF000000;
        for (int w = 0; w < frameWalls.length(); ++w) {
            const double y = (w * kSpan) + kSpan / 2;
            for (int f = 0; f < 5; ++f) {
                std::unique_ptr<CKvFaceLineParm> face;
                if (f == 4)
                    face = std::make_unique<CBwcParm>();
                else
                    face = std::make_unique<CWallDerocateParm>();
                face->SetComtype(static_cast<std::int16_t>(f == 4 ? 712 : 704));
                face->SetHandle(AcDbHandle(handle++));
                face->SetHostHandle(frameWalls[w].handle());
                const double side = f % 2 ? 100 : -100;
                face->SetLine({1000.0 + 300 * f, y + side, 0}, {1200.0 + 300 * f, y + side, 0}, 0.0);
                parms.push_back(std::move(face));
            }
        }
    }

    int floorId = 0;
    AcDbObjectIdArray members;
    AcDbObjectIdArray frameWalls;
    std::vector<std::unique_ptr<CKvEntParm>> parms;
};

double best(const std::function<void()>& run, int repeats = 1)
{
    double fastest = HUGE_VAL;
    for (int pass = 0; pass < kPasses; ++pass) {
        const auto start = std::chrono::steady_clock::now();
        for (int r = 0; r < repeats; ++r)
            run();
        fastest = std::min(fastest, bench::secondsSince(start) / repeats);
    }
    return fastest;
}

void BM_CalcGather(benchmark::State& state)
{
    const int k = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto floor = std::make_unique<GatherFloor>(k);
        int members = 0;
        const double bare = bench::barePassSeconds(*floor->db, &members);
        auto record = [&](const std::string& name, double seconds, std::string extra = {}) {
            results()[name][k] = {{members, seconds, bare}, std::move(extra)};
        };
        for (int count : {1, 10, 100}) {
            CArray<CGeArea> areas;
            for (int a = 0; a < count; ++a)
                areas.Add(bay((a * 7) % k, (a * 13 + a / k) % k));
            for (bool rebarSide : {true, false}) {
                AcArray<AcDbObjectId> out;
                const double seconds = best([&] {
                    if (rebarSide)
                        CollectObjsInAreas_GJ(areas, floor->members, out);
                    else
                        CollectObjsInAreas_SL(areas, floor->members, out);
                });
                const CollectObjsCounts counts = GetLastCollectObjsCounts();
                char extra[96];
                std::snprintf(extra, sizeof extra, "%d found, %lld pairs, %lld exact tests", out.length(),
                              counts.overlappingPairs, counts.exactTests);
                record(std::string(rebarSide ? "gather GJ " : "gather SL ") + std::to_string(count), seconds, extra);
            }
        }
        {
            AcArray<AcDbObjectId> removed;
            AcArray<int> reasons;
            const double seconds = best([&] {
                CPreTreatOpr checker;
                checker.Check(floor->floorId, floor->members, removed, reasons);
            });
            record("pre-treat", seconds, std::to_string(removed.length()) + " removed");
        }
        {
            const double seconds = best([&] {
                AcArray<std::int64_t> handles(floor->members.length());
                AcArray<AcDbObjectId> ids(floor->members);
                for (int i = ids.length() - 1; i >= 0; --i)
                    handles.append(static_cast<std::int64_t>(ids[i].handle().value()));
                ids.reverse();
                SortHandlesWithIds(handles, ids);
            }, kQuickRepeats);
            record("sort handles", seconds);
        }
        {
            int items = 0;
            const double seconds = best([&] {
                CArray<const CKvEntParm*> list;
                for (const auto& parm : floor->parms)
                    list.Add(parm.get());
                KvArray<CCalParmJoined*> joined;
                CJoinRfqDe joiner;
                joiner.Join(floor->db.get(), list, joined);
                items = static_cast<int>(joined.GetSize());
                for (INT_PTR i = 0; i < joined.GetSize(); ++i)
                    delete joined[i];
            }, kQuickRepeats);
            record("join", seconds,
                   std::to_string(floor->frameWalls.length()) + " walls, " + std::to_string(items) + " items");
        }
        state.counters["members"] = members;
        floor.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CalcGather)->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    bench::registerMemberClasses();
    bench::runBenchmarks(argc, argv);
    bench::printHeader();
    bench::printSeries({"gather GJ 1", "gather GJ 10", "gather GJ 100", "gather SL 1", "gather SL 10", "gather SL 100",
                        "pre-treat", "sort handles", "join"},
                       results(), bench::rowOf,
                       [](int, const Result& r) { std::printf("%s\n", r.extra.c_str()); });
    return 0;
}
