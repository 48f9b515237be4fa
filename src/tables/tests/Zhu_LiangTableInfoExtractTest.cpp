// The extracts: which components a schedule lists and the values its rows carry.
#include "ScheduleProject.h"

#include "suite/project/CComParmsSet_ParmName.h"
#include "suite/project/ComponentTemplates.h"
#include "suite/project/CSLComponentManager.h"
#include "tables/Zhu_LiangTableInfo.h"

namespace {

using tessarel::suite::AttributeRecord;
using tessarel::suite::ComponentRecord;
using tessarel::suite::sectionTemplate;

// Two storeys, with lengths in millimetres. The second one starts at 3600, where the first ends,
// so an elevation wrongly counted from the project's zero would show in the tests.
const char* const kFloors =
    R"("floors": [ { "name": "首层", "order": 1, "storeyHeight": 3600 },
                   { "name": "二层", "order": 2, "storeyHeight": 3000, "baseElevation": 3600 } ])";

// Puts the component list behind the floors; an empty string gives a project with floors and no
// components, which the id 101 test fills by itself.
std::string description(const std::string& components)
{
    return std::string("{") + kFloors + R"(, "components": [ )" + components + " ] }";
}

class ExtractTest : public ScheduleProject {};

TEST_F(ExtractTest, ProjectWithoutColumns_GivesAnEmptyTableAndSucceeds)
{
    // A single beam, so the project has a component but none that the column extract may list.
    build(description(R"({ "type": 101, "floor": "首层", "name": "KL1" })"));
    CZhu_LiangTableInfo::ZhuRows rows;
    CZhu_LiangTableInfo::CKvZhuTableInfo stale;
    rows.Add(stale); // emptied first
    // The answer 1 means that the extract succeeded, not that it found a row.
    EXPECT_EQ(CZhu_LiangTableInfo().GetZhuTableFromProject(rows), 1);
    EXPECT_EQ(rows.GetSize(), 0);
}

