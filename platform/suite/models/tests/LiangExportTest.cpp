#include "suite/models/LiangExport.h"

#include <gtest/gtest.h>

#include <cmath>

#include "BeamFloor.h"
#include "mfc/CString.h"
#include "suite/arxbase/GroupFun.h"
#include "suite/models/LiangGroup.h"

namespace {

struct BeamModel : ::testing::Test, BeamFloor {};

void expectBG(AcDbObjectId beam, double start, double end)
{
    double s = -1, e = -1;
    ASSERT_TRUE(CLiangExport::GetBG(beam, s, e));
    EXPECT_DOUBLE_EQ(s, start);
    EXPECT_DOUBLE_EQ(e, end);
}

bool samePt(const AcGePoint3d& a, const AcGePoint3d& b)
{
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
    EXPECT_DOUBLE_EQ(s + e, 6900);

    AcDbObjectId column = builder.addColumn(1, AcGePoint3d(0, 0, 0), 500, 500);
    EXPECT_EQ(CLiangExport::GetBG(column, s, e), 0);
    EXPECT_EQ(CLiangExport::GetComId(column), -1);
    EXPECT_EQ(CLiangExport::GetComId(b), 7);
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
    EXPECT_DOUBLE_EQ(CLiangExport::GetHeight(b), 600);
    EXPECT_DOUBLE_EQ(CLiangExport::GetLiangLength(a), 6000);

    CLiangExport::SetZLiang(a, 0, 0, 1, 1);
    CLiangExport::RemoveLiangType(a, CLiangExport::kZStart);
    EXPECT_EQ(CLiangExport::GetLiangType(a), CLiangExport::kZEnd);

    ASSERT_TRUE(CLiangExport::SetLeftXT(a, 400, 1500));
    ASSERT_TRUE(CLiangExport::SetRightXT(a, 450, 1200));
    int kind;
    double hv, hh, tv, th;
    EXPECT_EQ(CLiangExport::GetXTInfo(a, kind, hv, hh, tv, th), 3);
    EXPECT_DOUBLE_EQ(hv, 1500);
    EXPECT_DOUBLE_EQ(hh, 400);
    EXPECT_DOUBLE_EQ(tv, 1200);
    EXPECT_DOUBLE_EQ(th, 450);
    CLiangExport::UnLeftXT(a);
    EXPECT_EQ(CLiangExport::GetXTInfo(a, kind, hv, hh, tv, th), CLiangExport::kXTTail);
    EXPECT_DOUBLE_EQ(hh, 0);
    EXPECT_EQ(CLiangExport::GetXTInfo(b, kind, hv, hh, tv, th), 0);
}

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
    cuts.append(AcGePoint3d(6000, 0, 0));
    cuts.append(AcGePoint3d(3000, 10, 0)); // cuts at its closest point; order along the beam
    AcDbObjectIdArray pieces;
    ASSERT_TRUE(CLiangExport::BreakLiang(b, cuts, pieces));
    ASSERT_EQ(pieces.length(), 3);
    EXPECT_EQ(pieces[0], b);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        CGeBorder axis = axisOf(pieces[k]);
        EXPECT_TRUE(samePt(axis.GetPointBegin(), AcGePoint3d(3000.0 * k, 0, 0)));
        EXPECT_TRUE(samePt(axis.GetPointEnd(), AcGePoint3d(3000.0 * (k + 1), 0, 0)));
        expectBG(pieces[k], 300.0 * k, 300.0 * (k + 1));
        EXPECT_EQ(CLiangExport::GetComId(pieces[k]), 7);
        EXPECT_DOUBLE_EQ(CLiangExport::GetHeight(pieces[k]), 600);
        EXPECT_EQ(CLiangExport::IsLZLiang(pieces[k]), k == 0);
        EXPECT_EQ(CLiangExport::IsRZLiang(pieces[k]), k == 2);
        int kind;
        double hv, hh, tv, th;
        CLiangExport::GetXTInfo(pieces[k], kind, hv, hh, tv, th);
        EXPECT_EQ(kind, (k == 0 ? CLiangExport::kXTHead : 0) | (k == 2 ? CLiangExport::kXTTail : 0));
    }
    ASSERT_EQ(haunchColumns(pieces[0]).size(), 1u);
    EXPECT_TRUE(samePt(haunchColumns(pieces[0])[0], AcGePoint3d(0, 0, 0)));
    EXPECT_TRUE(haunchColumns(pieces[1]).empty());
    ASSERT_EQ(haunchColumns(pieces[2]).size(), 1u);
    EXPECT_TRUE(samePt(haunchColumns(pieces[2])[0], AcGePoint3d(9000, 0, 0)));

    // The new pieces joined the piece's beam group.
    AcDbObjectId found;
    AcDbObjectIdArray inGroup;
    ASSERT_TRUE(CLiangGroup::Instance()->GetGroup(pieces[2], found, inGroup));
    EXPECT_EQ(found, group);
    EXPECT_EQ(inGroup.length(), 3);

    // Combining gives the whole beam back, with both haunch records; the others are erased.
    AcDbObjectIdArray combined;
    ASSERT_TRUE(CLiangExport::CombineLiang(pieces, combined));
    ASSERT_EQ(combined.length(), 1);
    EXPECT_EQ(combined[0], b);
    EXPECT_TRUE(samePt(axisOf(b).GetPointEnd(), AcGePoint3d(9000, 0, 0)));
    expectBG(b, 0, 900);
    EXPECT_EQ(haunchColumns(b).size(), 2u);
    EXPECT_EQ(CLiangExport::IsLZLiang(b) + CLiangExport::IsRZLiang(b), 2);
    EXPECT_TRUE(isErased(pieces[1]));
    EXPECT_TRUE(isErased(pieces[2]));
}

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

