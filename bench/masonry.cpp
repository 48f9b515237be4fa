// Masonry-wall reinforcement of generated floors (k x k bays of 6000: a column at every node,
// masonry walls along the inner grid lines from node to node, concrete walls round the edge, a
// constructional column in the middle of every other masonry wall, a short concrete leg in every
// bay, the axis grid on the lines): placement at the crossings of every masonry wall, the same
// placement again (every new piece erased as a repeat), the binding of every piece to its wall
// after the handles were cleared, and the short-leg check of every concrete wall with its result
// tree (the fastest of three runs). Prints the floor's members,
// each row's time, its growth per four times the members and its ratio to one bare pass over the
// floor's entities.
#include <benchmark/benchmark.h>

#include "BenchMain.h"
#include "BenchReport.h"
#include "ProjectDrawing.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/OperationKeys.h"
#include "suite/builder/FloorBuilder.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/CSLComponentManager.h"
#include "wall_column/Dialog_CheckDZQ.h"
#include "wall_column/DlgShowCheckDZQ.h"
#include "wall_column/QiangCmds.h"
#include "wall_column/QiangLogic.h"

namespace {

constexpr double kSpan = 6000.0;

class MasonryFloor : public bench::ProjectDrawing {
public:
    explicit MasonryFloor(int k) : ProjectDrawing("masonry")
    {
        bench::registerMemberClasses();
        tessarel::suite::FloorBuilder builder(*db);
        const int column = addComponent(builder, 201);
        const int gzz = addComponent(builder, 202);
        const int shear = addComponent(builder, 302, {{L"", L"Width", L"200"}});
        const int masonry = addComponent(builder, 304, {{L"", L"Width", L"200"}});
        CSLComponentManager::Instance()->SetCurComID(
            addComponent(builder, 312, {{L"", L"S_qsrcd", L"Ln/4"}, {L"", L"S_gsrcd", L"300"}}));
        builder.setStorey(0.0, 3000.0);
        for (int i = 0; i <= k; ++i)
            for (int j = 0; j <= k; ++j)
                builder.addColumn(column, AcGePoint3d(i * kSpan, j * kSpan, 0), 500, 500);
        int n = 0;
        auto wallAlong = [&](const AcGePoint3d& from, const AcGePoint3d& to, bool edge) {
            if (edge) {
                builder.addWall(shear, from, to, 200);
                return;
            }
            walls.append(builder.addWall(masonry, from, to, 200));
            if (n++ % 2 == 0)
                builder.addColumn(gzz, from + (to - from) / 2.0, 240, 240);
        };
        std::vector<double> lines;
        for (int i = 0; i <= k; ++i)
            lines.push_back(i * kSpan);
        builder.addAxisGrid(lines, lines);
        for (int i = 0; i < k; ++i)
            for (int j = 0; j < k; ++j)
                builder.addWall(shear, AcGePoint3d(i * kSpan + 2000, j * kSpan + 3000, 0),
                                AcGePoint3d(i * kSpan + 2800, j * kSpan + 3000, 0), 200);
        for (int line = 0; line <= k; ++line)
            for (int bay = 0; bay < k; ++bay) {
                const bool edge = line == 0 || line == k;
                wallAlong(AcGePoint3d(bay * kSpan, line * kSpan, 0), AcGePoint3d((bay + 1) * kSpan, line * kSpan, 0),
                          edge);
                wallAlong(AcGePoint3d(line * kSpan, bay * kSpan, 0), AcGePoint3d(line * kSpan, (bay + 1) * kSpan, 0),
                          edge);
            }
    }

    AcDbObjectIdArray walls; // the masonry walls
};

AcDbObjectIdArray pieces()
{
    AcDbObjectIdArray ids;
    SLPubFun::GetObjsOfKey(EOp_QTJJ, ids);
    return ids;
}

struct Result {
    bench::Row place, again, bind, check;
    int pieces = 0, piecesAgain = 0, bound = 0, findings = 0, treeRows = 0;
};
std::map<int, Result>& results()
{
    static std::map<int, Result> r;
    return r;
}

template <class Work>
double timed(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return bench::secondsSince(start);
}

void BM_Masonry(benchmark::State& state)
{
    const int k = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto floor = std::make_unique<MasonryFloor>(k);
        Result r;
        r.place.bareSeconds = bench::barePassSeconds(*floor->db, &r.place.members);
        AcDbObjectIdArray out;
        r.place.seconds = timed([&] { CQiangLogic::Instance()->CreateQTJJ_Cross(floor->walls, out); });
        r.pieces = pieces().length();
        r.again = r.place;
        r.again.seconds = timed([&] { CQiangLogic::Instance()->CreateQTJJ_Cross(floor->walls, out); });
        r.piecesAgain = pieces().length();
        const AcDbObjectIdArray all = pieces();
        for (int i = 0; i < all.length(); ++i) {
            CKvAcQTJJ* piece = nullptr;
            if (acdbOpenObject(piece, all[i], AcDb::kForWrite) != Acad::eOk)
                continue;
            piece->SetWallHdl(CString());
            piece->close();
        }
        r.bind = r.place;
        r.bind.seconds = timed([] { CQiangCmds::Instance()->QJJJAdaptWall(); });
        for (int i = 0; i < all.length(); ++i) {
            CKvAcQTJJ* piece = nullptr;
            if (acdbOpenObject(piece, all[i], AcDb::kForRead) != Acad::eOk)
                continue;
            r.bound += piece->GetWallHdl().IsEmpty() ? 0 : 1;
            piece->close();
        }
        // The check changes nothing, so the fastest of three runs stands for it.
        r.check = r.place;
        r.check.seconds = 0.0;
        for (int run = 0; run < 3; ++run) {
            const double seconds = timed([&] {
            CDialog_CheckDZQ criteria;
            AcArray<AcDbObjectId> found[3];
            criteria.FindLegRatioWalls(found[0]);
            criteria.FindThinLegWalls(found[1]);
            criteria.FindShortLegWalls(found[2]);
            for (int c = 0; c < 3; ++c) {
                std::vector<SLPubFun::ErrorInfo> records(found[c].length());
                for (int i = 0; i < found[c].length(); ++i)
                    records[i].ids.append(found[c][i]);
                criteria.AddFindings(c + 1, records);
            }
            CDlgShowCheckDZQ panel;
            panel.FillCheckResult(criteria.GetFindings());
            r.findings = static_cast<int>(criteria.GetFindings().GetSize());
            r.treeRows = panel.GetDataSet() ? panel.GetDataSet()->GetRowCount() : 0;
            });
            r.check.seconds = run == 0 ? seconds : std::min(r.check.seconds, seconds);
        }
        results()[k] = r;
        state.counters["members"] = r.place.members;
        state.counters["pieces"] = r.pieces;
        floor.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Masonry)->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    bench::runBenchmarks(argc, argv);
    bench::printHeader("     k   pieces / findings, tree rows");
    const Result* previous = nullptr;
    for (const auto& [k, r] : results()) {
        bench::printRow("placement", r.place, previous ? &previous->place : nullptr);
        std::printf("%6d %8d\n", k, r.pieces);
        bench::printRow("again", r.again, previous ? &previous->again : nullptr);
        std::printf("%6d %8d\n", k, r.piecesAgain);
        bench::printRow("bind all", r.bind, previous ? &previous->bind : nullptr);
        std::printf("%6d %8d\n", k, r.bound);
        bench::printRow("short-leg check", r.check, previous ? &previous->check : nullptr);
        std::printf("%6d %8d %6d\n", k, r.findings, r.treeRows);
        previous = &r;
    }
    return 0;
}
