// The recognition driver: spans, support points and cantilever type of one beam group.
#include <functional>
#include <vector>

#include <gmock/gmock.h>

#include "beam/logic/tests/FramedFloor.h"
#include "cad/AcDbBlockTable.h"
#include "suite/arxbase/GroupFun.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/arxbase/KvLayer.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/models/LiangExport.h"
#include "suite/models/LiangGroup.h"

using ::testing::ElementsAre;
using ::testing::DoubleNear;

namespace {

// Draws small floors of columns, walls and crossing beams, recognises a beam line on them, and
// checks the spans, support points, cantilever type and drawing state that come out. In most tests
// the supports are drawn first and the line's ids go to recognise(), whose result code is checked
// before the rest is read. The later tests question CLiangLogic directly, through its shared
// instance or a copy that opens protected members. Those that search for points or ask for the
// notation this way must call ReGetZLQ() first, so that the candidates match what has just been
// drawn.
class RecogniseZZTest : public FramedFloor<RecogniseFloor> {};

// With no support drawn, the line's own two ends become the support points. The type is then 0,
// and the line is not treated as free at both ends.
TEST_F(RecogniseZZTest, OnePieceWithoutSupport_OneSpanEndsAsSupportsTypeZero)
{
    const auto ids = beam(kjl, {{0, 0, 0}, {6000, 0, 0}});
    const Recognised r = recognise(ids);
    ASSERT_EQ(RTNORM, r.result);
    EXPECT_EQ(0, r.xtlx);
    EXPECT_THAT(along(r.points), ElementsAre(DoubleNear(0, 1e-6), DoubleNear(6000, 1e-6)));
    ASSERT_EQ(1u, r.spans.size());
}

TEST_F(RecogniseZZTest, MiddleSupport_TwoSpansCantileverBothEnds)
{
    column(zhu, 3000, 0);
    const Recognised r = recognise(beam(kjl, {{0, 0, 0}, {6000, 0, 0}}));
    ASSERT_EQ(RTNORM, r.result);
    EXPECT_EQ(3, r.xtlx);
    // Only the column counts as a point here: once a real support is found, the free ends at 0 and
    // 6000 are not added. The line is cut into 0 to 3000 and 3000 to 6000, each with one free end,
    // which gives type 3.
    EXPECT_THAT(along(r.points), ElementsAre(DoubleNear(3000, 1e-6)));
    ASSERT_EQ(2u, r.spans.size());
    EXPECT_THAT(r.spans[0].second, NearPoint(3000, 0));
}

TEST_F(RecogniseZZTest, SupportsAtBothEnds_OneSpanTypeZero)
{
    column(zhu, 0, 0);
    column(zhu, 6000, 0);
    const Recognised r = recognise(beam(kjl, {{6000, 0, 0}, {0, 0, 0}}));
    ASSERT_EQ(RTNORM, r.result);
    EXPECT_EQ(0, r.xtlx);
    EXPECT_THAT(along(r.points), ElementsAre(DoubleNear(0, 1e-6), DoubleNear(6000, 1e-6)));
    ASSERT_EQ(1u, r.spans.size());
    EXPECT_THAT(r.spans[0].first, NearPoint(0, 0)); // drawn right to left, recognised left to right
}

TEST_F(RecogniseZZTest, JointSupport_SharedByTwoSpans)
{
    for (double x : {0.0, 6000.0, 12000.0})
        column(zhu, x, 0);
    const Recognised r = recognise(beam(kjl, {{0, 0, 0}, {6000, 0, 0}, {12000, 0, 0}}));
    ASSERT_EQ(RTNORM, r.result);
    EXPECT_EQ(0, r.xtlx);
    // The middle column ends one span and begins the next, yet it appears once. Three points
    // therefore bound two spans.
    EXPECT_THAT(along(r.points), ElementsAre(DoubleNear(0, 1e-6), DoubleNear(6000, 1e-6), DoubleNear(12000, 1e-6)));
    ASSERT_EQ(2u, r.spans.size());
    EXPECT_THAT(r.spans[0].second, NearPoint(6000, 0));
    EXPECT_THAT(r.spans[1].first, NearPoint(6000, 0));
}

// What one search reads of the piece itself (its segments and elevations) is read afresh by the
// next: each step changes the piece between two searches, and the support points follow.
TEST_F(RecogniseZZTest, SupportSearch_ReadsThePieceAgainAfterItChanged)
{
    column(zhu, 0, 0);
    // The cross beam runs along x = 6000, so the piece drawn next, from 0 to 5000, stops 1000
    // short of it and at first touches only the column.
    beam(kjl, {{6000, -3000, 0}, {6000, 3000, 0}});
    const AcDbObjectIdArray piece = beam(kjl, {{0, 0, 0}, {5000, 0, 0}});
    // change runs before the search, and xs lists the x positions expected after it.
    struct Step {
        const char* name;
        std::function<void()> change;
        std::vector<double> xs;
    };
    // The steps build on each other, so their order matters. The first move takes the piece from
    // 0..5000 to 1000..6000, raising it to 1000..1600 clears the cross beam, and lowering it must
    // come before the last move for the column to be met again at its old height.
    const std::vector<Step> steps = {
        {"on the column", [] {}, {0}},
        {"moved off the column, its end into the cross beam", [&] { moveBy(piece[0], {1000, 0, 0}); }, {6000}},
        {"raised above the cross beam", [&] { setElevation(piece[0], 1000, 1600); }, {}},
        {"lowered back", [&] { setElevation(piece[0], -600, 0); }, {6000}},
        {"moved back onto the column", [&] { moveBy(piece[0], {-1000, 0, 0}); }, {0}},
    };
    for (const Step& step : steps) {
        step.change();
        // The lists are compared exactly. An empty list is a real answer here: this search does
        // not put the line's ends in place of missing supports, as a full recognition does.
        EXPECT_EQ(step.xs, supportPointsAlong(piece)) << step.name;
    }
}

TEST_F(RecogniseZZTest, Success_MarksPiecesGroupsThemAndPutsSupportOnItsLayer)
{
    column(zhu, 0, 0);
    column(zhu, 6000, 0);
    const auto ids = beam(kjl, {{0, 0, 0}, {6000, 0, 0}});
    const Recognised r = recognise(ids);
    ASSERT_EQ(RTNORM, r.result);
    EXPECT_EQ(L"LIANGZZ", std::wstring(KvLayer::GetEntLayer(r.zzId).GetString()));
    CKvAcLiang* liang = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(liang, ids[0], AcDb::kForRead));
    EXPECT_EQ(1, liang->IsRecognise());
    // Colour index 256 means "by layer", so a recognised piece shows its layer's colour.
    EXPECT_EQ(256, liang->colorIndex());
    liang->close();
    AcDbObjectId zz;
    // The link is followed both ways: from the piece to its support object, then from the support
    // object back to its pieces. The second answer holds beams only, so its length is 1 although
    // the support object is in the group too.
    EXPECT_EQ(1, CLiangLogic::Instance()->GetZZ(ids[0], zz));
    EXPECT_EQ(r.zzId, zz);
    AcDbObjectIdArray pieces;
    EXPECT_EQ(1, CLiangLogic::Instance()->GetLiang(r.zzId, pieces));
    EXPECT_EQ(1, pieces.length());
}

