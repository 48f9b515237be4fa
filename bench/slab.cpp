// The whole-floor work of the slab logic, on generated floors of k x k bays with one slab per bay
// (k = 5, 10, 20, 40):
// - "bars in every slab": a bar along X and one along Y built in each slab;
// - "re-attach all": every bar moved by one bay along X, then the re-attachment of the drawing's
//   slab bars;
// - "DRAWSLGJ_XY, every bay": the command with the module loaded, its script picking every slab
//   in single-slab mode, one pass each;
// - "support bars on every wall": with the module loaded, a support bar on every wall and beam
//   piece (the picked-member builder), built twice (the second run finds every bar there and
//   drops it);
// - "support-bar widths": the width refresh of every support bar.
// Prints per row the members (slabs and the grid's columns, beams and walls, and the bars), the
// time, one bare pass over the floor's entities (open for read, getGeomExtents, close) with the
// ratio to it, and the growth per four times the members.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "BenchMain.h"
#include "BayFloor.h"
#include "BenchReport.h"
#include "cad/AcGeMatrix3d.h"
#include "slab/BanLogic.h"
#include "suite/builder/FloorBuilder.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/kernel/SpatialIndex.h"
#include "cad/CommandRunner.h"
#include "shell/TessarelEntry.h"
#include "suite/base/KvConfig.h"
#include "suite/project/CSLComponentManager.h"
#include "win32/DiagnosticLog.h"
#include "win32/ScriptQueue.h"

namespace {

using bench::secondsSince;

void keepBest(const char* row, int k, const bench::Row& result)
{
    bench::keepFastest(bench::results<bench::Row>()[row], k, result);
}

// A fresh project and drawing with the k x k grid drawn.
class Floor : public bench::BayFloor {
public:
    explicit Floor(int k) : BayFloor("slab", k)
    {
        bottomBars = component(1101);
        topBars = component(1102);
        tessarel::suite::kernel::DrawingIndex::of(db.get());
    }

    AcDbObjectIdArray buildBars()
    {
        AcDbObjectIdArray bars;
        for (int i = 0; i < slabs.length(); ++i)
            for (const auto& [comId, dir] : {std::pair{bottomBars, AcGeVector3d::kXAxis},
                                             std::pair{topBars, AcGeVector3d::kYAxis}}) {
                AcGePoint3d pt;
                AcGeVector3d along = dir;
                AcDbObjectId bar;
                if (CBanLogic::Instance()->BuildSLGJ(comId, slabs[i], pt, 0, along, bar))
                    bars.append(bar);
            }
        return bars;
    }

