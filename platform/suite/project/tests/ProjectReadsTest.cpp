// Reads served from memory: each write is seen by the next read, by a reopened project, and moves
// the data generation; a write the database refuses changes nothing that is read.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <vector>

#include <sqlite3.h>

#include "ProjectFolder.h"
#include "suite/project/ProjectDb.h"

using tessarel::suite::AttributeRecord;
using tessarel::suite::ComponentRecord;
using tessarel::suite::LayerInfoRecord;
using tessarel::suite::ProjectDb;
using tessarel::suite::ProjectError;

namespace {

using Pairs = std::vector<std::pair<std::wstring, std::wstring>>;

// One row of the table-driven test below. The write runs once on the live project. The check runs
// twice, straight after its own write and again on the reopened project when all the writes are
// done, so a new case must not alter what an earlier check expects.
struct WriteCase {
    const char* what;
    std::function<void(ProjectDb&)> write;
    std::function<void(const ProjectDb&)> check; // still holds after the later cases' writes
};

} // namespace

// The cases form a sequence on one project, not independent tests: the copied component, for
// example, has five attributes only because three earlier cases changed the beam first. Reordering
// or removing a case can break others.
TEST(ProjectReads, EachWrite_IsReadBackAtOnceAndAfterReopen)
{
    ProjectFolder dir;
    auto db = ProjectDb::create(dir.path());
    const int floorId = db->addFloor({0, L"首层", 1, 3600, 0, 1, 1, L"F1.dwg"});
    const int beam = db->addComponent({0, 101, floorId, L"KL1", L""},
                                      {{L"", L"Width", L"300"}, {L"", L"H", L"600"}, {L"SL", L"Width", L"250"}});
    // Filled by the write lambdas and read by the checks through reference captures. They keep
    // their values past the reopen, which works because ids are stored with the rows.
    int added = 0, copy = 0;
    const WriteCase cases[] = {
        {"own attribute changed in place",
         [&](ProjectDb& p) { p.setAttribute(beam, L"", L"Width", L"350"); },
         [&](const ProjectDb& p) {
             EXPECT_EQ(p.attribute(beam, L"", L"Width"), L"350");
             // The beam has Width in the empty group and in SL (250, later 260). The expected 350
             // shows that the empty group wins when no group is named.
             EXPECT_EQ(p.attributeAnyGroup(beam, L"Width"), L"350");
             const Pairs own = p.attributes(beam, L"");
             // Guards the begin() + 2 below, which would run past the end of a shorter list.
             ASSERT_GE(own.size(), 2u);
             // Only the first two pairs are compared, because a later case adds componenttype to
             // the same group and this check runs again after it.
             EXPECT_EQ(Pairs(own.begin(), own.begin() + 2), (Pairs{{L"Width", L"350"}, {L"H", L"600"}}))
                 << "an update keeps its place";
         }},
        {"attribute of a group only",
         [&](ProjectDb& p) { p.setAttribute(beam, L"GJ", L"gzzz", L"2"); },
         [&](const ProjectDb& p) {
             EXPECT_EQ(p.attributeAnyGroup(beam, L"gzzz"), L"2");
             // A lookup that names the empty group must not fall back to the GJ group, unlike
             // attributeAnyGroup.
             EXPECT_FALSE(p.attribute(beam, L"", L"gzzz"));
         }},
        {"attributes in one unit",
         [&](ProjectDb& p) { p.setAttributes(beam, {{L"SL", L"Width", L"260"}, {L"", L"componenttype", L"131"}}); },
         [&](const ProjectDb& p) {
             EXPECT_EQ(p.attribute(beam, L"SL", L"Width"), L"260");
             const std::vector<AttributeRecord> all = p.allAttributes(beam);
             // Width, H and componenttype in the empty group, one in GJ and one in SL. SL.Width
             // was updated from 250 to 260 and so adds no row.
             ASSERT_EQ(all.size(), 5u);
             // The expected order is by group first, so GJ comes before SL although SL.Width was
             // stored earlier. Inside a group it is the order of insertion: Width stays before H,
             // and componenttype, written last, follows them.
             EXPECT_EQ(all[0].name + L"=" + all[0].value, L"Width=350");
             EXPECT_EQ(all[1].name, L"H");
             EXPECT_EQ(all[2].name + L"=" + all[2].value, L"componenttype=131");
             EXPECT_EQ(all[3].group + L"." + all[3].name, L"GJ.gzzz");
             EXPECT_EQ(all[4].group + L"." + all[4].name + L"=" + all[4].value, L"SL.Width=260");
         }},
        {"remark",
         [&](ProjectDb& p) { p.setComponentRemark(beam, L"框架梁"); },
         [&](const ProjectDb& p) { EXPECT_EQ(p.component(beam)->remark, L"框架梁"); }},
        {"component with attributes",
         [&](ProjectDb& p) { added = p.addComponent({0, 104, floorId, L"JL1", L""}, {{L"", L"componenttype", L"132"}}); },
         [&](const ProjectDb& p) {
             ASSERT_TRUE(p.component(added));
             EXPECT_EQ(p.component(added)->type, 104);
             EXPECT_EQ(p.attributeAnyGroup(added, L"componenttype"), L"132");
             const std::vector<ComponentRecord> all = p.components();
             // The full list and the lookup by id must agree on the new component.
             EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const ComponentRecord& c) { return c.id == added; }));
         }},
        {"copied component",
         [&](ProjectDb& p) { copy = p.copyComponent(beam, 102, floorId, L"L1"); },
         [&](const ProjectDb& p) {
             ASSERT_TRUE(p.component(copy));
             EXPECT_EQ(p.component(copy)->type, 102);
             EXPECT_EQ(p.attribute(copy, L"GJ", L"gzzz"), L"2");
             // The copy takes the attributes of every group, as they stood after the earlier
             // cases.
             EXPECT_EQ(p.allAttributes(copy).size(), 5u);
         }},
        {"layer settings",
         [&](ProjectDb& p) { p.setLayerInfo({101, L"梁", 3, 2, L"DASHED", 5}); },
         [&](const ProjectDb& p) {
             ASSERT_TRUE(p.layerInfo(101));
             EXPECT_EQ(p.layerInfo(101)->layer, L"梁");
             EXPECT_EQ(p.layerInfo(101)->controlMode, 2);
             // A type without settings gives an empty result, not default settings.
             EXPECT_FALSE(p.layerInfo(102));
         }},
        {"floor",
         [&](ProjectDb& p) { p.addFloor({0, L"二层", 2, 3300, 3600, 2, 1, L"F2.dwg"}); },
         [&](const ProjectDb& p) {
             ASSERT_EQ(p.floors().size(), 2u);
             EXPECT_EQ(p.floors()[1].name, L"二层");
         }},
        {"vector parameters",
         [&](ProjectDb& p) {
             // H is written by both calls and must end as one row with the last value, 500.
             p.setVectorParm(beam, {L"H", L"450", 2});
             p.setVectorParms(beam, {{L"B", L"300", 2}, {L"H", L"500", 2}});
         },
         [&](const ProjectDb& p) {
             EXPECT_EQ(p.vectorParm(beam, L"H"), L"500");
             ASSERT_EQ(p.vectorParms(beam).size(), 2u);
             // H was stored first by the single write, so it keeps place 0 and B follows, although
             // B leads the list passed to setVectorParms.
             EXPECT_EQ(p.vectorParms(beam)[1].name, L"B");
         }},
        {"default parameters",
         [&](ProjectDb& p) { p.addDefaultParm(101, {L"gzzz", L"构造柱", L"1", false, L""}); },
         [&](const ProjectDb& p) {
             ASSERT_EQ(p.defaultParms(101).size(), 1u);
             EXPECT_EQ(p.defaultParms(101)[0].caption, L"构造柱");
         }},
        {"default parameters of a type read before",
         [&](ProjectDb& p) {
             // Reads the type while it has no rows. If that empty answer were kept in memory and
             // not refreshed by the addition below, the check would still see no parameter.
             EXPECT_TRUE(p.defaultParms(104).empty());
             p.addDefaultParm(104, {L"stcj", L"上部通长筋", L"2C20", false, L""});
         },
         [&](const ProjectDb& p) {
             ASSERT_EQ(p.defaultParms(104).size(), 1u);
             EXPECT_EQ(p.defaultParms(104)[0].value, L"2C20");
         }},
        {"floor elevation mode and project information",
         [&](ProjectDb& p) {
             p.setFloorBgMode(floorId, 101, 2);
             p.setProjectInfo(L"工程名称", L"样例");
         },
         [&](const ProjectDb& p) {
             EXPECT_EQ(p.floorBgMode(floorId, 101), 2);
             EXPECT_EQ(p.projectInfo(L"工程名称"), L"样例");
         }},
        {"current floor and component",
         [&](ProjectDb& p) {
             p.setCurrentFloor(floorId);
             p.setCurrentComponent(beam);
         },
         [&](const ProjectDb& p) {
             EXPECT_EQ(p.currentFloor(), floorId);
             EXPECT_EQ(p.currentComponent(), beam);
         }},
    };
    // Runs each write between two readings of the generation. Someone who keeps results along with
    // the generation can rely on both halves: a write changes the number, and a read leaves it
    // alone.
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::uint64_t before = db->dataGeneration();
        c.write(*db);
        // Asks only that the number differs, not that it grows, so callers should compare for
        // equality.
        EXPECT_NE(db->dataGeneration(), before);
        const std::uint64_t after = db->dataGeneration();
        c.check(*db);
        EXPECT_EQ(db->dataGeneration(), after) << "a read moved the generation";
    }
    const std::uint64_t last = db->dataGeneration();
    // Closes the first project before opening the second, so the checks below can only pass on
    // what reached the file.
    db.reset();
    auto reopened = ProjectDb::open(dir.path());
    // Reopening gives a new number even though the data are the same, so results kept from the
    // closed project do not pass as current.
    EXPECT_NE(reopened->dataGeneration(), last);
    // The second run of the checks also proves that no later write disturbed the result of an
    // earlier one.
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(std::string("reopened: ") + c.what);
        c.check(*reopened);
    }
}