TEST_F(RecogniseZZTest, AlreadyGroupedPieces_SupportJoinsTheirGroup)
{
    column(zhu, 0, 0);
    column(zhu, 6000, 0);
    const auto ids = beam(kjl, {{0, 0, 0}, {3000, 0, 0}, {6000, 0, 0}});
    AcDbObjectId group;
    // Grouping the pieces beforehand is the point of the test: recognition has to find this group
    // and use it instead of making another.
    ASSERT_NE(0, CLiangExport::GroupLiang(ids, group));
    const Recognised r = recognise(ids);
    ASSERT_EQ(RTNORM, r.result);
    for (int i = 0; i < ids.length(); ++i) {
        AcDbObjectIdArray groups;
        EXPECT_EQ(1, GroupFun::GetGroup(ids[i], groups)) << i;
        EXPECT_EQ(group, groups.first()) << i;
        EXPECT_EQ(1, CLiangLogic::Instance()->IsRecognised(ids[i])) << i;
    }
    AcDbObjectIdArray members;
    GroupFun::GetObjsInGroup(group, members);
    // The group grows by exactly one member. The support object is added behind the pieces, so it
    // is the last one.
    EXPECT_EQ(ids.length() + 1, members.length());
    EXPECT_EQ(r.zzId, members.last());
}

