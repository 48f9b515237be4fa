// The wall commands from script lines: the gate on a current component, free coupling beams with
// the jig, beams over openings and in shear walls, the masonry-wall reinforcement picks, the
// short-leg check's dialog and the two haunch commands.
#include <gmock/gmock.h>

#include "beam/commands/tests/HaunchFloor.h"

#include <string>
#include <vector>

#include "cad/AcedCommandLine.h"
#include "common/tests/IdArray.h"
#include "common/tests/ReadEntity.h"
#include "suite/arxbase/DisplayRecord.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/CSLComponentManager.h"
#include "wall_column/QiangCmds.h"
#include "win32/Utf8.h"

namespace {

using ::testing::ElementsAre;
using IntList = std::vector<int>;

// Runs wall commands against scripted input and checks what they leave behind: entities in the
// drawing, the command line text, the message boxes and the recorded display calls. SetUp adds
// three components to the storey, and a test of a drawing command makes one current before it runs
// the command. The static helpers read the results back, by entity class or from the display call
// log.
class QiangCmdsTest : public HaunchFloor {
protected:
    void SetUp() override
    {
        HaunchFloor::SetUp();
        // The log of display calls outlives a single test, so it is emptied before and after each
        // one; otherwise alignedIds would count calls of an earlier test.
        tessarel::arxbase::clearDisplayCalls();
        lianLiang = storeyComponent(111, {{L"", L"Width", L"200"}, {L"", L"Length", L"500"}});
        shearWall = storeyComponent(302);
        masonryWall = storeyComponent(304);
    }
    void TearDown() override
    {
        tessarel::arxbase::clearDisplayCalls();
        HaunchFloor::TearDown();
    }
    static std::wstring pickAll(std::initializer_list<AcDbObjectId> ids) { return selectLine(idArray(ids)); }
    static void makeCurrent(int comId) { CSLComponentManager::Instance()->SetCurComID(comId); }
    // Counts are cumulative within a test: beams drawn by an earlier run are found again.
    static AcDbObjectIdArray ofClass(const AcRxClass* cls)
    {
        AcDbObjectIdArray ids;
        SLPubFun::GetObjsOfKey(cls, ids);
        return ids;
    }
    // The ids the axis alignment was called with, call by call.
    static std::vector<AcDbObjectIdArray> alignedIds()
    {
        std::vector<AcDbObjectIdArray> calls;
        for (const auto& call : tessarel::arxbase::displayCalls())
            if (call.name == L"CCorrectByAxis::AlignByAxis")
                calls.push_back(call.ids);
        return calls;
    }
    struct Beam {
        AcGePoint3d begin, end;
        int comId = 0;
        std::wstring layer;
        int color = 0;
    };
    // Copies the values out of the entity, so a test can compare them after the read is over.
    static Beam beamOf(AcDbObjectId id)
    {
        return readEntity<CKvAcLiang>(id, Beam{}, [](const CKvAcLiang& beam, Beam& out) {
            out.begin = beam.GetBorder().GetPointBegin();
            out.end = beam.GetBorder().GetPointEnd();
            out.comId = beam.GetComId();
            out.layer = beam.layer();
            out.color = beam.colorIndex();
        });
    }

