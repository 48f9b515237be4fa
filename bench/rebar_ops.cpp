// The two rebar operations whose work grows with a floor, on generated floors of n bars:
// - junction-bar validation over n junction bars at the crossings of a ring-beam grid, a third of
//   them covered by a later bar of the list;
// - the list refresh of the earlier masonry reinforcement over n reinforcements on n/2 walls.
// Prints per row the bars (the row's members), the time per call, one bare pass over the floor's
// entities (open for read, getGeomExtents, close) with the ratio to it, the growth per four times
// the bars, and the beams or walls beside the bars.
#include <benchmark/benchmark.h>

#include <chrono>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <numbers>
#include <string>

#include "BenchMain.h"
#include "BenchReport.h"
#include "ProjectDrawing.h"
#include "ops/SteelBarOpBase.h"
#include "shell/TessarelEntry.h"
#include "suite/base/KvConfig.h"
#include "suite/builder/FloorBuilder.h"
#include "suite/kernel/RegistOpSingle.h"
#include "suite/kernel/SpatialIndex.h"

namespace {

using tessarel::suite::RebarKind;

// Per row, per n: the bars as the row's members, and the beams or walls beside them.
struct Result {
    bench::Row row;
    int others = 0;
};
constexpr auto results = bench::results<Result>;
using bench::secondsSince;

void keepBest(const char* row, int n, const Result& result)
{
    bench::keepFastest(results()[row], n, result);
}

// A fresh project and drawing with the module loaded.
class Floor : public bench::ProjectDrawing {
public:
    Floor() : ProjectDrawing("rebar-ops")
    {
        builder = std::make_unique<tessarel::suite::FloorBuilder>(*db);
        tessarel::suite::setConfigPath(folder / "KvConfig.ini");
        acrxEntryPoint(AcRx::kInitAppMsg, &appId);
    }
    ~Floor()
    {
        acrxEntryPoint(AcRx::kUnloadAppMsg, &appId);
    }

    int component(int type, const std::vector<tessarel::suite::AttributeRecord>& attributes = {})
    {
        return addComponent(*builder, type, attributes);
    }

    // The kernel makes a drawing's index on the first query of the session, once; a session that
    // refreshes or validates rebar has queried its drawing long before, so it is made untimed.
    void warmIndex() { tessarel::suite::kernel::DrawingIndex::of(db.get()); }

    std::unique_ptr<tessarel::suite::FloorBuilder> builder;
    int appId = 0;
};

constexpr double kSpan = 6000.0;

// Ring beams between the nodes of an m x m grid, a bar in each corner at a node until two thirds
// of n are placed, then copies of the first third, which cover them. Validation erases bars, so
// each of the three runs has a floor of its own.
void BM_ValidateJunctionBars(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto floor = std::make_unique<Floor>();
        const int ring = floor->component(102), bars = floor->component(110);
        const int distinct = n - n / 3;
        const int m = static_cast<int>(std::ceil(std::sqrt(distinct / 4.0)));
        int beams = 0;
        for (int i = 0; i <= m; ++i)
            for (int j = 0; j < m; ++j) {
                for (const auto& [a, b] : {std::pair{AcGePoint3d(j * kSpan, i * kSpan, 0), AcGePoint3d((j + 1) * kSpan, i * kSpan, 0)},
                                           std::pair{AcGePoint3d(i * kSpan, j * kSpan, 0), AcGePoint3d(i * kSpan, (j + 1) * kSpan, 0)}})
                    beams += floor->builder->addBeam(ring, {{a}, {b}}, 300, 400, tessarel::suite::BeamKind::kRing).length();
            }
        std::vector<tessarel::suite::RebarSpec> placed;
        AcDbObjectIdArray list;
        for (int node = 0; static_cast<int>(placed.size()) < distinct; ++node)
            for (int corner = 0; corner < 4 && static_cast<int>(placed.size()) < distinct; ++corner) {
                const double sx = (corner & 1) ? -1 : 1, sy = (corner & 2) ? -1 : 1;
                tessarel::suite::RebarSpec spec;
                spec.kind = RebarKind::kJunctionBar;
                spec.comId = bars;
                spec.at = AcGePoint3d((node % (m + 1)) * kSpan + sx * 150, (node / (m + 1)) * kSpan + sy * 150, 0);
                spec.dirX = AcGeVector3d(sx, sy, 0);
                spec.angle = std::numbers::pi / 2;
                placed.push_back(spec);
                list.append(floor->builder->addRebar(spec));
            }
        for (int k = 0; k < n / 3; ++k)
            list.append(floor->builder->addRebar(placed[k]));
        CGjOp* op = nullptr;
        CRegistOpSingle::GetMe(63, op);
        floor->warmIndex();
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        AcDbObjectIdArray valid;
        op->ValideOperateImp(list, valid);
        const double seconds = secondsSince(start);

        state.PauseTiming();
        keepBest("junction bars", n, {{n, seconds, bench::barePassSeconds(*floor->db)}, beams});
        state.counters["valid"] = valid.length();
        floor.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ValidateJunctionBars)->Arg(500)->Arg(2000)->Arg(8000)->Iterations(3)->Unit(benchmark::kMillisecond);

// Masonry walls in rows, apart from each other, two reinforcements on each; the best of three
// refreshes of the list.
void BM_RefreshMasonryReinforcement(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto floor = std::make_unique<Floor>();
        const int masonry = floor->component(304, {{L"", L"Width", L"240"}}), qtjj = floor->component(312);
        const int walls = n / 2, perRow = static_cast<int>(std::ceil(std::sqrt(walls)));
        AcDbObjectIdArray list;
        for (int w = 0; w < walls; ++w) {
            const double x = (w % perRow) * 4000.0, y = (w / perRow) * 2000.0;
            floor->builder->addWall(masonry, {x, y, 0}, {x + 3000, y, 0}, 240);
            for (double at : {x + 1000, x + 2000}) {
                tessarel::suite::RebarSpec spec;
                spec.kind = RebarKind::kMasonryBar;
                spec.comId = qtjj;
                spec.at = AcGePoint3d(at, y, 0);
                spec.begin = AcGePoint3d(at - 300, y, 0);
                spec.end = AcGePoint3d(at + 300, y, 0);
                list.append(floor->builder->addRebar(spec));
            }
        }
        CSteelBarOpBase_QTJJOld* op = CSteelBarOpBase_QTJJOld::Instance();
        floor->warmIndex();
        state.ResumeTiming();

        double seconds = HUGE_VAL;
        for (int round = 0; round < 3; ++round) {
            const auto start = std::chrono::steady_clock::now();
            op->UpDateFromDbImp(list, 0);
            seconds = std::min(seconds, secondsSince(start));
        }

        state.PauseTiming();
        keepBest("masonry", n, {{n, seconds, bench::barePassSeconds(*floor->db)}, walls});
        floor.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RefreshMasonryReinforcement)->Arg(500)->Arg(2000)->Arg(8000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    bench::registerMemberClasses();
    bench::runBenchmarks(argc, argv);
    bench::printHeader("beams or walls");
    bench::printSeries({"junction bars", "masonry"}, results(), bench::rowOf,
                       [](int, const Result& r) { std::printf("%d\n", r.others); });
    return 0;
}