TEST_F(RecogniseZZTest, NothingToChainOrRecognise_ChangesNothing)
{
    struct Case {
        const char* what;
        std::vector<std::vector<AcGePoint3d>> pieces;
        int want;
    };
    // Three pieces meeting at (1000, 0) cannot be put in one chain, and neither can two pieces 600
    // apart. The second case lies at y = 5000 because all cases share one drawing and the pieces
    // of the first are still there. An empty list is told apart from these failures by RTNONE.
    const Case cases[] = {
        {"T junction", {{{0, 0, 0}, {1000, 0, 0}}, {{1000, 0, 0}, {2000, 0, 0}}, {{1000, 0, 0}, {1000, 1000, 0}}}, RTERROR},
        {"gap of 600", {{{0, 5000, 0}, {1000, 5000, 0}}, {{1600, 5000, 0}, {2600, 5000, 0}}}, RTERROR},
        {"no pieces", {}, RTNONE},
    };
    for (const Case& c : cases) {
        AcDbObjectIdArray ids;
        for (const auto& piece : c.pieces)
            ids.append(beam(kjl, piece));
        const Recognised r = recognise(ids);
        EXPECT_EQ(c.want, r.result) << c.what;
        EXPECT_TRUE(r.zzId.isNull()) << c.what;
        for (int i = 0; i < ids.length(); ++i) {
            CKvAcLiang* liang = nullptr;
            ASSERT_EQ(Acad::eOk, acdbOpenObject(liang, ids[i], AcDb::kForRead));
            // A failed recognition must not leave some of the pieces marked, so every one of them
            // is opened and checked.
            EXPECT_EQ(0, liang->IsRecognise()) << c.what;
            liang->close();
        }
    }
}

TEST_F(RecogniseZZTest, DrawingRefusesTheSupportObject_PiecesStayAsTheyWere)
{
    column(zhu, 0, 0);
    column(zhu, 6000, 0);
    const auto ids = beam(kjl, {{0, 0, 0}, {6000, 0, 0}});
    CKvAcLiang* drawn = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(drawn, ids[0], AcDb::kForWrite));
    // A colour other than 256 is needed here. Success leaves 256 on the piece, so a piece that
    // started with 256 could not show whether its colour had been touched.
    drawn->setColorIndex(1); // drawn in red, not in its layer's colour
    drawn->close();
    AcDbObjectIdArray before;
    // The support objects are counted before the attempt so that one left behind by the failure
    // would show as a difference.
    SLPubFun::GetObjsOfKey(CKvAcLiangZZ::desc(), before);
    // Model space held open for write elsewhere: the support object cannot be appended.
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(space, database->currentSpaceId(), AcDb::kForWrite));
    const Recognised r = recognise(ids);
    // The record stays open for write during the whole call and is closed only now, as closing it
    // earlier would let the append succeed.
    space->close();
    EXPECT_EQ(RTERROR, r.result);
    EXPECT_TRUE(r.zzId.isNull());
    CKvAcLiang* liang = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(liang, ids[0], AcDb::kForRead));
    EXPECT_EQ(0, liang->IsRecognise());
    EXPECT_EQ(1, liang->colorIndex());
    liang->close();
    AcDbObjectIdArray after;
    SLPubFun::GetObjsOfKey(CKvAcLiangZZ::desc(), after);
    EXPECT_EQ(before.length(), after.length());
}

TEST_F(RecogniseZZTest, FrameCouplingBeam_OnlyKind162IsRecognised)
{
    // Both components are of type 111 and differ only in "componenttype", so the different results
    // below come from that value alone.
    const int kind162 = component(111, {{L"", L"componenttype", L"162"}});
    const int other = component(111, {{L"", L"componenttype", L"163"}});
    const int twq = component(302);
    // The two walls leave an opening from 0 to 3000, and the beams below span exactly that.
    wall(twq, {-2000, 0, 0}, {0, 0, 0});
    wall(twq, {3000, 0, 0}, {5000, 0, 0});
    const Recognised taken = recognise(beam(kind162, {{0, 0, 0}, {3000, 0, 0}}, 600, 0, tessarel::suite::BeamKind::kCoupling));
    EXPECT_EQ(RTNORM, taken.result);
    const Recognised refused = recognise(beam(other, {{0, 0, 0}, {3000, 0, 0}}, 600, 0, tessarel::suite::BeamKind::kCoupling));
    // A kind that is not recognised answers RTNONE, like an empty list, and not RTERROR.
    EXPECT_EQ(RTNONE, refused.result);
}

