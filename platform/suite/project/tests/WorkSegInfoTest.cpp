// The construction segments a project keeps per member and rule, their order, the
// segment-category rules, and the schema step that adds their tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <sqlite3.h>

#include "ProjectFolder.h"
#include "suite/project/CAccessProject_CalRule_SgdLbTable.h"
#include "suite/project/CSQLDataSet.h"
#include "suite/project/CWorkSegInfo.h"
#include "suite/project/ProjectDb.h"

using tessarel::suite::ProjectDb;

namespace {

void exec(const std::filesystem::path& folder, const char* sql)
{
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open((folder / ProjectDb::kFileName).c_str(), &raw), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(raw, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(raw);
    sqlite3_close(raw);
}

int count(const std::filesystem::path& folder, const char* sql)
{
    sqlite3* raw = nullptr;
    sqlite3_open((folder / ProjectDb::kFileName).c_str(), &raw);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(raw, sql, -1, &st, nullptr);
    const int n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
    sqlite3_finalize(st);
    sqlite3_close(raw);
    return n;
}

constexpr const char* kToVersion3 = "DROP TABLE work_segments; DROP TABLE work_segment_order; DROP TABLE calrule_sgdlb;"
                                    "UPDATE meta SET value = '3' WHERE key = 'schema_version';";

class WorkSegInfo : public ::testing::Test {
protected:
    void SetUp() override { tessarel::suite::createProject(dir.path()); }
    void TearDown() override { tessarel::suite::closeProject(); }
    ProjectFolder dir;
};

} // namespace

TEST_F(WorkSegInfo, Assignments_ReadBackPerRuleAndTheRebarRuleApart)
{
    CWorkSegInfo info;
    EXPECT_EQ(info.HasAssignWorkSeg(7, L"1A", 20101), 0);
    EXPECT_EQ(info.GetWorkSegInfo_GJ(7, L"1A"), -1);
    const std::uint64_t before = tessarel::suite::currentProject()->dataGeneration();
    info.SetWorkSegComId(7, L"1A", 20101, 30, 0);
    info.SetWorkSegComId(7, L"1A", 20102, -1, 0);
    info.SetWorkSegComId(7, L"1A", 9999, 31, 1);
    info.SetWorkSegComId(7, L"1B", 20101, 32, 0);
    EXPECT_NE(tessarel::suite::currentProject()->dataGeneration(), before);
    EXPECT_EQ(info.HasAssignWorkSeg(7, L"1A", 20102), 1);
    EXPECT_EQ(info.GetWorkSegInfo_GJ(7, L"1A"), 31);
    std::map<int, int> rules;
    EXPECT_EQ(info.GetWorkSegInfo_SL(7, L"1A", rules), 2);
    EXPECT_EQ(rules, (std::map<int, int>{{20101, 30}, {20102, -1}}));
    info.SetWorkSegComId(7, L"1A", 20101, 33, 0);
    info.GetWorkSegInfo_SL(7, L"1A", rules);
    EXPECT_EQ(rules.at(20101), 33);

    info.UpdateWorkSegOrder({{30, 1}, {31, 0}});
    info.UpdateWorkSegOrder({{32, 0}});
    EXPECT_EQ(tessarel::suite::currentProject()->workSegOrder(), (std::vector<std::pair<int, int>>{{32, 0}}));
}

// The handles of a component's members assigned under a rule are those HasAssignWorkSeg says
// are assigned, whatever their segment.
TEST_F(WorkSegInfo, Handles_OfTheComponentAssignedUnderTheRule)
{
    CWorkSegInfo info;
    ProjectDb* db = tessarel::suite::currentProject();
    EXPECT_TRUE(db->workSegmentHandles(7, 9999).empty());
    info.SetWorkSegComId(7, L"1A", 9999, 30, 0);
    info.SetWorkSegComId(7, L"1B", 9999, -1, 0);
    info.SetWorkSegComId(7, L"1C", 20101, 31, 0);
    info.SetWorkSegComId(8, L"1D", 9999, 32, 1);
    info.SetWorkSegComId(7, L"1A", 9999, 33, 1);
    auto sorted = [](std::vector<std::wstring> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    EXPECT_EQ(sorted(db->workSegmentHandles(7, 9999)), (std::vector<std::wstring>{L"1A", L"1B"}));
    EXPECT_EQ(db->workSegmentHandles(7, 20101), (std::vector<std::wstring>{L"1C"}));
    EXPECT_EQ(db->workSegmentHandles(8, 9999), (std::vector<std::wstring>{L"1D"}));
    EXPECT_TRUE(db->workSegmentHandles(8, 20101).empty());
    for (int comId : {7, 8})
        for (int rule : {9999, 20101})
            for (const wchar_t* handle : {L"1A", L"1B", L"1C", L"1D", L"1a"}) {
                const auto handles = db->workSegmentHandles(comId, rule);
                const bool listed = std::find(handles.begin(), handles.end(), handle) != handles.end();
                EXPECT_EQ(listed ? 1 : 0, info.HasAssignWorkSeg(comId, handle, rule)) << comId << " " << rule;
            }
}

// The rules one reader answers member after member are those the member's own query reads, also
// after writes through another reader, the database itself or a transaction taken back.
TEST_F(WorkSegInfo, RulesOfMembers_MatchTheMembersOwnQueryAcrossWrites)
{
    ProjectDb* db = tessarel::suite::currentProject();
    CWorkSegInfo reader, writer;
    auto expectSame = [&](const char* step) {
        for (int comId : {7, 8, 9})
            for (const wchar_t* handle : {L"1A", L"1B", L"1C", L"1a", L""}) {
                std::map<int, int> expected;
                for (const tessarel::suite::WorkSegRecord& record : db->workSegments(comId, handle))
                    if (record.ruleId != CWorkSegInfo::kRebarRule)
                        expected[record.ruleId] = record.segComId;
                std::map<int, int> rules{{1, 1}};
                EXPECT_EQ(reader.GetWorkSegInfo_SL(comId, handle, rules), static_cast<int>(expected.size()))
                    << step << " " << comId;
                EXPECT_EQ(rules, expected) << step << " " << comId;
            }
        // A component's records are its members' own, member by member, but the rule left out.
        for (int comId : {7, 8, 9})
            for (int except : {CWorkSegInfo::kRebarRule, 20101, 0}) {
                std::vector<std::pair<std::wstring, int>> whole, byMember;
                for (const tessarel::suite::WorkSegRecord& record : db->workSegmentsOfComponent(comId, except))
                    whole.emplace_back(record.handle, record.ruleId);
                for (const wchar_t* handle : {L"1A", L"1B", L"1C", L"1a"})
                    for (const tessarel::suite::WorkSegRecord& record : db->workSegments(comId, handle))
                        if (record.ruleId != except)
                            byMember.emplace_back(record.handle, record.ruleId);
                EXPECT_EQ(whole, byMember) << step << " " << comId << " " << except;
            }
    };
    expectSame("empty");
    writer.SetWorkSegComId(7, L"1A", 20101, 30, 0);
    writer.SetWorkSegComId(7, L"1A", 9999, 31, 1);
    writer.SetWorkSegComId(7, L"1B", 20102, -1, 0);
    writer.SetWorkSegComId(8, L"1a", 20101, 32, 0);
    expectSame("written");
    writer.SetWorkSegComId(7, L"1A", 20101, 33, 1);
    db->setWorkSegment({9, L"1C", 20103, 34, 0});
    expectSame("rewritten");
    db->beginTransaction();
    writer.SetWorkSegComId(8, L"1B", 20101, 35, 0);
    expectSame("in a transaction");
    db->rollBackTransaction();
    expectSame("taken back");
}

// Records written together leave the rows, row ids included, that writing them one by one
// leaves: runs shorter and longer than one statement's rows, keys repeated within the run and
// rows there before. A run that fails part way writes none of its records.
TEST_F(WorkSegInfo, RecordsWrittenTogether_MatchOneByOneOrNoneOnAFailure)
{
    ProjectDb* db = tessarel::suite::currentProject();
    auto rows = [&] {
        std::vector<std::wstring> columns;
        std::vector<std::vector<std::optional<std::wstring>>> table;
        EXPECT_TRUE(db->readQuery("SELECT rowid, * FROM work_segments ORDER BY rowid", columns, table));
        return table;
    };
    auto records = [](int n) {
        std::vector<tessarel::suite::WorkSegRecord> list;
        for (int i = 0; i < n; ++i)
            list.push_back({7 + i % 2, std::to_wstring(i % 41), (i / 7) % 2 ? 20101 : 9999, 30 + i, i % 3 == 0});
        return list;
    };
    auto seed = [&] {
        exec(dir.path(), "DELETE FROM work_segments");
        db->setWorkSegment({7, L"0", 9999, 5, 1});
        db->setWorkSegment({9, L"1A", 20101, 6, 0});
    };
    for (int n : {0, 1, 2, 63, 64, 65, 128, 150}) {
        seed();
        db->beginTransaction();
        for (const tessarel::suite::WorkSegRecord& record : records(n))
            db->setWorkSegment(record);
        db->endTransaction();
        const auto oneByOne = rows();
        seed();
        const std::uint64_t before = db->dataGeneration();
        db->setWorkSegments(records(n));
        EXPECT_EQ(rows(), oneByOne) << n;
        EXPECT_EQ(db->dataGeneration() != before, n > 0) << n;
    }
    for (int bad : {0, 40, 64, 99}) {
        seed();
        const auto before = rows();
        exec(dir.path(), "CREATE TRIGGER refuse BEFORE INSERT ON work_segments WHEN NEW.handle = 'bad' "
                         "BEGIN SELECT RAISE(ABORT, 'refused'); END");
        auto list = records(100);
        list[bad].handle = L"bad";
        EXPECT_THROW(db->setWorkSegments(list), tessarel::suite::ProjectError) << bad;
        exec(dir.path(), "DROP TRIGGER refuse");
        EXPECT_EQ(rows(), before) << bad;
    }
}

TEST_F(WorkSegInfo, SgdLbTable_RowsInStoredOrderWithTheirFields)
{
    tessarel::suite::currentProject()->addSgdLbRule({201, 9999, L"A"});
    tessarel::suite::currentProject()->addSgdLbRule({101, 20101, L"地下"});
    std::unique_ptr<CSQLDataSet> set(CAccessProject_CalRule_SgdLbTable().GetDataSet());
    ASSERT_EQ(set->GetRowCount(), 2);
    EXPECT_EQ(set->GetAsInteger(L"comtype", 2), 101);
    EXPECT_EQ(set->GetAsInteger(L"parmid", 2), 20101);
    EXPECT_EQ(set->GetAsString(L"sgdlb", 2), CString(L"地下"));
    tessarel::suite::closeProject();
    std::unique_ptr<CSQLDataSet> none(CAccessProject_CalRule_SgdLbTable().GetDataSet());
    EXPECT_EQ(none->GetRowCount(), 0);
    EXPECT_EQ(CWorkSegInfo().HasAssignWorkSeg(7, L"1A", 9999), 0);
}

TEST(WorkSegSchema, Version3Project_GainsTheTablesInOneTransaction)
{
    ProjectFolder dir;
    ProjectDb::create(dir.path())->addFloor({0, L"首层", 1, 3600, 0, 1, 1, L"F1.dwg"});
    exec(dir.path(), kToVersion3);
    {
        auto db = ProjectDb::open(dir.path());
        EXPECT_EQ(db->schemaVersion(), 4);
        db->setWorkSegment({1, L"2F", 9999, 5, 0});
        EXPECT_EQ(db->workSegment(1, L"2F", 9999)->segComId, 5);
        EXPECT_EQ(db->floors().size(), 1u);
    }
    // A step that fails half way leaves the file at version 3 without the tables made before it.
    exec(dir.path(), kToVersion3);
    exec(dir.path(), "CREATE INDEX calrule_sgdlb ON floors(name);");
    EXPECT_THROW(ProjectDb::open(dir.path()), tessarel::suite::ProjectError);
    EXPECT_EQ(count(dir.path(), "SELECT value FROM meta WHERE key = 'schema_version'"), 3);
    EXPECT_EQ(count(dir.path(), "SELECT COUNT(*) FROM sqlite_master WHERE name = 'work_segments'"), 0);
}
