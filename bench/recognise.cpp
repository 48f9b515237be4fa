// Support recognition of every beam group of generated grid floors (k x k bays: a column at every
// node, beams in two pieces between nodes, perimeter walls), in two rows: the recognition as the
// command runs it per beam group (a candidate refill and the recognition), and the command
// "RECOGNISEZZ" itself on the whole floor, every beam selected. Prints the time per floor and per
// beam, one bare pass over the floor's entities with the ratio to it, and the growth per four
// times the members.
#include <benchmark/benchmark.h>

#include "BenchMain.h"
#include "BenchReport.h"
#include "MemberElevations.h"
#include "ProjectDrawing.h"

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "beam/logic/LiangLogic.h"
#include "cad/CommandRunner.h"
#include "cad/DocumentHost.h"
#include "shell/TessarelEntry.h"
#include "suite/base/KvConfig.h"
#include "suite/builder/FloorBuilder.h"
#include "suite/entities/KvAcEntity.h"
#include "suite/models/LiangExport.h"
#include "win32/ScriptQueue.h"

namespace {

constexpr int kPieces = 2;

struct Result {
    bench::Row row;
    int beams = 0;
};
// Per row, per k.
constexpr auto results = bench::results<Result>;

// A generated floor in a fresh project and document, the working drawing while it lives.
class GridFloor : public bench::ProjectDrawing {
public:
    explicit GridFloor(int k) : ProjectDrawing("recognise")
    {
        tessarel::suite::FloorBuilder builder(*db);
        tessarel::suite::GridFloorSpec spec;
        spec.bays = k;
        spec.beamPieces = kPieces;
        spec.beamComId = addComponent(builder, 101);
        spec.columnComId = addComponent(builder, 201);
        spec.wallComId = addComponent(builder, 302);
        ids = tessarel::suite::buildGridFloor(builder, spec);
        bench::setGridElevations(ids);
    }
    ~GridFloor() { CLiangLogic::Release(); }

    AcDbObjectIdArray group(int beam) const
    {
        AcDbObjectIdArray pieces;
        for (int p = 0; p < kPieces; ++p)
            pieces.append(ids.beams[beam * kPieces + p]);
        return pieces;
    }
    int beams() const { return ids.beams.length() / kPieces; }

    tessarel::suite::GridFloorIds ids;
};

void registerClasses()
{
    bench::registerMemberClasses();
}

using bench::secondsSince;

void BM_RecogniseFloor(benchmark::State& state)
{
    const int k = static_cast<int>(state.range(0));
    registerClasses();
    for (auto _ : state) {
        state.PauseTiming();
        auto floor = std::make_unique<GridFloor>(k);
        Result result;
        result.beams = floor->beams();
        result.row.bareSeconds = bench::barePassSeconds(*floor->db, &result.row.members);
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        CLiangLogic* logic = CLiangLogic::Instance();
        int recognised = 0;
        for (int b = 0; b < floor->beams(); ++b) {
            logic->ReGetZLQ();
            AcDbObjectId zz;
            recognised += logic->RecogniseZZ(floor->group(b), zz) == 5100 ? 1 : 0;
        }
        const double seconds = secondsSince(start);

        state.PauseTiming();
        result.row.seconds = seconds;
        results()["recognition"][k] = result;
        state.counters["beams"] = floor->beams();
        state.counters["recognised"] = recognised;
        floor.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RecogniseFloor)->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Iterations(1)->Unit(benchmark::kMillisecond);

// The command with the module loaded through its entry point; each beam's pieces form one group.
void BM_RecogniseCommand(benchmark::State& state)
{
    const int k = static_cast<int>(state.range(0));
    registerClasses();
    for (auto _ : state) {
        state.PauseTiming();
        auto floor = std::make_unique<GridFloor>(k);
        for (int b = 0; b < floor->beams(); ++b)
            CLiangExport::GroupLiang(floor->group(b));
        tessarel::suite::setConfigPath(floor->folder / "KvConfig.ini");
        int appId = 0;
        acrxEntryPoint(AcRx::kInitAppMsg, &appId);
        auto& queue = tessarel::script::InputQueue::instance();
        queue.clear();
        queue.push(L"<select all>");
        Result result;
        result.beams = floor->beams();
        result.row.bareSeconds = bench::barePassSeconds(*floor->db, &result.row.members);
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        const tessarel::cad::CommandRun run = tessarel::cad::runCommand(L"RECOGNISEZZ");
        const double seconds = secondsSince(start);

        state.PauseTiming();
        if (run.outcome != tessarel::cad::CommandOutcome::Ended)
            state.SkipWithError("RECOGNISEZZ did not end");
        int recognised = 0;
        for (int b = 0; b < floor->beams(); ++b)
            recognised += CLiangLogic::Instance()->IsRecognised(floor->group(b)[0]);
        result.row.seconds = seconds;
        results()["RECOGNISEZZ"][k] = result;
        state.counters["beams"] = floor->beams();
        state.counters["recognised"] = recognised;
        queue.clear();
        acrxEntryPoint(AcRx::kUnloadAppMsg, &appId);
        floor.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RecogniseCommand)->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    bench::runBenchmarks(argc, argv);
    bench::printHeader("    beams  per beam (ms)");
    bench::printSeries({"recognition", "RECOGNISEZZ"}, results(), bench::rowOf,
                       [](int, const Result& r) { std::printf("%8d %14.3f\n", r.beams, 1000.0 * r.row.seconds / r.beams); });
    return 0;
}