TEST_F(RecogniseZZTest, SecondaryBeam_SpansFrameBeamToFrameBeam)
{
    const int cl = component(102);
    for (double x : {0.0, 6000.0})
        for (double y : {0.0, 6000.0})
            column(zhu, x, y);
    // The columns stand at y = 0 and y = 6000, away from the secondary beam at y = 3000. Its
    // support points at x = 0 and x = 6000 can therefore only come from these two frame beams.
    beam(kjl, {{0, 0, 0}, {0, 6000, 0}});
    beam(kjl, {{6000, 0, 0}, {6000, 6000, 0}});
    const Recognised r = recognise(beam(cl, {{0, 3000, 0}, {6000, 3000, 0}}, 500));
    ASSERT_EQ(RTNORM, r.result);
    EXPECT_EQ(0, r.xtlx);
    EXPECT_THAT(along(r.points), ElementsAre(DoubleNear(0, 1e-6), DoubleNear(6000, 1e-6)));
}

// Whether the support object shows its component's centralised notation (a line feed in its name).
bool showsNotation(AcDbObjectId zzId)
{
    CKvAcLiangZZ* zz = nullptr;
    // A fatal ASSERT cannot be used in a function that returns a value, so a failed open is
    // reported here and the null checks below keep the function from using the pointer.
    EXPECT_EQ(Acad::eOk, acdbOpenObject(zz, zzId, AcDb::kForRead));
    const bool line = zz && zz->GetName().Find(L'\n') >= 0;
    if (zz)
        zz->close();
    return line;
}

// The first support object of a component shows its centralised notation (a line feed in its
// name), the others of that component do not, until the one showing it is gone.
TEST_F(RecogniseZZTest, CentralisedNotation_ShownByOneSupportPerComponent)
{
    const int other = component(101);
    const auto shows = showsNotation;
    // The rows are 5000 apart and have no columns. Each line is still recognised, with its ends as
    // supports, and that is enough to get a support object.
    const AcDbObjectId first = recognise(beam(kjl, {{0, 0, 0}, {6000, 0, 0}})).zzId;
    const AcDbObjectId second = recognise(beam(kjl, {{0, 5000, 0}, {6000, 5000, 0}})).zzId;
    const AcDbObjectId ofOther = recognise(beam(other, {{0, 10000, 0}, {6000, 10000, 0}})).zzId;
    EXPECT_TRUE(shows(first));
    EXPECT_FALSE(shows(second));
    EXPECT_TRUE(shows(ofOther));

    CKvAcLiangZZ* zz = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(zz, first, AcDb::kForWrite));
    zz->erase();
    zz->close();
    // The second support object already exists when the first is erased, but the notation passes
    // to the next one recognised. The fourth then finds the third showing it and goes without.
    const AcDbObjectId third = recognise(beam(kjl, {{0, 15000, 0}, {6000, 15000, 0}})).zzId;
    EXPECT_TRUE(shows(third));
    const AcDbObjectId fourth = recognise(beam(kjl, {{0, 20000, 0}, {6000, 20000, 0}})).zzId;
    EXPECT_FALSE(shows(fourth));
}

// Only a support object in model space counts as the one showing the notation: one of the
// component in paper space that shows it, even when it was the last one asked about, leaves the
// next recognised support to show it.
TEST_F(RecogniseZZTest, CentralisedNotation_ASupportOutsideModelSpaceDoesNotCount)
{
    const auto shows = showsNotation;
    AcDbBlockTable* table = nullptr;
    AcDbBlockTableRecord* paper = nullptr;
    ASSERT_EQ(Acad::eOk, database->getBlockTable(table, AcDb::kForRead));
    ASSERT_EQ(Acad::eOk, table->getAt(ACDB_PAPER_SPACE, paper, AcDb::kForWrite));
    table->close();
    // Once appended, the object belongs to the database, so it is closed and not deleted.
    auto* outside = new CKvAcLiangZZ;
    outside->SetComId(kjl);
    AcDbObjectId outsideId;
    ASSERT_EQ(Acad::eOk, paper->appendAcDbEntity(outsideId, outside));
    outside->close();
    paper->close();
    // Asked about first, after the candidates are read, it takes the notation and is remembered
    // as showing it.
    CLiangLogic::Instance()->ReGetZLQ();
    CLiangLogic::Instance()->UpdateJZBZ(outsideId);
    ASSERT_TRUE(shows(outsideId));

    const AcDbObjectId first = recognise(beam(kjl, {{0, 0, 0}, {6000, 0, 0}})).zzId;
    const AcDbObjectId second = recognise(beam(kjl, {{0, 5000, 0}, {6000, 5000, 0}})).zzId;
    // The first recognised support shows the notation although the paper space object still shows
    // it as well, and the second then counts the first.
    EXPECT_TRUE(shows(first));
    EXPECT_FALSE(shows(second));
    EXPECT_TRUE(shows(outsideId));
}

