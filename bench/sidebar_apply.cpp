// The side-bar table applied to the recognised beams of generated projects: 1, 4 and 16 floors
// of 10 x 10 bays, and one floor of k x k bays (k = 10, 20, 40); a column at every node, a frame
// beam along every grid line between two nodes, perimeter walls, a slab and a raft slab over
// each bay. Rows, each over every floor of the project: the clearing step of an application
// ("ClearTableSideBars"), the application ("ApplyYaoJinToFloor"), and the opening and saving of
// the floors' drawings that both include ("open + save"). Prints the sizes, each row's time (the
// best of three runs), per floor and per span, one bare pass over each floor's entities (open for
// read, getGeomExtents, close) with the ratio of the work net of opening and saving to it, and
// the growth per four times the members.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "BenchMain.h"
#include "BenchReport.h"
#include "MemberElevations.h"
#include "ProjectDrawing.h"
#include "beam/logic/LiangLogic.h"
#include "cad/CommandRunner.h"
#include "cad/DocumentHost.h"
#include "mfc/Arrays.h"
#include "shell/TessarelEntry.h"
#include "suite/base/KvConfig.h"
#include "suite/builder/FloorBuilder.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/entities/KvAcEntity.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/models/LiangExport.h"
#include "tables/ApplyLiangYaoJin.h"
#include "tables/Dlg_LiangYaoJin.h"
#include "win32/ScriptQueue.h"

namespace {

constexpr double kSpan = 6000.0;
constexpr int kRuns = 3;

struct Result {
    bench::Row row;
    int floors = 0;
    int spans = 0;
    double netSeconds = 0.0; // the row's time less the opening and saving it includes
};
constexpr auto results = bench::results<Result>;

using bench::secondsSince;

// A project of `floors` floors, each drawing the same recognised k x k floor, the module loaded.
class SideBarProject : public bench::ProjectDrawing {
public:
    SideBarProject(int k, int floors) : ProjectDrawing("sidebar_apply")
    {
        tessarel::suite::FloorBuilder builder(*db);
        tessarel::suite::GridFloorSpec spec;
        spec.bays = k;
        spec.span = kSpan;
        spec.beamComId = addComponent(builder, 101, {{L"", L"Width", L"300"}, {L"", L"ljpz", L"A"}});
        spec.columnComId = addComponent(builder, 201);
        spec.wallComId = addComponent(builder, 302);
        spec.slabComId = addComponent(builder, 401, {{L"", L"hd", L"120"}});
        const int raft = addComponent(builder, 507, {{L"", L"hd", L"300"}});
        const tessarel::suite::GridFloorIds ids = tessarel::suite::buildGridFloor(builder, spec);
        bench::setGridElevations(ids);
        tessarel::suite::SlabTop foundation;
        foundation.top = -3000;
        for (int j = 0; j < k; ++j)
            for (int i = 0; i < k; ++i) {
                const double x = i * kSpan, y = j * kSpan;
                builder.addMat(raft, {{{x, y, 0}}, {{x + kSpan, y, 0}}, {{x + kSpan, y + kSpan, 0}}, {{x, y + kSpan, 0}}},
                               foundation);
            }
        for (int b = 0; b < ids.beams.length(); ++b) {
            AcDbObjectIdArray piece;
            piece.append(ids.beams[b]);
            CLiangExport::GroupLiang(piece);
        }
        tessarel::suite::setConfigPath(folder / "KvConfig.ini");
        acrxEntryPoint(AcRx::kInitAppMsg, &appId);
        auto& queue = tessarel::script::InputQueue::instance();
        queue.clear();
        queue.push(L"<select all>");
        tessarel::cad::runCommand(L"RECOGNISEZZ");
        queue.clear();

        AcDbObjectIdArray supports;
        SLPubFun::GetObjsOfKey(db.get(), -5, supports);
        for (int s = 0; s < supports.length(); ++s) {
            CKvAcLiangZZ* zz = nullptr;
            if (acdbOpenObject(zz, supports[s], AcDb::kForRead) == Acad::eOk) {
                spansPerFloor += zz->GetKuaCount();
                zz->close();
            }
        }
        // The floors' drawings lie in the project folder, none shown in the editor.
        tessarel::cad::closeDocument(document);
        document = nullptr;
        db->saveAs((folder / "F1.dwg").wstring().c_str());
        for (int f = 1; f <= floors; ++f) {
            const std::wstring name = L"F" + std::to_wstring(f) + L".dwg";
            if (f > 1)
                std::filesystem::copy_file(folder / "F1.dwg", folder / name);
            floorIds.Add(static_cast<UINT>(project->addFloor({0, L"第" + std::to_wstring(f) + L"层", f, 3000, 3000 * (f - 1), f, 1, name})));
        }
        types.Add(101);
        members = bench::membersOf(*db);
    }
    ~SideBarProject()
    {
        CLiangLogic::Release();
        acrxEntryPoint(AcRx::kUnloadAppMsg, &appId);
    }

