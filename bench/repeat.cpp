// The duplicate checks over generated floors of n = 1k, 4k and 16k bars: hanger bars on the
// crossings of a beam grid and pieces of masonry-wall reinforcement along rows, a quarter of
// them doubled; slab bars for the erasing check, one in the first list and two (its twin and
// another) in the second on every slab of a grid; and one cluster of 500 hanger bars at one
// point, whose findings are every pair by definition. Prints each row's members, the time of
// the first call after the drawing's index is built, its growth per four times the members and its ratio to one bare pass over the
// floor's entities.
#include <benchmark/benchmark.h>

#include "BenchMain.h"
#include "BenchReport.h"
#include "ProjectDrawing.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "beam/commands/DiaoJinLinks.h"
#include "common/OperationKeys.h"
#include "export/TessarelOpExport.h"
#include "ops/SteelBarOpBase.h"
#include "slab/BanLogic.h"
#include "suite/builder/FloorBuilder.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/kernel/SpatialIndex.h"

namespace {

using tessarel::suite::RebarKind;
using tessarel::suite::RebarSpec;

constexpr double kSpacing = 1000.0;

struct Result {
    bench::Row row;
    int found = 0;
};

std::map<std::string, std::map<int, Result>>& series()
{
    static std::map<std::string, std::map<int, Result>> rows;
    return rows;
}

// The fastest of rounds calls of a check that changes nothing (one call of one that does), the
// first one after the drawing's index, which every query shares, is built, without the kernel's
// candidate lists of the later calls.
template <class Check>
Result timeBest(AcDbDatabase& db, int rounds, Check check)
{
    Result r;
    r.row.bareSeconds = bench::barePassSeconds(db, &r.row.members);
    tessarel::suite::kernel::DrawingIndex::of(&db);
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        r.found = check();
        const double seconds = bench::secondsSince(start);
        r.row.seconds = round == 0 ? seconds : std::min(r.row.seconds, seconds);
    }
    return r;
}

class Floor : public bench::ProjectDrawing {
public:
    explicit Floor(const char* name) : ProjectDrawing(name), builder(*db) { bench::registerMemberClasses(); }
    ~Floor()
    {
        CSteelBarOpBase_DiaoJin::Release();
        CSteelBarOpBase_DiJin::Release();
        CBanLogic::Release();
    }
    int findings(void (*check)(std::vector<SLPubFun::ErrorInfo>&, AcDbDatabase*))
    {
        std::vector<SLPubFun::ErrorInfo> errors;
        check(errors, db.get());
        return static_cast<int>(errors.size());
    }

    tessarel::suite::FloorBuilder builder;
};

// Grid sides for n members of which a quarter are twins: n / 1.25 places.
int sideFor(int n) { return static_cast<int>(std::ceil(std::sqrt(n / 1.25))); }

// Hanger bars on the crossings of a side x side beam grid, linked to the two beams there; every
// fourth has a twin with the same links.
Result hangerRow(int n)
{
    Floor floor("repeat-hanger");
    CSteelBarOpBase_DiaoJin::Instance();
    const int beamCom = floor.addComponent(floor.builder, 101);
    const int djCom = floor.addComponent(floor.builder, 109);
    const int side = sideFor(n);
    std::vector<AcDbObjectId> rows, columns;
    for (int i = 0; i < side; ++i) {
        const double far = side * kSpacing;
        rows.push_back(floor.builder.addBeam(beamCom, {{{-500, i * kSpacing, 0}}, {{far, i * kSpacing, 0}}}, 300, 600)[0]);
        columns.push_back(
            floor.builder.addBeam(beamCom, {{{i * kSpacing, -500, 0}}, {{i * kSpacing, far, 0}}}, 300, 600)[0]);
    }
    int placed = 0;
    for (int j = 0; j < side && placed < n; ++j)
        for (int i = 0; i < side && placed < n; ++i)
            for (int copy = 0; copy < ((i + j * side) % 4 == 0 ? 2 : 1) && placed < n; ++copy, ++placed) {
                RebarSpec spec;
                spec.kind = RebarKind::kHangerBar;
                spec.comId = djCom;
                spec.at = AcGePoint3d(i * kSpacing, j * kSpacing, 0);
                SetDJLinks(floor.builder.addRebar(spec), rows[j], columns[i]);
            }
    return timeBest(*floor.db, 1, [&] { return floor.findings(&CTessarelOpExport::JudgeRepeat_DiaoJin); });
}

