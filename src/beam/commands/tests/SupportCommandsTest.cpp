// The support commands driven from script lines, compared with the command line and the boxes.
#include <gmock/gmock.h>

#include "beam/commands/tests/BeamCommandFloor.h"
#include "beam/data/LiangDatasetImp.h"
#include "beam/logic/tests/FramedFloor.h"
#include "common/CommonLogic_Components.h"
#include "common/CommonLogic_Objects.h"
#include "common/OperationKeys.h"
#include "common/tests/ReadEntity.h"
#include "suite/arxbase/GroupFun.h"
#include "suite/arxbase/HighlightRecord.h"
#include "suite/arxbase/KvFunCad.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/models/LiangExport.h"
#include "suite/kernel/CmdLogic.h"
#include "suite/kernel/GjOp.h"
#include "suite/kernel/RegistOpSingle.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/models/LiangGroup.h"
#include "win32/Utf8.h"

namespace {

using ::testing::ElementsAre;

// Drives the support commands over beams that are either recognised first or grouped by hand, and
// checks what is left in the drawing, in the groups, on the command line and in the message boxes.
// The helpers follow the links between objects: groupOf() leads from an object to its group,
// supportOf() from a beam to its support, spanValues() from a support to its spans. Ids that a
// command will erase are looked up before run(), since an erased object can no longer be asked for
// its group or beams.
class SupportCommandsTest : public FramedFloor<BeamCommandFloor> {
protected:
    // Groups the pieces without recognising them, so no support object exists yet. Two
    // neighbouring points of the course make one piece.
    AcDbObjectIdArray groupedBeam(const std::vector<AcGePoint3d>& course)
    {
        AcDbObjectIdArray ids = beam(kjl, course);
        CLiangExport::GroupLiang(ids);
        return ids;
    }
    // The id stays null when the lookup finds no group, and the tests for dissolved groups rely on
    // that.
    static AcDbObjectId groupOf(AcDbObjectId id)
    {
        AcDbObjectId groupId;
        AcDbObjectIdArray members;
        CLiangGroup::Instance()->GetGroup(id, groupId, members);
        return groupId;
    }
    static AcDbObjectId supportOf(AcDbObjectId id)
    {
        AcDbObjectId zzId;
        CLiangLogic::Instance()->GetZZ(id, zzId);
        return zzId;
    }
    // A support object in no group.
    AcDbObjectId looseSupport()
    {
        auto* zz = new CKvAcLiangZZ;
        AcDbObjectId id;
        // A non-fatal check, because gtest's ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(SLPubFun::AppendToDb(zz, id));
        return id;
    }

    // Each span's notation values, field=value; in field order.
    static std::vector<std::wstring> spanValues(AcDbObjectId zzId)
    {
        // One string per span lets two readings of a support be compared as plain vectors, span
        // count included.
        return readEntity<CKvAcLiangZZ>(zzId, std::vector<std::wstring>(),
                                        [](const CKvAcLiangZZ& zz, std::vector<std::wstring>& spans) {
                                            for (int i = 0; i < zz.GetKuaCount(); ++i) {
                                                std::wstring text;
                                                for (const auto& [field, value] : zz.GetKua(i)->Values())
                                                    text += std::wstring(field.GetString()) + L"=" +
                                                            value.GetString() + L";";
                                                spans.push_back(text);
                                            }
                                        });
    }

