// The applies: find or create each row's component and write the row into it.
#include "ScheduleProject.h"

#include <memory>

#include "suite/project/CComParmsSet_ParmName.h"
#include "suite/ui/KVUI_Context.h"
#include "tables/Zhu_LiangTableInfo.h"

namespace {

// The tests rely on what is absent too: KZ8, KZ9, KL3 and DJ1 are not here, so a row with such a
// name needs a new component. KL2's empty vectorParms is what stops the beam pass.
const char* const kProject = R"({
  "floors": [ { "name": "首层", "order": 1, "storeyHeight": 3600 } ],
  "components": [
    { "type": 201, "floor": "首层", "name": "KZ1",
      "attributes": { "": { "VectorMode": "1", "jm": "500*500", "kj": "A8@100/200" } } },
    { "type": 101, "floor": "首层", "name": "KL1",
      "attributes": { "": { "Width": "300", "ljpz": "A" } } },
    { "type": 101, "floor": "首层", "name": "KL2", "vectorParms": {} },
    { "type": 513, "floor": "首层", "name": "GZH1" },
    { "type": 302, "floor": "首层", "name": "Q1" } ] })";

// Each test gets a freshly built project, fills rows as the tables would, runs one of the applies
// and reads the components back by name. Results are checked in the project and not in the rows,
// since the applies return only 1 or 0 and, for columns and piles, a list of ids.
class ApplyTest : public ScheduleProject {
protected:
    void SetUp() override
    {
        build(kProject);
        floor = floorOf(L"首层");
    }
    // A complete column row, so that a test changes just the value it is about. Levels are in
    // metres and are stored as millimetre text: a bottom of 0.5 becomes 500.000.
    CZhu_LiangTableInfo::CKvZhuTableInfo column(const wchar_t* name, const wchar_t* jm) const
    {
        CZhu_LiangTableInfo::CKvZhuTableInfo row;
        row.name = name;
        row.floorId = floor;
        row.top = 3.6;
        row.bottom = 0.5;
        row.jm = jm;
        row.kj = L"A10@100";
        row.kjzh = L"4*4";
        row.kjzhKind = L"复合箍";
        row.jdygj = L"A10@100";
        return row;
    }
    // Returns the apply's own result, 1 when the pass succeeded and 0 when a row failed; ids
    // receives the components that were found or made.
    int applyColumns(std::initializer_list<CZhu_LiangTableInfo::CKvZhuTableInfo> given, int overwrite,
                     CUIntArray& ids)
    {
        CZhu_LiangTableInfo::ZhuRows rows;
        for (auto row : given)
            rows.Add(row);
        return CZhu_LiangTableInfo().ApplyZhuTable(rows, overwrite, ids);
    }
    int floor = -1;
};

TEST_F(ApplyTest, ExistingColumnWithoutOverwrite_IsListedAndLeftAlone)
{
    const int kz1 = idOf(L"KZ1");
    // Copies taken before the pass; comparing their sizes afterwards shows that no attribute or
    // section parameter was added, even one this test does not name.
    const auto attributes = project->allAttributes(kz1);
    const auto section = project->vectorParms(kz1);
    CUIntArray ids;
    // Leaving an existing column alone is no failure: the result is still 1 and the id is still
    // listed.
    EXPECT_EQ(applyColumns({column(L"KZ1", L"700*700")}, 0, ids), 1);
    ASSERT_EQ(ids.GetSize(), 1);
    EXPECT_EQ(static_cast<int>(ids[0]), kz1);
    EXPECT_EQ(project->allAttributes(kz1).size(), attributes.size());
    EXPECT_EQ(attr(kz1, L"jm"), L"500*500");
    EXPECT_EQ(vector(kz1, L"B"), L"500");
    EXPECT_EQ(project->vectorParms(kz1).size(), section.size());
}