    int bottomBars = -1, topBars = -1;
};

void BM_BarsInEverySlab(benchmark::State& state)
{
    const int k = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto floor = std::make_unique<Floor>(k);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const AcDbObjectIdArray bars = floor->buildBars();
        const double seconds = secondsSince(start);
        state.PauseTiming();
        state.counters["bars"] = bars.length();
        keepBest("bars in slabs", k, {bench::membersOf(*floor->db), seconds, bench::barePassSeconds(*floor->db)});
        floor.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BarsInEverySlab)->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_ReattachAll(benchmark::State& state)
{
    const int k = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto floor = std::make_unique<Floor>(k);
        const AcDbObjectIdArray bars = floor->buildBars();
        const AcGeMatrix3d oneBay = AcGeMatrix3d::translation(AcGeVector3d(bench::kBaySpan, 0, 0));
        for (int i = 0; i < bars.length(); ++i) {
            CKvAcBanJin* bar = nullptr;
            if (acdbOpenObject(bar, bars[i], AcDb::kForWrite) == Acad::eOk) {
                bar->transformBy(oneBay);
                bar->close();
            }
        }
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        CBanLogic::Instance()->UpdateAttachAllBanJin(floor->db.get(), 0);
        const double seconds = secondsSince(start);
        state.PauseTiming();
        keepBest("re-attach all", k, {bench::membersOf(*floor->db), seconds, bench::barePassSeconds(*floor->db)});
        floor.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReattachAll)->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Iterations(3)->Unit(benchmark::kMillisecond);

std::wstring handleText(AcDbObjectId id)
{
    wchar_t buffer[32] = {};
    id.handle().getIntoAsciiBuffer(buffer, 32);
    return buffer;
}

void BM_DrawSLGJ_XYCommand(benchmark::State& state)
{
    const int k = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto floor = std::make_unique<Floor>(k);
        tessarel::suite::setConfigPath(floor->folder / "KvConfig.ini");
        int appId = 0;
        acrxEntryPoint(AcRx::kInitAppMsg, &appId);
        CSLComponentManager::Instance()->SetCurComID(floor->bottomBars);
        auto& queue = tessarel::script::InputQueue::instance();
        queue.clear();
        for (int i = 0; i < floor->slabs.length(); ++i)
            queue.push(L"<pick " + handleText(floor->slabs[i]) + L">");
        queue.push(L"");
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const tessarel::cad::CommandRun run = tessarel::cad::runCommand(L"DRAWSLGJ_XY");
        const double seconds = secondsSince(start);
        state.PauseTiming();
        if (run.outcome != tessarel::cad::CommandOutcome::Ended || queue.failure() || !queue.empty())
            state.SkipWithError("DRAWSLGJ_XY did not run through its script");
        keepBest("DRAWSLGJ_XY, every bay", k,
                 {bench::membersOf(*floor->db), seconds, bench::barePassSeconds(*floor->db)});
        queue.clear();
        acrxEntryPoint(AcRx::kUnloadAppMsg, &appId);
        floor.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DrawSLGJ_XYCommand)->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Iterations(3)->Unit(benchmark::kMillisecond);

// The floor with the module loaded and a support-bar component current.
class SupportBarFloor {
public:
    explicit SupportBarFloor(int k) : floor(std::make_unique<Floor>(k))
    {
        tessarel::suite::setConfigPath(floor->folder / "KvConfig.ini");
        acrxEntryPoint(AcRx::kInitAppMsg, &appId);
        CSLComponentManager::Instance()->SetCurComID(floor->component(1105));
        SLPubFun::GetObjsOfKey(floor->db.get(), CKvAcWall::desc(), walls);
        SLPubFun::GetObjsOfKey(floor->db.get(), CKvAcLiang::desc(), walls);
    }
    ~SupportBarFloor()
    {
        CSLComponentManager::Instance()->SetCurComID(-1);
        acrxEntryPoint(AcRx::kUnloadAppMsg, &appId);
    }
    AcDbObjectIdArray supportBars() const
    {
        AcDbObjectIdArray ids;
        SLPubFun::GetObjsOfKey(floor->db.get(), CKvAcZZSteel::desc(), ids);
        return ids;
    }

    std::unique_ptr<Floor> floor;
    AcDbObjectIdArray walls;
    int appId = 0;
};

void BM_SupportBarsOnEveryWall(benchmark::State& state)
{
    const int k = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto floor = std::make_unique<SupportBarFloor>(k);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        CBanLogic::Instance()->BuildZZJOnWalls(floor->walls);
        CBanLogic::Instance()->BuildZZJOnWalls(floor->walls);
        const double seconds = secondsSince(start);
        state.PauseTiming();
        if (floor->supportBars().length() != floor->walls.length())
            state.SkipWithError("the second run added bars");
        keepBest("support bars on every wall", k,
                 {bench::membersOf(*floor->floor->db), seconds, bench::barePassSeconds(*floor->floor->db)});
        floor.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SupportBarsOnEveryWall)->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_SupportBarWidths(benchmark::State& state)
{
    const int k = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto floor = std::make_unique<SupportBarFloor>(k);
        CBanLogic::Instance()->BuildZZJOnWalls(floor->walls);
        const AcDbObjectIdArray bars = floor->supportBars();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        CBanLogic::Instance()->UpdateZZSteelWidth(bars, 1);
        const double seconds = secondsSince(start);
        state.PauseTiming();
        keepBest("support-bar widths", k,
                 {bench::membersOf(*floor->floor->db), seconds, bench::barePassSeconds(*floor->floor->db)});
        floor.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SupportBarWidths)->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    bench::registerMemberClasses();
    bench::runBenchmarks(argc, argv);
    bench::printHeader("bays");
    bench::printSeries({"bars in slabs", "re-attach all", "DRAWSLGJ_XY, every bay", "support bars on every wall",
                        "support-bar widths"}, bench::results<bench::Row>(), bench::rowOf,
                       [](int k, const bench::Row&) { std::printf("%dx%d\n", k, k); });
    return 0;
}
