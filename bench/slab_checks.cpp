// The whole-floor checks of slab bars, on generated floors of k x k bays with one slab (or raft
// slab) per bay (k = 5, 10, 20, 40), X and Y bottom and top bars in every bay, a double-layer
// two-way bar in every seventh bay, a chair in every fifth and a second X bottom bar in every
// eleventh:
// - "layering check, slabs" and "layering check, raft slabs": the whole-drawing checks;
// - "chair repeat": the chair repeat check of the slab chairs;
// - "CHECKBANJINAREA": the command's work without its panel: every bar re-attached, then the
//   slabs coloured for bottom bars both ways.
// Each check runs on a floor whose drawing index has taken in every bar. Prints per row the
// members, the time, one bare pass over the floor's entities (open for read,
// getGeomExtents, close) with the ratio to it, and the growth per four times the members.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BenchMain.h"
#include "BayFloor.h"
#include "BenchReport.h"
#include "cad/AcDbEntity.h"
#include "cad/AcDbExtents.h"
#include "shell/TessarelEntry.h"
#include "slab/BanLogic.h"
#include "slab/CheckBanJinOverSCSX.h"
#include "suite/base/KvConfig.h"
#include "suite/builder/FloorBuilder.h"
#include "suite/kernel/SpatialIndex.h"

namespace {

using bench::kBaySpan;
using bench::secondsSince;

void keepBest(const char* row, int k, const bench::Row& result)
{
    bench::keepFastest(bench::results<bench::Row>()[row], k, result);
}

// A fresh project and drawing with the k x k grid, its slabs (or raft slabs over its bays) and
// their bars, with the module loaded so that the bar operations answer their keys.
class Floor : public bench::BayFloor {
public:
    Floor(int k, bool raft) : BayFloor("slab_checks", k, !raft)
    {
        if (raft) {
            const int matCom = component(507);
            for (int i = 0; i < k; ++i)
                for (int j = 0; j < k; ++j) {
                    const double x = i * kBaySpan, y = j * kBaySpan;
                    slabs.append(builder->addMat(matCom, {{{x, y, 0}},
                                                          {{x + kBaySpan, y, 0}},
                                                          {{x + kBaySpan, y + kBaySpan, 0}},
                                                          {{x, y + kBaySpan, 0}}}));
                }
        }
        tessarel::suite::kernel::DrawingIndex::of(db.get());
        tessarel::suite::setConfigPath(folder / "KvConfig.ini");
        acrxEntryPoint(AcRx::kInitAppMsg, &appId);
        const int bottom = component(raft ? 1201 : 1101), top = component(raft ? 1202 : 1102);
        const int scsx = raft ? -1 : component(1104), chair = raft ? -1 : component(1108);
        CBanLogic& logic = *CBanLogic::Instance();
        for (int i = 0; i < slabs.length(); ++i) {
            std::vector<std::pair<int, AcGeVector3d>> bars = {{bottom, AcGeVector3d::kXAxis},
                                                              {bottom, AcGeVector3d::kYAxis},
                                                              {top, AcGeVector3d::kXAxis},
                                                              {top, AcGeVector3d::kYAxis}};
            if (i % 11 == 3)
                bars.push_back({bottom, AcGeVector3d::kXAxis});
            if (scsx != -1 && i % 7 == 2)
                bars.push_back({scsx, AcGeVector3d::kXAxis});
            for (auto& [comId, dir] : bars) {
                AcGePoint3d pt;
                AcDbObjectId bar;
                logic.BuildSLGJ(comId, slabs[i], pt, 0, dir, bar);
            }
            AcDbObjectId id;
            AcDbEntity* slab = nullptr;
            AcDbExtents box;
            if (chair == -1 || i % 5 != 1 || acdbOpenAcDbEntity(slab, slabs[i], AcDb::kForRead) != Acad::eOk)
                continue;
            slab->getGeomExtents(box);
            slab->close();
            logic.CreateCJBy(chair, slabs[i], box.minPoint() + (box.maxPoint() - box.minPoint()) / 2, id);
        }
        // The drawing's index takes in the bars just drawn, as the first query after drawing
        // them would, so that the rows time the checks alone.
        tessarel::suite::kernel::DrawingIndex::of(db.get())->size();
    }
    ~Floor()
    {
        acrxEntryPoint(AcRx::kUnloadAppMsg, &appId);
        CBanLogic::Release();
    }

    int appId = 0;
};

template <class Work>
void Measure(benchmark::State& state, const char* row, bool raft, Work work)
{
    const int k = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto floor = std::make_unique<Floor>(k, raft);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const size_t findings = work(*floor->db);
        const double seconds = secondsSince(start);
        state.PauseTiming();
        state.counters["findings"] = static_cast<double>(findings);
        keepBest(row, k, {bench::membersOf(*floor->db), seconds, bench::barePassSeconds(*floor->db)});
        floor.reset();
        state.ResumeTiming();
    }
}

void BM_LayeringSlabs(benchmark::State& state)
{
    Measure(state, "layering check, slabs", false, [](AcDbDatabase& db) {
        std::vector<SLPubFun::ErrorInfo> errors;
        CCheckBanJinOverSCSX().CheckBanJinOverSCSX(errors, &db);
        return errors.size();
    });
}
BENCHMARK(BM_LayeringSlabs)->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_LayeringRafts(benchmark::State& state)
{
    Measure(state, "layering check, raft slabs", true, [](AcDbDatabase& db) {
        std::vector<SLPubFun::ErrorInfo> errors;
        CCheckBanJinOverSCSX().CheckFBanJinOverSCSX(errors, &db);
        return errors.size();
    });
}
BENCHMARK(BM_LayeringRafts)->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_ChairRepeat(benchmark::State& state)
{
    Measure(state, "chair repeat", false, [](AcDbDatabase& db) {
        std::vector<SLPubFun::ErrorInfo> errors;
        CCheckBanJinOverSCSX().CheckCJRepeat(1108, errors, &db);
        return errors.size();
    });
}
BENCHMARK(BM_ChairRepeat)->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_CheckBanJinArea(benchmark::State& state)
{
    Measure(state, "CHECKBANJINAREA", false, [](AcDbDatabase& db) {
        CBanLogic::Instance()->UpdateAttachAllBanJin(&db, 0);
        CBanLogic::Instance()->CheckBanJinZone(1101, 3);
        return size_t(0);
    });
}
BENCHMARK(BM_CheckBanJinArea)->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    bench::registerMemberClasses();
    bench::runBenchmarks(argc, argv);
    bench::printHeader("bays");
    bench::printSeries({"layering check, slabs", "layering check, raft slabs", "chair repeat", "CHECKBANJINAREA"},
                       bench::results<bench::Row>(), bench::rowOf, [](int k, const bench::Row&) { std::printf("%dx%d\n", k, k); });
    return 0;
}
