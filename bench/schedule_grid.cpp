// The column schedule grid on schedules of n = 1k, 4k and 16k members with 3 floor rows each.
// Rows: binding a table (its rows ordered by member in natural name order, then floor), the
// regrouping of an extracted table of floor rows under head rows, and 100 add-member plus 100
// copy-member commands on the full bound table; beside one bare pass over the same data set
// (every field of every row read once). Prints the sizes, each row's time (the best of five),
// its ratio to the bare pass and its growth per four times the members.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "BenchReport.h"
#include "suite/dataset/ScheduleTables.h"
#include "tables/GridCtrlForZhuTable.h"
#include "win32/DiagnosticLog.h"

namespace {

using Zhu = CKvZhuTable;
constexpr int kFloorRows = 3;
constexpr int kCommands = 100;
constexpr int kPasses = 5;

// Members in reverse order, each with its head row after its floor rows, as a file edited by
// hand may hold them; floor rows only when extracted.
std::unique_ptr<CKvZhuTable> schedule(int members, bool heads)
{
    auto table = std::make_unique<CKvZhuTable>();
    for (int m = members; m >= 1; --m) {
        const CString name(("KZ" + std::to_string(m)).c_str());
        for (int f = kFloorRows; f >= (heads ? 0 : 1); --f) {
            const int row = table->InsertRow(0);
            table->SetAsInteger(Zhu::ISJZBZ, row, f == 0 ? 1 : 0);
            table->SetAsString(Zhu::ZHUNAME, row, name);
            table->SetAsDouble(Zhu::FLOORSHOWID, row, f == 0 ? -10000 : f);
            table->SetAsInteger(Zhu::FloorID, row, f == 0 ? -10000 : f);
            table->SetAsString(Zhu::LCBH, row, f == 0 ? CString() : CString(std::to_wstring(f).c_str()));
            table->SetAsString(Zhu::JMCC, row, L"[400*400]");
            table->SetAsString(Zhu::JJ, row, L"4B20");
            table->SetAsString(Zhu::KJ, row, L"[A8@100/200]");
        }
    }
    return table;
}

double barePass(const NDataModelDataSet& table)
{
    const auto start = std::chrono::steady_clock::now();
    size_t length = 0;
    for (int row = 1; row <= table.GetRowCount(); ++row)
        for (int col = 0; col < table.GetFieldCount(); ++col)
            length += table.GetAsString(col, row).GetLength();
    const double seconds = bench::secondsSince(start);
    return length == static_cast<size_t>(-1) ? 0.0 : seconds;
}

template <class Pass>
double best(Pass pass)
{
    double seconds = pass();
    for (int i = 1; i < kPasses; ++i)
        seconds = std::min(seconds, pass());
    return seconds;
}

} // namespace

int main()
{
    tessarel::diag::setSink([](std::string_view) {});
    const int sizes[] = {1000, 4000, 16000};
    bench::Row previous[3];
    std::printf("column schedules, %d floor rows per member\n", kFloorRows);
    bench::printHeader("rows");
    double worst = 0.0;
    for (int s = 0; s < 3; ++s) {
        const int n = sizes[s];
        std::unique_ptr<CKvZhuTable> table = schedule(n, true);
        const double bare = best([&] { return barePass(*table); });

        bench::Row rows[3];
        rows[0] = {n, best([&] {
                       std::unique_ptr<CKvZhuTable> copy = schedule(n, true);
                       CGridCtrlForZhuTable grid;
                       const auto start = std::chrono::steady_clock::now();
                       grid.SetDataSet(copy.get());
                       return bench::secondsSince(start);
                   }),
                   bare};
        rows[1] = {n, best([&] {
                       std::unique_ptr<CKvZhuTable> extracted = schedule(n, false);
                       const auto start = std::chrono::steady_clock::now();
                       CGridCtrlForZhuTable::RegroupRows(extracted.get());
                       return bench::secondsSince(start);
                   }),
                   bare};
        rows[2] = {n, best([&] {
                       std::unique_ptr<CKvZhuTable> full = schedule(n, true);
                       CGridCtrlForZhuTable grid;
                       grid.SetDataSet(full.get());
                       const auto start = std::chrono::steady_clock::now();
                       for (int i = 0; i < kCommands; ++i)
                           grid.AddMember();
                       for (int i = 0; i < kCommands; ++i) {
                           grid.SetCursor(CGridCell{0, 0}, TRUE, TRUE);
                           grid.CopyCurrent();
                       }
                       return bench::secondsSince(start);
                   }),
                   bare};
        const char* names[] = {"bind", "regroup", "add+copy 100"};
        for (int r = 0; r < 3; ++r) {
            bench::printRow(names[r], rows[r], s > 0 ? &previous[r] : nullptr);
            std::printf("%d\n", table->GetRowCount());
            if (s > 0)
                worst = std::max(worst, bench::growthPer4x(rows[r].seconds, previous[r].seconds, rows[r].members,
                                                           previous[r].members));
            previous[r] = rows[r];
        }
    }
    std::printf("largest growth per 4x: %.2f (%s 4.4)\n", worst, worst <= 4.4 ? "within" : "ABOVE");
    return 0;
}