TEST_F(ApplyTest, NewColumn_IsCreatedAndGetsEveryValueWhateverTheFlag)
{
    CUIntArray ids;
    EXPECT_EQ(applyColumns({column(L"KZ9", L"400*500")}, 0, ids), 1);
    const int kz9 = idOf(L"KZ9");
    // idOf gives -1 for an unknown name, so this stops the test before a missing component is
    // read.
    ASSERT_GT(kz9, 0);
    ASSERT_EQ(ids.GetSize(), 1);
    EXPECT_EQ(static_cast<int>(ids[0]), kz9);
    EXPECT_EQ(attr(kz9, L"dbg"), L"$cg"); // 3600.000 is the storey height
    EXPECT_EQ(attr(kz9, L"dibg"), L"500.000");
    EXPECT_EQ(attr(kz9, L"jm"), L"400*500");
    EXPECT_EQ(attr(kz9, L"kj"), L"A10@100");
    EXPECT_EQ(attr(kz9, L"jdygj"), L"A10@100");
    EXPECT_EQ(attr(kz9, L"VectorID"), L"20101");
    EXPECT_EQ(project->component(kz9)->remark, L"B=400 H=500 D=500");

    // The stirrup kind travels with its row and comes back.
    CZhu_LiangTableInfo::ZhuRows rows;
    // The top was stored as $cg and not as a number, so reading 3.6 back also shows that the
    // storey height of 3600 is put in for it.
    CZhu_LiangTableInfo().GetZhuTableFromProject(rows);
    bool seen = false;
    for (INT_PTR i = 0; i < rows.GetSize(); ++i)
        if (rows[i].name == L"KZ9") {
            seen = true;
            EXPECT_EQ(rows[i].kjzhKind, L"复合箍");
            EXPECT_DOUBLE_EQ(rows[i].top, 3.6);
        }
    EXPECT_TRUE(seen);
}

TEST_F(ApplyTest, ColumnSections_GiveTheShapeAndItsDimensions)
{
    struct Case {
        const wchar_t* jm;
        const wchar_t* code;
        const wchar_t* b;
        const wchar_t* h;
        const wchar_t* d;
    };
    // One number sets all three dimensions; with two, B takes the first and H and D the second;
    // with three, only the first counts, so 400*500*600 gives 400 throughout. The cases run on the
    // same column with overwrite on, so each must replace what the one before it wrote.
    const Case cases[] = {
        {L"600", L"20102", L"600", L"600", L"600"},
        {L"400*500", L"20101", L"400", L"500", L"500"},
        {L"400*500*600", L"20101", L"400", L"400", L"400"},
    };
    const int kz1 = idOf(L"KZ1");
    for (const Case& c : cases) {
        CUIntArray ids;
        EXPECT_EQ(applyColumns({column(L"KZ1", c.jm)}, 1, ids), 1);
        EXPECT_EQ(attr(kz1, L"VectorID"), c.code) << c.jm;
        EXPECT_EQ(attr(kz1, L"VectorID_Gj"), c.code) << c.jm;
        EXPECT_EQ(vector(kz1, L"B"), c.b) << c.jm;
        EXPECT_EQ(vector(kz1, L"H"), c.h) << c.jm;
        EXPECT_EQ(vector(kz1, L"D"), c.d) << c.jm;
    }
}

TEST_F(ApplyTest, EmptySection_LeavesTheShapeAndSectionAlone)
{
    const int kz1 = idOf(L"KZ1");
    CUIntArray ids;
    auto row = column(L"KZ1", L"");
    // Differs from the storey height, so it is stored as a number and shows that the row was
    // applied although its section is empty.
    row.top = 2.8;
    EXPECT_EQ(applyColumns({row}, 1, ids), 1);
    EXPECT_EQ(attr(kz1, L"dbg"), L"2800.000"); // written before the section steps
    EXPECT_EQ(attr(kz1, L"VectorID"), L"20101");
    EXPECT_EQ(vector(kz1, L"B"), L"500");
}

TEST_F(ApplyTest, FailedCreation_WritesNothingForItsRowAndFailsThePass)
{
    CUIntArray ids;
    auto lost = column(L"KZ8", L"400*400");
    lost.floorId = 9999; // no such floor: the component cannot be made
    // The failing row goes first on purpose: KZ1 after it must still be written and listed, while
    // the result for the whole pass is 0.
    EXPECT_EQ(applyColumns({lost, column(L"KZ1", L"650*650")}, 1, ids), 0);
    EXPECT_EQ(idOf(L"KZ8"), -1);
    ASSERT_EQ(ids.GetSize(), 1);
    EXPECT_EQ(vector(idOf(L"KZ1"), L"B"), L"650"); // the other rows go on
}

