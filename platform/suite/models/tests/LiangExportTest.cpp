/*
 * Exercises the beam-piece operations of CLiangExport and the group look-up of CLiangGroup on
 * beams drawn for each test. Most tests draw pieces, call one operation by id and then read axis,
 * elevations, flags, haunches or groups back through separate calls. Breaking and joining are
 * treated as inverses: what a break hands out to the pieces, a combine must gather again on the
 * first one. Several tests compare the library with a slower rule written out in the test, so the
 * two must be asked in the same state of the drawing. Objects opened directly are closed before
 * the library is called, except where a held object is the point of the case.
 */
#include "suite/models/LiangExport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cwctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BeamFloor.h"
#include "mfc/CString.h"
#include "suite/arxbase/GroupFun.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/entities/EntBG.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/entities/RegisterLineMemberBorders.h"
#include "suite/models/LiangGroup.h"

namespace {

// GoogleTest builds a new fixture object for every test, so each one starts with its own empty
// drawing and no beam or group name carries over.
struct BeamModel : ::testing::Test, BeamFloor {};

void expectBG(AcDbObjectId beam, double start, double end)
{
    // Starts at -1, which none of the expected elevations equals, so outputs left unwritten cannot
    // pass.
    double s = -1, e = -1;
    ASSERT_TRUE(CLiangExport::GetBG(beam, s, e));
    EXPECT_DOUBLE_EQ(s, start);
    EXPECT_DOUBLE_EQ(e, end);
}

bool samePt(const AcGePoint3d& a, const AcGePoint3d& b)
{
    // Points that come out of projections and arc arithmetic are compared within a millionth of a
    // drawing unit, not digit for digit.
    return a.distanceTo(b) < 1e-6;
}

} // namespace