// The cantilever flags, reached through a copy of the logic.
struct CantileverFlags : CLiangLogic {
    // The copy starts from the shared instance's present state, and the using declaration makes
    // the protected method callable from the test.
    CantileverFlags() : CLiangLogic(*CLiangLogic::Instance()) {}
    using CLiangLogic::GetXTLX;
};

TEST_F(RecogniseZZTest, GetXTLX_FirstSupportMoreThan1FromTheBegin_SetsTheHeadFlag)
{
    CArray<CGeBorder> chain;
    chain.Add(CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0), 0.0));
    const struct {
        double gap;
        int head;
    } cases[] = {{0.5, 0}, {1.0, 0}, {1.5, 1}};
    // Both supports are set in by the same gap, so head and tail must agree. A gap of exactly 1.0
    // still counts as supported, while 1.5 sets both flags.
    for (const auto& c : cases) {
        AcGePoint3dArray pts;
        pts.append(AcGePoint3d(c.gap, 0, 0));
        pts.append(AcGePoint3d(6000 - c.gap, 0, 0));
        // Starting at -1 shows that the call wrote the flags, since 0 is itself a possible answer.
        int head = -1, tail = -1;
        EXPECT_EQ(1, CantileverFlags().GetXTLX(chain, pts, head, tail)) << c.gap;
        EXPECT_EQ(c.head, head) << c.gap;
        EXPECT_EQ(c.head, tail) << c.gap;
    }
    int head = -1, tail = -1;
    EXPECT_EQ(0, CantileverFlags().GetXTLX(chain, AcGePoint3dArray(), head, tail));
    EXPECT_EQ(-1, head) << "no support points leave the flags untouched";
}

TEST_F(RecogniseZZTest, GetZZAndGetLiang_FromABeamAGroupAndTheSupportItself)
{
    column(zhu, 0, 0);
    column(zhu, 6000, 0);
    const Recognised r = recognise(beam(kjl, {{0, 0, 0}, {6000, 0, 0}}));
    ASSERT_EQ(RTNORM, r.result);
    // This beam is drawn after the recognition and never recognised, so it has neither a group nor
    // a support object.
    const AcDbObjectIdArray loose = beam(kjl, {{0, 5000, 0}, {6000, 5000, 0}});
    AcDbObjectIdArray groups;
    ASSERT_EQ(1, GroupFun::GetGroup(r.zzId, groups));

    CLiangLogic* logic = CLiangLogic::Instance();
    AcDbObjectId zz;
    EXPECT_EQ(0, logic->GetZZ(loose[0], zz)) << "a beam in no group";
    EXPECT_EQ(1, logic->GetZZ(groups[0], zz)) << "a group id";
    EXPECT_EQ(r.zzId, zz);
    // Cleared because the call before left the right id in it, which would hide a lookup that
    // writes nothing.
    zz = AcDbObjectId();
    EXPECT_EQ(1, logic->GetZZ(r.zzId, zz)) << "the support object itself";
    EXPECT_EQ(r.zzId, zz);
    AcDbObjectIdArray beams;
    // The two lookups differ on purpose in what they accept: GetZZ takes a group id, GetLiang
    // refuses one and leaves the list empty.
    EXPECT_EQ(0, logic->GetLiang(groups[0], beams)) << "a group id";
    EXPECT_TRUE(beams.isEmpty());
    EXPECT_EQ(1, logic->GetLiang(loose[0], beams)) << "a beam in no group gives itself";
    EXPECT_EQ(loose[0], beams[0]);
}

