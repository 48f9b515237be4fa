// Axis positions kept on the members and recomputed when the grid or the member changed, and the
// construction segments recorded for the members on both sides.
#include "PreparerFloor.h"

#include "suite/arxbase/GroupFun.h"
#include "suite/arxbase/KvFunCad.h"
#include "suite/arxbase/KvNamedDict.h"
#include "suite/base/KvFormat.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/models/AxisPosition.h"
#include "suite/project/CWorkSegInfo.h"
#include "suite/project/ProjectDb.h"
#include "win32/Utf8.h"

namespace {

// The four numbers are two pairs of axis indexes counted from 0, one pair for each direction of
// the grid. The text names the same axes by label: 0, 1, 0, 1 belongs to "1-2/A-B".
struct Axis {
    std::vector<int> ints;
    CString text;
};

// The -7 values and the text "none" mark a member without a stored position, so a failed read
// cannot be mistaken for a real one.
Axis storedAxis(const PreparerProbe& preparer, AcDbObjectId id)
{
    Axis a{{-7, -7, -7, -7}, L"none"};
    if (!preparer.GetAxisInfoFromExData(id, a.ints[0], a.ints[1], a.ints[2], a.ints[3], a.text))
        a.text = L"none";
    return a;
}

// Segment records are found by component id and this text, so the tests must build it in the same
// form as the preparer does.
CString handleText(AcDbObjectId id) { return KvFormat::ToCStr(KvFun::cad::Id2Handle(id)); }

// The tests place members and segments, let a PreparerProbe assign positions or segments, and read
// the result back from the members or from the segment records.
class CalParmAxisSgd : public PreparerFloor {
protected:
    // A band segment over the rectangle's middle line, of a component of the category.
    AcDbObjectId segment(const wchar_t* category, double x, double y, double w, double h)
    {
        const int comId = component(1001, {{L"SGDLB", category}});
        return place<CKvAcSGD>(comId, nullptr, [&](CKvAcSGD& s) {
            // A segment is a line with a width, so the line runs at half the rectangle's height.
            // For x = -1000, y = -1000, w = 4000 and h = 2000 it lies at y = 0 from x = -1000 to
            // 3000 and covers y from -1000 to 1000.
            s.SetBorder(CGeBorder(AcGePoint3d(x, y + h / 2, 0), AcGePoint3d(x + w, y + h / 2, 0)));
            s.SetWidth(h);
        });
    }
    // A support object grouped with its beams.
    AcDbObjectId support(const AcDbObjectIdArray& beams)
    {
        auto* zz = new CKvAcLiangZZ;
        const AcDbObjectId id = builder->addMember(zz);
        // The support joins the group with its beams, and this membership is what links it to
        // them. With an empty list the group holds the support alone.
        AcDbObjectIdArray members = beams;
        members.append(id);
        AcDbObjectId group;
        EXPECT_EQ(GroupFun::createGroup(members, L"", group), Acad::eOk);
        return id;
    }
    // Used from both sides: to enter records before a run and to read what the run has written.
    CWorkSegInfo info;
};

// The wall lies between the first two axes in each direction, so its true position is 0, 1, 0, 1.
// The expected middle is half of the grid's extent, 12000 / 2 and 6000 / 2.
TEST_F(CalParmAxisSgd, AxisKeyOne_RecomputesEveryMemberOnceAndReadsZeroAfterwards)
{
    builder->addAxisGrid({0, 6000, 12000}, {0, 6000});
    const int wall = component(302);
    const AcDbObjectId w = builder->addWall(wall, {1000, 1000, 0}, {5000, 1000, 0}, 200);
    PreparerProbe preparer;
    preparer.InitFromDb(floorId, database.get());
    // A position that the grid could not give. While it is still there, the member has not been
    // recomputed.
    ASSERT_EQ(preparer.SetAxisInfoToExData(w, 9, 9, 9, 9, L"旧"), 1);

    CExtraCalInfo extra;
    preparer.BuildAxisPos(floorId, database.get(), extra, preparer.m_floorIds);
    EXPECT_EQ(storedAxis(preparer, w).text, L"旧") << "the key unset: the stored position stands";
    EXPECT_EQ(extra.m_iAxisMid, 1);
    EXPECT_EQ(extra.m_ptAxisMid, AcGePoint3d(6000, 3000, 0));

    // "1" asks for every member to be recomputed once. The run then writes "0", so the following
    // runs trust the stored positions again.
    ASSERT_TRUE(KvData::CKvDwgNamedDict::SetData(database.get(), L"axis", L"1"));
    preparer.BuildAxisPos(floorId, database.get(), extra, preparer.m_floorIds);
    const Axis fresh = storedAxis(preparer, w);
    EXPECT_EQ(fresh.text, L"1-2/A-B");
    EXPECT_EQ(fresh.ints, (std::vector<int>{0, 1, 0, 1}));
    CString key;
    ASSERT_TRUE(KvData::CKvDwgNamedDict::GetData(database.get(), L"axis", key));
    EXPECT_EQ(key, L"0");

    // The grid moves while the key reads "0": kept, unless the member itself is marked.
    ASSERT_EQ(preparer.SetAxisInfoToExData(w, 9, 9, 9, 9, L"旧"), 1);
    // The return value tells the two paths apart: 1 when the stored position is kept, 2 when it
    // was computed again.
    EXPECT_EQ(preparer.BuildAxisPos(w, 0), 1);
    EXPECT_EQ(storedAxis(preparer, w).text, L"旧");
    // Flag 2 on the member is enough for a new computation while the key reads "0".
    preparer.m_typeModifyMap[w] = 2;
    EXPECT_EQ(preparer.BuildAxisPos(w, 0), 2);
    EXPECT_EQ(storedAxis(preparer, w).text, L"1-2/A-B");
    // The axis data sits in one shared instance, so it is released here to keep this grid from
    // reaching the next test.
    CAxisPosition::Release();
}

// The floor's positions go by each member's own flags whatever the order of the list: members
// marked and not, members the flags do not know, listed backwards, twice and in drawing order.
TEST_F(CalParmAxisSgd, FloorPositions_FollowEachMembersFlagsInAnyOrderOfTheList)
{
    builder->addAxisGrid({0, 6000, 12000}, {0, 6000});
    const int wall = component(302);
    std::vector<AcDbObjectId> walls;
    // The walls start at 1000, 2500, 4000, 5500, 7000 and 8500 and are 500 long. Walls 0 and 3,
    // the ones to be recomputed, both lie within the first bay; wall 3 ends exactly on the axis at
    // 6000.
    for (int i = 0; i < 6; ++i)
        walls.push_back(builder->addWall(wall, {1000.0 + i * 1500, 1000, 0}, {1500.0 + i * 1500, 1000, 0}, 200));
    // The last list names walls 0 and 2 twice, one marked and one without flags, so repeats are
    // covered for both outcomes.
    const std::vector<std::vector<int>> orders = {{0, 1, 2, 3, 4, 5}, {5, 4, 3, 2, 1, 0}, {0, 2, 2, 4, 1, 5, 3, 0}};
    for (const std::vector<int>& order : orders) {
        // A new preparer for each order starts with an empty flag map, so no marks are carried
        // over from the previous list.
        PreparerProbe preparer;
        preparer.InitFromDb(floorId, database.get());
        AcArray<AcDbObjectId> list;
        for (int i : order)
            list.append(walls[static_cast<std::size_t>(i)]);
        for (std::size_t i = 0; i < walls.size(); ++i) {
            // The previous order has left walls 0 and 3 with a computed position. Each round puts
            // the old one back, or their recomputation could no longer be seen.
            ASSERT_EQ(preparer.SetAxisInfoToExData(walls[i], 9, 9, 9, 9, L"旧"), 1);
            // Walls 0 and 3 get flag 2 and are recomputed. Walls 1 and 4 get 16, which must not
            // trigger it, and walls 2 and 5 are absent from the map, which has to count as
            // unmarked.
            if (i % 3 != 2) // the third of each three is not in the flags
                preparer.m_typeModifyMap[walls[i]] = i % 3 == 0 ? 2 : 16;
        }
        CExtraCalInfo extra;
        preparer.BuildAxisPos(floorId, database.get(), extra, list);
        for (std::size_t i = 0; i < walls.size(); ++i)
            EXPECT_EQ(storedAxis(preparer, walls[i]).text, i % 3 == 0 ? L"1-2/A-B" : L"旧") << i;
    }
    CAxisPosition::Release();
}

// A support has no position of its own here: it is combined from the positions stored on the beams
// in its group.
TEST_F(CalParmAxisSgd, SupportObject_CombinesItsBeamsAndWithoutThemLeavesTheOutputs)
{
    const int beamCom = component(101);
    // Three points give two beams, one for each span.
    const AcDbObjectIdArray beams = builder->addBeam(beamCom, {{{0, 0, 0}}, {{6000, 0, 0}}, {{12000, 0, 0}}}, 300, 600);
    const AcDbObjectId zz = support(beams);
    const AcDbObjectId lone = support(AcDbObjectIdArray());
    PreparerProbe preparer;
    // The positions are entered by hand, so the expected result depends only on how they are
    // combined.
    ASSERT_EQ(preparer.SetAxisInfoToExData(beams[0], 0, 1, 0, 0, L"1-2/A"), 1);
    ASSERT_EQ(preparer.SetAxisInfoToExData(beams[1], 1, 2, 0, 0, L"2-3/A"), 1);
    // Values that no beam has, so any write to the outputs on the failing path would show.
    int i[4] = {5, 5, 5, 5};
    CString text = L"keep";
    EXPECT_EQ(preparer.GetZZAxisInfoFromExData(lone, i[0], i[1], i[2], i[3], text), 0);
    EXPECT_EQ(std::vector<int>(i, i + 4), (std::vector<int>{5, 5, 5, 5}));
    EXPECT_EQ(text, L"keep");
    EXPECT_EQ(preparer.GetZZAxisInfoFromExData(zz, i[0], i[1], i[2], i[3], text), 1);
    // The combined range goes from the smallest first index to the largest second one: 0-1 and 1-2
    // become 0-2. The labels follow, so "1-2/A" and "2-3/A" become "1-3/A".
    EXPECT_EQ(std::vector<int>(i, i + 4), (std::vector<int>{0, 2, 0, 0}));
    EXPECT_EQ(text, L"1-3/A");
    CAxisPosition::Release();
}

// An item with one parameter takes over its position without going through the combination, so
// even a first index of -1 survives. An item with several gets the range that spans them: 0-1 and
// 2-3 become 0-3.
TEST_F(CalParmAxisSgd, JoinedItems_OneParameterTakesItsOwnPositionSeveralTheCombinedOne)
{
    auto parm = [](int i1, int i2, const wchar_t* text) {
        auto* p = new CKvEntParm;
        p->SetAxisInfo(i1, i2, 0, 0, text);
        return p;
    };
    KvArray<CCalParmJoined*> items;
    auto* single = new CCalParmJoined(parm(-1, 3, L"边")); // a position CombinePos would refuse
    auto* pair = new CCalParmJoined;
    KvArray<const CKvEntParm*> two;
    two.Add(parm(0, 1, L"1-2/A"));
    two.Add(parm(2, 3, L"3-4/A"));
    // The union array is what gives this item several parameters; the other item got its only one
    // through the constructor.
    pair->SetUnionArray(two);
    items.Add(single);
    items.Add(pair);
    PreparerProbe preparer;
    preparer.BuildAxisPosJoined(items);
    int i1 = 0, i2 = 0, i3 = 0, i4 = 0;
    CString text;
    single->GetAxisInfo(i1, i2, i3, i4, text);
    EXPECT_EQ(std::vector<int>({i1, i2, i3, i4}), (std::vector<int>{-1, 3, 0, 0}));
    EXPECT_EQ(text, L"边");
    pair->GetAxisInfo(i1, i2, i3, i4, text);
    EXPECT_EQ(std::vector<int>({i1, i2, i3, i4}), (std::vector<int>{0, 3, 0, 0}));
    EXPECT_EQ(text, L"1-4/A");
    CArray<const CCalParmJoined*> joined;
    joined.Add(single);
    joined.Add(pair);
    // The items and their parameters were created with new, so they are handed over for deletion
    // once the last check is done.
    EntParmFun::DeleteJoined(joined);
}

namespace {

// A member's axis position as a parameter carries it.
struct Pos {
    // Same meaning as the numbers in Axis. The text is a bare pointer, which is enough because the
    // tables point to literals.
    int i1, i2, i3, i4;
    const wchar_t* text;
};

// The rule the joined items were given their position by: every member's position gathered, the
// first taken unless several combine.
Axis axisByGatheringEveryMember(const std::vector<Pos>& members, const Axis& before)
{
    // With no members there is nothing to take a position from, so the item keeps the one it had.
    if (members.empty())
        return before;
    CArray<CAxisPosition::PosInfo> infos;
    CStringArray texts;
    for (const Pos& p : members) {
        infos.Add({p.i1, p.i2, p.i3, p.i4});
        texts.Add(p.text);
    }
    const Pos& first = members.front();
    // The first member's position is the fallback. It stands when there is just one member and
    // also when CombinePos refuses the set.
    Axis gathered{{first.i1, first.i2, first.i3, first.i4}, first.text};
    CAxisPosition::PosInfo combined;
    CString combinedText;
    // The size is tested first, so a single position never reaches CombinePos. That matters for a
    // position with -1, which would be refused.
    if (members.size() > 1 && CAxisPosition::Instance()->CombinePos(infos, texts, combined, combinedText))
        gathered = {{combined.i1, combined.i2, combined.i3, combined.i4}, combinedText};
    return gathered;
}

} // namespace

// The expected values are computed by the plain rule above and not written out, so the two ways of
// reaching a position are compared case by case. The table mixes empty items, single ones,
// negative indexes, texts that are not axis labels, and ranges far apart.
TEST_F(CalParmAxisSgd, JoinedItems_TakeThePositionTheGatheringOfEveryMemberGave)
{
    const std::vector<std::vector<Pos>> cases = {
        {},
        {{-1, 3, 0, 0, L"边"}},
        {{0, 1, 2, 3, L"1-2/A-C"}},
        {{-1, -1, -1, -1, L""}},
        {{0, 1, 0, 0, L"1-2/A"}, {2, 3, 0, 0, L"3-4/A"}},
        {{-1, 3, 0, 0, L"边"}, {0, 1, 0, 0, L"1-2/A"}},
        {{-1, 3, 0, 0, L"边"}, {0, -2, 0, 0, L"外"}},
        {{4, 5, 1, 2, L"x"}, {0, 1, 3, 4, L"y"}, {2, 2, 0, 9, L"z"}},
        {{30, 31, 700, 701, L"远"}, {0, 0, 0, 0, L"近"}},
    };
    // Must equal the position given to each item below, because the rule returns it unchanged for
    // the case without members.
    const Axis before{{9, 9, 9, 9}, L"旧"};
    for (size_t c = 0; c < cases.size(); ++c) {
        // Adds the case number to any failure, since the cases have no names.
        SCOPED_TRACE(c);
        KvArray<const CKvEntParm*> parms;
        for (const Pos& p : cases[c]) {
            auto* parm = new CKvEntParm;
            parm->SetAxisInfo(p.i1, p.i2, p.i3, p.i4, p.text);
            parms.Add(parm);
        }
        auto* item = new CCalParmJoined;
        item->SetUnionArray(parms);
        // Set after the union array, so this is the position the item holds when
        // BuildAxisPosJoined starts. In the empty case it has to survive.
        item->SetAxisInfo(9, 9, 9, 9, L"旧");
        const Axis expected = axisByGatheringEveryMember(cases[c], before);
        KvArray<CCalParmJoined*> items;
        items.Add(item);
        PreparerProbe preparer;
        preparer.BuildAxisPosJoined(items);
        Axis got{{0, 0, 0, 0}, L""};
        item->GetAxisInfo(got.ints[0], got.ints[1], got.ints[2], got.ints[3], got.text);
        EXPECT_EQ(got.ints, expected.ints);
        EXPECT_EQ(got.text, expected.text);
        CArray<const CCalParmJoined*> joined;
        joined.Add(item);
        EntParmFun::DeleteJoined(joined);
    }
    CAxisPosition::Release();
}

// Every rule of the member's type gets a record, with -1 where no segment of the rule's category
// covers the member. A type without rules gets none at all.
TEST_F(CalParmAxisSgd, QuantitySide_OneRecordPerRuleOfTheTypesThatCannotBreakASegment)
{
    project->addSgdLbRule({201, 20101, L"A"});
    project->addSgdLbRule({201, 20102, L"B"});
    // Covers x from -1000 to 3000 and y from -1000 to 1000. It is of category A, so it can serve
    // rule 20101 but not 20102.
    const AcDbObjectId s = segment(L"A", -1000, -1000, 4000, 2000);
    const int sCom = SLPubFun::GetComIdFromObjId(s);
    const int column = component(201);
    const AcDbObjectId inside = builder->addColumn(column, {0, 0, 0}, 500, 500);
    const AcDbObjectId outside = builder->addColumn(column, {9000, 9000, 0}, 500, 500);
    const AcDbObjectId kept = builder->addColumn(column, {1000, 0, 0}, 500, 500);
    const AcDbObjectId wall = builder->addWall(component(302), {0, 0, 0}, {2000, 0, 0}, 200);
    // This column also lies inside the segment, so a normal assignment would give sCom. The 77
    // entered beforehand has to stay, while the missing record for the other rule is still added
    // as -1.
    info.SetWorkSegComId(column, handleText(kept), 20101, 77, 1);

    PreparerProbe preparer;
    preparer.InitFromDb(floorId, database.get());
    preparer.SetSgdInfo_SL(database.get());
    const struct {
        AcDbObjectId id;
        std::map<int, int> rules;
    } cases[] = {
        {inside, {{20101, sCom}, {20102, -1}}},
        {outside, {{20101, -1}, {20102, -1}}},
        {kept, {{20101, 77}, {20102, -1}}},
        {wall, {}},
    };
    for (const auto& c : cases) {
        std::map<int, int> got;
        info.GetWorkSegInfo_SL(SLPubFun::GetComIdFromObjId(c.id), handleText(c.id), got);
        EXPECT_EQ(got, c.rules) << tessarel::toUtf8(handleText(c.id).GetString());
    }
}

// One preparer assigns twice: the second run reads the segments' components and categories as
// they stand then, on both sides; the members of the first run keep their records.
TEST_F(CalParmAxisSgd, ASecondRun_ReadsTheSegmentsAsTheyStandThen)
{
    project->addSgdLbRule({201, 20101, L"A"});
    project->addSgdLbRule({201, 20102, L"B"});
    // Rule 9999 is the one the rebar side reads. It asks for category A, just as rule 20101 does
    // on the quantity side.
    project->addSgdLbRule({201, 9999, L"A"});
    const AcDbObjectId s = segment(L"A", -1000, -1000, 4000, 2000);
    const int sCom = SLPubFun::GetComIdFromObjId(s);
    const AcDbObjectId t = segment(L"A", 8000, 8000, 4000, 2000);
    const int tA = SLPubFun::GetComIdFromObjId(t);
    // Created before the first run but not used by any segment until t is switched to it.
    const int tB = component(1001, {{L"SGDLB", L"B"}});
    const int column = component(201);
    const AcDbObjectId first = builder->addColumn(column, {0, 0, 0}, 500, 500);
    const AcDbObjectId early = builder->addColumn(column, {9000, 9000, 0}, 500, 500);

    // The same two preparers make both runs, so anything they remembered about the segments from
    // the first run would show in the second.
    PreparerProbe quantity, rebar;
    rebar.SetCalMode(CProjectVar::RUNMODE(1));
    // InitFromDb is repeated in each run, so the columns added between the runs are picked up.
    auto run = [&] {
        quantity.InitFromDb(floorId, database.get());
        quantity.SetSgdInfo_SL(database.get());
        rebar.InitFromDb(floorId, database.get());
        rebar.SetSgdInfo_Gj(database.get());
    };
    run();
    // The segments change in two different ways: s keeps its component, whose category becomes B,
    // while t is given another component. Both have to be noticed.
    project->setAttribute(sCom, L"", L"SGDLB", L"B");
    edit<CKvAcSGD>(t, [&](CKvAcSGD& segment) { segment.SetComId(tB); });
    const AcDbObjectId second = builder->addColumn(column, {1000, 0, 0}, 500, 500);
    const AcDbObjectId late = builder->addColumn(column, {10500, 9000, 0}, 500, 500);
    const AcDbObjectId outside = builder->addColumn(column, {20000, 20000, 0}, 500, 500);
    run();

    const struct {
        AcDbObjectId id;
        std::map<int, int> quantityRules;
        int rebarSegment;
    } cases[] = {
        {first, {{20101, sCom}, {20102, -1}}, sCom},
        {early, {{20101, tA}, {20102, -1}}, tA},
        {second, {{20101, -1}, {20102, sCom}}, -1},
        {late, {{20101, -1}, {20102, tB}}, -1},
        {outside, {{20101, -1}, {20102, -1}}, -1},
    };
    for (const auto& c : cases) {
        std::map<int, int> got;
        info.GetWorkSegInfo_SL(column, handleText(c.id), got);
        EXPECT_EQ(got, c.quantityRules) << tessarel::toUtf8(handleText(c.id).GetString());
        EXPECT_EQ(info.GetWorkSegInfo_GJ(column, handleText(c.id)), c.rebarSegment)
            << tessarel::toUtf8(handleText(c.id).GetString());
    }
}

// A rule belongs to the type left when its last two digits are dropped: 20101 and 20102 to 201,
// 120101 to 1201.
TEST_F(CalParmAxisSgd, InitRuleId_OneInfoPerRuleOfTheTypeAndNeverTheLastSortedRule)
{
    PreparerProbe preparer;
    NDataModelDataSet* rules = preparer.m_jsgzManager.GetDataSet();
    // The fields are used by index below, so their order matters: "id" is 1 and "name" is 2. The
    // "pid" field is left unset.
    rules->AddField(L"pid", NFIELD_INTEGER);
    rules->AddField(L"id", NFIELD_INTEGER);
    rules->AddField(L"name", NFIELD_TEXT);
    for (int id : {20101, 20102, 120101}) {
        const int row = rules->InsertRow(0);
        rules->SetAsInteger(1, row, id);
        rules->SetAsString(2, row, L"规则");
    }
    preparer.InitRuleId(201);
    preparer.InitRuleId(1201);
    // at() throws for a type that was never entered, so InitRuleId must create a list even when no
    // rule is found. The check on 1201 relies on that as well.
    ASSERT_EQ(preparer.m_ruleIdMap.at(201)->GetSize(), 2);
    EXPECT_EQ((*preparer.m_ruleIdMap.at(201))[1].ruleId, 20102);
    EXPECT_EQ((*preparer.m_ruleIdMap.at(201))[1].comType, 201);
    EXPECT_EQ(preparer.m_ruleIdMap.at(1201)->GetSize(), 0) << "the last row is not read";
}

// The beams of a support share one record, stored under their handles joined with "|". A column
// still gets a record of its own.
TEST_F(CalParmAxisSgd, RebarSide_SupportsAsTheirBeamsWithForcedAndOrderedSegments)
{
    project->addSgdLbRule({101, 9999, L"A"});
    project->addSgdLbRule({201, 9999, L"A"});
    // The first line's beams lie in two suitable segments: the one over its second beam comes
    // first in segment order.
    const AcDbObjectId second = segment(L"A", 6500, -1000, 6000, 2000);
    const AcDbObjectId firstBeams = segment(L"A", -1000, -1000, 6500, 2000);
    const int early = SLPubFun::GetComIdFromObjId(second);
    // Segments are tried in the order of their component ids. The expected winner depends on this
    // one being lower, so the test stops here if it is not.
    ASSERT_LT(early, SLPubFun::GetComIdFromObjId(firstBeams));
    const int beamCom = component(101);
    const AcDbObjectIdArray line1 = builder->addBeam(beamCom, {{{0, 0, 0}}, {{6000, 0, 0}}, {{12000, 0, 0}}}, 300, 600);
    const AcDbObjectIdArray line2 =
        builder->addBeam(beamCom, {{{0, 8000, 0}}, {{6000, 8000, 0}}, {{12000, 8000, 0}}, {{18000, 8000, 0}}}, 300, 600);
    support(line1);
    support(line2);
    const int column = component(201);
    const AcDbObjectId c = builder->addColumn(column, {3000, 0, 0}, 500, 500);
    const AcDbObjectId userSet = builder->addColumn(column, {4000, 0, 0}, 500, 500);
    // The column stands inside a suitable segment, so only respect for the existing record can
    // leave 55 in place.
    info.SetWorkSegComId(column, handleText(userSet), 9999, 55, 0);
    info.SetWorkSegComId(beamCom, handleText(line2[1]), 9999, 66, 0); // forced on the second beam

    PreparerProbe preparer;
    preparer.SetCalMode(CProjectVar::RUNMODE(1));
    preparer.InitFromDb(floorId, database.get());
    preparer.SetSgdInfo_Gj(database.get());

    EXPECT_EQ(info.GetWorkSegInfo_GJ(column, handleText(c)), SLPubFun::GetComIdFromObjId(firstBeams));
    EXPECT_EQ(info.GetWorkSegInfo_GJ(column, handleText(userSet)), 55);
    const CString key1 = handleText(line1[0]) + L"|" + handleText(line1[1]);
    // Each beam would suit a different segment. The choice goes by the order of the segments and
    // not of the beams, so the one over the second beam wins.
    EXPECT_EQ(info.GetWorkSegInfo_GJ(beamCom, key1), early);
    // The record is looked up under the first two handles, although the line has three beams.
    const CString key2 = handleText(line2[0]) + L"|" + handleText(line2[1]);
    // Read from the project directly, because GetWorkSegInfo_GJ gives only the segment and not the
    // forced mark. The 66 entered on the second beam has become the value of the joined record.
    auto forced = tessarel::suite::currentProject()->workSegment(beamCom, key2.GetString(), 9999);
    ASSERT_TRUE(forced);
    EXPECT_EQ(forced->segComId, 66);
    EXPECT_EQ(forced->forced, 1);
    EXPECT_FALSE(tessarel::suite::currentProject()->workSegment(beamCom, handleText(line2[0]).GetString(), 9999))
        << "a carried beam gets no record of its own";
}

} // namespace
