// The schedule grids on schedules of n = 1k, 4k and 16k members with 3 floor rows each, one
// block per schedule kind. Rows: binding a table (its rows ordered by member in natural name
// order, then floor), the regrouping of an extracted table of floor rows under head rows, and,
// for the column schedule, 100 add-member plus 100 copy-member commands on the full bound table;
// beside one bare pass over the same data set (every field of every row read once). Prints the
// sizes, each row's time (the best of five), its ratio to the bare pass and its growth per four
// times the members.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BenchMain.h"
#include "BenchReport.h"
#include "suite/dataset/ScheduleTables.h"
#include "tables/GridCtrlForDuLiJiChuTable.h"
#include "tables/GridCtrlForGZHTable.h"
#include "tables/GridCtrlForLianLiangTable.h"
#include "tables/GridCtrlForQiangTable.h"
#include "tables/GridCtrlForZhuTable.h"

namespace {

constexpr int kFloorRows = 3;
constexpr int kCommands = 100;
constexpr int kPasses = 5;

// Members in reverse order, each with its head row after its floor rows, as a file edited by
// hand may hold them; floor rows only when extracted. values are (field, text) pairs every row
// gets.
template <class Table>
std::unique_ptr<NDataModelDataSet> schedule(int members, bool heads, const wchar_t* prefix, const wchar_t* nameField,
                                            const std::vector<std::pair<const wchar_t*, const wchar_t*>>& values)
{
    using F = CKvScheduleFields;
    auto table = std::make_unique<Table>();
    for (int m = members; m >= 1; --m) {
        const CString name((prefix + std::to_wstring(m)).c_str());
        for (int f = kFloorRows; f >= (heads ? 0 : 1); --f) {
            const int row = table->InsertRow(0);
            table->SetAsInteger(F::ISJZBZ, row, f == 0 ? 1 : 0);
            table->SetAsString(nameField, row, name);
            table->SetAsDouble(F::FLOORSHOWID, row, f == 0 ? -10000 : f);
            table->SetAsInteger(F::FloorID, row, f == 0 ? -10000 : f);
            table->SetAsString(F::LCBH, row, f == 0 ? CString() : CString(std::to_wstring(f).c_str()));
            for (const auto& [field, value] : values)
                table->SetAsString(field, row, value);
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

// One schedule kind: its tables and the rows timed on them.
struct Kind {
    const char* title;
    std::function<std::unique_ptr<NDataModelDataSet>(int members, bool heads)> make;
    std::function<std::unique_ptr<CGridCtrlForGJTableData>()> grid;
    std::function<void(NDataModelDataSet*)> regroup;
    bool commands;
};

template <class Table, class Grid>
Kind kind(const char* title, const wchar_t* prefix, const wchar_t* nameField,
          std::vector<std::pair<const wchar_t*, const wchar_t*>> values, bool commands = false)
{
    return Kind{title,
                [=](int members, bool heads) { return schedule<Table>(members, heads, prefix, nameField, values); },
                [] { return std::unique_ptr<CGridCtrlForGJTableData>(std::make_unique<Grid>()); },
                [](NDataModelDataSet* table) { Grid::RegroupRows(table); }, commands};
}

double runKind(const Kind& k)
{
    const int sizes[] = {1000, 4000, 16000};
    std::vector<bench::Row> previous;
    std::printf("\n%s schedules, %d floor rows per member\n", k.title, kFloorRows);
    bench::printHeader("rows");
    double worst = 0.0;
    for (int s = 0; s < 3; ++s) {
        const int n = sizes[s];
        std::unique_ptr<NDataModelDataSet> table = k.make(n, true);
        const double bare = best([&] { return barePass(*table); });

        std::vector<std::pair<const char*, bench::Row>> rows;
        rows.push_back({"bind", {n, best([&] {
                                     std::unique_ptr<NDataModelDataSet> copy = k.make(n, true);
                                     std::unique_ptr<CGridCtrlForGJTableData> grid = k.grid();
                                     const auto start = std::chrono::steady_clock::now();
                                     grid->SetDataSet(copy.get());
                                     return bench::secondsSince(start);
                                 }),
                                 bare}});
        rows.push_back({"regroup", {n, best([&] {
                                        std::unique_ptr<NDataModelDataSet> extracted = k.make(n, false);
                                        const auto start = std::chrono::steady_clock::now();
                                        k.regroup(extracted.get());
                                        return bench::secondsSince(start);
                                    }),
                                    bare}});
        if (k.commands)
            rows.push_back({"add+copy 100", {n, best([&] {
                                                 std::unique_ptr<NDataModelDataSet> full = k.make(n, true);
                                                 std::unique_ptr<CGridCtrlForGJTableData> grid = k.grid();
                                                 grid->SetDataSet(full.get());
                                                 const auto start = std::chrono::steady_clock::now();
                                                 for (int i = 0; i < kCommands; ++i)
                                                     grid->AddMember();
                                                 for (int i = 0; i < kCommands; ++i) {
                                                     grid->SetCursor(CGridCell{0, 0}, TRUE, TRUE);
                                                     grid->CopyCurrent();
                                                 }
                                                 return bench::secondsSince(start);
                                             }),
                                             bare}});
        previous.resize(rows.size());
        for (size_t r = 0; r < rows.size(); ++r) {
            const bench::Row& row = rows[r].second;
            bench::printRow(rows[r].first, row, s > 0 ? &previous[r] : nullptr);
            std::printf("%d\n", table->GetRowCount());
            if (s > 0)
                worst = std::max(worst, bench::growthPer4x(row.seconds, previous[r].seconds, row.members,
                                                           previous[r].members));
            previous[r] = row;
        }
    }
    return worst;
}

} // namespace

int main()
{
    bench::start();
    const Kind kinds[] = {
        kind<CKvZhuTable, CGridCtrlForZhuTable>(
            "column", L"KZ", CKvZhuTable::ZHUNAME,
            {{CKvZhuTable::JMCC, L"[400*400]"}, {CKvZhuTable::JJ, L"4B20"}, {CKvZhuTable::KJ, L"[A8@100/200]"}}, true),
        kind<CKvDuLiJiChuTable, CGridCtrlForDuLiJiChuTable>(
            "isolated-foundation", L"DJ", CKvDuLiJiChuTable::DULIJICHUNAME,
            {{CKvDuLiJiChuTable::DUJIJMType, L"50316"}, {CKvDuLiJiChuTable::DJC, L"[100]"}, {CKvDuLiJiChuTable::JCHJ, L"2B18"}}),
        kind<CKvGZHTable, CGridCtrlForGZHTable>(
            "bored-pile", L"GZH", CKvGZHTable::GZHNAME,
            {{CKvGZHTable::D, L"[800]"}, {CKvGZHTable::TCZJ, L"4B20"}, {CKvGZHTable::LXGJ, L"[LA8@200/300]"}}),
        kind<CKvLianLiangTable, CGridCtrlForLianLiangTable>(
            "beam", L"LL", CKvLianLiangTable::LIANGNAME,
            {{CKvLianLiangTable::JMCC, L"[300*500]"}, {CKvLianLiangTable::SBZJ, L"2B18"}, {CKvLianLiangTable::KJ, L"[A8@100/200]"}}),
        kind<CKvQiangTable, CGridCtrlForQiangTable>(
            "wall", L"JLQ", CKvQiangTable::QiangNAME,
            {{CKvQiangTable::ComType, L"302"}, {CKvQiangTable::BGFW, L"[0~3000]"}, {CKvQiangTable::SPGJ, L"B12@250"}}),
    };
    double worst = 0.0;
    for (const Kind& k : kinds)
        worst = std::max(worst, runKind(k));
    std::printf("\nlargest growth per 4x: %.2f (%s 4.4)\n", worst, worst <= 4.4 ? "within" : "ABOVE");
    return 0;
}
