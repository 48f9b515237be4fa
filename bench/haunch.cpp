// Haunches on every frame beam of generated grid floors (k x k bays: a column at every node, one
// beam piece between two nodes, perimeter walls): whole beam, at both span ends, vertical, as the
// haunch dialog builds them for all the beams it was given, the best of three actions. Prints the floor's members, the time
// per floor and per beam, the growth per four times the members, and one bare pass over the
// floor's entities (open for read, getGeomExtents, close) with the build's ratio to it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "BenchMain.h"
#include "BenchReport.h"
#include "ProjectDrawing.h"
#include "beam/commands/LiangJYCom.h"
#include "beam/logic/LiangLogic.h"
#include "suite/builder/FloorBuilder.h"
#include "suite/entities/KvAcLiang.h"

namespace {

struct Result {
    bench::Row row;
    int beams = 0;
    int haunched = 0;
};
std::map<int, Result>& results()
{
    static std::map<int, Result> r;
    return r;
}

// A generated floor of one storey 3000 high in a fresh project and document.
class GridFloor : public bench::ProjectDrawing {
public:
    explicit GridFloor(int k) : ProjectDrawing("haunch")
    {
        tessarel::suite::FloorRecord storey;
        storey.name = L"首层";
        storey.storeyHeight = 3000;
        const int floorId = project->addFloor(storey);
        tessarel::suite::FloorBuilder builder(*db);
        builder.setStorey(0, 3000);
        tessarel::suite::GridFloorSpec spec;
        spec.bays = k;
        spec.beamComId = addComponent(builder, 101, {{L"", L"jm", L"300*600"}}, floorId);
        spec.columnComId = addComponent(builder, 201, {{L"", L"VectorMode", L"1"}}, floorId);
        spec.wallComId = addComponent(builder, 302, {}, floorId);
        ids = tessarel::suite::buildGridFloor(builder, spec);
    }
    ~GridFloor() { CLiangLogic::Release(); }

    tessarel::suite::GridFloorIds ids;
};

int haunchedBeams(const AcDbObjectIdArray& beams)
{
    int haunched = 0;
    for (int i = 0; i < beams.length(); ++i) {
        CKvAcLiang* liang = nullptr;
        if (acdbOpenObject(liang, beams[i], AcDb::kForRead) != Acad::eOk)
            continue;
        KvArray<CJiaYeCommByZhu*> records;
        liang->GetJYRecord(records);
        liang->close();
        haunched += records.GetSize() > 0 ? 1 : 0;
        for (INT_PTR r = 0; r < records.GetSize(); ++r)
            delete records[r];
    }
    return haunched;
}

void BM_HaunchFloor(benchmark::State& state)
{
    const int k = static_cast<int>(state.range(0));
    bench::registerMemberClasses();
    for (auto _ : state) {
        state.PauseTiming();
        auto floor = std::make_unique<GridFloor>(k);
        Result result;
        result.row.bareSeconds = bench::barePassSeconds(*floor->db, &result.row.members);
        state.ResumeTiming();

        // The best of three actions: a repeated one replaces each haunch, the same work again.
        result.row.seconds = HUGE_VAL;
        for (int round = 0; round < 3; ++round) {
            const auto start = std::chrono::steady_clock::now();
            CLiangJYCom builder;
            builder.SetJiaYeParm(CLiangJYCom::JY_Vertical, CLiangJYCom::Form_KuaBoth, CLiangJYCom::Layout_Whole, 500,
                                 0, 250, L"2B18");
            builder.m_arrLiang = floor->ids.beams;
            builder.BuildJiaYe();
            result.row.seconds = std::min(result.row.seconds, bench::secondsSince(start));
        }

        state.PauseTiming();
        result.beams = floor->ids.beams.length();
        result.haunched = haunchedBeams(floor->ids.beams);
        results()[k] = result;
        state.counters["beams"] = result.beams;
        state.counters["haunched"] = result.haunched;
        floor.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HaunchFloor)->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    bench::runBenchmarks(argc, argv);
    bench::printHeader("  k    beams haunched  per beam (ms)");
    const Result* previous = nullptr;
    for (const auto& [k, r] : results()) {
        bench::printRow("haunches", r.row, previous ? &previous->row : nullptr);
        std::printf("%3d %8d %8d %14.3f\n", k, r.beams, r.haunched, 1000.0 * r.row.seconds / r.beams);
        previous = &r;
    }
    return 0;
}
