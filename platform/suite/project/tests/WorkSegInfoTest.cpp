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
#include "win32/Utf8.h"

using tessarel::suite::ProjectDb;

namespace {

// Works on the file through a connection of its own, past ProjectDb, so tests can change the
// schema or add triggers. sqlite3_exec runs statements separated by semicolons in order and stops
// at the first that fails. The return type has to be void because ASSERT_EQ leaves with a plain
// return.
void exec(const std::filesystem::path& folder, const char* sql)
{
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open((folder / ProjectDb::kFileName).c_str(), &raw), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(raw, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(raw);
    sqlite3_close(raw);
}

// Gives the first column of the first row as an integer, or -1 when there is no row. It serves for
// single values as well as counts: a text '3' comes back as 3.
int count(const std::filesystem::path& folder, const char* sql)
{
    sqlite3* raw = nullptr;
    sqlite3_open((folder / ProjectDb::kFileName).c_str(), &raw);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(raw, sql, -1, &st, nullptr);
    const int n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
    // The statement has to be finalized first, since sqlite3_close refuses to close a connection
    // that still has one.
    sqlite3_finalize(st);
    sqlite3_close(raw);
    return n;
}

// Takes a current file back to version 3 by removing the three tables and resetting the stored
// number, so that the next open has to run the step again.
constexpr const char* kToVersion3 = "DROP TABLE work_segments; DROP TABLE work_segment_order; DROP TABLE calrule_sgdlb;"
                                    "UPDATE meta SET value = '3' WHERE key = 'schema_version';";

// GoogleTest builds a new fixture for each test, so each starts with an empty project in its own
// folder. The folder is a member and outlives TearDown, which closes the project first. Some tests
// close the project themselves, so closeProject has to accept being called with none open.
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
    // Segment -1 is a stored value, not a missing record: the rule still counts as assigned and
    // appears in the map below.
    info.SetWorkSegComId(7, L"1A", 20102, -1, 0);
    // The record under 9999 is the one GetWorkSegInfo_GJ answers, with 31; GetWorkSegInfo_SL
    // leaves it out.
    info.SetWorkSegComId(7, L"1A", 9999, 31, 1);
    info.SetWorkSegComId(7, L"1B", 20101, 32, 0);
    EXPECT_NE(tessarel::suite::currentProject()->dataGeneration(), before);
    EXPECT_EQ(info.HasAssignWorkSeg(7, L"1A", 20102), 1);
    EXPECT_EQ(info.GetWorkSegInfo_GJ(7, L"1A"), 31);
    std::map<int, int> rules;
    // The result is the number of rules put in the map: 20101 and 20102 make 2, with 9999 left out
    // and the 20101 record of 1B belonging to another member.
    EXPECT_EQ(info.GetWorkSegInfo_SL(7, L"1A", rules), 2);
    EXPECT_EQ(rules, (std::map<int, int>{{20101, 30}, {20102, -1}}));
    // Component, handle and rule together form the key, so this second write replaces segment 30
    // with 33 instead of adding a record.
    info.SetWorkSegComId(7, L"1A", 20101, 33, 0);
    info.GetWorkSegInfo_SL(7, L"1A", rules);
    EXPECT_EQ(rules.at(20101), 33);

    info.UpdateWorkSegOrder({{30, 1}, {31, 0}});
    // An update replaces the whole order: the entries for 30 and 31 are gone afterwards, not
    // merged with 32.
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
    // This rewrites the first record under the same key, so 1A must still be listed once, with the
    // new segment making no difference.
    info.SetWorkSegComId(7, L"1A", 9999, 33, 1);
    // workSegmentHandles promises no order, so lists with more than one handle are sorted before
    // they are compared.
    auto sorted = [](std::vector<std::wstring> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    EXPECT_EQ(sorted(db->workSegmentHandles(7, 9999)), (std::vector<std::wstring>{L"1A", L"1B"}));
    EXPECT_EQ(db->workSegmentHandles(7, 20101), (std::vector<std::wstring>{L"1C"}));
    EXPECT_EQ(db->workSegmentHandles(8, 9999), (std::vector<std::wstring>{L"1D"}));
    EXPECT_TRUE(db->workSegmentHandles(8, 20101).empty());
    // Checks 2 components, 2 rules and 5 handles against each other, 20 combinations in all. The
    // handle 1a is not written anywhere in this test, so it would show up a lookup that ignores
    // case.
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
    // Two objects are used so that what one writes has to show in the answers of the other.
    CWorkSegInfo reader, writer;
    auto expectSame = [&](const char* step) {
        for (int comId : {7, 8, 9})
            for (const wchar_t* handle : {L"1A", L"1B", L"1C", L"1a", L""}) {
                // The expected map is built anew from the database's records at every step,
                // without the rebar rule, as GetWorkSegInfo_SL leaves that one out.
                std::map<int, int> expected;
                for (const tessarel::suite::WorkSegRecord& record : db->workSegments(comId, handle))
                    if (record.ruleId != CWorkSegInfo::kRebarRule)
                        expected[record.ruleId] = record.segComId;
                // The map starts with a stray entry, so a reader that adds to the caller's map
                // instead of replacing its contents fails even for a member without records.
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
                // The handles stand in the order the database sorts them, capitals before small
                // letters, so the members' lists joined one after another match the component's
                // list. An excluded rule of 0 matches no record written here and leaves nothing
                // out.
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
    // This write goes straight to the database, past both CWorkSegInfo objects, and the reader
    // still has to notice it.
    db->setWorkSegment({9, L"1C", 20103, 34, 0});
    expectSame("rewritten");
    // The record for 1B must be visible while the transaction is open and gone after the rollback.
    // An answer remembered from inside the transaction would therefore be wrong at the last step.
    db->beginTransaction();
    writer.SetWorkSegComId(8, L"1B", 20101, 35, 0);
    expectSame("in a transaction");
    db->rollBackTransaction();
    expectSame("taken back");
}

// The rules a reader answers are the project's as it stands, whether the reader is kept or made
// anew, after writes by others, and after the project is closed and another one opened.
TEST_F(WorkSegInfo, RulesOfMembers_AreTheOpenProjectsWhicheverReaderAsks)
{
    // This reader stays alive while projects are closed and opened around it, so it must not hold
    // on to answers from a project that is no longer current.
    const CWorkSegInfo kept;
    auto expectSame = [&](const char* step) {
        // The project is looked up on each call, because closing and opening change which one is
        // current between the steps.
        ProjectDb* db = tessarel::suite::currentProject();
        for (int comId : {7, 8})
            for (const wchar_t* handle : {L"1A", L"1B"}) {
                std::map<int, int> expected;
                for (const tessarel::suite::WorkSegRecord& record : db->workSegments(comId, handle))
                    if (record.ruleId != CWorkSegInfo::kRebarRule)
                        expected[record.ruleId] = record.segComId;
                // The second pass repeats the question once both readers have answered it, so a
                // remembered answer is checked as well as a first one.
                for (int pass = 0; pass < 2; ++pass) {
                    const CWorkSegInfo fresh;
                    std::map<int, int> fromKept, fromFresh;
                    kept.GetWorkSegInfo_SL(comId, handle, fromKept);
                    fresh.GetWorkSegInfo_SL(comId, handle, fromFresh);
                    EXPECT_EQ(fromKept, expected) << step << " " << comId << " pass " << pass;
                    EXPECT_EQ(fromFresh, expected) << step << " " << comId << " pass " << pass;
                }
            }
    };
    CWorkSegInfo writer;
    writer.SetWorkSegComId(7, L"1A", 20101, 30, 0);
    writer.SetWorkSegComId(8, L"1B", 20102, 31, 0);
    expectSame("written");
    tessarel::suite::currentProject()->setWorkSegment({7, L"1A", 20101, 32, 1});
    expectSame("rewritten elsewhere");
    tessarel::suite::closeProject();
    // The second project is closed again before this folder goes out of scope, and the first one
    // is reopened, so TearDown closes the project in dir.
    ProjectFolder other;
    tessarel::suite::createProject(other.path());
    // Member 1A of component 7 exists in both projects with different rules: 20101 with segment 32
    // in the first, 20103 with 40 here. An answer carried over from the first project would show.
    writer.SetWorkSegComId(7, L"1A", 20103, 40, 0);
    writer.SetWorkSegComId(7, L"1B", 20101, 41, 0);
    expectSame("another project");
    tessarel::suite::closeProject();
    tessarel::suite::openProject(dir.path());
    expectSame("the first again");
}

// Records written together leave the rows, row ids included, that writing them one by one
// leaves: runs shorter and longer than one statement's rows, keys repeated within the run and
// rows there before. A run that fails part way writes none of its records.
TEST_F(WorkSegInfo, RecordsWrittenTogether_MatchOneByOneOrNoneOnAFailure)
{
    ProjectDb* db = tessarel::suite::currentProject();
    // Row ids are part of the comparison, so a difference in how rows are inserted or replaced is
    // found even when the visible columns agree.
    auto rows = [&] {
        std::vector<std::wstring> columns;
        std::vector<std::vector<std::optional<std::wstring>>> table;
        EXPECT_TRUE(db->readQuery("SELECT rowid, * FROM work_segments ORDER BY rowid", columns, table));
        return table;
    };
    // Keys begin to repeat at record 84: it has component 7, handle "2" and rule 9999, the same as
    // record 2. So the runs of 128 and 150 also replace records of their own, and segment 114 must
    // win over 32.
    auto records = [](int n) {
        std::vector<tessarel::suite::WorkSegRecord> list;
        for (int i = 0; i < n; ++i)
            list.push_back({7 + i % 2, std::to_wstring(i % 41), (i / 7) % 2 ? 20101 : 9999, 30 + i, i % 3 == 0});
        return list;
    };
    // Both ways of writing have to start from the same rows. The row for component 7, handle "0"
    // and rule 9999 has the key of record 0 and gets replaced by a run; the row of component 9
    // must stay as it is.
    auto seed = [&] {
        exec(dir.path(), "DELETE FROM work_segments");
        db->setWorkSegment({7, L"0", 9999, 5, 1});
        db->setWorkSegment({9, L"1A", 20101, 6, 0});
    };
    // The sizes lie around 64 and at twice 64, where a run divides into statements differently; 0
    // checks that an empty run writes nothing.
    for (int n : {0, 1, 2, 63, 64, 65, 128, 150}) {
        seed();
        db->beginTransaction();
        for (const tessarel::suite::WorkSegRecord& record : records(n))
            db->setWorkSegment(record);
        db->endTransaction();
        const auto oneByOne = rows();
        seed();
        // Taken after seeding, which writes too, so that a change can come from setWorkSegments
        // alone. An empty run has to leave the number as it was.
        const std::uint64_t before = db->dataGeneration();
        db->setWorkSegments(records(n));
        EXPECT_EQ(rows(), oneByOne) << n;
        EXPECT_EQ(db->dataGeneration() != before, n > 0) << n;
    }
    // Puts the refused record first, in the middle, just past 64 records and last in a run of 100.
    for (int bad : {0, 40, 64, 99}) {
        seed();
        const auto before = rows();
        // RAISE(ABORT) undoes the statement that failed but keeps what earlier statements of the
        // same transaction wrote. With the bad record late in the list, the old rows therefore
        // come back only if setWorkSegments rolls back the whole run. The trigger is made after
        // seeding and matches neither seeded handle.
        exec(dir.path(), "CREATE TRIGGER refuse BEFORE INSERT ON work_segments WHEN NEW.handle = 'bad' "
                         "BEGIN SELECT RAISE(ABORT, 'refused'); END");
        auto list = records(100);
        list[bad].handle = L"bad";
        EXPECT_THROW(db->setWorkSegments(list), tessarel::suite::ProjectError) << bad;
        // The trigger has to go before the next round, which creates one of the same name.
        exec(dir.path(), "DROP TRIGGER refuse");
        EXPECT_EQ(rows(), before) << bad;
    }
}

TEST_F(WorkSegInfo, SgdLbTable_RowsInStoredOrderWithTheirFields)
{
    // The larger comtype goes in first, so finding 101 in row 2 shows that rows keep the order
    // they were added in and are not sorted by type.
    tessarel::suite::currentProject()->addSgdLbRule({201, 9999, L"A"});
    tessarel::suite::currentProject()->addSgdLbRule({101, 20101, L"地下"});
    // The table object is a temporary that is gone after this statement; the data set belongs to
    // the caller and is used on its own.
    std::unique_ptr<CSQLDataSet> set(CAccessProject_CalRule_SgdLbTable().GetDataSet());
    ASSERT_EQ(set->GetRowCount(), 2);
    EXPECT_EQ(set->GetAsInteger(L"comtype", 2), 101);
    EXPECT_EQ(set->GetAsInteger(L"parmid", 2), 20101);
    EXPECT_EQ(set->GetAsString(L"sgdlb", 2), CString(L"地下"));
    tessarel::suite::closeProject();
    // With no project open the result is still a set that can be asked for its row count, with 0
    // rows, and not a null pointer.
    std::unique_ptr<CSQLDataSet> none(CAccessProject_CalRule_SgdLbTable().GetDataSet());
    EXPECT_EQ(none->GetRowCount(), 0);
    EXPECT_EQ(CWorkSegInfo().HasAssignWorkSeg(7, L"1A", 9999), 0);
}

TEST(WorkSegSchema, Version3Project_GainsTheTablesInOneTransaction)
{
    ProjectFolder dir;
    // The floor is written before the file is taken back to version 3, so that counting it after
    // the upgrade shows existing data survived.
    ProjectDb::create(dir.path())->addFloor({0, L"首层", 1, 3600, 0, 1, 1, L"F1.dwg"});
    exec(dir.path(), kToVersion3);
    {
        // db goes out of scope with this block, before exec alters the same file again.
        auto db = ProjectDb::open(dir.path());
        EXPECT_EQ(db->schemaVersion(), 4);
        db->setWorkSegment({1, L"2F", 9999, 5, 0});
        EXPECT_EQ(db->workSegment(1, L"2F", 9999)->segComId, 5);
        EXPECT_EQ(db->floors().size(), 1u);
    }
    // A step that fails half way leaves the file at version 3 without the tables made before it.
    exec(dir.path(), kToVersion3);
    // SQLite keeps tables and indexes in one set of names, so an index called calrule_sgdlb makes
    // creating the table of that name fail.
    exec(dir.path(), "CREATE INDEX calrule_sgdlb ON floors(name);");
    EXPECT_THROW(ProjectDb::open(dir.path()), tessarel::suite::ProjectError);
    EXPECT_EQ(count(dir.path(), "SELECT value FROM meta WHERE key = 'schema_version'"), 3);
    // Finding no work_segments table shows that the failed step was undone as a whole, not just
    // left with the old version number.
    EXPECT_EQ(count(dir.path(), "SELECT COUNT(*) FROM sqlite_master WHERE name = 'work_segments'"), 0);
}

namespace {

// Writes two capital hex digits per byte. The loop variable is unsigned because a byte such as
// 0xE6 could be negative as a plain char and index outside the digits; here it gives 14 and 6, so
// "E6".
std::string hexOf(const std::string& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (unsigned char b : bytes) {
        hex += digits[b >> 4];
        hex += digits[b & 15];
    }
    return hex;
}

// The reverse of hexOf: takes two digits at a time, so "3141" becomes "1A". An empty text gives no
// bytes, and the loop condition keeps it from reading past the end.
std::string bytesOfHex(const std::wstring& hex)
{
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(std::string(hex.begin() + static_cast<std::ptrdiff_t>(i),
                                                          hex.begin() + static_cast<std::ptrdiff_t>(i) + 2),
                                             nullptr, 16));
    return bytes;
}

// What the table's own queries answer, on the project's connection (so inside its transaction
// too), values written in as literals: the handle as the UTF-8 bytes a bound text is, read back
// through its bytes so that a terminator inside survives.
std::vector<tessarel::suite::WorkSegRecord> queried(ProjectDb& db, const std::string& where, const char* order)
{
    // The order text is appended directly after the condition, so it must bring its own leading
    // space or be empty.
    const std::string sql = "SELECT component_id, hex(handle), rule_id, segment_id, forced FROM work_segments WHERE " +
                            where + order;
    std::vector<std::wstring> columns;
    std::vector<std::vector<std::optional<std::wstring>>> rows;
    EXPECT_TRUE(db.readQuery(sql.c_str(), columns, rows)) << sql;
    std::vector<tessarel::suite::WorkSegRecord> records;
    for (const auto& row : rows)
        records.push_back({std::stoi(*row[0]), tessarel::fromUtf8(bytesOfHex(*row[1])), std::stoi(*row[2]),
                           std::stoi(*row[3]), std::stoi(*row[4])});
    return records;
}

// For the handle 1A this gives handle = CAST(X'3141' AS TEXT). The hex form needs no quoting and
// can carry a zero byte; the cast is needed because SQLite does not treat a blob and a text as
// equal.
std::string handleIs(const std::wstring& handle)
{
    return "handle = CAST(X'" + hexOf(tessarel::toUtf8(handle)) + "' AS TEXT)";
}

} // namespace

namespace tessarel::suite {

// Defined in the namespace of WorkSegRecord so that argument-dependent lookup finds it when
// std::vector and GoogleTest compare records inside their own templates.
bool operator==(const WorkSegRecord& a, const WorkSegRecord& b)
{
    return a.comId == b.comId && a.handle == b.handle && a.ruleId == b.ruleId && a.segComId == b.segComId &&
           a.forced == b.forced;
}

} // namespace tessarel::suite

// Every read answers what the table's query on the connection answers: one record, a member's
// records by rule, a component's but one rule's by handle then rule, a rule's handles (in any
// order). Across writes one by one and together (keys repeated, more
// than one statement's rows), replacements, a transaction read inside, committed and taken back,
// a run of records the database refuses part way, and a reopened project; over handles that
// differ only in case, sort differently as numbers and as text, are empty, Chinese, beyond the
// 16-bit plane, carry a terminator inside, share their first eight bytes or all but the last, or
// are no characters (kept as U+FFFD, so a lone surrogate and U+FFFD are one handle).
TEST_F(WorkSegInfo, Reads_AnswerAsTheTablesOwnQueriesAcrossWrites)
{
    // The explicit length 3 keeps the characters after the terminator. In the last two handles,
    // eight bytes of UTF-8 end in the middle of a character: seven digits and the first byte of é,
    // or six digits and two of the three bytes of 构.
    const std::vector<std::wstring> handles = {L"1A", L"1a", L"1B", L"10", L"9", L"", L"构件", L"构件2",
                                               std::wstring(L"A\0B", 3), L"A", L"\U0001F600", L"\uFFFF",
                                               L"\uFFFD", std::wstring(1, static_cast<wchar_t>(0xD800)),
                                               std::wstring(1, static_cast<wchar_t>(0x110000)), L"bad",
                                               L"0123456", L"01234567", L"012345678", L"01234567A",
                                               L"0123456789ABCDEF", L"0123456789ABCDEG", L"012345构件", L"0123456\u00E9"};
    const int comIds[] = {7, 8, -1};
    const int rules[] = {9999, 20101, 20102, 0};
    ProjectDb* db = tessarel::suite::currentProject();
    // Captures db by reference, which matters at the end: after reopening, db points to another
    // object and the same lambda has to use that one.
    auto expectSame = [&](const std::string& step) {
        for (int comId : comIds) {
            const std::string component = "component_id = " + std::to_string(comId);
            for (int rule : rules) {
                const std::string ruleIs = " AND rule_id = " + std::to_string(rule);
                std::vector<std::wstring> listed;
                for (const auto& record : queried(*db, component + ruleIs, " ORDER BY handle"))
                    listed.push_back(record.handle);
                std::vector<std::wstring> read = db->workSegmentHandles(comId, rule);
                // Sorting wide strings by code point gives the same order as SQLite's comparison
                // of UTF-8 bytes, so both lists can be compared item by item.
                std::sort(read.begin(), read.end());
                EXPECT_EQ(read, listed) << step << " " << comId << " " << rule;
                EXPECT_EQ(db->hasWorkSegmentsUnder(comId, rule), !listed.empty()) << step << " " << comId << " " << rule;
                EXPECT_EQ(db->workSegmentsOfComponent(comId, rule),
                          queried(*db, component + " AND rule_id <> " + std::to_string(rule), " ORDER BY handle, rule_id"))
                    << step << " " << comId << " " << rule;
            }
            for (std::size_t h = 0; h < handles.size(); ++h) {
                const std::string member = component + " AND " + handleIs(handles[h]);
                EXPECT_EQ(db->workSegments(comId, handles[h]), queried(*db, member, " ORDER BY rule_id"))
                    << step << " " << comId << " handle " << h;
                for (int rule : rules) {
                    const auto one = queried(*db, member + " AND rule_id = " + std::to_string(rule), "");
                    const auto read = db->workSegment(comId, handles[h], rule);
                    EXPECT_EQ(read.has_value(), !one.empty()) << step << " " << comId << " handle " << h;
                    EXPECT_EQ(db->hasWorkSegment(comId, handles[h], rule), !one.empty())
                        << step << " " << comId << " handle " << h << " rule " << rule;
                    // If just one side has a record, the check above has already reported it; this
                    // condition keeps the comparison from reading a record that is not there.
                    if (read && !one.empty()) {
                        EXPECT_TRUE(*read == one[0]) << step << " " << comId << " handle " << h;
                    }
                }
            }
        }
    };
    // Derives a record from its number, so the same i gives the same key whatever the segment.
    // record(4, 34) has component 8, handle "9", rule 20101 and forced 0. The divisor is 23 for 24
    // handles, so the last handle is not written and its reads must find nothing.
    auto record = [&](int i, int segment) {
        return tessarel::suite::WorkSegRecord{comIds[i % 3], handles[static_cast<std::size_t>(i) % (handles.size() - 1)],
                                              rules[(i / 3) % 4], segment, i % 2};
    };

    expectSame("empty");
    for (int i = 0; i < 20; ++i)
        db->setWorkSegment(record(i, 30 + i));
    expectSame("written one by one");
    // Every third number from 0 to 18 repeats a key written above, so these replace segments with
    // -1 and add no rows.
    for (int i = 0; i < 20; i += 3)
        db->setWorkSegment(record(i, -1));
    // The lone surrogate is stored as U+FFFD, which makes this the key record(12) wrote: segment
    // 42 at first, then -1, now 77.
    db->setWorkSegment({7, std::wstring(1, static_cast<wchar_t>(0xDC00)), 9999, 77, 1});
    expectSame("replaced");
    std::vector<tessarel::suite::WorkSegRecord> together;
    // Steps of 7 meet the numbers 0, 7 and 14 written before, so the run replaces existing records
    // as well as adding new ones.
    for (int i = 0; i < 150; ++i)
        together.push_back(record(i * 7, 100 + i));
    db->setWorkSegments(together);
    expectSame("written together");

    db->beginTransaction();
    // This key already has a record, so the rollback must bring the old one back and not merely
    // remove additions.
    db->setWorkSegment(record(5, 500));
    db->setWorkSegments({together.begin(), together.begin() + 70});
    expectSame("inside a transaction");
    db->rollBackTransaction();
    expectSame("taken back");
    db->beginTransaction();
    db->setWorkSegment(record(6, 600));
    db->endTransaction();
    expectSame("committed");

    exec(dir.path(), "CREATE TRIGGER refuse BEFORE INSERT ON work_segments WHEN NEW.handle = 'bad' "
                     "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // Refused inside the first statement's rows, and among the rows written one by one after it.
    for (int bad : {40, 80}) {
        std::vector<tessarel::suite::WorkSegRecord> refused(together.begin(), together.begin() + 100);
        // Changed segments make the refused records differ from the stored ones, so a read that
        // had taken them over despite the refusal would disagree with the table.
        for (auto& r : refused)
            r.segComId += 1000;
        refused[static_cast<std::size_t>(bad)].handle = L"bad";
        EXPECT_THROW(db->setWorkSegments(refused), tessarel::suite::ProjectError) << bad;
    }
    EXPECT_THROW(db->setWorkSegment({8, L"bad", 9999, 1, 0}), tessarel::suite::ProjectError);
    exec(dir.path(), "DROP TRIGGER refuse");
    expectSame("refused part way");

    tessarel::suite::closeProject();
    // The old pointer is of no use after closeProject, so db is set to the newly opened project
    // before anything is read.
    db = &tessarel::suite::openProject(dir.path());
    expectSame("reopened");
    // Replaces a record after the reopened project has already answered reads, so those answers
    // have to follow the new write.
    db->setWorkSegment(record(1, 900));
    expectSame("written after reopening");
}