// A refused write must leave both the copy in memory and the file untouched. A write that changed
// memory before the database accepted it would show up in the first pass of the loop, a
// half-stored one in the second.
TEST(ProjectReads, RefusedWrite_ChangesNothingReadNowOrAfterReopen)
{
    ProjectFolder dir;
    auto db = ProjectDb::create(dir.path());
    // No floor was added, so floor id 1 names nothing here; the component is accepted all the
    // same.
    const int beam = db->addComponent({0, 101, 1, L"KL1", L""}, {{L"", L"Width", L"300"}});
    // An id taken already, and attributes of a component the project does not have.
    EXPECT_THROW(db->addComponent({beam, 102, 1, L"L1", L""}, {{L"", L"Width", L"1"}}), ProjectError);
    // The beam is the only component, so the next id belongs to nobody.
    EXPECT_THROW(db->setAttribute(beam + 1, L"", L"Width", L"2"), ProjectError);
    EXPECT_THROW(db->setAttributes(beam + 1, {{L"", L"Width", L"3"}}), ProjectError);
    // Opened while the first project is still open, so that the loop can put the same questions to
    // the old copy in memory and to a fresh reading of the file.
    auto reopened = ProjectDb::open(dir.path());
    for (const ProjectDb* p : {db.get(), reopened.get()}) {
        EXPECT_EQ(p->component(beam)->type, 101);
        // The refused component must not appear as a second record, nor replace the type of the
        // one that owns the id.
        EXPECT_EQ(p->components().size(), 1u);
        // The refused addition carried Width 1 under the same id, which must not have overwritten
        // the 300.
        EXPECT_EQ(p->attribute(beam, L"", L"Width"), L"300");
        EXPECT_FALSE(p->attributeAnyGroup(beam + 1, L"Width"));
    }
}