// Four columns go in and three come out, in the order they were built: KZ2 with VectorMode 3 is
// left out. The text of KZ1 comes from B and H alone (600 and 700 give 600*700), so D must not
// leak into it.
TEST_F(ExtractTest, Columns_ListedBySectionModeWithTheirRebuiltOrStoredSection)
{
    build(description(R"(
        { "type": 201, "floor": "首层", "name": "KZ1", "attributes": { "": { "VectorMode": "1" } },
          "vectorParms": { "B": "600", "H": "700", "D": "700" } },
        { "type": 201, "floor": "首层", "name": "KZ2", "attributes": { "": { "VectorMode": "3" } } },
        { "type": 201, "floor": "首层", "name": "KZ3" },
        { "type": 201, "floor": "二层", "name": "KZ4", "attributes": { "": { "VectorMode": "2", "jm": "450*450" } },
          "vectorParms": {} })"));
    CZhu_LiangTableInfo::ZhuRows rows;
    ASSERT_EQ(CZhu_LiangTableInfo().GetZhuTableFromProject(rows), 1);
    ASSERT_EQ(rows.GetSize(), 3);
    EXPECT_EQ(rows[0].name, L"KZ1");
    EXPECT_EQ(rows[0].comId, idOf(L"KZ1"));
    EXPECT_EQ(rows[0].floorId, floorOf(L"首层"));
    EXPECT_EQ(rows[0].floorText, L"首层");
    EXPECT_EQ(rows[0].jm, L"600*700"); // rebuilt from the section table
    // A column built without a mode of its own is drawn by the section of its type.
    EXPECT_EQ(rows[1].name, L"KZ3");
    EXPECT_EQ(rows[1].jm, L"500*500");
    EXPECT_EQ(rows[2].name, L"KZ4");
    EXPECT_EQ(rows[2].jm, L"450*450"); // no section table to rebuild from: the stored text
}

// Each case puts one component under id 101 and runs all five extracts over it. Beam type 101 is
// the same number, so an extract that mixes up id and type, or gives this id a special meaning,
// would fail here.
TEST_F(ExtractTest, Id101_ListedForColumnsBeamsPilesAndFootingsNeverForWalls)
{
    struct Case {
        int type;
        std::vector<AttributeRecord> attributes;
        int code;
        // The rows expected from the five extracts together: 1 for a listed component, 0 for the
        // wall.
        int listed;
    };
    const Case cases[] = {
        {201, {{L"", L"VectorMode", L"1"}}, 20101, 1},
        {101, {{L"", L"VectorID", L"10101"}}, 10101, 1},
        {513, {}, 51302, 1},
        {503, {{L"", L"VectorID_Gj", L"50315"}}, 50315, 1},
        {302, {}, 0, 0},
    };
    for (const Case& c : cases) {
        build(description(""));
        // Added straight to the project because the descriptions in these tests carry no ids, and
        // here the id has to be exactly 101.
        project->addComponent(ComponentRecord{101, c.type, floorOf(L"首层"), L"C101", L""}, c.attributes,
                              sectionTemplate(c.code));
        CZhu_LiangTableInfo info;
        CZhu_LiangTableInfo::ZhuRows columns;
        CZhu_LiangTableInfo::LianLiangRows beams;
        CZhu_LiangTableInfo::GZHRows piles;
        CZhu_LiangTableInfo::QiangRows walls;
        CZhu_LiangTableInfo::DuLiJiChuRows footings;
        info.GetZhuTableFromProject(columns);
        // This 101 is the beam type asked for, not the component's id.
        info.GetLianLiangTableFromProject(101, beams);
        info.GetGZHTableFromProject(piles);
        info.GetQiangTableFromProject(walls);
        info.GetDuLiJiChuTableFromProject(footings);
        // The sum also catches a component listed twice by different extracts, but it does not
        // tell which extract listed it; the case's type in the message helps to find that.
        EXPECT_EQ(columns.GetSize() + beams.GetSize() + piles.GetSize() + walls.GetSize() + footings.GetSize(),
                  c.listed)
            << c.type;
    }
}

// Only KL1 passes the request for type 101: KL2 has the section code 10201 and the other two are
// of other types. Its dbg of 3550 mm becomes 3.55 m.
TEST_F(ExtractTest, Beams_OnlyOfTheKindWithItsRectangularSection)
{
    build(description(R"(
        { "type": 101, "floor": "首层", "name": "KL1", "attributes": { "": { "dbg": "3550", "stcj": "2C22" } } },
        { "type": 101, "floor": "首层", "name": "KL2", "attributes": { "": { "VectorID": "10201" } } },
        { "type": 102, "floor": "首层", "name": "L1" },
        { "type": 113, "floor": "首层", "name": "DKL1" })"));
    CZhu_LiangTableInfo info;
    CZhu_LiangTableInfo::LianLiangRows rows;
    ASSERT_EQ(info.GetLianLiangTableFromProject(101, rows), 1);
    ASSERT_EQ(rows.GetSize(), 1);
    EXPECT_EQ(rows[0].name, L"KL1");
    EXPECT_DOUBLE_EQ(rows[0].top, 3.55);
    EXPECT_EQ(rows[0].stcj, L"2C22");
    // The rows still hold KL1 from the call before, so a size of 0 shows that the extract empties
    // them first. DKL1 is of type 113 and yet is not listed, and the call still answers 1.
    EXPECT_EQ(info.GetLianLiangTableFromProject(113, rows), 1);
    EXPECT_EQ(rows.GetSize(), 0);
}

// Column elevations are read as millimetres and given in metres: dbg "3" becomes 0.003, and
// "$cg-600" on the first floor is 3600 - 600 = 3000, so 3.0.
TEST_F(ExtractTest, ColumnValues_ResolvedElevationsInMetresJointBarsAndStirrupKind)
{
    build(description(R"(
        { "type": 201, "floor": "首层", "name": "KZ1",
          "attributes": { "": { "VectorMode": "1", "dbg": "3", "dibg": "$cg-600", "jdygj": "A10@100", "qtgj": "2C16" } } },
        { "type": 201, "floor": "二层", "name": "KZ2", "attributes": { "": { "VectorMode": "1" } } })"));
    const int kz1 = idOf(L"KZ1");
    // The stirrup kind sits in the fourth field of an attribute row, which the description above
    // does not fill. The expectations for dbg and jdygj need the other attributes of KZ1 to
    // survive this call.
    project->setAttributeRows(kz1, {{L"", L"kjzh", L"5*4", L"复合箍"}});
    CZhu_LiangTableInfo::ZhuRows rows;
    ASSERT_EQ(CZhu_LiangTableInfo().GetZhuTableFromProject(rows), 1);
    ASSERT_EQ(rows.GetSize(), 2);
    EXPECT_DOUBLE_EQ(rows[0].top, 0.003);
    EXPECT_DOUBLE_EQ(rows[0].bottom, 3.0);
    EXPECT_EQ(rows[0].jdygj, L"A10@100");
    EXPECT_EQ(rows[0].qtgj, L"2C16");
    EXPECT_EQ(rows[0].kjzh, L"5*4");
    EXPECT_EQ(rows[0].kjzhKind, L"复合箍");
    // The type's defaults: the top at the storey height, the section of the section table.
    EXPECT_DOUBLE_EQ(rows[1].top, 3.0);
    // Elevations count from the column's own floor: with the second floor's base of 3600 added,
    // the values would be 3.6 and 6.6 instead of 0.0 and 3.0.
    EXPECT_DOUBLE_EQ(rows[1].bottom, 0.0);
    EXPECT_EQ(rows[1].jm, L"500*500");
}

// The three kinds treat units differently. The pile's jdbg of 1500 mm gives a top of 1.5 m, and H1
// of 12000 mm gives the length 12 and the bottom 1.5 - 12 = -10.5, while its D and kccd1 stay as
// millimetre text.
TEST_F(ExtractTest, PileWallAndFootingValues)
{
    build(description(R"(
        { "type": 513, "floor": "首层", "name": "GZH1", "attributes": { "": { "jdbg": "1500" } },
          "vectorParms": { "D": "800", "H1": "12000", "kccd1": "2000", "hb": "A8@200" } },
        { "type": 302, "floor": "首层", "name": "Q1", "attributes": { "": { "dibg": "0", "dbg": "5", "spj2": "B12@200" } } },
        { "type": 503, "floor": "首层", "name": "DJ1", "attributes": { "": { "jdbg": "0.000", "jchj": "B14@150" } } },
        { "type": 503, "floor": "首层", "name": "DJ2",
          "attributes": { "": { "VectorID": "50317", "jdbg": "-1200", "jchj": "B12@200" } },
          "vectorParms": { "A": "1800" } })"));
    CZhu_LiangTableInfo info;
    CZhu_LiangTableInfo::GZHRows piles;
    ASSERT_EQ(info.GetGZHTableFromProject(piles), 1);
    ASSERT_EQ(piles.GetSize(), 1);
    EXPECT_DOUBLE_EQ(piles[0].top, 1.5);
    EXPECT_DOUBLE_EQ(piles[0].bottom, -10.5);
    EXPECT_EQ(piles[0].length, L"12");
    EXPECT_EQ(piles[0].d, L"800");
    EXPECT_EQ(piles[0].kccd, L"2000");
    EXPECT_EQ(piles[0].hb, L"A8@200");

    CZhu_LiangTableInfo::QiangRows walls;
    ASSERT_EQ(info.GetQiangTableFromProject(walls), 1);
    ASSERT_EQ(walls.GetSize(), 1);
    EXPECT_EQ(walls[0].bgRange, L"0~5");
    // Unlike the columns, walls take dibg and dbg as metres already: "5" stays 5.0 and is not
    // turned into 0.005.
    EXPECT_DOUBLE_EQ(walls[0].bottom, 0.0);
    EXPECT_DOUBLE_EQ(walls[0].top, 5.0);
    EXPECT_EQ(walls[0].comType, 302);
    EXPECT_EQ(walls[0].spj2, L"B12@200");

    CZhu_LiangTableInfo::DuLiJiChuRows footings;
    ASSERT_EQ(info.GetDuLiJiChuTableFromProject(footings), 1);
    ASSERT_EQ(footings.GetSize(), 2);
    // The text "0.000" is shortened to "0". DJ1 names neither a section code nor a section table,
    // so 50315 and its sizes are the defaults of the type.
    EXPECT_EQ(footings[0].baseBG, L"0");
    EXPECT_EQ(footings[0].sectionCode, L"50315");
    EXPECT_EQ(footings[0].jchj, L"B14@150");
    EXPECT_EQ(footings[0].a, L"2000");
    EXPECT_EQ(footings[0].h2, L"300");
    EXPECT_EQ(footings[1].sectionCode, L"50317");
    // DJ2 has values for jchj, jdbg and A, but with the code 50317 the row carries only the code
    // and leaves them empty.
    EXPECT_EQ(footings[1].jchj, L"");
    EXPECT_EQ(footings[1].baseBG, L"");
    EXPECT_EQ(footings[1].a, L""); // a row of no datatype 2
}

// The extract stops at DJ2, whose section table is explicitly empty, and never reaches DJ3. DJ1
// stays in the rows, so a caller that gets 0 may hold a partial table. A column with an empty
// section table behaves differently: it falls back to its stored text.
TEST_F(ExtractTest, FootingWithoutSectionTable_AnswersZeroKeepingTheRowsBefore)
{
    build(description(R"(
        { "type": 503, "floor": "首层", "name": "DJ1" },
        { "type": 503, "floor": "首层", "name": "DJ2", "vectorParms": {} },
        { "type": 503, "floor": "首层", "name": "DJ3" })"));
    CZhu_LiangTableInfo::DuLiJiChuRows rows;
    EXPECT_EQ(CZhu_LiangTableInfo().GetDuLiJiChuTableFromProject(rows), 0);
    ASSERT_EQ(rows.GetSize(), 1);
    EXPECT_EQ(rows[0].name, L"DJ1");
}

} // namespace
