// Hanger bars of generated grid floors (k x k bays: a column at every node, a frame beam along
// every grid line between two nodes, a secondary beam across each bay, perimeter walls): the
// generation's Build with every option on all the beams, and a second run, which finds every
// place taken and makes no bar. Prints the floor's members, the time per floor, the growth per
// four times the members, and one bare pass over the floor's entities with the ratio to it.
#include <benchmark/benchmark.h>

#include "BenchMain.h"
#include "GridFloorBench.h"
#include "RepeatedRun.h"

#include <chrono>
#include <cstdio>

#include "beam/commands/AutoBuildDiaoJin.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/kernel/SLPubFun.h"

namespace {

int BuildOnce(const AcDbObjectIdArray& beams, double& seconds)
{
    AcDbObjectIdArray before;
    SLPubFun::GetObjsOfKey(CKvAcDiaoJin::desc(), before);
    CAutoBuildDiaoJin builder;
    builder.m_nFlags = 0x3F;
    builder.m_nBuildBoth = 1;
    builder.m_arrLiang = beams;
    const auto start = std::chrono::steady_clock::now();
    builder.Build();
    seconds = bench::secondsSince(start);
    AcDbObjectIdArray after;
    SLPubFun::GetObjsOfKey(CKvAcDiaoJin::desc(), after);
    return after.length() - before.length();
}

void BM_HangerBars(benchmark::State& state)
{
    const int k = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        tessarel::suite::GridFloorSpec spec;
        spec.bays = k;
        spec.secondaryBeams = true;
        auto floor = std::make_unique<bench::GridFloor>("hanger", spec, 101, 109);
        AcDbObjectIdArray beams = floor->ids.beams;
        beams.append(floor->ids.secondaryBeams);
        bench::runTwice(state, k, *floor->db, [&](double& seconds) { return BuildOnce(beams, seconds); });
        floor.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HangerBars)->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    bench::runBenchmarks(argc, argv);
    bench::printRepeatedRuns("Build", "second run");
    return 0;
}