    // The bare pass over every floor's entities, each floor's drawing read for it.
    double barePass() const
    {
        double seconds = 0.0;
        for (INT_PTR f = 0; f < floorIds.GetSize(); ++f) {
            CString path;
            int owned = 0;
            AcDbDatabase* floorDb = CApplyLiangYaoJin::OpenFloorDwg(static_cast<int>(floorIds[f]), path, owned);
            if (!floorDb)
                continue;
            seconds += bench::barePassSeconds(*floorDb);
            if (owned)
                delete floorDb;
        }
        return seconds;
    }
    double openAndSave() const
    {
        const auto start = std::chrono::steady_clock::now();
        for (INT_PTR f = 0; f < floorIds.GetSize(); ++f) {
            CString path;
            int owned = 0;
            if (AcDbDatabase* floorDb = CApplyLiangYaoJin::OpenFloorDwg(static_cast<int>(floorIds[f]), path, owned))
                CApplyLiangYaoJin::CloseFloorDwg(floorDb, path, owned);
        }
        return secondsSince(start);
    }
    double clear() const
    {
        CDlg_LiangYaoJin dialog;
        const auto start = std::chrono::steady_clock::now();
        dialog.ClearTableSideBars(floorIds, types);
        return secondsSince(start);
    }
    double apply() const
    {
        CStringArray widths, heights;
        widths.Add(L"0<w<=300");
        heights.Add(L"0<hw<=500");
        heights.Add(L"500<hw<=700");
        NDbDataSet table;
        table.AddField(L"梁宽(w)\\梁高(hw/h)", NFIELD_TEXT);
        table.AddField(heights[0], NFIELD_TEXT);
        table.AddField(heights[1], NFIELD_TEXT);
        const int row = table.InsertRow(0);
        table.SetAsString(0, row, widths[0]);
        table.SetAsString(1, row, L"G2B12");
        table.SetAsString(2, row, L"G4B14");
        CApplyLiangYaoJin applier;
        applier.Init(widths, heights, &table);
        const auto start = std::chrono::steady_clock::now();
        for (INT_PTR f = 0; f < floorIds.GetSize(); ++f)
            applier.ApplyYaoJinToFloor(static_cast<int>(floorIds[f]), types);
        return secondsSince(start);
    }

    CUIntArray floorIds;
    CUIntArray types;
    int spansPerFloor = 0;
    int members = 0;
    int appId = 0;
};

// One project: each row's best of kRuns, keyed by the project's members.
void measure(benchmark::State& state, const char* series, int k, int floors)
{
    bench::registerMemberClasses();
    for (auto _ : state) {
        state.PauseTiming();
        auto p = std::make_unique<SideBarProject>(k, floors);
        state.ResumeTiming();
        double open = HUGE_VAL, cleared = HUGE_VAL, applied = HUGE_VAL;
        for (int run = 0; run < kRuns; ++run) {
            open = std::min(open, p->openAndSave());
            cleared = std::min(cleared, p->clear());
            applied = std::min(applied, p->apply());
        }
        state.PauseTiming();
        const double bare = p->barePass();
        const int members = p->members * floors;
        const int spans = p->spansPerFloor * floors;
        auto keep = [&](const std::string& row, double seconds) {
            Result r;
            r.row = {members, seconds, bare};
            r.floors = floors;
            r.spans = spans;
            r.netSeconds = std::max(0.0, seconds - open);
            results()[std::string(series) + row][members] = r;
        };
        keep(" open + save", open);
        keep(" ClearTableSideBars", cleared);
        keep(" ApplyYaoJinToFloor", applied);
        state.counters["spans"] = spans;
        p.reset();
        state.ResumeTiming();
    }
}

void BM_Floors(benchmark::State& state)
{
    measure(state, "floors", 10, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_Floors)->Arg(1)->Arg(4)->Arg(16)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Bays(benchmark::State& state)
{
    measure(state, "bays", static_cast<int>(state.range(0)), 1);
}
BENCHMARK(BM_Bays)->Arg(10)->Arg(20)->Arg(40)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    bench::runBenchmarks(argc, argv);
    std::printf("%-30s %7s %7s %9s %11s %12s %9s %10s %11s %13s\n", "row", "floors", "spans", "members", "time (s)",
                "bare (ms)", "net/bare", "growth/4x", "per floor", "per span (us)");
    for (const char* series : {"floors", "bays"})
        for (const char* row : {" open + save", " ClearTableSideBars", " ApplyYaoJinToFloor"}) {
            const std::string name = std::string(series) + row;
            const Result* previous = nullptr;
            for (const auto& [members, r] : results()[name]) {
                std::printf("%-30s %7d %7d %9d %11.3f %12.3f %9.1f ", name.c_str(), r.floors, r.spans, members,
                            r.row.seconds, r.row.bareSeconds * 1e3,
                            r.row.bareSeconds > 0.0 ? r.netSeconds / r.row.bareSeconds : 0.0);
                if (previous)
                    std::printf("%10.2f ", bench::growthPer4x(r.row.seconds, previous->row.seconds, members,
                                                               previous->row.members));
                else
                    std::printf("%10s ", "-");
                std::printf("%11.3f %13.2f\n", r.row.seconds / r.floors, 1e6 * r.row.seconds / std::max(1, r.spans));
                previous = &r;
            }
        }
    return 0;
}