    static bool isMarkedRecognised(AcDbObjectId id)
    {
        return readEntity<CKvAcLiang>(id, false,
                                      [](const CKvAcLiang& liang, bool& marked) { marked = liang.IsRecognise() != 0; });
    }

};

TEST_F(SupportCommandsTest, RecogniseZZ_ErasesPieceOf10_RecognisesPieceJustLonger)
{
    // The pieces are 10 and 10.0001 long, one on each side of the limit: a length of exactly 10 is
    // still erased.
    const AcDbObjectIdArray pieces = groupedBeam({{0, 0, 0}, {10, 0, 0}, {20.0001, 0, 0}});
    // Taken before the run, as the piece asked for it is erased by the command.
    const AcDbObjectId groupId = groupOf(pieces[0]);
    run(L"RECOGNISEZZ", {L"<select all>"});

    EXPECT_FALSE(KvFun::ent::IsObjectValid(pieces[0]));
    AcDbObjectIdArray members;
    GroupFun::GetObjsInGroup(groupId, members);
    EXPECT_FALSE(members.contains(pieces[0]));
    EXPECT_TRUE(isMarkedRecognised(pieces[1]));
}

// The old support erased is the one of the first piece's beam group, the group found for the
// selected piece asked again of its first piece: pieces in either order in the group, either one
// selected, a piece that joined another beam group before, a group of two supports.
TEST_F(SupportCommandsTest, RecogniseZZ_ErasesTheSupportOfTheFirstPiecesBeamGroup)
{
    // Each case builds one group. Its order and the piece selected decide which support has to go.
    struct Case {
        const char* name;
        bool piecesReversed; // the group lists the second piece first
        bool secondInEarlierGroup; // the second piece joined a group of its own support first
        bool twoSupports;
        int selected; // the piece selected: its group is the one recognised
        int supportsAt = 2; // the supports' place in the group among its two pieces
    };
    const Case cases[] = {
        {"in order", false, false, false, 0},
        {"selected from the second", false, false, false, 1},
        {"group reversed", true, false, false, 0},
        {"group reversed, selected from the second", true, false, false, 1},
        {"second piece in an earlier group", false, true, false, 0},
        {"reversed, second piece in an earlier group", true, true, false, 0},
        {"reversed, earlier group, selected from the second", true, true, false, 1},
        {"two supports", false, false, true, 0},
        {"two supports, reversed", true, true, true, 0},
        {"support heads the group", false, false, false, 0, 0},
        {"support between the pieces, selected from the second", false, false, false, 1, 1},
        {"two supports ahead, reversed", true, false, true, 0, 0},
        {"two supports between, reversed, earlier group", true, true, true, 0, 1},
    };
    double y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        y += 10000;
        const AcDbObjectIdArray pieces = beam(kjl, {{0, y, 0}, {3000, y, 0}, {6000, y, 0}});
        ASSERT_EQ(pieces.length(), 2);
        AcDbObjectIdArray supports;
        AcDbObjectId group;
        // Made before the main group, so that the second piece belongs to two groups and a lookup
        // starting from it can lead to the earlier one. The support made here is the first in the
        // supports list.
        if (c.secondInEarlierGroup) {
            supports.append(looseSupport());
            AcDbObjectIdArray earlier;
            earlier.append(pieces[1]);
            earlier.append(supports.last());
            ASSERT_EQ(GroupFun::createGroup(earlier, L"", group), Acad::eOk);
        }
        AcDbObjectIdArray members;
        members.append(pieces[c.piecesReversed ? 1 : 0]);
        members.append(pieces[c.piecesReversed ? 0 : 1]);
        for (int k = 0; k < (c.twoSupports ? 2 : 1); ++k) {
            supports.append(looseSupport());
            // Adding k keeps the supports in the order they were made. With the pieces reversed,
            // two supports and place 1, the group reads: second piece, support, support, first
            // piece. With place 0 both supports come ahead of the pieces, and with place 2 behind
            // them.
            members.insertAt(c.supportsAt + k, supports.last());
        }
        // This overwrites the id of the earlier group, which is not needed again; the joined group
        // is looked up from the beams below.
        ASSERT_EQ(GroupFun::createGroup(members, L"", group), Acad::eOk);
        AcDbObjectIdArray selected;
        selected.append(pieces[c.selected]);

        // The rule: the support of the first beam of the selected piece's beam group.
        AcDbObjectId found;
        AcDbObjectIdArray inGroup, beams;
        ASSERT_TRUE(CLiangGroup::Instance()->GetGroup(selected[0], found, inGroup));
        // Filtering by class drops the supports but keeps the group's order, so beams[0] is the
        // first piece even when a support heads the group.
        SLPubFun::GetObjsOfClass(inGroup, CKvAcLiang::desc(), beams);
        // Worked out before the run, while the old support still exists. It is asked of the beam
        // and not read from inGroup, because a first piece that joined an earlier group can answer
        // with that group's support.
        const AcDbObjectId expected = supportOf(beams[0]);
        ASSERT_FALSE(expected.isNull());
        // The new support joins the first beam group of the first piece, as asked before the run.
        const AcDbObjectId joined = groupOf(beams[0]);

        run(L"RECOGNISEZZ", {selectLine(selected)});
        // Exactly the expected support may be gone. A second support in the same group, or the one
        // in the other group, has to survive.
        for (AcDbObjectId support : supports)
            EXPECT_EQ(KvFun::ent::IsObjectValid(support), support != expected) << handleText(support);

        AcDbObjectIdArray after;
        GroupFun::GetObjsInGroup(joined, after);
        AcDbObjectId made;
        // The new support is recognised as the one in the joined group that this case did not make
        // by hand. If there is none, the id stays null and the assertion below stops the test.
        for (AcDbObjectId id : after)
            if (!supports.contains(id) && CommonLogic::IsObjectKindOf(id, CKvAcLiangZZ::desc()))
                made = id;
        ASSERT_FALSE(made.isNull());
        EXPECT_EQ(groupOf(made), joined);
        // Includes a piece that was in another group before: its first group must now be the
        // joined one as well.
        for (AcDbObjectId piece : beams)
            EXPECT_EQ(groupOf(piece), joined) << handleText(piece);
        // The spans carry what a write-back that finds the support's beams itself writes.
        const std::vector<std::wstring> written = spanValues(made);
        // Guards the comparison below, which would also hold if both readings were empty.
        EXPECT_THAT(written, ::testing::Contains(::testing::HasSubstr(L"=")));
        CLiangDatasetImp::Instance()->UpdateKuaInfo(made, SLPubFun::GetComIdFromObjId(made));
        EXPECT_EQ(spanValues(made), written);
    }
}