TEST_F(BeamModel, JoinTakesTheOuterEndsWhicheverWayThePiecesRun)
{
    struct Case {
        const char* name;
        AcGePoint3d b0, b1;
        double bg0, bg1;        // b's elevations at its own start and end
        AcGePoint3d begin, end; // of the joined piece, in a's direction
        double joinedBg0, joinedBg1;
    };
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
    AcDbObjectId a = beam(AcGePoint3d(3000, 0, 0), AcGePoint3d(0, 3000, 0), quarter);
    AcDbObjectId b = beam(AcGePoint3d(0, 3000, 0), AcGePoint3d(-3000, 0, 0), quarter);
    EXPECT_EQ(CLiangExport::LiangSameAngle(a, b), 1);
    AcDbObjectId joined;
    ASSERT_TRUE(CLiangExport::JoinLiang(a, b, 3, joined));
    CGeBorder axis = axisOf(a);
    EXPECT_TRUE(samePt(axis.GetPointEnd(), AcGePoint3d(-3000, 0, 0)));
    EXPECT_NEAR(axis.GetBulge(), 1.0, 1e-12);
}

// What other members cut off a piece belongs to its old axis: after the model reshapes a piece, its
// outline, extents and untrimmed centre follow the new axis, so that the columns along the whole
// joined beam lie inside it.
struct CutCase {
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
            cutAtColumns(a, c.variableSection);
            cutAtColumns(b, c.variableSection);
        }
        AcDbObjectId joined;
        ASSERT_TRUE(CLiangExport::JoinLiang(a, b, 3, joined));
        EXPECT_EQ(axisOf(a).GetLength(), 12000);
        expectBandAlongX(a, 0, 12000);
    }
}

