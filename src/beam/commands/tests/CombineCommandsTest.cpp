// Combining beam pieces from the command line, and the chain check behind it.
#include <gmock/gmock.h>

#include "beam/commands/LiangCmds.h"
#include "beam/commands/tests/BeamCommandFloor.h"
#include "suite/arxbase/GroupFun.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/models/LiangExport.h"
#include "suite/models/LiangGroup.h"

namespace {

using ::testing::ElementsAre;

// Feeds scripted input lines to the combine, ungroup and support-recognition commands and checks
// the message boxes, beam groups and span counts they leave. A test draws its beams with
// threePieces, groupedBeam or beam, hands them to run, and then reads boxTexts, the group lookups
// or spanCounts. Scripts whose command ends in a message box close with an <ok> line to answer it.
// Recognition has to run before spanCounts finds support objects to count. The last test calls two
// chain helpers directly, without a drawing.
class CombineCommandsTest : public BeamCommandFloor {
protected:
    void SetUp() override
    {
        BeamCommandFloor::SetUp();
        kjl = component(101);
    }
    // Three collinear 1000-long pieces with the given gaps between them.
    AcDbObjectIdArray threePieces(double gap1, double gap2)
    {
        AcDbObjectIdArray ids;
        double x = 0;
        // The leading gap of 0 puts the first piece at the origin: gaps of 400 and 600 give pieces
        // at 0-1000, 1400-2400 and 3000-4000.
        for (double gap : {0.0, gap1, gap2}) {
            x += gap;
            ids.append(beam(kjl, {{x, 0, 0}, {x + 1000, 0, 0}})[0]);
            x += 1000;
        }
        return ids;
    }
    // A beam along the course, its pieces in a beam group of their own, as a drawn beam is.
    AcDbObjectIdArray groupedBeam(const std::vector<tessarel::suite::BuilderVertex>& course)
    {
        AcDbObjectIdArray ids = builder->addBeam(kjl, course, 300, 600);
        for (int i = 0; i < ids.length(); ++i)
            setElevation(ids[i], -600, 0);
        AcDbObjectId group;
        // A failed grouping is reported but does not stop the test, so the ids are still returned
        // and later checks may fail as a consequence.
        EXPECT_NE(0, CLiangExport::GroupLiang(ids, group));
        return ids;
    }
    // Span counts of the drawing's support objects.
    static std::vector<int> spanCounts()
    {
        AcDbObjectIdArray supports;
        SLPubFun::GetObjsOfKey(CKvAcLiangZZ::desc(), supports);
        std::vector<int> counts;
        for (int i = 0; i < supports.length(); ++i) {
            CKvAcLiangZZ* zz = nullptr;
            // A support object that cannot be opened is left out, so the returned list gets
            // shorter and an ElementsAre check on it fails.
            if (acdbOpenObject(zz, supports[i], AcDb::kForRead) != Acad::eOk)
                continue;
            counts.push_back(zz->GetKuaCount());
            zz->close();
        }
        return counts;
    }
    int kjl = 0;
};

// Three beams end to end, each its own group: the first straight over three columns, an arc, and
// a straight one; recognised apart they give 2, 1 and 1 spans.
TEST_F(CombineCommandsTest, CombineLiang_StraightArcStraight_RecognisedAsOneBeamOfFourSpans)
{
    const int zhu = component(201);
    // Five columns bound four spans of 3000, 3000, 4000 and 4000, the count expected once the
    // pieces act as one beam.
    for (double x : {0.0, 3000.0, 6000.0, 10000.0, 14000.0})
        column(zhu, x, 0);
    AcDbObjectIdArray all;
    all.append(groupedBeam({{{0, 0, 0}}, {{6000, 0, 0}}}));
    all.append(groupedBeam({{{6000, 0, 0}, 0.25}, {{10000, 0, 0}}}));
    all.append(groupedBeam({{{10000, 0, 0}}, {{14000, 0, 0}}}));
    run(L"COMBINELIANG", {selectLine(all), L"<ok>"});
    EXPECT_THAT(boxTexts(), ElementsAre(L"编组成功!"));
    for (int i = 0; i < all.length(); ++i) {
        AcDbObjectIdArray groups;
        // Each piece had one group before the command too, so this shows that no old group stays
        // beside the new one; the joining itself shows in the span count below.
        EXPECT_EQ(1, CLiangGroup::Instance()->GetGroup(all[i], groups)) << "piece " << i << " is in one beam group";
    }
    run(L"RECOGNISEZZ", {selectLine(all)});
    EXPECT_THAT(spanCounts(), ElementsAre(4));
}

TEST_F(CombineCommandsTest, Clicks_OnRecognisedBeams_PickTheBeamUnderTheSupportObject)
{
    const int zhu = component(201);
    for (double x : {0.0, 6000.0, 12000.0})
        column(zhu, x, 0);
    const AcDbObjectIdArray left = groupedBeam({{{0, 0, 0}}, {{6000, 0, 0}}});
    const AcDbObjectIdArray right = groupedBeam({{{6000, 0, 0}}, {{12000, 0, 0}}});
    AcDbObjectIdArray both = left;
    both.append(right);
    run(L"RECOGNISEZZ", {selectLine(both)});
    // Fatal, because the picks below are meant to hit the support objects of two separate one-span
    // beams.
    ASSERT_THAT(spanCounts(), ElementsAre(1, 1));

    // The points are the middles of the two spans, 0-6000 and 6000-12000; the empty line ends the
    // selection before <ok> answers the box.
    run(L"COMBINELIANG", {L"<pick @ 3000,0>", L"<pick @ 9000,0>", L"", L"<ok>"});
    EXPECT_THAT(boxTexts(), ElementsAre(L"编组成功!"));
    // Without clearing the log, the next check would also see the message of the combine command.
    tessarel::win32::messageBoxLog().clear();
    run(L"DISGROUP", {L"<pick @ 3000,0>", L"<ok>"});
    EXPECT_THAT(boxTexts(), ElementsAre(L"解散编组,执行成功!"));
    AcDbObjectIdArray groups;
    EXPECT_EQ(0, GroupFun::GetGroup(left[0], groups));
}

TEST_F(CombineCommandsTest, CombineLiang_GapOf600_RefusesAsTooFarApart)
{
    // The first gap of 400 is acceptable by itself, as the next test shows, so the refusal comes
    // from the gap of 600.
    const AcDbObjectIdArray ids = threePieces(400, 600);
    run(L"COMBINELIANG", {selectLine(ids), L"<ok>"});
    EXPECT_THAT(boxTexts(), ElementsAre(L"梁相离过远,不能合并"));
}

TEST_F(CombineCommandsTest, CombineLiang_GapsOf400And450_CombinesAndGroups)
{
    const AcDbObjectIdArray ids = threePieces(400, 450);
    run(L"COMBINELIANG", {selectLine(ids), L"<ok>"});
    EXPECT_THAT(boxTexts(), ElementsAre(L"编组成功!"));
}

TEST_F(CombineCommandsTest, CombineLiang_DifferentComponentTypes_AsksForOneType)
{
    const int cl = component(102);
    AcDbObjectIdArray ids;
    ids.append(beam(kjl, {{0, 0, 0}, {1000, 0, 0}})[0]);
    // The pieces touch at x = 1000, so distance cannot be the cause of the refusal, just the
    // differing component.
    ids.append(beam(cl, {{1000, 0, 0}, {2000, 0, 0}})[0]);
    run(L"COMBINELIANG", {selectLine(ids), L"<ok>"});
    EXPECT_THAT(boxTexts(), ElementsAre(L"未能进行合并，请选择同类型梁"));
}

TEST_F(CombineCommandsTest, DisGroup_BeamInNoGroup_ReportsNoGroupAsSuccess)
{
    const AcDbObjectIdArray ids = beam(kjl, {{0, 0, 0}, {1000, 0, 0}});
    run(L"DISGROUP", {L"<pick " + handleText(ids[0]) + L">", L"<ok>"});
    EXPECT_THAT(boxTexts(), ElementsAre(L"不存在编组,执行成功!"));
}

TEST(ChainHelpers, SortIntArrayAndNearestIndex)
{
    CArray<int, int> values;
    for (int v : {3, 1, 2})
        values.Add(v);
    SortIntArray(values);
    EXPECT_EQ(1, values[0]);
    EXPECT_EQ(2, values[1]);
    EXPECT_EQ(3, values[2]);

    struct Case {
        std::vector<double> row;
        int index;
        double value;
    };
    // Negative entries are passed over: in {-1, -1, 700, 300} the smallest remaining value is 300
    // at index 3. With nothing but negatives the index is 0 and the value 9999, so the index alone
    // does not tell a hit from a miss. Of equal values the first wins.
    const Case cases[] = {{{-1, -1, 700, 300}, 3, 300}, {{-1, -1}, 0, 9999}, {{5, 5}, 0, 5}};
    for (const Case& c : cases) {
        AcArray<double> row;
        for (double d : c.row)
            row.append(d);
        double value = 0;
        EXPECT_EQ(c.index, CLiangCmds::GetNearestIndex(row, value));
        EXPECT_EQ(c.value, value);
    }
}

} // namespace
