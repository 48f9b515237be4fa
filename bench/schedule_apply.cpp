// Schedules against the project: each extract, the apply of the extracted rows with overwrite on,
// and a second apply under new names that creates every component, on generated projects of
// columns, walls, frame beams, bored piles and footings on four floors. Beside each: one bare pass
// over the same components (each one's parameter set and section table read once).
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "BenchReport.h"
#include "suite/dataset/CProject_VectorParmsTable.h"
#include "suite/project/CGJ_UIControl.h"
#include "suite/project/CProjectConnectTransaction.h"
#include "suite/project/CSLComponentManager.h"
#include "suite/project/ComponentTemplates.h"
#include "suite/project/ProjectDb.h"
#include "tables/Zhu_LiangTableInfo.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const int kTypes[] = {201, 302, 101, 513, 503};

// A project of n components spread over four floors, each made as a schedule makes it.
fs::path makeProject(int n)
{
    static std::atomic<int> counter{0};
    const fs::path folder = fs::temp_directory_path() /
                            ("tessarel-bench-schedules-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(folder);
    tessarel::suite::ProjectDb& db = tessarel::suite::createProject(folder);
    int floors[4];
    for (int f = 0; f < 4; ++f)
        floors[f] = db.addFloor({0, L"F" + std::to_wstring(f + 1), f + 1, 3000, 3000 * f, f + 1, 1, L""});
    tessarel::suite::addSystemDefaultParms(db);
    CProjectConnectTransaction transaction;
    for (int i = 0; i < n; ++i) {
        int id = -1;
        const int type = kTypes[i % 5];
        CGJ_UIControl::Instance()->InsertGJ(type, floors[(i / 5) % 4], CString((L"M" + std::to_wstring(i)).c_str()), 1,
                                            id);
    }
    return folder;
}

double barePass()
{
    double best = HUGE_VAL;
    const auto components = tessarel::suite::currentProject()->components();
    size_t rows = 0;
    for (int round = 0; round < 3; ++round) {
        const auto start = Clock::now();
        for (const auto& component : components) {
            NDataModelDataSet* set = nullptr;
            CProject_VectorParmsTable* table = nullptr;
            if (CSLComponentManager::Instance()->GetComParmDataSet(component.id, set))
                rows += set->GetRowCount();
            if (CSLComponentManager::Instance()->GetVectorParmDataSet(component.id, table))
                rows += table->GetRowCount();
            delete set;
            delete table;
        }
        best = std::min(best, bench::secondsSince(start));
    }
    return rows ? best : 0.0;
}

template <class Rows>
void rename(Rows& rows)
{
    for (INT_PTR i = 0; i < rows.GetSize(); ++i) {
        rows[i].name += L"N";
        rows[i].comId = 0;
    }
}

struct Timings {
    double extract = 0, apply = 0, create = 0;
};

Timings run()
{
    CZhu_LiangTableInfo info;
    CZhu_LiangTableInfo::ZhuRows zhu;
    CZhu_LiangTableInfo::LianLiangRows liang;
    CZhu_LiangTableInfo::GZHRows gzh;
    CZhu_LiangTableInfo::QiangRows qiang;
    CZhu_LiangTableInfo::DuLiJiChuRows jc;
    CUIntArray ids;
    Timings t;
    auto start = Clock::now();
    info.GetZhuTableFromProject(zhu);
    info.GetLianLiangTableFromProject(101, liang);
    info.GetGZHTableFromProject(gzh);
    info.GetQiangTableFromProject(qiang);
    info.GetDuLiJiChuTableFromProject(jc);
    t.extract = bench::secondsSince(start);
    auto applyAll = [&] {
        info.ApplyZhuTable(zhu, 1, ids);
        info.ApplyLianLiangTable(101, liang, 1);
        info.ApplyGZHTable(gzh, 1, ids);
        info.ApplyQiangTable(qiang, 1);
        info.ApplyDuLiJiChuTable(jc, 1);
    };
    start = Clock::now();
    applyAll();
    t.apply = bench::secondsSince(start);
    rename(zhu), rename(liang), rename(gzh), rename(qiang), rename(jc);
    start = Clock::now();
    applyAll();
    t.create = bench::secondsSince(start);
    return t;
}

} // namespace

int main()
{
    std::printf("%-8s %12s %12s %12s %12s %9s %9s %9s\n", "members", "bare (ms)", "extract/row", "apply/row",
                "create/row", "extract", "apply", "create");
    std::printf("%-8s %12s %12s %12s %12s %9s %9s %9s\n", "", "", "(us)", "(us)", "(us)", "x bare", "x bare",
                "x bare");
    Timings previous;
    int previousN = 0;
    for (int n : {1000, 4000, 16000}) {
        const fs::path folder = makeProject(n);
        const double bare = barePass();
        const Timings t = run();
        std::printf("%-8d %12.2f %12.2f %12.2f %12.2f %9.1f %9.1f %9.1f\n", n, bare * 1e3, t.extract / n * 1e6,
                    t.apply / n * 1e6, t.create / n * 1e6, t.extract / bare, t.apply / bare, t.create / bare);
        if (previousN)
            std::printf("%-8s growth per 4x: extract %.2f, apply %.2f, create %.2f\n", "",
                        bench::growthPer4x(t.extract, previous.extract, n, previousN),
                        bench::growthPer4x(t.apply, previous.apply, n, previousN),
                        bench::growthPer4x(t.create, previous.create, n, previousN));
        previous = t;
        previousN = n;
        tessarel::suite::closeProject();
        fs::remove_all(folder);
    }
    return 0;
}