TEST_F(ApplyTest, Beams_SectionStirrupTiesAndEarlyStop)
{
    const int kl1 = idOf(L"KL1");
    CZhu_LiangTableInfo::CKvLianLiangTableInfo row;
    row.name = L"KL1";
    row.floorId = floor;
    // Just below the storey height of 3.6, so the level is stored as 3550.000.
    row.top = 3.55;
    row.jm = L"300*700";
    row.kj = L"A8@100/200(2)";
    CZhu_LiangTableInfo::LianLiangRows rows;
    rows.Add(row);
    row.name = L"KL2"; // no section table: the pass stops here
    rows.Add(row);
    row.name = L"KL3";
    rows.Add(row);
    // A beam that cannot take its section ends the pass, unlike a failed column, which is only
    // skipped. KL1 is complete by then, KL2 has its attributes, and KL3 is never created.
    EXPECT_EQ(CZhu_LiangTableInfo().ApplyLianLiangTable(101, rows, 1), 0);
    EXPECT_EQ(attr(kl1, L"VectorID"), L"10101");
    EXPECT_EQ(vector(kl1, L"B"), L"300");
    EXPECT_EQ(vector(kl1, L"H"), L"700");
    EXPECT_EQ(vector(kl1, L"D"), L"<none>");
    EXPECT_EQ(attr(kl1, L"dbg"), L"3550.000");
    CString ties;
    // The expected ties come from the same routine, given the row's stirrup text, KL1's ljpz of A
    // and the width 300 out of 300*700. The check for empty text keeps two empty results from
    // passing as equal.
    CKVUI_Context::Instance()->CreateLiangCMLJ(L"A8@100/200(2)", L"A", L"300", ties);
    EXPECT_FALSE(ties.IsEmpty());
    EXPECT_EQ(attr(kl1, L"cmlj"), std::wstring(ties.GetString()));
    EXPECT_EQ(attr(idOf(L"KL2"), L"dbg"), L"3550.000"); // its parameters went before the stop
    EXPECT_EQ(idOf(L"KL3"), -1);
}

TEST_F(ApplyTest, PileAndWallValues)
{
    CZhu_LiangTableInfo::CKvGZHTableInfo pile;
    pile.name = L"GZH1";
    pile.floorId = floor;
    pile.top = 3.6; // the storey height, still written as a number
    // The length is given in metres and stored in millimetres, 12 as 12000, while d and kccd are
    // stored as they stand.
    pile.length = L"12";
    pile.d = L"900";
    pile.kccd = L"1500";
    CZhu_LiangTableInfo::GZHRows piles;
    piles.Add(pile);
    CUIntArray ids;
    EXPECT_EQ(CZhu_LiangTableInfo().ApplyGZHTable(piles, 1, ids), 1);
    const int gzh1 = idOf(L"GZH1");
    ASSERT_EQ(ids.GetSize(), 1);
    EXPECT_EQ(attr(gzh1, L"jdbg"), L"3600.000");
    EXPECT_EQ(vector(gzh1, L"H1"), L"12000");
    EXPECT_EQ(vector(gzh1, L"D"), L"900");
    EXPECT_EQ(vector(gzh1, L"kccd2"), L"1500");
    EXPECT_EQ(vector(gzh1, L"hb"), L"0");

    CKvQiangTableInfo::CKvQiangTableData wall;
    wall.name = L"Q1";
    wall.floorId = floor;
    wall.comType = 302;
    wall.top = 3.6;
    wall.bottom = 0;
    wall.qh = L"250";
    CZhu_LiangTableInfo::QiangRows walls;
    walls.Add(wall);
    EXPECT_EQ(CZhu_LiangTableInfo().ApplyQiangTable(walls, 1), 1);
    const int q1 = idOf(L"Q1");
    // The row gives no ps; the apply writes this value itself.
    EXPECT_EQ(attr(q1, L"ps"), L"2");
    EXPECT_EQ(attr(q1, L"qh"), L"250");
    // Like the pile's jdbg, a wall's top at the storey height stays a number, where a column's
    // would become $cg.
    EXPECT_EQ(attr(q1, L"dbg"), L"3600.000");
}

TEST_F(ApplyTest, FootingSizeText_FillsAnEmptyAAndB)
{
    CKvDuLiJiChuTableInfo::CKvDuLiJiChuTableData footing;
    footing.name = L"DJ1";
    footing.floorId = floor;
    footing.sectionCode = L"50316";
    // The row's own A and B are left empty, so the two numbers around the x supply them: 2400 and
    // 2600. With either filled in, this test would no longer cover the text.
    footing.sizeText = L"DJ 2400x2600";
    footing.h1 = L"400";
    footing.baseBG = L"-1800";
    CZhu_LiangTableInfo::DuLiJiChuRows rows;
    rows.Add(footing);
    // DJ1 is new to the project, so its values are written although overwrite is 0.
    EXPECT_EQ(CZhu_LiangTableInfo().ApplyDuLiJiChuTable(rows, 0), 1);
    const int dj1 = idOf(L"DJ1");
    EXPECT_EQ(attr(dj1, L"VectorID"), L"50316");
    EXPECT_EQ(vector(dj1, L"A"), L"2400");
    EXPECT_EQ(vector(dj1, L"B"), L"2600");
    EXPECT_EQ(vector(dj1, L"H1"), L"400");
    // Unlike the levels in metres above, baseBG is text and is stored unchanged.
    EXPECT_EQ(attr(dj1, L"jdbg"), L"-1800");
}

} // namespace