TEST_F(SupportCommandsTest, RecogniseZZ_GroupOfShortPiecesOnly_KeepsOldSupportAndRecognisesNothing)
{
    // The pieces are 10 and 5 long, so both fall under the limit and no beam is left to recognise.
    const AcDbObjectIdArray pieces = groupedBeam({{0, 0, 0}, {10, 0, 0}, {15, 0, 0}});
    const AcDbObjectId oldZZ = looseSupport();
    AcDbObjectIdArray zzOnly;
    zzOnly.append(oldZZ);
    // Puts the old support into the beams' group, where a recognition would find and replace it.
    GroupFun::GroupObjects(groupOf(pieces[0]), zzOnly);
    run(L"RECOGNISEZZ", {L"<select all>"});

    EXPECT_FALSE(KvFun::ent::IsObjectValid(pieces[0]));
    EXPECT_FALSE(KvFun::ent::IsObjectValid(pieces[1]));
    EXPECT_TRUE(KvFun::ent::IsObjectValid(oldZZ));
    AcDbObjectIdArray all;
    KvFun::ent::GetObjectsOfKind(CKvAcLiangZZ::LIANGZZ_NAME, all);
    // With the old support still valid, a count of one proves that no new support was made.
    EXPECT_EQ(1, all.length());
}

TEST_F(SupportCommandsTest, ClearIllegalZZ_TwoLooseSupportsInARow_ErasesBothAndCountsTwo)
{
    AcDbObjectIdArray supports;
    supports.append(looseSupport());
    // Two in a row matter: a pass that skipped the entry after an erased one would leave the
    // second support and report 1.
    supports.append(looseSupport());
    run(L"CLEARILLEGALZZ", {selectLine(supports)});

    EXPECT_FALSE(KvFun::ent::IsObjectValid(supports[0]));
    EXPECT_FALSE(KvFun::ent::IsObjectValid(supports[1]));
    EXPECT_NE(tessarel::cad::commandLine().find(L"\n 已删除2个错误的集中标注"), std::wstring::npos)
        << tessarel::toUtf8(tessarel::cad::commandLine());
}

TEST_F(SupportCommandsTest, CorrectZZ_ThreeComponentFixesAndOneRegroup_PrintsBothCounts)
{
    // A second component of the same type, used to give the supports an id that differs from their
    // beams' kjl.
    const int other = component(101);
    AcDbObjectIdArray supports;
    for (double y : {0.0, 5000.0, 10000.0}) {
        const Recognised r = recognise(beam(kjl, {{0, y, 0}, {6000, y, 0}}));
        ASSERT_EQ(RTNORM, r.result);
        CKvAcLiangZZ* zz = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(zz, r.zzId, AcDb::kForWrite));
        zz->SetComId(other);
        // Closed before the command runs, since an object still open for write cannot be opened by
        // it.
        zz->close();
        supports.append(r.zzId);
    }
    // The first line's group loses its name prefix.
    AcDbObjectIdArray members;
    AcDbObjectId groupId = groupOf(supports[0]);
    // The members are read before the group is removed, as they are needed to build it again under
    // the wrong name.
    GroupFun::GetObjsInGroup(groupId, members);
    GroupFun::RemoveGroup(groupId, 0);
    // The name still contains VEXA_LIANG_ but no longer starts with it, which is what counts as
    // the name error. The check after the run therefore asks for position 0, not just for a match.
    ASSERT_EQ(Acad::eOk, GroupFun::createGroup(members, L"X_VEXA_LIANG_1", groupId));

    run(L"CORRECTZZ", {selectLine(supports)});

    // All three supports carry the wrong component, which gives 3, and only the first has a
    // wrongly named group, which gives 1. The first support is counted in both.
    const std::wstring expected = L"\n 支座名称有误，句柄:" + std::wstring(KvFun::cad::Handle2Str(supports[0]).GetString()) +
                                  L"\n 已删除0个错误的集中标注"
                                  L"\n 已检测出3个集中标注错误并纠正，已检测出1个组名错误并纠正";
    EXPECT_NE(tessarel::cad::commandLine().find(expected), std::wstring::npos)
        << tessarel::toUtf8(tessarel::cad::commandLine());
    CString name;
    GroupFun::GetGroupName(groupOf(supports[0]), name);
    EXPECT_EQ(0, name.Find(L"VEXA_LIANG_"));
    for (int i = 0; i < supports.length(); ++i)
        EXPECT_EQ(kjl, CommonLogic::GetLiangZZComId(supports[i]));
}