    int lianLiang = 0, shearWall = 0, masonryWall = 0;
};

TEST_F(QiangCmdsTest, DrawingCommands_WithoutACurrentComponent_DoNothingAndPrintNothing)
{
    makeCurrent(-1);
    for (const wchar_t* command : {L"KVG_L_DRAWLIANLIANGFREE", L"KVG_L_DRAWLIANLIANGONHOLE", L"KVG_L_DRAWANLIANG",
                                   L"KVG_Q_DRAWQTJJ_PT", L"KVG_Q_DRAWQTJJ_ZHU", L"KVG_Q_DRAWQTJJ_CROSS"}) {
        // Cleared for each command, so that a stray message is blamed on the one that printed it.
        tessarel::cad::clearCommandLine();
        run(command, {});
        EXPECT_EQ(tessarel::cad::commandLine(), L"") << CString(command).GetString();
    }
}

TEST_F(QiangCmdsTest, DrawLianLiangFree_CopiesOfTheCouplingBeamUntilCancelled_EachBatchAligned)
{
    makeCurrent(lianLiang);
    // Two points make a beam. The first four draw two beams, the empty line ends that batch and
    // aligns it, the next two draw a third beam, and the cancel ends the command: three beams, one
    // alignment of two.
    run(L"KVG_L_DRAWLIANLIANGFREE", {L"0,0", L"3000,0", L"0,2000", L"0,5000", L"", L"6000,0", L"9000,0", L"<esc>"});
    const AcDbObjectIdArray beams = ofClass(CKvAcLianLiang::desc());
    ASSERT_EQ(beams.length(), 3) << "the beams of the cancelled batch stay drawn";
    const Beam first = beamOf(beams[0]);
    EXPECT_TRUE(first.begin.isEqualTo(AcGePoint3d(0, 0, 0)));
    EXPECT_TRUE(first.end.isEqualTo(AcGePoint3d(3000, 0, 0)));
    EXPECT_EQ(first.comId, lianLiang);
    EXPECT_EQ(first.layer, L"KV_梁");
    // 256 is the AutoCAD colour index for ByLayer.
    EXPECT_EQ(first.color, 256);
    const std::vector<AcDbObjectIdArray> aligned = alignedIds();
    ASSERT_EQ(aligned.size(), 1u) << "the cancelled batch hands an empty list, which aligns nothing";
    EXPECT_EQ(aligned[0].length(), 2);

    // Without this the alignment of the first run would still be in the log and the last check
    // would fail.
    tessarel::arxbase::clearDisplayCalls();
    run(L"KVG_L_DRAWLIANLIANGFREE", {L"<esc>"});
    EXPECT_EQ(ofClass(CKvAcLianLiang::desc()).length(), 3);
    EXPECT_TRUE(alignedIds().empty());
}

TEST_F(QiangCmdsTest, DrawLianLiangFree_OtherComponentOrForbiddenSection_DrawsNothing)
{
    makeCurrent(kjl);
    tessarel::cad::clearCommandLine();
    run(L"KVG_L_DRAWLIANLIANGFREE", {});
    EXPECT_EQ(tessarel::cad::commandLine(), L"") << "no jig for a frame beam component";

    // The type is the one that draws in the other tests; here the VectorID row is what gets the
    // section refused. The scripted <ok> answers the message box.
    makeCurrent(storeyComponent(111, {{L"", L"VectorID", L"11201"}}));
    run(L"KVG_L_DRAWLIANLIANGFREE", {L"<ok>"});
    EXPECT_THAT(boxTexts(), ElementsAre(L"该截面不能用于绘制"));
    EXPECT_EQ(tessarel::cad::commandLine(), L"");
    // Covers both runs above, as neither may leave a beam.
    EXPECT_TRUE(ofClass(CKvAcLianLiang::desc()).isEmpty());
}

TEST_F(QiangCmdsTest, DrawLianLiangOnHole_OneBeamOverThePickedDoor)
{
    makeCurrent(lianLiang);
    const AcDbObjectId wallId = builder->addWall(shearWall, AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0), 200);
    const AcDbObjectId door = builder->addOpening(storeyComponent(601), tessarel::suite::OpeningKind::kDoor, wallId,
                                                  2000, 1000);
    run(L"KVG_L_DRAWLIANLIANGONHOLE", {pickAll({door})});
    const AcDbObjectIdArray beams = ofClass(CKvAcLianLiang::desc());
    ASSERT_EQ(beams.length(), 1);
    // The beam spans the door's 1000, not the 6000 of the wall.
    EXPECT_NEAR(beamOf(beams[0]).begin.distanceTo(beamOf(beams[0]).end), 1000, 1e-6);
    ASSERT_EQ(alignedIds().size(), 1u);
    EXPECT_EQ(alignedIds()[0], beams);
    // rfind from position 0 can match only at the start, so this asks whether the text begins with
    // the prompt.
    EXPECT_EQ(tessarel::cad::commandLine().rfind(L"\n 请选择洞口:", 0), 0u) << tessarel::toUtf8(tessarel::cad::commandLine());
}

TEST_F(QiangCmdsTest, DrawAnLiang_ConcealedBeamsInTheShearWallsOnly)
{
    makeCurrent(storeyComponent(111));
    const AcDbObjectId shear = builder->addWall(shearWall, AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0), 200);
    const AcDbObjectId masonry = builder->addWall(masonryWall, AcGePoint3d(0, 3000, 0), AcGePoint3d(6000, 3000, 0), 200);
    run(L"KVG_L_DRAWANLIANG", {pickAll({shear, masonry})});
    const AcDbObjectIdArray beams = ofClass(CKvAcAnLiang::desc());
    // Both walls are picked but one beam comes back; its end at y = 0 shows that it lies in the
    // shear wall, since the masonry wall runs at y = 3000.
    ASSERT_EQ(beams.length(), 1);
    EXPECT_TRUE(beamOf(beams[0]).end.isEqualTo(AcGePoint3d(6000, 0, 0)));
    EXPECT_EQ(tessarel::cad::commandLine().rfind(L"\n 请选择剪力墙:", 0), 0u);
}