TEST_F(BeamModel, BrokenPiecesAreOutlinedAlongTheirOwnAxes)
{
    for (const CutCase& c : kCutCases) {
        SCOPED_TRACE(c.name);
        AcDbObjectId b = beam(AcGePoint3d(0, 0, 0), AcGePoint3d(9000, 0, 0));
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
    EXPECT_EQ(CLiangExport::JoinLiang(a, apart, 3, joined), 0);
    EXPECT_EQ(CLiangExport::JoinLiang(a, corner, 3, joined), 0);
    EXPECT_EQ(CLiangExport::JoinLiang(a, other, 3, joined), 0);
    EXPECT_EQ(CLiangExport::LiangSameJM(a, other), 0);
    EXPECT_FALSE(isErased(other));
    EXPECT_TRUE(CLiangExport::JoinLiang(a, other, 2, joined)); // section not asked
}

TEST_F(BeamModel, FoldPointWhereTheElevationProfileBends)
{
    AcDbObjectId a = beam(AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 0, 0));
    AcDbObjectId b = beam(AcGePoint3d(3000, 0, 0), AcGePoint3d(6000, 0, 0));
    CLiangExport::SetBG(a, 0, 300);
    CLiangExport::SetBG(b, 300, 600);
    EXPECT_EQ(CLiangExport::LiangZDian(a, b), 0);
    CLiangExport::SetBG(b, 300, 300);
    EXPECT_EQ(CLiangExport::LiangZDian(a, b), 1);
    AcDbObjectIdArray ids, combined;
    ids.append(a);
    ids.append(b);
    CLiangExport::CombineLiang(ids, combined);
    EXPECT_EQ(combined.length(), 2); // a fold is never combined away
}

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
    expectBG(b, 400, 100);
    EXPECT_EQ(CLiangExport::IsRZLiang(b), 1);
    ASSERT_TRUE(CLiangExport::MatchBorder2Liang(borders, flag));
    EXPECT_EQ(flag, 0);
}

TEST_F(BeamModel, GroupNamesBeginWithThePrefixAndAreNotTaken)
{
    AcDbObjectId b = beam(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
    AcDbObjectId other = beam(AcGePoint3d(0, 1000, 0), AcGePoint3d(6000, 1000, 0));
    AcDbObjectIdArray ids;
    ids.append(b);
    AcDbObjectIdArray both = ids;
    both.append(other);
    AcDbObjectId first, second;
    ASSERT_TRUE(CLiangExport::GroupLiang(both, first));
    ASSERT_TRUE(CLiangExport::GroupLiang(ids, second = AcDbObjectId()));
    CString name1, name2;
    ASSERT_TRUE(GroupFun::GetGroupName(first, name1));
    ASSERT_TRUE(GroupFun::GetGroupName(second, name2));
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
    ASSERT_TRUE(CLiangExport::GroupLiang(bc, groupBC));

    AcDbObjectIdArray members;
    GroupFun::GetObjsInGroup(groupAB, members);
    ASSERT_EQ(members.length(), 1) << "b left the group it was in";
    EXPECT_EQ(members[0], a);
    EXPECT_FALSE(GroupFun::IsGroupId(groupC)) << "c's old group, left empty, is gone";
    for (AcDbObjectId id : {b, c}) {
        AcDbObjectIdArray groups;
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
    EXPECT_EQ(CLiangGroup::Instance()->GetGroup(column, group, members), 0);
    EXPECT_TRUE(group.isNull());
    EXPECT_TRUE(members.isEmpty());

    AcDbObjectIdArray line;
    line.append(b);
    line.append(column);
    AcDbObjectId beamGroup;
    ASSERT_TRUE(CLiangExport::GroupLiang(line, beamGroup));
    ASSERT_EQ(CLiangGroup::Instance()->GetGroup(column, group, members), 1);
    EXPECT_EQ(group, beamGroup);
    ASSERT_EQ(members.length(), 2);
    EXPECT_EQ(members[0], b);
    EXPECT_EQ(members[1], column);
    AcDbObjectIdArray groups;
    EXPECT_EQ(CLiangGroup::Instance()->GetGroup(column, groups), 1);
}
