// Schedules against the project: each extract, the apply of the extracted rows with overwrite on,
// and a second apply under new names that creates every component, on generated projects of
// columns, walls, frame beams, bored piles and footings on four floors. Beside each: one bare pass
// over the same components (each one's parameter set and section table read once). Then the column
// schedule dialog's apply of n members with three floor rows each, beside the bare pass over the
// project's n columns.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "BenchMain.h"
#include "BenchReport.h"
#include "suite/dataset/CProject_VectorParmsTable.h"
#include "suite/project/CGJ_UIControl.h"
#include "suite/project/CProjectConnectTransaction.h"
#include "suite/project/CSLComponentManager.h"
#include "suite/project/ComponentTemplates.h"
#include "suite/project/ProjectDb.h"
#include "common/ModuleResource.h"
#include "mfc/AfxModule.h"
#include "suite/dataset/ScheduleTables.h"
#include "suite/ui/VirtualGridCtrl.h"
#include "tables/DlgTable_Zhu.h"
#include "tables/SharedFloorCC.h"
#include "tables/Zhu_LiangTableInfo.h"
#include "win32/ScriptQueue.h"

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

// The column dialog's apply timed inside the open dialog: conversion, duplicate check, worker.
class CTimedZhuDialog : public CDlgTable_Zhu {
public:
    double seconds = 0.0;
    BOOL OnInitDialog() override
    {
        const BOOL result = CDlgTable_Zhu::OnInitDialog();
        const auto start = Clock::now();
        OnApply();
        seconds = bench::secondsSince(start);
        return result;
    }
};

// A project of n columns on four floors and a column schedule of them, each member with a floor
// row on three floors; the apply of that schedule through the dialog.
double dialogApply(int n, double& bare)
{
    const fs::path folder = makeProject(0);
    tessarel::suite::ProjectDb& db = *tessarel::suite::currentProject();
    std::vector<int> floors;
    for (const auto& floor : db.floors())
        floors.push_back(floor.id);
    {
        CProjectConnectTransaction transaction;
        for (int i = 0; i < n; ++i) {
            int id = -1;
            CGJ_UIControl::Instance()->InsertGJ(201, floors[i % 4], CString((L"KZ" + std::to_wstring(i)).c_str()), 1, id);
        }
    }
    bare = barePass();
    CKvZhuTable table;
    for (int i = 0; i < n; ++i) {
        const CString name = (L"KZ" + std::to_wstring(i)).c_str();
        const int head = table.InsertRow(0);
        table.SetAsInteger(CKvZhuTable::ISJZBZ, head, 1);
        table.SetAsString(CKvZhuTable::ZHUNAME, head, name);
        table.SetAsInteger(CKvZhuTable::FloorID, head, -10000);
        table.SetAsString(CKvZhuTable::JMCC, head, L"500*500");
        for (int f = 1; f <= 3; ++f) {
            const int r = table.InsertRow(0);
            table.SetAsInteger(CKvZhuTable::ISJZBZ, r, 0);
            table.SetAsString(CKvZhuTable::ZHUNAME, r, name);
            table.SetAsInteger(CKvZhuTable::FloorID, r, floors[f]);
            table.SetAsString(CKvZhuTable::LCBH, r, std::to_wstring(f + 1).c_str());
        }
    }
    CTimedZhuDialog dialog;
    dialog.SaveTableFile(&table);
    auto& queue = tessarel::script::InputQueue::instance();
    queue.clear();
    queue.push(L"<ok>");
    queue.push(L"<press 2>");
    {
        CModuleResourceScope resources;
        dialog.DoModal();
    }
    queue.clear();
    ReleaseSharedFloorCC();
    tessarel::suite::closeProject();
    fs::remove_all(folder);
    return dialog.seconds;
}

void printDialogApply()
{
    WNDCLASSW gridClass{};
    gridClass.lpfnWndProc = [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        return DefWindowProcW(window, message, wParam, lParam);
    };
    gridClass.lpszClassName = VIRTUAL_GRID_CLASS;
    AfxRegisterClass(&gridClass);
    std::printf("\n%-8s %12s %16s %9s\n", "columns", "bare (ms)", "dialog apply/row", "apply");
    std::printf("%-8s %12s %16s %9s\n", "x3 rows", "", "(us)", "x bare");
    double previous = 0.0;
    int previousN = 0;
    for (int n : {1000, 4000, 16000}) {
        double bare = 0.0;
        const double apply = dialogApply(n, bare);
        std::printf("%-8d %12.2f %16.2f %9.1f\n", n, bare * 1e3, apply / n * 1e6, apply / bare);
        const double growth = previousN ? bench::growthPer4x(apply, previous, n, previousN) : 0.0;
        if (previousN)
            std::printf("%-8s growth per 4x: dialog apply %.2f\n", "", growth);
        bench::summarise("dialog apply", n, apply / bare, growth);
        previous = apply;
        previousN = n;
    }
}

} // namespace

int main()
{
    bench::start();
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
        const double growth[] = {previousN ? bench::growthPer4x(t.extract, previous.extract, n, previousN) : 0.0,
                                 previousN ? bench::growthPer4x(t.apply, previous.apply, n, previousN) : 0.0,
                                 previousN ? bench::growthPer4x(t.create, previous.create, n, previousN) : 0.0};
        if (previousN)
            std::printf("%-8s growth per 4x: extract %.2f, apply %.2f, create %.2f\n", "", growth[0], growth[1],
                        growth[2]);
        bench::summarise("extract", n, t.extract / bare, growth[0]);
        bench::summarise("apply", n, t.apply / bare, growth[1]);
        bench::summarise("create", n, t.create / bare, growth[2]);
        previous = t;
        previousN = n;
        tessarel::suite::closeProject();
        fs::remove_all(folder);
    }
    printDialogApply();
    return 0;
}
