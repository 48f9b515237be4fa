// Junction bars of generated grid floors (k x k bays: a column at every node, a ring beam along
// every bay edge, perimeter walls): the generation of every junction kind over all the ring
// beams, and a repeat run, which finds every corner covered and makes no bar. Prints the floor's
// members, the time per floor, the growth per four times the members, and one bare pass over
// the floor's entities with the ratio to it.
#include <benchmark/benchmark.h>

#include "BenchMain.h"
#include "GridFloorBench.h"
#include "RepeatedRun.h"

#include <chrono>
#include <cstdio>

namespace {

int GenerateOnce(const AcDbObjectIdArray& rings, double& seconds)
{
    AcDbObjectIdArray made;
    const auto start = std::chrono::steady_clock::now();
    CLiangLogic::Instance()->GenZJGJ(1 | 2 | 4, rings, made);
    seconds = bench::secondsSince(start);
    return made.length();
}

void BM_JunctionBars(benchmark::State& state)
{
    const int k = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        tessarel::suite::GridFloorSpec spec;
        spec.bays = k;
        spec.beamKind = tessarel::suite::BeamKind::kRing;
        auto floor = std::make_unique<bench::GridFloor>("junctions", spec, 105, 110);
        bench::runTwice(state, k, *floor->db, [&](double& seconds) { return GenerateOnce(floor->ids.beams, seconds); });
        floor.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_JunctionBars)->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    bench::runBenchmarks(argc, argv);
    bench::printRepeatedRuns("GenZJGJ", "repeat run");
    return 0;
}
