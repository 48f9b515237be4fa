// The 3-D display of a floor's rebar (the dual viewport's ShowFloorIn3D) on generated floors of
// 1,250, 5,000 and 20,000 rebar entities, bar zones in rows over a few component types. Prints per
// size the entities, the time per run, one bare pass over the floor's entities (open for read,
// getGeomExtents, close) with the ratio to it, and the growth per four times the entities.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "BenchMain.h"
#include "BenchReport.h"
#include "ProjectDrawing.h"
#include "suite/arxbase/DisplayRecord.h"
#include "suite/builder/FloorBuilder.h"
#include "suite/entities/RegisterEntityClasses.h"
#include "suite/kernel/CmdLogic.h"
#include "suite/ui/ProgressDlg.h"
#include "tools/MultiViewport.h"

namespace {

std::map<int, bench::Row>& results()
{
    static std::map<int, bench::Row> r;
    return r;
}

// A fresh project and drawing of n bar zones.
class Floor : public bench::ProjectDrawing {
public:
    explicit Floor(int n) : ProjectDrawing("show3d")
    {
        tessarel::suite::FloorBuilder builder(*db);
        int types[4];
        for (int k = 0; k < 4; ++k) {
            tessarel::suite::ComponentRecord record;
            record.type = 1101 + k;
            record.name = L"B" + std::to_wstring(k);
            types[k] = project->addComponent(record, {});
            builder.setComponentType(types[k], record.type);
        }
        const int perRow = static_cast<int>(std::ceil(std::sqrt(n)));
        for (int i = 0; i < n; ++i) {
            const double x = (i % perRow) * 300.0, y = (i / perRow) * 300.0;
            tessarel::suite::RebarSpec spec;
            spec.kind = tessarel::suite::RebarKind::kBarZone;
            spec.comId = types[i % 4];
            spec.at = AcGePoint3d(x, y, 0);
            spec.outline = {{AcGePoint3d(x, y, 0)}, {AcGePoint3d(x + 200, y, 0)}, {AcGePoint3d(x + 200, y + 200, 0)},
                            {AcGePoint3d(x, y + 200, 0)}};
            builder.addRebar(spec);
        }
    }
};

// The records of the stand-in display grow with every run; they are emptied between runs.
void clearRecords()
{
    tessarel::arxbase::clearDisplayCalls();
    tessarel::ui::progressEvents().clear();
    CCmdLogic::Instance()->ClearRecord();
}

void BM_ShowFloorIn3D(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    Floor floor(n);
    double best = HUGE_VAL;
    for (auto _ : state) {
        clearRecords();
        const auto start = std::chrono::steady_clock::now();
        const int shown = CMultiViewTool().ShowFloorIn3D();
        best = std::min(best, bench::secondsSince(start));
        benchmark::DoNotOptimize(shown);
    }
    clearRecords();
    bench::Row row;
    row.seconds = best;
    row.bareSeconds = bench::barePassSeconds(*floor.db, &row.members);
    results()[n] = row;
}
BENCHMARK(BM_ShowFloorIn3D)->Arg(1250)->Arg(5000)->Arg(20000)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    tessarel::suite::registerEntityClasses();
    bench::runBenchmarks(argc, argv);
    bench::printHeader();
    const bench::Row* previous = nullptr;
    for (const auto& [n, row] : results()) {
        bench::printRow("show 3-D", row, previous);
        std::printf("\n");
        previous = &row;
    }
    return 0;
}