// The search of one piece and the cantilever flags, reached through a copy of the logic.
struct PiecePoints : CLiangLogic {
    PiecePoints() : CLiangLogic(*CLiangLogic::Instance()) {}
    using CLiangLogic::GetXTLX;
    using CLiangLogic::RecogniseZZ;
};

// Each piece's support points as the driver hands them on are the search's points of the piece
// thinned once more at a millionth, as they were: lines on coincident columns, a column inside a
// wall, beams crossing at one point and at points a millionth apart, beams ending on the line.
TEST_F(RecogniseZZTest, RecogniseZZPt_EachPiecesPointsAsTheSearchsThinnedAgain)
{
    const int twq = component(302);
    std::vector<AcDbObjectIdArray> lines;
    for (int row = 0; row < 4; ++row) {
        // off takes the values 0, 2.5e-7, 5e-7 and 7.5e-7, all below the millionth used for
        // thinning, so each row has near duplicates at another distance. Rows 20000 apart keep one
        // row's beams away from the next.
        const double y = 20000.0 * row, off = row * 2.5e-7;
        column(zhu, 0, y);
        column(zhu, 3000, y);
        column(zhu, 3000 + off, y);
        wall(twq, {5500, y, 0}, {6500, y, 0}, 600);
        column(zhu, 6000, y + off);
        for (double x : {1500.0, 1500.0 + off, 4500.0})
            beam(kjl, {{x, y - 2000, 0}, {x, y + 2000, 0}}, 700, 200);
        beam(kjl, {{7500, y, 0}, {7500, y + 3000, 0}}, 700, 200);
        beam(kjl, {{8000 + off, y - 3000, 0}, {8000, y, 0}}, 700, 200);
        lines.push_back(beam(kjl, {{0, y, 0}, {3000, y, 0}, {6000, y, 0}, {9000 + off, y, 0}}));
    }
    PiecePoints search;
    PiecePoints* logic = &search;
    logic->ReGetZLQ();
    int pointsMet = 0;
    for (const AcDbObjectIdArray& ids : lines) {
        CArray<CGeBorder> chain;
        ASSERT_TRUE(logic->SortLiang(ids, chain, 1));
        AcDbObjectIdArray chainIds;
        // The ids are taken from the sorted chain, not from the drawing order, so that index i
        // means the same piece in chain, chainIds and byPiece.
        for (INT_PTR i = 0; i < chain.GetSize(); ++i)
            chainIds.append(chain[i].GetAttachObj());
        CArray<CLiangZZPtsOfPiece> byPiece;
        int head = -1, tail = -1;
        ASSERT_EQ(RTNORM, logic->RecogniseZZPt(chain, chainIds, byPiece, head, tail, 0));
        ASSERT_EQ(chain.GetSize(), byPiece.GetSize());
        AcGePoint3dArray all;
        for (INT_PTR i = 0; i < chain.GetSize(); ++i) {
            AcGePoint3dArray want;
            ASSERT_EQ(RTNORM, logic->RecogniseZZ(chain[i], chainIds, want));
            // The points are collected before the thinning below changes the list, because the
            // expected flags are worked out from the points as the search gave them.
            all.append(want);
            KvFun::ent::MoveSamePoints(want, 1e-6);
            EXPECT_EQ(chain[i].GetAttachObj(), byPiece[i].liangId);
            const AcGePoint3dArray& got = byPiece[i].pts;
            ASSERT_EQ(want.length(), got.length()) << "piece " << i;
            for (int k = 0; k < want.length(); ++k) {
                // The coordinates must match exactly. A tolerance would accept the other one of
                // two points lying less than a millionth apart.
                EXPECT_EQ(want[k].x, got[k].x);
                EXPECT_EQ(want[k].y, got[k].y);
                EXPECT_EQ(want[k].z, got[k].z);
            }
            pointsMet += want.length();
        }
        int wantHead = -1, wantTail = -1;
        logic->GetXTLX(chain, all, wantHead, wantTail);
        EXPECT_EQ(wantHead, head);
        EXPECT_EQ(wantTail, tail);
    }
    // Guards against the loops passing without comparing anything: over four rows, more than 12
    // points means more than three a row on average.
    EXPECT_GT(pointsMet, 12);
}

} // namespace