TEST_F(BeamModel, ElevationsAreMillimetresAtStartAndEnd)
{
    AcDbObjectId b = beam(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
    expectBG(b, 0, 0); // no own elevation: the top elevation at both ends
    ASSERT_TRUE(CLiangExport::SetBG(b, 3600, 3300));
    expectBG(b, 3600, 3300);
    double s, e;
    ASSERT_TRUE(CLiangExport::GetDingBG(b, s, e));
    // Only the sum is checked here: 3600 + 3300 = 6900. Which end gets which value is settled by
    // the check before.
    EXPECT_DOUBLE_EQ(s + e, 6900);

    AcDbObjectId column = builder.addColumn(1, AcGePoint3d(0, 0, 0), 500, 500);
    EXPECT_EQ(CLiangExport::GetBG(column, s, e), 0);
    EXPECT_EQ(CLiangExport::GetComId(column), -1);
    EXPECT_EQ(CLiangExport::GetComId(b), 7);
}

// A piece's component id is what a read open of the piece gives, in every state the open tells
// apart: -1 for what is no beam piece, is erased or is held for write by the caller.
TEST_F(BeamModel, ComponentId_AnswersAsTheReadOpen)
{
    // The reference answer: the typed open fails for another class, for an erased object and for
    // one held for write, and each failure gives -1.
    auto byOpening = [](AcDbObjectId id) {
        CKvAcLiang* piece = nullptr;
        const bool opened = acdbOpenObject(piece, id, AcDb::kForRead) == Acad::eOk;
        const int comId = opened ? piece->GetComId() : -1;
        if (opened)
            piece->close();
        return comId;
    };
    const AcDbObjectId b = beam(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
    const AcDbObjectId gone = beam(AcGePoint3d(0, 3000, 0), AcGePoint3d(6000, 3000, 0));
    const AcDbObjectId column = builder.addColumn(1, AcGePoint3d(0, 0, 0), 500, 500);
    const AcDbObjectId support = append(new CKvAcLiangZZ);
    ASSERT_EQ(KvFun::ent::Erase(gone), Acad::eOk);
    struct Case {
        const char* name;
        AcDbObjectId id;
        AcDb::OpenMode heldAs; // kForNotify: not held
    };
    const Case cases[] = {
        {"a piece", b, AcDb::kForNotify},        {"a piece held for read", b, AcDb::kForRead},
        {"a piece held for write", b, AcDb::kForWrite}, {"an erased piece", gone, AcDb::kForNotify},
        {"a column", column, AcDb::kForNotify}, {"a support object", support, AcDb::kForNotify},
        {"the null id", AcDbObjectId(), AcDb::kForNotify},
    };
    for (const Case& c : cases) {
        AcDbObject* held = nullptr;
        if (c.heldAs != AcDb::kForNotify) {
            // The object stays open across both questions below, so the library and the reference
            // see the same state. A second read open beside a read is allowed, beside a write it
            // is not.
            ASSERT_EQ(acdbOpenAcDbObject(held, c.id, c.heldAs), Acad::eOk) << c.name;
        }
        EXPECT_EQ(CLiangExport::GetComId(c.id), byOpening(c.id)) << c.name;
        if (held)
            held->close();
    }
    // Fixes the plain answer as a number, since the loop alone would also pass if both sides said
    // -1 for everything.
    EXPECT_EQ(CLiangExport::GetComId(b), 7);
}

TEST_F(BeamModel, ElevationsAreTheLineRecordsElseTheOneTopOfEveryRecordKind)
{
    struct Case {
        const char* name;
        // A function and not a record, because SetBGData takes ownership through a unique_ptr,
        // which could not be moved out of the const table.
        std::function<std::unique_ptr<OdBGData>()> record; // null: none
    };
    const Case cases[] = {
        {"none", [] { return std::unique_ptr<OdBGData>(); }},
        {"plain", [] { return std::make_unique<OdBGData>(); }},
        {"line", [] { return std::make_unique<OdBGLine>(3600, 3300); }},
        {"flat line", [] { return std::make_unique<OdBGLine>(-50, -50); }},
        {"dot", [] { return std::make_unique<OdBGDot>(100, 2900); }},
        {"vertex", [] { return std::make_unique<OdBGLine_JD>(); }},
        {"area", [] { return std::make_unique<OdBGArea>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AcDbObjectId b = beam(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
        double asCast[2] = {-1, -1};
        {
            CKvAcLiang* piece = nullptr;
            ASSERT_EQ(acdbOpenObject(piece, b, AcDb::kForWrite), Acad::eOk);
            // The single top elevation is set on every beam, with or without a record. A record
            // that is no line record must then answer 2750 at both ends, while the line record
            // answers its own 3600 and 3300.
            piece->SetDingBG(2750);
            piece->SetBGData(c.record());
            // The elevations as a cast to the line record tells them.
            if (auto* line = dynamic_cast<const OdBGLine*>(piece->GetBGData()))
                asCast[0] = line->GetStartDingBG(), asCast[1] = line->GetEndDingBG();
            else
                asCast[0] = asCast[1] = piece->GetDingBG();
            // The write open has to end here, since GetBG below must be able to open the same
            // beam.
            piece->close();
        }
        double start = -1, end = -1;
        ASSERT_TRUE(CLiangExport::GetBG(b, start, end));
        EXPECT_EQ(start, asCast[0]);
        EXPECT_EQ(end, asCast[1]);
        AcDbObjectIdArray one;
        one.append(b);
        // Sloped means that the two ends differ: 3600 against 3300 gives 1, while -50 at both ends
        // gives 0 although the beam has a line record.
        EXPECT_EQ(CLiangExport::HaveZLiang(one), asCast[0] != asCast[1] ? 1 : 0);
    }
}

TEST_F(BeamModel, ElevationKindIsZeroForEndElevationsAndOneForVertexElevations)
{
    AcDbObjectId b = beam(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
    CLiangExport::SetBG(b, 3600, 3300);
    int kind = -1;
    double s = -1, e = -1;
    ASSERT_TRUE(CLiangExport::GetLiangBGType(b, kind, s, e));
    EXPECT_EQ(kind, 0);
    EXPECT_DOUBLE_EQ(s, 3600);
    EXPECT_DOUBLE_EQ(e, 3300);
    {
        CKvAcLiang* piece = nullptr;
        ASSERT_EQ(acdbOpenObject(piece, b, AcDb::kForWrite), Acad::eOk);
        // Replaces the end elevations set above with a vertex record, which turns the reported
        // kind from 0 to 1. The elevations returned with kind 1 are left unchecked.
        piece->SetBGData(std::make_unique<OdBGLine_JD>());
        piece->close();
    }
    ASSERT_TRUE(CLiangExport::GetLiangBGType(b, kind, s, e));
    EXPECT_EQ(kind, 1);
    AcDbObjectId column = builder.addColumn(1, AcGePoint3d(0, 0, 0), 500, 500);
    EXPECT_EQ(CLiangExport::GetLiangBGType(column, kind, s, e), 0);
}

TEST_F(BeamModel, SlopedPiecesAreSeenByElevationsOrFlags)
{
    AcDbObjectId level = beam(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
    AcDbObjectId flagged = beam(AcGePoint3d(6000, 0, 0), AcGePoint3d(9000, 0, 0));
    AcDbObjectIdArray ids;
    ids.append(level);
    EXPECT_EQ(CLiangExport::HaveZLiang(ids), 0);
    CLiangExport::SetBG(level, 0, 600);
    EXPECT_EQ(CLiangExport::HaveZLiang(ids), 1);

    // Both elevations are 100 and only the end flag is set, so the 1 from HaveZLiang below can
    // come from the flag alone. The flag also must not disturb the elevations, which are read
    // last.
    ASSERT_TRUE(CLiangExport::SetZLiang(flagged, 100, 100, 0, 1));
    EXPECT_EQ(CLiangExport::IsLZLiang(flagged), 0);
    EXPECT_EQ(CLiangExport::IsRZLiang(flagged), 1);
    AcDbObjectIdArray only;
    only.append(flagged);
    EXPECT_EQ(CLiangExport::HaveZLiang(only), 1);
    expectBG(flagged, 100, 100);
}

TEST_F(BeamModel, SectionTypeAndCantileverEndsActOnTheGivenPiecesOnly)
{
    AcDbObjectId a = beam(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
    AcDbObjectId b = beam(AcGePoint3d(6000, 0, 0), AcGePoint3d(9000, 0, 0));
    AcDbObjectIdArray ids;
    ids.append(a);
    ASSERT_TRUE(CLiangExport::SetJM(ids, 350, 800, 1));
    EXPECT_DOUBLE_EQ(CLiangExport::GetWidth(a), 350);
    EXPECT_DOUBLE_EQ(CLiangExport::GetHeight(a), 800);
    // The second beam was not in the array and keeps the 600 it was drawn with.
    EXPECT_DOUBLE_EQ(CLiangExport::GetHeight(b), 600);
    EXPECT_DOUBLE_EQ(CLiangExport::GetLiangLength(a), 6000);

    CLiangExport::SetZLiang(a, 0, 0, 1, 1);
    CLiangExport::RemoveLiangType(a, CLiangExport::kZStart);
    // Compared for equality with the end flag, so removing the start flag must leave exactly that
    // one and no other type.
    EXPECT_EQ(CLiangExport::GetLiangType(a), CLiangExport::kZEnd);

    // The setters take the horizontal value first and GetXTInfo gives the vertical one first: 400
    // and 1500 come back as hh = 400 and hv = 1500.
    ASSERT_TRUE(CLiangExport::SetLeftXT(a, 400, 1500));
    ASSERT_TRUE(CLiangExport::SetRightXT(a, 450, 1200));
    int kind;
    double hv, hh, tv, th;
    // The answer combines one bit for the head and one for the tail, so 3 means that both ends are
    // cantilevers.
    EXPECT_EQ(CLiangExport::GetXTInfo(a, kind, hv, hh, tv, th), 3);
    EXPECT_DOUBLE_EQ(hv, 1500);
    EXPECT_DOUBLE_EQ(hh, 400);
    EXPECT_DOUBLE_EQ(tv, 1200);
    EXPECT_DOUBLE_EQ(th, 450);
    CLiangExport::UnLeftXT(a);
    EXPECT_EQ(CLiangExport::GetXTInfo(a, kind, hv, hh, tv, th), CLiangExport::kXTTail);
    // Undoing the head also clears its size; hh was 400 before.
    EXPECT_DOUBLE_EQ(hh, 0);
    EXPECT_EQ(CLiangExport::GetXTInfo(b, kind, hv, hh, tv, th), 0);
}

TEST_F(BeamModel, SuitQiangIsRecordedAsTheBeamsHost)
{
    const AcDbObjectId a = beam(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
    const AcDbObjectId host = beam(AcGePoint3d(0, 900, 0), AcGePoint3d(6000, 900, 0));
    ASSERT_EQ(CLiangExport::SetSuitQiang_QL(a, host), 1);
    CKvAcLiang* opened = nullptr;
    ASSERT_EQ(acdbOpenObject(opened, a, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(opened->GetAttach(), host);
    opened->close();
    EXPECT_EQ(CLiangExport::SetSuitQiang_QL(AcDbObjectId(), host), 0);
}

// One beam of 9000 carries something of each kind that a break has to share out: a slope, flags
// and cantilevers at both ends, haunches and a group. It is cut into three pieces of 3000 and then
// combined again, which must restore the start.
TEST_F(BeamModel, BreakSplitsGeometryElevationsCantileversAndHaunches)
{
    AcDbObjectId b = beam(AcGePoint3d(0, 0, 0), AcGePoint3d(9000, 0, 0));
    CLiangExport::SetZLiang(b, 0, 900, 1, 1);
    CLiangExport::SetLeftXT(b, 300, 1000);
    CLiangExport::SetRightXT(b, 350, 1100);
    addHaunch(b, AcGePoint3d(0, 0, 0), AcDbHandle(0x100));
    addHaunch(b, AcGePoint3d(9000, 0, 0), AcDbHandle(0x101));
    AcDbObjectIdArray members;
    members.append(b);
    AcDbObjectId group;
    ASSERT_TRUE(CLiangExport::GroupLiang(members, group));

    AcGePoint3dArray cuts;
    // The cuts are given far one first, so the pieces come out in order only if the break sorts
    // them along the beam.
    cuts.append(AcGePoint3d(6000, 0, 0));
    cuts.append(AcGePoint3d(3000, 10, 0)); // cuts at its closest point; order along the beam
    AcDbObjectIdArray pieces;
    ASSERT_TRUE(CLiangExport::BreakLiang(b, cuts, pieces));
    ASSERT_EQ(pieces.length(), 3);
    // The beam itself becomes the first piece and keeps its id; the other two are new objects.
    EXPECT_EQ(pieces[0], b);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        CGeBorder axis = axisOf(pieces[k]);
        EXPECT_TRUE(samePt(axis.GetPointBegin(), AcGePoint3d(3000.0 * k, 0, 0)));
        EXPECT_TRUE(samePt(axis.GetPointEnd(), AcGePoint3d(3000.0 * (k + 1), 0, 0)));
        // The slope is shared out by length: 900 over 9000 gives 300 at 3000 and 600 at 6000, so
        // the middle piece runs from 300 to 600.
        expectBG(pieces[k], 300.0 * k, 300.0 * (k + 1));
        EXPECT_EQ(CLiangExport::GetComId(pieces[k]), 7);
        EXPECT_DOUBLE_EQ(CLiangExport::GetHeight(pieces[k]), 600);
        // Flags belong to the outer ends. The start flag stays with the first piece, the end flag
        // with the last, and the middle piece has neither.
        EXPECT_EQ(CLiangExport::IsLZLiang(pieces[k]), k == 0);
        EXPECT_EQ(CLiangExport::IsRZLiang(pieces[k]), k == 2);
        int kind;
        double hv, hh, tv, th;
        CLiangExport::GetXTInfo(pieces[k], kind, hv, hh, tv, th);
        // Cantilevers follow the same rule as the flags: head on the first piece, tail on the
        // last, kind 0 for the middle one.
        EXPECT_EQ(kind, (k == 0 ? CLiangExport::kXTHead : 0) | (k == 2 ? CLiangExport::kXTTail : 0));
    }
    // Every piece carries every record; trimming them to the columns it touches is the caller's.
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(haunchColumns(pieces[k]).size(), 2u) << k;

    // The new pieces joined the piece's beam group.
    AcDbObjectId found;
    AcDbObjectIdArray inGroup;
    // Asked for the last piece, which did not exist when the group was made. The count of 3 shows
    // that the middle piece came in as well.
    ASSERT_TRUE(CLiangGroup::Instance()->GetGroup(pieces[2], found, inGroup));
    EXPECT_EQ(found, group);
    EXPECT_EQ(inGroup.length(), 3);

    // Combining gives the whole beam back, with each haunch record once; the others are erased.
    AcDbObjectIdArray combined;
    ASSERT_TRUE(CLiangExport::CombineLiang(pieces, combined));
    ASSERT_EQ(combined.length(), 1);
    EXPECT_EQ(combined[0], b);
    EXPECT_TRUE(samePt(axisOf(b).GetPointEnd(), AcGePoint3d(9000, 0, 0)));
    expectBG(b, 0, 900);
    // Each of the three pieces held both records, six in all, so a join that simply appended them
    // would leave more than 2.
    EXPECT_EQ(haunchColumns(b).size(), 2u);
    EXPECT_EQ(CLiangExport::IsLZLiang(b) + CLiangExport::IsRZLiang(b), 2);
    EXPECT_TRUE(isErased(pieces[1]));
    EXPECT_TRUE(isErased(pieces[2]));
}

// Checks the overload that also returns the pieces' axes. A caller may use them in place of
// reading the pieces again, so they must equal a fresh read exactly.
TEST_F(BeamModel, BreakGivesEachPiecesAxisAsItsOutlineBorderReadsIt)
{
    tessarel::suite::registerLineMemberBorders();
    struct Case {
        const char* name;
        AcGePoint3d from, to;
        double bulge;
        std::vector<AcGePoint3d> cuts;
        bool sloped;
    };
    // In the slanting case the cut lies about 0.2 beside the axis and is moved onto it. The arc
    // bulges downwards to y = -1243 or so at x = 3000, so the cut given at y = -3000 lands on its
    // middle.
    const Case cases[] = {
        {"one cut", {0, 0, 0}, {9000, 0, 0}, 0.0, {{3000, 0, 0}}, false},
        {"two cuts, given backwards", {0, 0, 0}, {9000, 0, 0}, 0.0, {{6000, 0, 0}, {3000, 0, 0}}, false},
        {"a piece drawn backwards", {9000, 1000, 0}, {0, 1000, 0}, 0.0, {{4500, 1000, 0}}, false},
        {"slanting, off its axis", {0, 0, 0}, {7000, 3000, 0}, 0.0, {{3500.3, 1499.9, 0}}, true},
        {"an arc", {0, 0, 0}, {6000, 0, 0}, 0.41421356237309503, {{3000, -3000, 0}}, false},
        {"at its ends only", {0, 0, 0}, {6000, 0, 0}, 0.0, {{0, 0, 0}, {6000, 0, 0}}, false},
    };
    double y = 0.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Beams of earlier cases stay in the drawing, so each case is moved 20000 further up,
        // clear of the ones before.
        const AcGeVector3d up(0, y, 0);
        y += 20000.0;
        AcDbObjectId b = beam(c.from + up, c.to + up, c.bulge);
        if (c.sloped)
            CLiangExport::SetBG(b, 0, 600);
        AcGePoint3dArray cuts;
        for (const AcGePoint3d& p : c.cuts)
            cuts.append(p + up);
        AcDbObjectIdArray pieces;
        std::vector<CGeBorder> axes;
        const int broken = CLiangExport::BreakLiang(b, cuts, pieces, axes);
        // One axis for each piece, also in the last case, where nothing is cut and both lists must
        // have the same length.
        ASSERT_EQ(static_cast<int>(axes.size()), pieces.length());
        // A non-zero answer goes with at least two pieces; cuts at the ends only give 0.
        EXPECT_EQ(broken != 0, pieces.length() > 1);
        for (int k = 0; k < pieces.length(); ++k) {
            const CGeBorder& axis = axes[static_cast<std::size_t>(k)];
            // The axis at index k must belong to the piece at index k, as callers pair the two
            // lists by position.
            EXPECT_EQ(axis.GetAttachObj(), pieces[k]) << k;
            EXPECT_TRUE(isOutlineBorderOfItsPiece(axis)) << k;
        }
    }
}

// A cut at an end would make a piece of no length, so it is dropped. With no cut left the answer
// is 0 and the list stays empty: the uncut beam is not reported as a piece of itself.
TEST_F(BeamModel, BreakAtTheEndsOnlyLeavesThePiece)
{
    AcDbObjectId b = beam(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
    AcGePoint3dArray cuts;
    cuts.append(AcGePoint3d(0, 0, 0));
    cuts.append(AcGePoint3d(6000, 0, 0));
    AcDbObjectIdArray pieces;
    EXPECT_EQ(CLiangExport::BreakLiang(b, cuts, pieces), 0);
    EXPECT_TRUE(pieces.isEmpty());
    EXPECT_DOUBLE_EQ(CLiangExport::GetLiangLength(b), 6000);
}

// Whichever side b lies on and whichever way it was drawn, the joined piece is a, running in a's
// direction from outer end to outer end.
TEST_F(BeamModel, JoinTakesTheOuterEndsWhicheverWayThePiecesRun)
{
    struct Case {
        const char* name;
        AcGePoint3d b0, b1;
        double bg0, bg1;        // b's elevations at its own start and end
        AcGePoint3d begin, end; // of the joined piece, in a's direction
        double joinedBg0, joinedBg1;
    };
    // Where b is drawn from 9000 to 6000 with elevations 200 to 100, it has to be read backwards,
    // giving 100 at the joint and 200 at 9000. Where b lies before a, the joined start moves to
    // -3000 and takes b's outer elevation 0.
    const Case cases[] = {
        {"b after a", {6000, 0, 0}, {9000, 0, 0}, 100, 200, {0, 0, 0}, {9000, 0, 0}, 100, 200},
        {"b after a, turned", {9000, 0, 0}, {6000, 0, 0}, 200, 100, {0, 0, 0}, {9000, 0, 0}, 100, 200},
        {"b before a", {-3000, 0, 0}, {0, 0, 0}, 0, 100, {-3000, 0, 0}, {6000, 0, 0}, 0, 100},
        {"b before a, turned", {0, 0, 0}, {-3000, 0, 0}, 100, 0, {-3000, 0, 0}, {6000, 0, 0}, 0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AcDbObjectId a = beam(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
        AcDbObjectId b = beam(c.b0, c.b1);
        CLiangExport::SetBG(a, 100, 100);
        CLiangExport::SetBG(b, c.bg0, c.bg1);
        AcDbObjectId joined;
        // JoinLiang takes the outer elevations even where the profile bends: a level at 100
        // followed by b rising to 200 becomes one slope from 100 to 200. Keeping folds apart is
        // the business of combining, which asks LiangZDian first.
        ASSERT_TRUE(CLiangExport::JoinLiang(a, b, 3, joined));
        EXPECT_EQ(joined, a);
        EXPECT_TRUE(isErased(b));
        CGeBorder axis = axisOf(a);
        EXPECT_TRUE(samePt(axis.GetPointBegin(), c.begin));
        EXPECT_TRUE(samePt(axis.GetPointEnd(), c.end));
        expectBG(a, c.joinedBg0, c.joinedBg1);
    }
}

TEST_F(BeamModel, JoinedArcsMakeOneArcOfTheirWholeSweep)
{
    // Two quarter arcs of the circle of radius 3000 about the origin.
    const double quarter = std::tan(M_PI / 8);
    // The bulge is the tangent of a quarter of the sweep, so a 90 degree arc has tan(22.5
    // degrees), about 0.414.
    AcDbObjectId a = beam(AcGePoint3d(3000, 0, 0), AcGePoint3d(0, 3000, 0), quarter);
    AcDbObjectId b = beam(AcGePoint3d(0, 3000, 0), AcGePoint3d(-3000, 0, 0), quarter);
    EXPECT_EQ(CLiangExport::LiangSameAngle(a, b), 1);
    AcDbObjectId joined;
    ASSERT_TRUE(CLiangExport::JoinLiang(a, b, 3, joined));
    CGeBorder axis = axisOf(a);
    EXPECT_TRUE(samePt(axis.GetPointEnd(), AcGePoint3d(-3000, 0, 0)));
    // Two sweeps of 90 degrees make 180, and tan(45 degrees) = 1. Adding the bulges would give
    // about 0.828 instead, so the join has to add angles.
    EXPECT_NEAR(axis.GetBulge(), 1.0, 1e-12);
}

// What other members cut off a piece belongs to its old axis: after the model reshapes a piece, its
// outline, extents and untrimmed centre follow the new axis, so that the columns along the whole
// joined beam lie inside it.
struct CutCase {
    // One state of a beam before it is reshaped. variableSection matters only together with cut,
    // since it is handed on to cutAtColumns and nowhere else.
    const char* name;
    bool cut;
    int variableSection;
};
const CutCase kCutCases[] = {
    {"band", false, 0}, {"cut at columns", true, 0}, {"variable section cut at columns", true, 1}};

TEST_F(BeamModel, JoinedPieceIsOutlinedAlongTheWholeJoinedAxis)
{
    for (const CutCase& c : kCutCases) {
        SCOPED_TRACE(c.name);
        AcDbObjectId a = beam(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
        AcDbObjectId b = beam(AcGePoint3d(6000, 0, 0), AcGePoint3d(12000, 0, 0));
        if (c.cut) {
            // The cuts leave outlines from 150 to 5850 and from 6150 to 11850. Were they carried
            // over, the joined beam would lack its ends and the 300 around the joint at 6000.
            cutAtColumns(a, c.variableSection);
            cutAtColumns(b, c.variableSection);
        }
        AcDbObjectId joined;
        ASSERT_TRUE(CLiangExport::JoinLiang(a, b, 3, joined));
        EXPECT_EQ(axisOf(a).GetLength(), 12000);
        // Demands the full band from 0 to 12000 with its centre at 6000, whichever outline the two
        // pieces had before.
        expectBandAlongX(a, 0, 12000);
    }
}

TEST_F(BeamModel, BrokenPiecesAreOutlinedAlongTheirOwnAxes)
{
    for (const CutCase& c : kCutCases) {
        SCOPED_TRACE(c.name);
        AcDbObjectId b = beam(AcGePoint3d(0, 0, 0), AcGePoint3d(9000, 0, 0));
        // Trims the whole beam to the stretch from 150 to 8850 before it is broken.
        if (c.cut)
            cutAtColumns(b, c.variableSection);
        AcGePoint3dArray cuts;
        cuts.append(AcGePoint3d(3000, 0, 0));
        cuts.append(AcGePoint3d(6000, 0, 0));
        AcDbObjectIdArray pieces;
        ASSERT_TRUE(CLiangExport::BreakLiang(b, cuts, pieces));
        ASSERT_EQ(pieces.length(), 3);
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            // The outer pieces must reach the axis ends again, 0 and 9000, and not stop at the old
            // trim. The inner ends lie at the cuts, 3000 and 6000.
            expectBandAlongX(pieces[k], 3000.0 * k, 3000.0 * (k + 1));
        }
    }
}

TEST_F(BeamModel, JoinRefusesPiecesThatDoNotContinueEachOther)
{
    AcDbObjectId a = beam(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
    AcDbObjectId apart = beam(AcGePoint3d(7000, 0, 0), AcGePoint3d(9000, 0, 0));
    AcDbObjectId corner = beam(AcGePoint3d(6000, 0, 0), AcGePoint3d(6000, 6000, 0));
    AcDbObjectId other = beam(AcGePoint3d(6000, 0, 0), AcGePoint3d(9000, 0, 0), 0.0, 250, 500);
    AcDbObjectId joined;
    // Each refusal has one cause: a gap of 1000, a right angle at the shared point, and a section
    // of 250 by 500 against 300 by 600.
    EXPECT_EQ(CLiangExport::JoinLiang(a, apart, 3, joined), 0);
    EXPECT_EQ(CLiangExport::JoinLiang(a, corner, 3, joined), 0);
    EXPECT_EQ(CLiangExport::JoinLiang(a, other, 3, joined), 0);
    EXPECT_EQ(CLiangExport::LiangSameJM(a, other), 0);
    EXPECT_FALSE(isErased(other));
    // Comes last because a join that succeeds changes a and erases the other piece. With 2 in
    // place of 3 the same pair that was refused above goes through.
    EXPECT_TRUE(CLiangExport::JoinLiang(a, other, 2, joined)); // section not asked
}

TEST_F(BeamModel, FoldPointWhereTheElevationProfileBends)
{
    AcDbObjectId a = beam(AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 0, 0));
    AcDbObjectId b = beam(AcGePoint3d(3000, 0, 0), AcGePoint3d(6000, 0, 0));
    CLiangExport::SetBG(a, 0, 300);
    CLiangExport::SetBG(b, 300, 600);
    // Both pieces rise 300 over 3000, so the profile runs straight through the joint.
    EXPECT_EQ(CLiangExport::LiangZDian(a, b), 0);
    CLiangExport::SetBG(b, 300, 300);
    // Now the first piece rises and the second is level. The elevations still meet at 300, so it
    // is the change of slope and not a step that makes the fold.
    EXPECT_EQ(CLiangExport::LiangZDian(a, b), 1);
    AcDbObjectIdArray ids, combined;
    ids.append(a);
    ids.append(b);
    CLiangExport::CombineLiang(ids, combined);
    EXPECT_EQ(combined.length(), 2); // a fold is never combined away
}

// The border gives the direction wanted for the piece attached to it. Turning the piece must carry
// everything tied to an end along with it.
TEST_F(BeamModel, MatchTurnsPiecesToRunAsTheirBorders)
{
    AcDbObjectId b = beam(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
    CLiangExport::SetZLiang(b, 100, 400, 1, 0);
    CArray<CGeBorder, const CGeBorder&> borders;
    borders.Add(CGeBorder(AcGePoint3d(6000, 0, 0), AcGePoint3d(0, 0, 0), 0.0, b));
    int flag = 0;
    ASSERT_TRUE(CLiangExport::MatchBorder2Liang(borders, flag));
    EXPECT_EQ(flag, 1);
    EXPECT_TRUE(samePt(axisOf(b).GetPointBegin(), AcGePoint3d(6000, 0, 0)));
    // The elevations 100 and 400 change places, and the flag set at the start is found at the end,
    // so each stays at the same point of the plan.
    expectBG(b, 400, 100);
    EXPECT_EQ(CLiangExport::IsRZLiang(b), 1);
    ASSERT_TRUE(CLiangExport::MatchBorder2Liang(borders, flag));
    // The piece already runs as its border now, so the second call succeeds with nothing turned
    // and resets the flag to 0.
    EXPECT_EQ(flag, 0);
}

TEST_F(BeamModel, GroupNamesBeginWithThePrefixAndAreNotTaken)
{
    AcDbObjectId b = beam(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
    AcDbObjectId other = beam(AcGePoint3d(0, 1000, 0), AcGePoint3d(6000, 1000, 0));
    AcDbObjectIdArray ids;
    ids.append(b);
    AcDbObjectIdArray both = ids;
    // The second member keeps the first group alive. The next grouping takes b out of it, and a
    // group left empty is removed, which would leave nothing to check the first name on.
    both.append(other);
    AcDbObjectId first, second;
    ASSERT_TRUE(CLiangExport::GroupLiang(both, first));
    // A null id asks for a new group. Its name is built from the first member's handle, which is b
    // again, so the plain name is taken and _1 is added.
    ASSERT_TRUE(CLiangExport::GroupLiang(ids, second = AcDbObjectId()));
    CString name1, name2;
    ASSERT_TRUE(GroupFun::GetGroupName(first, name1));
    ASSERT_TRUE(GroupFun::GetGroupName(second, name2));
    // A handle has at most 16 hexadecimal digits, and one more character ends the string.
    wchar_t handle[17] = {};
    b.handle().getIntoAsciiBuffer(handle);
    EXPECT_EQ(std::wstring(name1.GetString()), std::wstring(L"VEXA_LIANG_") + handle);
    EXPECT_EQ(std::wstring(name2.GetString()), std::wstring(L"VEXA_LIANG_") + handle + L"_1");

    // Given a group, the objects go into it.
    AcDbObjectId more = beam(AcGePoint3d(6000, 0, 0), AcGePoint3d(9000, 0, 0));
    AcDbObjectIdArray add;
    add.append(more);
    ASSERT_TRUE(CLiangExport::GroupLiang(add, first));
    AcDbObjectIdArray members;
    GroupFun::GetObjsInGroup(first, members);
    // The beam left over from the first grouping and the one just added; b moved to the second
    // group.
    EXPECT_EQ(members.length(), 2);
}

TEST_F(BeamModel, GroupLiang_ObjectsLeaveTheirOtherBeamGroups_AnEmptiedGroupGoes)
{
    AcDbObjectId a = beam(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
    AcDbObjectId b = beam(AcGePoint3d(6000, 0, 0), AcGePoint3d(9000, 0, 0));
    AcDbObjectId c = beam(AcGePoint3d(9000, 0, 0), AcGePoint3d(12000, 0, 0));
    AcDbObjectIdArray ab, c1, bc;
    ab.append(a);
    ab.append(b);
    c1.append(c);
    bc.append(b);
    bc.append(c);
    AcDbObjectId groupAB, groupC, groupBC;
    ASSERT_TRUE(CLiangExport::GroupLiang(ab, groupAB));
    ASSERT_TRUE(CLiangExport::GroupLiang(c1, groupC));
    // Takes b from a group of two and c from a group of its own, so one old group shrinks and the
    // other is emptied.
    ASSERT_TRUE(CLiangExport::GroupLiang(bc, groupBC));

    AcDbObjectIdArray members;
    GroupFun::GetObjsInGroup(groupAB, members);
    ASSERT_EQ(members.length(), 1) << "b left the group it was in";
    EXPECT_EQ(members[0], a);
    EXPECT_FALSE(GroupFun::IsGroupId(groupC)) << "c's old group, left empty, is gone";
    for (AcDbObjectId id : {b, c}) {
        AcDbObjectIdArray groups;
        // The answer is the number of groups the object is in, so 1 rules out a membership left
        // behind in the old group.
        ASSERT_EQ(GroupFun::GetGroup(id, groups), 1);
        EXPECT_EQ(groups[0], groupBC);
    }
}

TEST_F(BeamModel, GroupLookupFindsBeamGroupsOnly)
{
    AcDbObjectId b = beam(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
    AcDbObjectId column = builder.addColumn(1, AcGePoint3d(0, 0, 0), 500, 500);
    AcDbObjectIdArray plain;
    plain.append(column);
    AcDbObjectId columnGroup;
    ASSERT_EQ(GroupFun::createGroup(plain, L"", columnGroup), Acad::eOk);
    AcDbObjectId group;
    AcDbObjectIdArray members;
    // The column is in a group, but no beam is, so the look-up answers 0 with a null id and no
    // members.
    EXPECT_EQ(CLiangGroup::Instance()->GetGroup(column, group, members), 0);
    EXPECT_TRUE(group.isNull());
    EXPECT_TRUE(members.isEmpty());

    AcDbObjectIdArray line;
    line.append(b);
    line.append(column);
    AcDbObjectId beamGroup;
    ASSERT_TRUE(CLiangExport::GroupLiang(line, beamGroup));
    // The column is now in two groups, and the older one without a beam is passed over. The
    // members come back in the order in which they were grouped.
    ASSERT_EQ(CLiangGroup::Instance()->GetGroup(column, group, members), 1);
    EXPECT_EQ(group, beamGroup);
    ASSERT_EQ(members.length(), 2);
    EXPECT_EQ(members[0], b);
    EXPECT_EQ(members[1], column);
    AcDbObjectIdArray groups;
    EXPECT_EQ(CLiangGroup::Instance()->GetGroup(column, groups), 1);
    // Joining the beam group, the column stays in its group of no beam.
    AcDbObjectIdArray all;
    ASSERT_EQ(GroupFun::GetGroup(column, all), 2);
    EXPECT_EQ(all[0], columnGroup);
    EXPECT_EQ(all[1], beamGroup);
}

// A beam or support object read at the look-up makes its groups beam groups without their members
// being read; held for write, erased or of another kind, the members are read as before. The
// look-up reads without opening and answers as the one opening the object, its groups and members.
TEST_F(BeamModel, GroupLookup_FindsTheGroupTheMemberReadingRuleFinds)
{
    const AcDbObjectId a = beam(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
    const AcDbObjectId b = beam(AcGePoint3d(0, 3000, 0), AcGePoint3d(6000, 3000, 0));
    const AcDbObjectId loose = beam(AcGePoint3d(0, 9000, 0), AcGePoint3d(6000, 9000, 0));
    const AcDbObjectId c = builder.addColumn(1, AcGePoint3d(0, 0, 0), 500, 500);
    const AcDbObjectId d = builder.addColumn(1, AcGePoint3d(6000, 0, 0), 500, 500);
    const AcDbObjectId s = append(new CKvAcLiangZZ);
    auto group = [](std::initializer_list<AcDbObjectId> ids) {
        AcDbObjectIdArray members;
        for (AcDbObjectId id : ids)
            members.append(id);
        AcDbObjectId made;
        EXPECT_EQ(GroupFun::createGroup(members, L"", made), Acad::eOk);
        return made;
    };
    // The order of creation matters, since the first fitting group wins. For c that means passing
    // over the group of two columns to reach the one with a; a itself is in that group before its
    // own.
    const AcDbObjectId columns = group({c, d}), columnAndA = group({c, a});
    const AcDbObjectId ofA = group({a});
    const AcDbObjectId ofDBS = group({d, b, s});
    // Gives s a second group, in which it is the only member.
    group({s});
    // The rule that reads the members: a group with a readable beam or support object among them.
    auto oldRule = [](AcDbObjectId id, AcDbObjectIdArray& members) {
        // FindGroup hands each group's members to the test below and gives a null id when no group
        // passes.
        return GroupFun::FindGroup(
            id,
            [](const AcDbObjectIdArray& of) {
                for (int i = 0; i < of.length(); ++i) {
                    AcDbObject* object = nullptr;
                    // A member that is erased or held for write does not open and is skipped, so
                    // it cannot make its group a beam group.
                    if (acdbOpenAcDbObject(object, of[i], AcDb::kForRead) != Acad::eOk)
                        continue;
                    const bool beamLike = CKvAcLiang::cast(object) || CKvAcLiangZZ::cast(object);
                    object->close();
                    if (beamLike)
                        return true;
                }
                return false;
            },
            members);
    };
    struct State {
        const char* name;
        AcDbObjectId held; // open for write during the look-ups
        AcDbObjectId erased;
    };
    // With b held, its group still counts through s. With a held or erased, the groups of a have
    // no other beam to count through, so they drop out.
    const State states[] = {{"as drawn", {}, {}}, {"a held", a, {}},     {"b held", b, {}},
                            {"s held", s, {}},    {"c held", c, {}},     {"a erased", {}, a},
                            {"d erased", {}, d},  {"c held, s erased", c, s},
                            {"a group held", columnAndA, {}}, {"a group erased", {}, ofDBS},
                            {"a's own group held, a erased", ofA, a}};
    for (const State& state : states) {
        AcDbObject* erased = nullptr;
        if (!state.erased.isNull()) {
            // The pointer is not used as an object after the close. It only records that something
            // was erased, until the end of the pass.
            ASSERT_EQ(acdbOpenAcDbObject(erased, state.erased, AcDb::kForWrite), Acad::eOk);
            erased->erase();
            erased->close();
        }
        AcDbObject* held = nullptr;
        if (!state.held.isNull()) {
            // Stays open for write during all six look-ups, as it would be if the caller were
            // editing the object.
            ASSERT_EQ(acdbOpenAcDbObject(held, state.held, AcDb::kForWrite), Acad::eOk);
        }
        for (AcDbObjectId id : {a, b, c, d, s, loose}) {
            SCOPED_TRACE(std::string(state.name) + ", member " + std::to_string(id.handle()));
            AcDbObjectIdArray expected, members;
            // Both lists start with the same foreign entry, so the look-up must also treat earlier
            // contents as the reference does, whether it finds a group or not.
            expected.append(loose);
            members.append(loose);
            const AcDbObjectId was = oldRule(id, expected);
            AcDbObjectId found;
            EXPECT_EQ(CLiangGroup::Instance()->GetGroup(id, found, members), was.isNull() ? 0 : 1);
            EXPECT_EQ(found, was);
            EXPECT_TRUE(members == expected);
        }
        if (held)
            held->close();
        if (erased) {
            // The erased object opens only with the last argument true; erase(false) brings it
            // back, so each state starts from the drawing as it was built.
            ASSERT_EQ(acdbOpenAcDbObject(erased, state.erased, AcDb::kForWrite, true), Acad::eOk);
            erased->erase(false);
            erased->close();
        }
    }
    // The rule's answers the table stands on: a column's first group holds no beam; a beam held
    // for write by the caller does not count itself.
    AcDbObjectIdArray members;
    AcDbObjectId found;
    ASSERT_EQ(CLiangGroup::Instance()->GetGroup(c, found, members), 1);
    EXPECT_EQ(found, columnAndA);
    EXPECT_NE(found, columns);
    ASSERT_EQ(CLiangGroup::Instance()->GetGroup(a, found, members), 1);
    EXPECT_EQ(found, columnAndA);
    AcDbObject* held = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(held, a, AcDb::kForWrite), Acad::eOk);
    // In both groups of a it is the only beam, so while it is held neither of them counts and the
    // answer is 0.
    EXPECT_EQ(CLiangGroup::Instance()->GetGroup(a, found, members), 0);
    held->close();
}

// Occupies some names first, then checks that a new group takes the plain name or, failing that,
// the lowest free number.
TEST_F(BeamModel, GroupLiang_NamesANewGroupAsTheFreeNameRuleDoes)
{
    // Names taken before the grouping, as suffixes of the plain name ("" the plain name itself);
    // "~" before one makes it lower case, "-" erases that group again.
    const struct {
        // With the plain name and _2 taken, the gap at _1 is filled. With only _1 taken, the plain
        // name is still free. An erased group frees its name, and a lower-case one blocks it.
        std::vector<std::wstring> taken;
        const wchar_t* suffix;
    } cases[] = {
        {{}, L""},
        {{L""}, L"_1"},
        {{L"", L"_1"}, L"_2"},
        {{L"_1"}, L""},
        {{L"", L"_2"}, L"_1"},
        {{L"~"}, L"_1"},
        {{L"-"}, L""},
        {{L"", L"-_1"}, L"_1"},
    };
    double y = 0;
    for (const auto& c : cases) {
        AcDbObjectIdArray member;
        // Each case has its own beam, so the handle and with it the plain name are new and names
        // of earlier cases do not interfere.
        member.append(beam(AcGePoint3d(0, y, 0), AcGePoint3d(6000, y, 0)));
        AcDbObjectIdArray holder;
        // A column, so the groups that occupy the names are no beam groups and contain nothing of
        // the beam being grouped.
        holder.append(builder.addColumn(1, AcGePoint3d(0, y + 500, 0), 500, 500));
        y += 2000;
        wchar_t handle[17] = {};
        member.first().handle().getIntoAsciiBuffer(handle);
        const std::wstring plain = std::wstring(L"VEXA_LIANG_") + handle;
        for (std::wstring suffix : c.taken) {
            const bool erase = !suffix.empty() && suffix[0] == L'-';
            const bool lower = !suffix.empty() && suffix[0] == L'~';
            // Takes the mark off before the name is built: "-_1" becomes the suffix _1, and a lone
            // "~" becomes the empty suffix of the plain name.
            if (erase || lower)
                suffix.erase(0, 1);
            std::wstring name = plain + suffix;
            if (lower)
                for (wchar_t& ch : name)
                    ch = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(ch)));
            AcDbObjectId taken;
            ASSERT_EQ(GroupFun::createGroup(holder, name.c_str(), taken), Acad::eOk);
            if (erase) {
                ASSERT_EQ(GroupFun::RemoveGroup(taken, 0), Acad::eOk);
            }
        }
        CString rule;
        // Asked before the grouping, while the name is still free. Afterwards the new group would
        // hold it, and the rule would name the next one.
        ASSERT_TRUE(CLiangExport::CreateGroupName(&db, member.first(), rule));
        AcDbObjectId group;
        ASSERT_TRUE(CLiangExport::GroupLiang(member, group));
        CString name;
        ASSERT_TRUE(GroupFun::GetGroupName(group, name));
        // Checked against the table and against CreateGroupName, so the name GroupLiang picks
        // cannot drift from the public rule.
        EXPECT_EQ(std::wstring(name.GetString()), plain + c.suffix) << "taken: " << c.taken.size();
        EXPECT_EQ(std::wstring(name.GetString()), std::wstring(rule.GetString()));
    }
}

TEST_F(BeamModel, GroupLiang_EachMemberEndsInTheJoinedGroupAndItsGroupsOfNoBeam)
{
    // Into a given beam group and into a new one, members come from each kind of group: the one
    // joined, another beam group (which keeps its other member or, emptied, goes), a group of no
    // beam, and none.
    for (const bool given : {true, false}) {
        // The second round is drawn 10000 higher, away from the beams and groups left by the
        // first.
        const double y = given ? 0 : 10000;
        AcDbObjectId kept = beam(AcGePoint3d(0, y, 0), AcGePoint3d(6000, y, 0));
        AcDbObjectId inJoined = beam(AcGePoint3d(6000, y, 0), AcGePoint3d(9000, y, 0));
        AcDbObjectId inShared = beam(AcGePoint3d(9000, y, 0), AcGePoint3d(12000, y, 0));
        AcDbObjectId stays = beam(AcGePoint3d(0, y + 3000, 0), AcGePoint3d(6000, y + 3000, 0));
        AcDbObjectId inAlone = beam(AcGePoint3d(12000, y, 0), AcGePoint3d(15000, y, 0));
        AcDbObjectId column = builder.addColumn(1, AcGePoint3d(15000, y, 0), 500, 500);
        AcDbObjectId columnInBeamGroup = builder.addColumn(1, AcGePoint3d(9000, y, 0), 500, 500);
        AcDbObjectId loose = builder.addColumn(1, AcGePoint3d(6000, y, 0), 500, 500);

        auto idsOf = [](std::initializer_list<AcDbObjectId> list) {
            AcDbObjectIdArray ids;
            for (AcDbObjectId id : list)
                ids.append(id);
            return ids;
        };
        AcDbObjectId joined, shared, alone, plain;
        ASSERT_TRUE(CLiangExport::GroupLiang(idsOf({kept, inJoined}), joined));
        // Holds a column besides its two beams, to see whether a member that is no beam also
        // leaves a beam group.
        ASSERT_TRUE(CLiangExport::GroupLiang(idsOf({stays, inShared, columnInBeamGroup}), shared));
        ASSERT_TRUE(CLiangExport::GroupLiang(idsOf({inAlone}), alone));
        ASSERT_EQ(GroupFun::createGroup(idsOf({column}), L"", plain), Acad::eOk);

        // Either the existing group, which then also holds one of the members already, or null to
        // ask for a new one.
        AcDbObjectId group = given ? joined : AcDbObjectId();
        const AcDbObjectIdArray members = idsOf({inJoined, inShared, inAlone, column, columnInBeamGroup, loose});
        ASSERT_TRUE(CLiangExport::GroupLiang(members, group));
        if (given) {
            EXPECT_EQ(group, joined);
        }
        ASSERT_TRUE(GroupFun::IsGroupId(group));

        // The lists are in the order the groups are returned. Only the column from the group
        // without a beam ends in two groups, while the one that sat in a beam group has to leave
        // it.
        const struct {
            AcDbObjectId member;
            std::vector<AcDbObjectId> groups;
        } expected[] = {
            {kept, {joined}},
            {inJoined, {group}},
            {inShared, {group}},
            {stays, {shared}},
            {inAlone, {group}},
            {column, {plain, group}},
            {columnInBeamGroup, {group}},
            {loose, {group}},
        };
        for (const auto& e : expected) {
            if (!given && e.member == kept)
                continue; // its group was joined by another member only
            AcDbObjectIdArray groups;
            GroupFun::GetGroup(e.member, groups);
            EXPECT_EQ(std::vector<AcDbObjectId>(groups.begin(), groups.end()), e.groups)
                << (given ? "given group, " : "new group, ") << "member " << e.member.handle().value();
        }
        EXPECT_FALSE(GroupFun::IsGroupId(alone)) << "an emptied beam group goes";
        AcDbObjectIdArray left;
        GroupFun::GetObjsInGroup(shared, left);
        // Two of the three members moved away, and the group lives on with the beam that was not
        // asked for.
        EXPECT_EQ(std::vector<AcDbObjectId>(left.begin(), left.end()), std::vector<AcDbObjectId>{stays});
        if (!given) {
            GroupFun::GetObjsInGroup(joined, left);
            // With a new group the one made first is just another beam group: it gives up the
            // member that moved and keeps the other.
            EXPECT_EQ(std::vector<AcDbObjectId>(left.begin(), left.end()), std::vector<AcDbObjectId>{kept});
        }
    }
}

namespace {

// Like addHaunch, but with a chosen mark and column handle. Calls for the same column gather in
// one record: four marks there and one at another column read back as two records.
void addHaunchMarked(AcDbObjectId beam, AcDbHandle column, const AcGePoint3d& at, int mark)
{
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, beam, AcDb::kForWrite), Acad::eOk);
    auto* parm = new CJiaYeCommParm;
    parm->SetJiaYeCommParm(mark, 1, 500, 300, 200, L"2B16");
    CKvAcLiang::cast(object)->InsertJiaYeComm(column, at, parm);
    object->close();
}

// The marks of the beam's haunches at the column, in record order; empty when it has no record.
std::vector<int> haunchMarks(AcDbObjectId beam, AcDbHandle column)
{
    std::vector<int> marks;
    AcDbObject* object = nullptr;
    if (acdbOpenAcDbObject(object, beam, AcDb::kForRead) != Acad::eOk)
        return marks;
    KvArray<CJiaYeCommByZhu*> records;
    CKvAcLiang::cast(object)->GetJYRecord(records);
    object->close();
    for (INT_PTR i = 0; i < records.GetSize(); ++i) {
        if (records[i]->GetZhuHandle() == column) {
            // One record stands for one column and may hold several haunches, so the marks are
            // gathered from its inner list.
            KvArray<CJiaYeCommParm> haunches;
            records[i]->GetJiaYeCommAry(haunches);
            for (INT_PTR j = 0; j < haunches.GetSize(); ++j)
                marks.push_back(haunches[j].GetJiaYeCommMark());
        }
        // Outside the condition, so records of other columns are released as well.
        delete records[i];
    }
    return marks;
}

// The list names the marks to take away: of 1, 2, 3 and 4, dropping 2 and 4 keeps 1 and 3. Other
// columns are left as they are.
void keepMarks(AcDbObjectId beam, AcDbHandle column, std::initializer_list<int> drop)
{
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, beam, AcDb::kForWrite), Acad::eOk);
    auto* liang = CKvAcLiang::cast(object);
    KvArray<CJiaYeCommByZhu*> records;
    liang->GetJYRecord(records);
    for (INT_PTR i = 0; i < records.GetSize(); ++i)
        if (records[i]->GetZhuHandle() == column)
            records[i]->RemoveMarks(drop);
    // The edits were made on the records handed out and reach the beam only through this call, so
    // the deletes below have to come after it.
    liang->SetJYRecord(records);
    for (INT_PTR i = 0; i < records.GetSize(); ++i)
        delete records[i];
    object->close();
}

} // namespace

TEST_F(BeamModel, JoinMergesThePiecesHaunchesColumnByColumn)
{
    // Broken inside a column at 3000: the piece before keeps the column's odd marks, the piece
    // after its even ones, as the trim leaves them; joined, the column has all four once.
    AcDbObjectId b = beam(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
    const AcDbHandle column(0x200), other(0x201);
    for (int mark : {1, 2, 3, 4})
        addHaunchMarked(b, column, AcGePoint3d(3000, 0, 0), mark);
    addHaunchMarked(b, other, AcGePoint3d(6000, 0, 0), 1);
    AcGePoint3dArray cuts;
    cuts.append(AcGePoint3d(3000, 0, 0));
    AcDbObjectIdArray pieces;
    ASSERT_TRUE(CLiangExport::BreakLiang(b, cuts, pieces));
    ASSERT_EQ(pieces.length(), 2);
    keepMarks(pieces[0], column, {2, 4});
    keepMarks(pieces[1], column, {1, 3});
    // The break gave every piece all the records, so the haunch at 6000 is also on the first
    // piece. The join therefore meets it twice.
    EXPECT_EQ(haunchMarks(pieces[1], other), std::vector<int>({1}));

    AcDbObjectIdArray combined;
    ASSERT_TRUE(CLiangExport::CombineLiang(pieces, combined));
    ASSERT_EQ(combined.length(), 1);
    // The first piece's marks come first and the second's are added behind them, so the order is
    // 1, 3, 2, 4 and not sorted.
    EXPECT_EQ(haunchMarks(b, column), std::vector<int>({1, 3, 2, 4}));
    // Both pieces held this mark at the same column, and it is kept once. The two columns still
    // make two records.
    EXPECT_EQ(haunchMarks(b, other), std::vector<int>({1}));
    EXPECT_EQ(haunchColumns(b).size(), 2u);
}

TEST_F(BeamModel, CombineJoinsOnlyLivePiecesThatContinueEachOther)
{
    struct Case {
        const char* name;
        // Each refused case differs from the first piece in one property only, so a join there
        // points to the check that did not hold.
        double width, height, bg; // of the second piece; the first is 300*600 at 0
        bool coupling;            // the second piece a coupling beam
        int expected;             // pieces left
    };
    const Case cases[] = {
        {"same section and elevation", 300, 600, 0, false, 1},
        {"other height", 300, 700, 0, false, 2},
        {"other elevation", 300, 600, 100, false, 2},
        {"other kind", 300, 600, 0, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The pieces of earlier cases lie in the same place. They do not matter, because combining
        // looks only at the ids it is given.
        AcDbObjectId a = beam(AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 0, 0));
        AcDbObjectId b = builder
                             .addBeam(7, {{AcGePoint3d(3000, 0, 0)}, {AcGePoint3d(6000, 0, 0)}}, c.width, c.height,
                                      c.coupling ? tessarel::suite::BeamKind::kCoupling
                                                 : tessarel::suite::BeamKind::kBeam)
                             .first();
        CLiangExport::SetBG(b, c.bg, c.bg);
        AcDbObjectIdArray ids, combined;
        ids.append(a);
        ids.append(b);
        // Succeeds also when nothing could be joined, so the number of pieces left is what tells
        // the cases apart.
        ASSERT_TRUE(CLiangExport::CombineLiang(ids, combined));
        EXPECT_EQ(combined.length(), c.expected);
    }

    // An erased id neither joins nor comes back.
    AcDbObjectId a = beam(AcGePoint3d(0, 5000, 0), AcGePoint3d(3000, 5000, 0));
    AcDbObjectId gone = beam(AcGePoint3d(3000, 5000, 0), AcGePoint3d(6000, 5000, 0));
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, gone, AcDb::kForWrite), Acad::eOk);
    object->erase();
    object->close();
    AcDbObjectIdArray ids, combined;
    // The erased piece goes first, where it would be the one the other is joined to if it were not
    // dropped beforehand.
    ids.append(gone);
    ids.append(a);
    ASSERT_TRUE(CLiangExport::CombineLiang(ids, combined));
    ASSERT_EQ(combined.length(), 1);
    EXPECT_EQ(combined[0], a);
    // Still 3000 and not 6000: nothing of the erased neighbour was taken over.
    EXPECT_DOUBLE_EQ(CLiangExport::GetLiangLength(a), 3000);
}

TEST_F(BeamModel, CantileverEndsFollowTurnsAndJoins)
{
    // A cantilever end set at a piece's start is its tail once the piece is turned, and stays
    // the outer end of what it is joined to.
    AcDbObjectId a = beam(AcGePoint3d(3000, 0, 0), AcGePoint3d(0, 0, 0));
    AcDbObjectId b = beam(AcGePoint3d(3000, 0, 0), AcGePoint3d(6000, 0, 0));
    ASSERT_TRUE(CLiangExport::SetLeftXT(a, 400, 1500));
    CArray<CGeBorder, const CGeBorder&> borders;
    borders.Add(CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 0, 0), 0.0, a));
    int flag = 0, kind = 0;
    double hv, hh, tv, th;
    ASSERT_TRUE(CLiangExport::MatchBorder2Liang(borders, flag));
    // The cantilever has not moved in plan. It is still at 3000, which is the end of the piece now
    // that it runs from 0 to 3000, so 400 and 1500 appear as tail values.
    EXPECT_EQ(CLiangExport::GetXTInfo(a, kind, hv, hh, tv, th), CLiangExport::kXTTail);
    EXPECT_DOUBLE_EQ(th, 400);
    EXPECT_DOUBLE_EQ(tv, 1500);
    // a now ends where b begins: the joint is a's tail, so the cantilever there goes, and
    // b's free end takes the joined piece's tail.
    ASSERT_TRUE(CLiangExport::SetRightXT(b, 450, 1200));
    AcDbObjectId joined;
    ASSERT_TRUE(CLiangExport::JoinLiang(a, b, 3, joined));
    EXPECT_EQ(CLiangExport::GetXTInfo(a, kind, hv, hh, tv, th), CLiangExport::kXTTail);
    // The values are b's 450 and 1200 from the free end at 6000, not the 400 and 1500 that sat at
    // the joint.
    EXPECT_DOUBLE_EQ(th, 450);
    EXPECT_DOUBLE_EQ(tv, 1200);
    CLiangExport::UnRightXT(a);
    // With the tail undone nothing is left, so the cantilever from the joint did not survive as a
    // head either.
    EXPECT_EQ(CLiangExport::GetXTInfo(a, kind, hv, hh, tv, th), 0);
}
