// The plane-notation input panel loaded for one support object of generated grid floors (k x k
// bays, a column at every node, one beam piece between nodes, perimeter walls), every beam
// recognised first: the binding and the load as a beam pick runs them, with the candidate
// refill, the related members and the span rows. Prints the time per load, one bare pass over
// the floor's entities with the ratio to it, and the growth per four times the members.
#include <benchmark/benchmark.h>

#include "BenchMain.h"
#include "BenchReport.h"
#include "GridFloorBench.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

#include "beam/data/LiangDatasetImp.h"
#include "beam/logic/LiangLogic.h"
#include "beam/panels/Dialog_LiangPFInput.h"
#include "mfc/AfxModule.h"
#include "suite/kernel/SLPubFun.h"

namespace {

constexpr int kLoads = 20;  // per round
constexpr int kRounds = 7; // the best round counts, as for the bare pass

struct Result {
    bench::Row row; // seconds: one load
    int spans = 0;
    int related = 0;
};
std::map<int, Result>& results()
{
    static std::map<int, Result> r;
    return r;
}

void registerGridClass()
{
    WNDCLASSW gridClass{};
    gridClass.lpfnWndProc = &DefWindowProcW;
    gridClass.lpszClassName = VIRTUAL_GRID_CLASS;
    AfxRegisterClass(&gridClass);
}

void BM_LoadPanel(benchmark::State& state)
{
    const int k = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        tessarel::suite::GridFloorSpec spec;
        spec.bays = k;
        auto floor = std::make_unique<bench::GridFloor>("pfinput", spec, 101, 101);
        CLiangLogic* logic = CLiangLogic::Instance();
        logic->ReGetZLQ();
        AcDbObjectId middle;
        const int pick = floor->ids.beams.length() / 2;
        for (int b = 0; b < floor->ids.beams.length(); ++b) {
            AcDbObjectIdArray one;
            one.append(floor->ids.beams[b]);
            AcDbObjectId zz;
            logic->RecogniseZZ(one, zz);
            if (b == pick)
                middle = zz;
        }
        const int comId = SLPubFun::GetComIdFromObjId(floor->ids.beams[pick]);
        Result result;
        result.row.bareSeconds = bench::barePassSeconds(*floor->db, &result.row.members);
        registerGridClass();
        auto panel = std::make_unique<CDialog_LiangPFInput>();
        panel->Create(CDialog_LiangPFInput::IDD);
        panel->SetLiangZZ(middle, comId);
        panel->ReloadGrid(); // the first load fills the candidate lists; later loads refresh them
        state.ResumeTiming();

        result.row.seconds = HUGE_VAL;
        for (int round = 0; round < kRounds; ++round) {
            const auto start = std::chrono::steady_clock::now();
            for (int load = 0; load < kLoads; ++load) {
                panel->SetLiangZZ(middle, comId);
                panel->ReloadGrid();
            }
            result.row.seconds = std::min(result.row.seconds, bench::secondsSince(start) / kLoads);
        }

        state.PauseTiming();
        result.spans = panel->m_grid.GetRowCount();
        result.related = panel->m_aRelatedIds.length();
        results()[k] = result;
        state.counters["spans"] = result.spans;
        state.counters["related"] = result.related;
        panel->DestroyWindow();
        panel.reset();
        CLiangDatasetImp::Release();
        floor.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadPanel)->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    bench::runBenchmarks(argc, argv);
    bench::printHeader("     k  spans  related  per load (ms)");
    const Result* previous = nullptr;
    for (const auto& [k, r] : results()) {
        bench::printRow("pfinput load", r.row, previous ? &previous->row : nullptr);
        std::printf("%6d %6d %8d %14.3f\n", k, r.spans, r.related, 1000.0 * r.row.seconds);
        previous = &r;
    }
    return 0;
}