// Pieces of masonry-wall reinforcement 800 long in rows, every fourth doubled.
Result masonryRow(int n)
{
    Floor floor("repeat-masonry");
    const int qtjj = floor.addComponent(floor.builder, 312);
    const int side = sideFor(n);
    int placed = 0;
    for (int j = 0; j < side && placed < n; ++j)
        for (int i = 0; i < side && placed < n; ++i)
            for (int copy = 0; copy < ((i + j * side) % 4 == 0 ? 2 : 1) && placed < n; ++copy, ++placed) {
                RebarSpec spec;
                spec.kind = RebarKind::kMasonryBar;
                spec.comId = qtjj;
                spec.begin = AcGePoint3d(i * kSpacing, j * kSpacing, 0);
                spec.end = spec.begin + AcGeVector3d(800, 0, 0);
                spec.outline = {{spec.begin + AcGeVector3d(0, -50, 0)},
                                {spec.end + AcGeVector3d(0, -50, 0)},
                                {spec.end + AcGeVector3d(0, 50, 0)},
                                {spec.begin + AcGeVector3d(0, 50, 0)}};
                floor.builder.addRebar(spec);
            }
    return timeBest(*floor.db, 1, [&] { return floor.findings(&CTessarelOpExport::JudgeRepeat_Qtjj); });
}

// On each of n / 2 slabs a bar of the first list, its twin and a second bar of the second list.
Result slabRow(int n)
{
    Floor floor("repeat-slab");
    CSteelBarOpBase_DiJin::Instance();
    const int slabCom = floor.addComponent(floor.builder, 401);
    const int barCom = floor.addComponent(floor.builder, 1101);
    const int slabs = n / 2;
    const int side = static_cast<int>(std::ceil(std::sqrt(slabs)));
    AcDbObjectIdArray first, second;
    CBanLogic* logic = CBanLogic::Instance();
    for (int k = 0; k < slabs; ++k) {
        const double x = (k % side) * kSpacing, y = (k / side) * kSpacing;
        const AcDbObjectId slab = floor.builder.addSlab(
            slabCom, {{{x, y, 0}}, {{x + kSpacing, y, 0}}, {{x + kSpacing, y + kSpacing, 0}}, {{x, y + kSpacing, 0}}});
        for (const auto& [at, list] : {std::pair{300.0, &first}, std::pair{300.0, &second}, std::pair{700.0, &second}}) {
            AcGePoint3d pt(x + 500, y + at, 0);
            AcGeVector3d dir(1, 0, 0);
            AcDbObjectId bar;
            if (logic->BuildSLGJ(barCom, slab, pt, 1, dir, bar))
                list->append(bar);
        }
    }
    return timeBest(*floor.db, 1, [&] {
        AcDbObjectIdArray before, after;
        SLPubFun::GetObjsOfKey(floor.db.get(), CKvAcBanJin::desc(), before);
        CTessarelOpExport::JudgeRepeat(first, second);
        SLPubFun::GetObjsOfKey(floor.db.get(), CKvAcBanJin::desc(), after);
        return before.length() - after.length();
    });
}

// Hanger bars at one point, all parallel: every pair is a finding.
Result clusterRow(int n)
{
    Floor floor("repeat-cluster");
    CSteelBarOpBase_DiaoJin::Instance();
    const int djCom = floor.addComponent(floor.builder, 109);
    for (int k = 0; k < n; ++k) {
        RebarSpec spec;
        spec.kind = RebarKind::kHangerBar;
        spec.comId = djCom;
        spec.at = AcGePoint3d(k * 0.1, 0, 0);
        floor.builder.addRebar(spec);
    }
    return timeBest(*floor.db, 1, [&] {
        std::vector<SLPubFun::ErrorInfo> errors;
        CTessarelOpExport::JudgeSteelRepeat_Comn(static_cast<CRegistOpSingle::EOpSingle_T>(EOp_DiaoJin), errors,
                                                 floor.db.get());
        return static_cast<int>(errors.size());
    });
}

void BM_Repeat(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        series()["hanger bars"][n] = hangerRow(n);
        series()["masonry"][n] = masonryRow(n);
        series()["slab bars"][n] = slabRow(n);
        state.counters["members"] = series()["hanger bars"][n].row.members;
    }
}
BENCHMARK(BM_Repeat)->Arg(1000)->Arg(4000)->Arg(16000)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Cluster(benchmark::State& state)
{
    for (auto _ : state)
        series()["cluster"][500] = clusterRow(500);
}
BENCHMARK(BM_Cluster)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    bench::runBenchmarks(argc, argv);
    bench::printHeader("     n  found");
    bench::printSeries({"hanger bars", "masonry", "slab bars", "cluster"}, series(),
                       [](const Result& r) -> const bench::Row& { return r.row; },
                       [](int n, const Result& r) { std::printf("%6d %6d\n", n, r.found); });
    std::printf("(cluster: every pair of 500 parallel bars is a finding, so it grows with the pairs)\n");
    return 0;
}
