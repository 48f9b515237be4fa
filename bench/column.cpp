// Column type recognition on generated grid floors (k x k bays: a column at every node, a beam
// along every grid line between two nodes, perimeter walls, and inner walls along the middle grid
// line): the recognition of every column, and the command TRQ_AJZHULX, which finds the columns
// and applies their types. Prints the floor's members, the time per floor, the growth per four
// times the members, and one bare pass over the floor's entities with the ratio to it.
#include <benchmark/benchmark.h>

#include "BenchMain.h"
#include "BenchReport.h"
#include "GridFloorBench.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>

#include "suite/models/KvPole.h"
#include "wall_column/ZhuCmds.h"
#include "wall_column/ZhuLxRecognise.h"

namespace {

struct Result {
    bench::Row recognition, command;
    int corners = 0;
};
std::map<int, Result>& results()
{
    static std::map<int, Result> r;
    return r;
}

// Walls along the middle grid line x = (k / 2) * span, one per bay.
void addInnerWalls(bench::GridFloor& floor, const tessarel::suite::GridFloorSpec& spec)
{
    tessarel::suite::ComponentRecord record;
    record.type = 302;
    record.name = L"QN";
    const int comId = tessarel::suite::currentProject()->addComponent(record);
    tessarel::suite::FloorBuilder builder(*floor.db);
    builder.setComponentType(comId, 302);
    const double x = (spec.bays / 2) * spec.span;
    for (int bay = 0; bay < spec.bays; ++bay)
        builder.addWall(comId, AcGePoint3d(x, bay * spec.span, 0), AcGePoint3d(x, (bay + 1) * spec.span, 0),
                        spec.wallThickness);
}

void BM_ColumnTypes(benchmark::State& state)
{
    const int k = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        tessarel::suite::GridFloorSpec spec;
        spec.bays = k;
        auto floor = std::make_unique<bench::GridFloor>("column", spec, 101, 201);
        addInnerWalls(*floor, spec);
        Result result;
        result.recognition.bareSeconds = bench::barePassSeconds(*floor->db, &result.recognition.members);
        result.command = result.recognition;

        // The best of three runs: each run recognises and applies every column again.
        result.recognition.seconds = result.command.seconds = HUGE_VAL;
        for (int round = 0; round < 3; ++round) {
            auto start = std::chrono::steady_clock::now();
            {
                CZhuLxRecognise recognise;
                recognise.Recognise(floor->ids.columns);
            }
            result.recognition.seconds = std::min(result.recognition.seconds, bench::secondsSince(start));
            start = std::chrono::steady_clock::now();
            CZhuCmds::Instance()->AJZhuLx();
            result.command.seconds = std::min(result.command.seconds, bench::secondsSince(start));
        }
        CZhuCmds::Release();

        for (const AcDbObjectId& id : floor->ids.columns) {
            int type = 0;
            KvPole::GetZhuLx(id, type);
            result.corners += type == 1;
        }
        results()[k] = result;
        state.counters["members"] = result.recognition.members;
        state.counters["corners"] = result.corners;
        floor.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ColumnTypes)->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    bench::runBenchmarks(argc, argv);
    bench::printHeader("     k  corners");
    const Result* previous = nullptr;
    for (const auto& [k, r] : results()) {
        bench::printRow("recognition", r.recognition, previous ? &previous->recognition : nullptr);
        std::printf("%6d %8d\n", k, r.corners);
        bench::printRow("TRQ_AJZHULX", r.command, previous ? &previous->command : nullptr);
        std::printf("%6d %8d\n", k, r.corners);
        previous = &r;
    }
    return 0;
}
