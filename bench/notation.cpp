// The plane-notation table of every support object of generated grid floors (k x k bays: a
// column at every node, one beam piece between nodes, perimeter walls), recognised first: the
// build of each support with the members its beams touch as the members around it. Prints the
// time per floor and per support, one bare pass over the floor's entities with the ratio to it,
// and the growth per four times the members.
#include <benchmark/benchmark.h>

#include "BenchMain.h"
#include "BenchReport.h"
#include "GridFloorBench.h"

#include <chrono>
#include <cstdio>
#include <map>

#include "beam/data/FloorNotation.h"
#include "beam/data/LiangDatasetImp.h"
#include "beam/logic/LiangLogic.h"

namespace {

struct Result {
    bench::Row row;
    int supports = 0;
    int built = 0;
};
std::map<int, Result>& results()
{
    static std::map<int, Result> r;
    return r;
}

void BM_NotationOfFloor(benchmark::State& state)
{
    const int k = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        tessarel::suite::GridFloorSpec spec;
        spec.bays = k;
        auto floor = std::make_unique<bench::GridFloor>("notation", spec, 101, 101);
        CLiangLogic* logic = CLiangLogic::Instance();
        logic->ReGetZLQ();
        for (int b = 0; b < floor->ids.beams.length(); ++b) {
            AcDbObjectIdArray one;
            one.append(floor->ids.beams[b]);
            AcDbObjectId zz;
            logic->RecogniseZZ(one, zz);
        }
        Result result;
        result.row.bareSeconds = bench::barePassSeconds(*floor->db, &result.row.members);
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        result.supports = BuildFloorNotation(floor->db.get(), [&result](AcDbObjectId, int built,
                                                                       const NDataModelDataSet&,
                                                                       const AcDbObjectIdArray&) {
            result.built += built;
        });
        result.row.seconds = bench::secondsSince(start);

        state.PauseTiming();
        results()[k] = result;
        state.counters["supports"] = result.supports;
        state.counters["built"] = result.built;
        CLiangDatasetImp::Release();
        floor.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_NotationOfFloor)->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    bench::runBenchmarks(argc, argv);
    bench::printHeader("     k  supports  built  per support (ms)");
    const Result* previous = nullptr;
    for (const auto& [k, r] : results()) {
        bench::printRow("notation", r.row, previous ? &previous->row : nullptr);
        std::printf("%6d %9d %6d %17.3f\n", k, r.supports, r.built,
                    r.supports ? 1000.0 * r.row.seconds / r.supports : 0.0);
        previous = &r;
    }
    return 0;
}