// The floors are added out of sequence, with orders 1, 2, 2 and 0, so a list in order of insertion
// would fail.
TEST(ProjectReads, Floors_InTheirOrderThenId_AndARefusedFloorChangesNothing)
{
    using tessarel::suite::FloorRecord;
    ProjectFolder dir;
    auto db = ProjectDb::create(dir.path());
    ASSERT_TRUE(db->floors().empty()) << "the copy is read before any floor exists";
    const int first = db->addFloor({0, L"首层", 1, 3600, 0, 1, 1, L"F1.dwg"});
    const int second = db->addFloor({0, L"二层", 2, 3300, 3600, 2, 1, L"F2.dwg"});
    // Shares order 2 with the floor before it. The tie is settled by id, so this later floor comes
    // second of the two.
    const int mezzanine = db->addFloor({0, L"夹层", 2, 2200, 6900, 3, 2, L"F3.dwg"});
    const int basement = db->addFloor({0, L"地下一层", 0, 4200, -4200, 0, 1, L"B1.dwg"});
    // Reuses an id that is taken. Had it been accepted, order 9 would move that floor to the end
    // and its name would change; the order and name checks below rule out both.
    EXPECT_THROW(db->addFloor({second, L"重复", 9, 1, 1, 1, 1, L"X.dwg"}), ProjectError);
    auto reopened = ProjectDb::open(dir.path());
    for (const ProjectDb* p : {db.get(), reopened.get()}) {
        std::vector<int> order;
        for (const FloorRecord& f : p->floors())
            order.push_back(f.id);
        // Orders 0, 1, 2, 2: the basement was added last but leads, and the two floors of order 2
        // follow by id.
        EXPECT_EQ(order, (std::vector<int>{basement, first, second, mezzanine}));
        const std::optional<FloorRecord> f = p->floor(mezzanine);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->name, L"夹层");
        EXPECT_EQ(f->storeyHeight, 2200);
        EXPECT_EQ(f->baseElevation, 6900);
        EXPECT_EQ(f->storeyCount, 2);
        EXPECT_EQ(f->drawing, L"F3.dwg");
        EXPECT_EQ(p->floor(second)->name, L"二层");
        // An id no floor has gives an empty result, not an exception.
        EXPECT_FALSE(p->floor(basement + 100));
    }
}