TEST_F(QiangCmdsTest, MasonryReinforcement_PicksAnswerTheirStatus_ThePointCommandHandsItBack)
{
    makeCurrent(storeyComponent(312));
    // The method is called directly here because its return status is what is checked.
    tessarel::script::InputQueue::instance().push(L"<esc>");
    EXPECT_EQ(CQiangCmds::Instance()->DrawQTJJ_Pt(), RTCAN);
    tessarel::script::InputQueue::instance().push(L"100,100");
    EXPECT_EQ(CQiangCmds::Instance()->DrawQTJJ_Pt(), RTNORM);
    // The prompt stands twice since the line is not cleared between the cancelled and the answered
    // pick.
    EXPECT_EQ(tessarel::cad::commandLine(), L"\n 请选择插入点:\n 请选择插入点:");

    const AcDbObjectId column = pole(0, 0);
    const AcDbObjectId masonry = builder->addWall(masonryWall, AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0), 200);
    tessarel::cad::clearCommandLine();
    run(L"KVG_Q_DRAWQTJJ_ZHU", {pickAll({column})});
    run(L"KVG_Q_DRAWQTJJ_CROSS", {pickAll({masonry})});
    // Position 0 makes this the first text printed; the prompt of the second command follows
    // somewhere after it.
    EXPECT_EQ(tessarel::cad::commandLine().find(L"\n 请选择柱:"), 0u);
    EXPECT_NE(tessarel::cad::commandLine().find(L"\n请选择砌体墙:"), std::wstring::npos);
    tessarel::script::InputQueue::instance().push(L"<esc>");
    EXPECT_EQ(CQiangCmds::Instance()->DrawQTJJ_Zhu(), RTCAN);
}

TEST_F(QiangCmdsTest, CheckDZQ_PrintsItsNameAndRunsTheCriteriaDialog)
{
    run(L"KV_WALL_CHECKDZQ", {L"<press IDCANCEL>"});
    // Equality, not a search: cancelling the dialog must add nothing to the printed name.
    EXPECT_EQ(tessarel::cad::commandLine(), L"CheckDZQ");
}

TEST_F(QiangCmdsTest, JiaYeCommon_SlopedBeamsAreRefused_TheLevelOnesGetTheDialog)
{
    // The first two columns carry the level beam and the last two the sloped one; the marks are
    // checked in that order.
    const std::vector<AcDbObjectId> columns = {pole(0, 0, 800), pole(6000, 0, 800), pole(0, 4000, 800),
                                               pole(6000, 4000, 800)};
    const AcDbObjectId level = plainBeam({0, 0, 0}, {6000, 0, 0});
    const AcDbObjectId sloped = plainBeam({0, 4000, 0}, {6000, 4000, 0});
    // Lowers one end by 300 over the 6000 length, which is what makes this beam sloped.
    builder->setBeamTops(sloped, 0, -300);

    // No button press is scripted, because with nothing but sloped beams picked the command ends
    // at the message.
    run(L"KV_L_JIAYECOMMON", {pickAll({sloped})});
    EXPECT_EQ(tessarel::cad::commandLine(), L"\n请选择框架梁/地框梁:\n选择对象: \n斜梁不支持加腋!");

    // A mixed pick goes on to the dialog with the level beam, and the sloped one must come out
    // without marks.
    run(L"KV_L_JIAYECOMMON", {pickAll({level, sloped}), L"<press IDOK>"});
    EXPECT_THAT(marksAt(level, {columns[0], columns[1]}), ElementsAre(IntList{2}, IntList{1}));
    EXPECT_THAT(marksAt(sloped, {columns[2], columns[3]}), ElementsAre(IntList{}, IntList{}));

    const int dkl = storeyComponent(104, {{L"", L"jm", L"300*600"}});
    const AcDbObjectId foundation = plainBeam({0, -5000, 0}, {6000, -5000, 0}, dkl);
    // Needed for the search below: the refusals printed above contain the same words.
    tessarel::cad::clearCommandLine();
    run(L"KV_L_JIAYECOMMON", {pickAll({foundation})});
    EXPECT_EQ(tessarel::cad::commandLine().find(L"斜梁"), std::wstring::npos) << "a foundation beam is not picked";
}

TEST_F(QiangCmdsTest, JiaYeJCVerti_FoundationBeamsGetOnlyVerticalHaunches)
{
    const int jcl = storeyComponent(104, {{L"", L"jm", L"300*600"}});
    pole(0, -5000, 800);
    pole(6000, -5000, 800);
    const AcDbObjectId foundation = plainBeam({0, -5000, 0}, {6000, -5000, 0}, jcl);
    // The outcome is read from the queue itself: pressing control 307 is expected to fail because
    // the dialog hides it, and the queue records why.
    auto& queue = tessarel::script::InputQueue::instance();
    queue.push(pickAll({foundation}));
    queue.push(L"<press 307>");
    tessarel::cad::runCommand(L"KV_L_JIAYEJCVERTI");
    // Stops the test here when there is no failure, since the next line dereferences it.
    ASSERT_TRUE(queue.failure().has_value());
    EXPECT_EQ(queue.failure()->reason.find("control 307 is hidden"), 0u) << queue.failure()->reason;
    EXPECT_EQ(tessarel::cad::commandLine().rfind(L"\n请选择基础梁/基础连梁:", 0), 0u);
}

} // namespace