TEST_F(SupportCommandsTest, DeleteZZ_SupportOfOneBeam_ErasedAndGroupDissolvedKeepingTheBeam)
{
    const Recognised r = recognise(beam(kjl, {{0, 0, 0}, {6000, 0, 0}}));
    ASSERT_EQ(RTNORM, r.result);
    AcDbObjectIdArray beams;
    // Asked while the support exists, because the link from support to beam goes with it.
    CLiangLogic::Instance()->GetLiang(r.zzId, beams);
    run(L"DELETEZZ", {L"<select " + handleText(r.zzId) + L">"});

    EXPECT_FALSE(KvFun::ent::IsObjectValid(r.zzId));
    EXPECT_TRUE(KvFun::ent::IsObjectValid(beams[0]));
    // The support's removal would leave a group of one beam, so the group is dissolved. The next
    // test shows that it stays when two pieces remain.
    EXPECT_TRUE(groupOf(beams[0]).isNull());
}

TEST_F(SupportCommandsTest, DeleteZZ_SupportOfTwoPieces_LeavesTheGroupAndPiecesStayGrouped)
{
    // The middle point splits the course into two pieces, so the group holds two beams besides the
    // support.
    const Recognised r = recognise(beam(kjl, {{0, 0, 0}, {3000, 0, 0}, {6000, 0, 0}}));
    ASSERT_EQ(RTNORM, r.result);
    AcDbObjectIdArray beams;
    CLiangLogic::Instance()->GetLiang(r.zzId, beams);
    const AcDbObjectId groupId = groupOf(beams[0]);
    run(L"DELETEZZ", {L"<select " + handleText(r.zzId) + L">"});

    EXPECT_FALSE(KvFun::ent::IsObjectValid(r.zzId));
    AcDbObjectIdArray members;
    GroupFun::GetObjsInGroup(groupId, members);
    // Read through the id taken before the run, which shows that the same group lives on with just
    // its two pieces.
    EXPECT_EQ(2, members.length());
}

TEST_F(SupportCommandsTest, CheckZZState_ShowsSpanCountCantileverAndPointCount)
{
    // Placed before recognition, which takes its support points from the columns. The one at 3000
    // divides the beam into two spans, hence 2 spans and 1 point in the box.
    column(zhu, 3000, 0);
    const Recognised r = recognise(beam(kjl, {{0, 0, 0}, {6000, 0, 0}}));
    ASSERT_EQ(RTNORM, r.result);
    run(L"CHECKZZSTATE", {L"<select " + handleText(r.zzId) + L">", L"<ok>"});
    EXPECT_THAT(boxTexts(), ElementsAre(L"跨数:2,悬挑状态:3,支座点个数:1"));
}

TEST_F(SupportCommandsTest, EditZZ_AllPointsOffOnOnePieceBeam_RemovesGroupErasesSupportUnmarksBeam)
{
    const RecognisedSpan r = recogniseSpan();
    ASSERT_EQ(RTNORM, r.result);
    const AcDbObjectIdArray& beams = r.beams;
    // Recognising the beam may already have recorded supports, so the record is emptied for the
    // count of 1 below to belong to EDITZZ alone.
    CCmdLogic::Instance()->ClearRecord();
    // The beam is picked at its middle, then the points at both ends are clicked off. The empty
    // line ends the clicking, <ok> answers the error box and <esc> leaves the next beam pick.
    run(L"EDITZZ", {L"<pick " + handleText(beams[0]) + L" @ 3000,0>", L"0,0", L"6000,0", L"", L"<ok>", L"<esc>"});

    EXPECT_THAT(boxTexts(), ElementsAre(L"梁支座全被删除出错"));
    // The kernel's clean-up follows the rebuild of the spans.
    ASSERT_EQ(1, CCmdLogic::Instance()->CorrectedSupports().length());
    EXPECT_EQ(r.zzId, CCmdLogic::Instance()->CorrectedSupports()[0]);
    EXPECT_FALSE(KvFun::ent::IsObjectValid(r.zzId));
    EXPECT_TRUE(groupOf(beams[0]).isNull());
    EXPECT_FALSE(isMarkedRecognised(beams[0]));
}