// readQuery runs SQL text given by the caller, so it must turn down statements that change data.
// Otherwise the table would change behind the records in memory and the generation would not move.
TEST(ProjectReads, ReadQuery_RefusesAWrite)
{
    ProjectFolder dir;
    auto db = ProjectDb::create(dir.path());
    const int beam = db->addComponent({0, 101, 1, L"KL1", L""});
    const std::uint64_t generation = db->dataGeneration();
    std::vector<std::wstring> columns;
    std::vector<std::vector<std::optional<std::wstring>>> rows;
    // The refusal is reported by the return value, not by a ProjectError.
    EXPECT_FALSE(db->readQuery("UPDATE components SET type = 102", columns, rows));
    EXPECT_TRUE(db->readQuery("SELECT type FROM components", columns, rows));
    ASSERT_EQ(rows.size(), 1u);
    // Values arrive as wide text even from an integer column.
    EXPECT_EQ(rows[0][0], L"101");
    EXPECT_EQ(db->component(beam)->type, 101);
    EXPECT_EQ(db->dataGeneration(), generation);
    db.reset();
    // Asks the file as well, since the component read above could have come from memory.
    EXPECT_EQ(ProjectDb::open(dir.path())->component(beam)->type, 101);
}

// A component is found by its id as the table's own row says, wherever the id lies: below zero,
// among the others, just past them and far past them (rows another program put in), before and
// after a removal, additions past the far one and a reopen.
TEST(ProjectReads, Components_FoundByIdAsTheTableHoldsTheirRows)
{
    ProjectFolder dir;
    auto db = ProjectDb::create(dir.path());
    // Types 101 to 106 differ per component, so a lookup that lands on a neighbouring record is
    // caught by its type and name.
    for (int i = 0; i < 6; ++i)
        db->addComponent({0, 101 + i, 1, L"C" + std::to_wstring(i), L""});
    // The project must be closed before the rows are put in from outside, because it is the next
    // open that has to pick them up.
    db.reset();
    {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open((dir.path() / ProjectDb::kFileName).c_str(), &raw), SQLITE_OK);
        // The far row goes in before the near one, so order of insertion and order of id differ.
        // Id 9 also leaves a gap after the first six components.
        EXPECT_EQ(sqlite3_exec(raw,
                               "INSERT INTO components (id, type, floor_id, name, remark) VALUES "
                               "(5000, 301, 1, 'far', ''), (9, 302, 1, 'near', '')",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(raw);
    }
    db = ProjectDb::open(dir.path());
    // Captures db by reference, so the same lambda serves the project opened again at the end. Its
    // expected values come from the table itself, so no list has to be kept in step with the
    // removal and the additions.
    const auto expectAsTheTable = [&](const char* when) {
        for (int id : {-5, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1000, 1033, 1034, 4999, 5000, 5001, 5002, 5003,
                       100000}) {
            std::vector<std::wstring> columns;
            std::vector<std::vector<std::optional<std::wstring>>> rows;
            const std::string sql = "SELECT type, name FROM components WHERE id = " + std::to_string(id);
            // Goes through SQL, while findComponent is the lookup under test; the two are compared
            // for ids that exist and ids that do not.
            ASSERT_TRUE(db->readQuery(sql.c_str(), columns, rows));
            const ComponentRecord* found = db->findComponent(id);
            // Both must find the component or both must miss it. The assertion also protects
            // rows[0] below; when it fails it leaves only this lambda, and the test goes on.
            ASSERT_EQ(found != nullptr, !rows.empty()) << when << ", id " << id;
            if (found) {
                EXPECT_EQ(std::to_wstring(found->type), rows[0][0]) << when << ", id " << id;
                EXPECT_EQ(found->name, rows[0][1]) << when << ", id " << id;
                EXPECT_EQ(found->id, id);
            }
        }
    };
    expectAsTheTable("reopened");
    // Makes a hole among the low ids, where the lookup must now give null without shifting its
    // neighbours.
    EXPECT_TRUE(db->removeComponent(3));
    expectAsTheTable("after a removal");
    // A new id is one above the highest, 5000 + 1; the holes at 3, 7 and 8 are not filled.
    EXPECT_EQ(db->addComponent({0, 401, 1, L"after far", L""}), 5001);
    EXPECT_EQ(db->addComponent({0, 402, 1, L"after that", L""}), 5002);
    expectAsTheTable("after additions");
    db.reset();
    db = ProjectDb::open(dir.path());
    expectAsTheTable("reopened again");
}

// Neither project is written to after its creation, so a counter that started at the same value in
// each project would fail here. Distinct numbers keep results of one project from passing as those
// of another.
TEST(ProjectReads, Generations_DifferBetweenProjects)
{
    ProjectFolder a, b;
    auto first = ProjectDb::create(a.path());
    auto second = ProjectDb::create(b.path());
    EXPECT_NE(first->dataGeneration(), second->dataGeneration());
}

TEST(ProjectReads, TruncatedDatabase_IsAClearErrorAndStaysAsItWas)
{
    ProjectFolder dir;
    {
        // The inner scope closes the project before its file is cut.
        auto db = ProjectDb::create(dir.path());
        // Twelve remarks of 2000 characters take at least 24000 bytes, so the cut to 4096 bytes is
        // sure to lose stored data.
        for (int i = 0; i < 12; ++i)
            db->addComponent({0, 101, 1, L"KL" + std::to_wstring(i), std::wstring(2000, L'x')},
                             {{L"", L"Width", L"300"}});
    }
    const auto file = dir.path() / "project.db";
    std::filesystem::resize_file(file, 4096);
    // Reads the whole file anew on each call, so the two results can be compared byte for byte.
    auto bytes = [&] {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string before = bytes();
    EXPECT_THROW(ProjectDb::open(dir.path()), ProjectError);
    // A failed open must not repair, upgrade or recreate the file, which would destroy what might
    // still be recovered.
    EXPECT_EQ(bytes(), before);
}