TEST_F(SupportCommandsTest, CheckLiangByKua_MarksSingleSpanOrUnrecognisedBeamsAndClearsTheFormerRun)
{
    const RecognisedSpan single = recogniseSpan();
    ASSERT_EQ(RTNORM, single.result);
    const AcDbObjectIdArray& singleBeams = single.beams;
    // Never recognised, so it is the counterpart of the single-span beam: each of the two modes
    // must mark one and leave the other.
    const AcDbObjectIdArray loose = beam(kjl, {{0, 5000, 0}, {6000, 5000, 0}});
    tessarel::arxbase::clearHighlights();

    run(L"CHECKLIANGBYKUA", {L""}); // Enter: single-span beams
    EXPECT_TRUE(tessarel::arxbase::isHighlighted(singleBeams[0]));
    EXPECT_FALSE(tessarel::arxbase::isHighlighted(loose[0]));
    EXPECT_THAT(tessarel::cad::commandLine(),
                ::testing::HasSubstr(L"\n 检测梁跨[未识别梁(A)/单跨梁(B)]<B>:"));

    // Run without clearing the highlights in between, so the first beam losing its mark is the
    // command's own doing.
    run(L"CHECKLIANGBYKUA", {L"A"});
    EXPECT_FALSE(tessarel::arxbase::isHighlighted(singleBeams[0]));
    EXPECT_TRUE(tessarel::arxbase::isHighlighted(loose[0]));
}

TEST_F(SupportCommandsTest, EditZZ_PickNotNearAnyPoint_AsksToClickOnASupport)
{
    const RecognisedSpan r = recogniseSpan();
    ASSERT_EQ(RTNORM, r.result);
    const AcDbObjectIdArray& beams = r.beams;
    // The click at 3000 is as far as possible from both ends of the 6000 beam, so it matches no
    // support point.
    run(L"EDITZZ", {L"<pick " + handleText(beams[0]) + L" @ 3000,0>", L"3000,0", L"<ok>", L"<esc>"});

    EXPECT_THAT(boxTexts(), ElementsAre(L"请点击在支座位置！"));
    AcGePoint3dArray pts;
    CKvAcLiangZZ* zz = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(zz, r.zzId, AcDb::kForRead));
    zz->GetZZPoint(pts);
    AcGePoint3dArray closed;
    zz->GetZZClosed(closed);
    zz->close();
    EXPECT_EQ(2, pts.length());
    // The missed click must change nothing: both end points are still there and none has been
    // added to the closed ones.
    EXPECT_EQ(0, closed.length());
}

// An operation whose claim test fails.
struct FailingOp : CGjOp {
    int IsMyEnt(AcDbObjectId) override { throw std::runtime_error("claim test failed"); }
    int IsMyComType(int) override { return 0; }
    int GetSelFilter(resbuf*& filter) override
    {
        // The caller's pointer is set to null so that it never holds an undefined value after the
        // call.
        filter = nullptr;
        return 0;
    }
};

TEST_F(SupportCommandsTest, EditZZ_ExceptionInTheBeamPick_ShowsTheRecognitionErrorAndEnds)
{
    // The support objects' operation is the first the beam pick asks, and the candidate refill
    // before the pass does not ask it.
    const AcDbObjectIdArray ids = beam(kjl, {{0, 0, 0}, {6000, 0, 0}});
    CGjOp* supports = nullptr;
    // The registered operation is kept, as it has to be put back after the run.
    ASSERT_EQ(1, CRegistOpSingle::GetMe(EOp_LiangZZ, supports));
    FailingOp failing;
    CRegistOpSingle::RegistMe(EOp_LiangZZ, &failing);
    run(L"EDITZZ", {L"<pick " + handleText(ids[0]) + L" @ 3000,0>", L"<ok>"});
    // The registry holds a pointer to a local object, so the real operation must return before
    // that object goes out of scope and before other tests ask for the key.
    CRegistOpSingle::RegistMe(EOp_LiangZZ, supports);
    EXPECT_THAT(boxTexts(), ElementsAre(L"RecogniseZZ出错!"));
}

} // namespace
