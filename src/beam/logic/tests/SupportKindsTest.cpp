// Which members support a beam, by beam kind and by the component's settings.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "RecogniseFloor.h"
#include "beam/logic/LiangLogic_BeamEnds.h"
#include "beam/logic/LiangLogic_Refill.h"
#include "beam/logic/LiangSupportFacts.h"
#include "cad/AcDbBlockTable.h"
#include "cad/AcDbExtents.h"
#include "cad/AcDbLine.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGeMatrix3d.h"
#include "cad/AcGePoint2d.h"
#include "common/CommonLogic_Borders.h"
#include "common/CommonLogic_Objects.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/geometry/GeLineOpr.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/kernel/SLPubFun_Bounds.h"
#include "suite/project/CComParmsSet_ParmName.h"
#include "suite/project/CComponentsContainer.h"

using ::testing::DoubleNear;
using ::testing::ElementsAre;

namespace {

class SupportKindsTest : public RecogniseFloor {
protected:
    // A copy of the beam in paper space, which the drawing's index does not hold.
    AcDbObjectId copyIntoPaperSpace(AcDbObjectId beamId)
    {
        CKvAcLiang* source = nullptr;
        EXPECT_EQ(Acad::eOk, acdbOpenObject(source, beamId, AcDb::kForRead));
        if (!source)
            return AcDbObjectId();
        auto* copy = static_cast<CKvAcLiang*>(source->clone());
        source->close();
        AcDbBlockTable* table = nullptr;
        AcDbBlockTableRecord* paper = nullptr;
        EXPECT_EQ(Acad::eOk, database->getBlockTable(table, AcDb::kForRead));
        EXPECT_EQ(Acad::eOk, table->getAt(ACDB_PAPER_SPACE, paper, AcDb::kForWrite));
        table->close();
        AcDbObjectId copied;
        EXPECT_EQ(Acad::eOk, paper->appendAcDbEntity(copied, copy));
        copy->close();
        paper->close();
        return copied;
    }
};

MATCHER_P(Along, want, "")
{
    if (arg.size() != want.size())
        return false;
    for (std::size_t i = 0; i < want.size(); ++i)
        if (std::abs(arg[i] - want[i]) > 1e-6)
            return false;
    return true;
}

using Xs = std::vector<double>;

TEST_F(SupportKindsTest, MainFoundationBeam_SupportedOnlyByBeamHigherBeyond00001)
{
    const int jcl = component(104, {{L"", L"componenttype", L"131"}});
    beam(jcl, {{3000, -3000, 0}, {3000, 3000, 0}}, 600, 0.00005);
    EXPECT_THAT(supportsOf(beam(jcl, {{0, 0, 0}, {6000, 0, 0}})), Along(Xs{0, 6000}));
    beam(jcl, {{3000, 17000, 0}, {3000, 23000, 0}}, 600, 0.001);
    EXPECT_THAT(supportsOf(beam(jcl, {{0, 20000, 0}, {6000, 20000, 0}})), Along(Xs{3000}));
}

TEST_F(SupportKindsTest, EndSnap_OutlineWithin4OfTheEndSnapsAt6Stays)
{
    const int kjl = component(101), zhu = component(201);
    // Column outlines end 4 and 6 short of the beams' right ends.
    column(zhu, 5748, 0, 496);
    EXPECT_THAT(supportsOf(beam(kjl, {{0, 0, 0}, {6000, 0, 0}})), Along(Xs{6000}));
    column(zhu, 5744, 10000, 500);
    EXPECT_THAT(supportsOf(beam(kjl, {{0, 10000, 0}, {6000, 10000, 0}})), Along(Xs{5744}));
}

TEST_F(SupportKindsTest, ConstructionalColumns_DroppedForFrameBeamWhenGzzzIs2)
{
    const int gz = component(202);
    struct Case {
        const wchar_t* gzzz;
        Xs want;
    };
    const Case cases[] = {{L"2", {0, 6000}}, {L"1", {3000}}, {nullptr, {0, 6000}}};
    double y = 0;
    for (const Case& c : cases) {
        std::vector<tessarel::suite::AttributeRecord> attrs;
        if (c.gzzz)
            attrs.push_back({CComParmsSet_ParmName::GJ_JSSZ_ParmType, L"gzzz", c.gzzz});
        const int kjl = component(101, attrs);
        column(gz, 3000, y);
        EXPECT_THAT(supportsOf(beam(kjl, {{0, y, 0}, {6000, y, 0}})), Along(c.want)) << (c.gzzz ? "set" : "unset");
        y += 10000;
    }
}

TEST_F(SupportKindsTest, FoundationTieBeam_Ldgz10701TakesColumnsAndWallsOnly)
{
    const int zhu = component(201), dj = component(503), twq = component(302);
    struct Case {
        const wchar_t* ldgz;
        Xs want;
    };
    // Footing at 1500, column at 3000, wall across at 4500.
    const Case cases[] = {{L"10701", {3000, 4500}}, {L"10702", {1500, 4500}}, {L"", {1500, 3000, 4500}}};
    double y = 0;
    for (const Case& c : cases) {
        const int jcll = component(107, {{L"", L"ldgz", c.ldgz}});
        footing(dj, 1500, y, 800);
        column(zhu, 3000, y);
        wall(twq, {4500, y - 1000, 0}, {4500, y + 1000, 0});
        EXPECT_THAT(supportsOf(beam(jcll, {{0, y, 0}, {6000, y, 0}})), Along(c.want)) << std::wstring(c.ldgz).size();
        y += 10000;
    }
}

TEST_F(SupportKindsTest, ElevationFilter_MemberAboveTheBeamIsNoSupport)
{
    const int kjl = component(101), zhu = component(201);
    const AcDbObjectId high = column(zhu, 3000, 0);
    setElevation(high, 1000, 4000);
    EXPECT_THAT(supportsOf(beam(kjl, {{0, 0, 0}, {6000, 0, 0}})), Along(Xs{0, 6000}));
}

// Asked again about the same beam after its component's setting changed, nothing written to the
// drawing in between, the search follows the setting as it stands then.
TEST_F(SupportKindsTest, ConstructionalColumns_SettingChangedBetweenQuestions_IsFollowed)
{
    const int kjl = component(101, {{CComParmsSet_ParmName::GJ_JSSZ_ParmType, L"gzzz", L"2"}});
    column(component(202), 3000, 0);
    const AcDbObjectIdArray ids = beam(kjl, {{0, 0, 0}, {6000, 0, 0}});
    const struct {
        const wchar_t* gzzz;
        bool onColumn;
    } steps[] = {{L"2", false}, {L"1", true}, {L"", true}, {L"2", false}};
    for (const auto& step : steps) {
        SCOPED_TRACE(std::wstring(step.gzzz).size());
        ASSERT_TRUE(CComponentsContainer::SetComAttribute(kjl, CComParmsSet_ParmName::GJ_JSSZ_ParmType, L"gzzz",
                                                          step.gzzz));
        const std::vector<double> xs = supportPointsAlong(ids);
        EXPECT_EQ(step.onColumn, std::count_if(xs.begin(), xs.end(), [](double x) { return std::abs(x - 3000) < 1e-6; }) > 0);
    }
}

// Asked again about the same beam after it was given another beam component, the search follows
// the setting of the component it has then.
TEST_F(SupportKindsTest, ConstructionalColumns_BeamGivenAnotherComponentBetweenQuestions_IsFollowed)
{
    const int out = component(101, {{CComParmsSet_ParmName::GJ_JSSZ_ParmType, L"gzzz", L"2"}});
    const int in = component(101, {{CComParmsSet_ParmName::GJ_JSSZ_ParmType, L"gzzz", L"1"}});
    column(component(202), 3000, 0);
    const AcDbObjectIdArray ids = beam(out, {{0, 0, 0}, {6000, 0, 0}});
    const struct {
        int comId;
        bool onColumn;
    } steps[] = {{out, false}, {in, true}, {in, true}, {out, false}, {in, true}};
    for (std::size_t s = 0; s < std::size(steps); ++s) {
        SCOPED_TRACE(s);
        CKvAcEntity* piece = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(piece, ids[0], AcDb::kForWrite));
        piece->SetComId(steps[s].comId);
        piece->close();
        const std::vector<double> xs = supportPointsAlong(ids);
        EXPECT_EQ(steps[s].onColumn,
                  std::count_if(xs.begin(), xs.end(), [](double x) { return std::abs(x - 3000) < 1e-6; }) > 0);
    }
}

// Asked again about the same beam after its elevation changed, the filter takes the beam's
// range as it stands then.
TEST_F(SupportKindsTest, ElevationFilter_BeamRaisedAndLoweredBetweenQuestions_FollowsItsRange)
{
    const int kjl = component(101), zhu = component(201);
    setElevation(column(zhu, 3000, 0), -3000, 0);
    const AcDbObjectIdArray ids = beam(kjl, {{0, 0, 0}, {6000, 0, 0}});
    const struct {
        double bottom, top;
        bool onColumn;
    } steps[] = {{-600, 0, true}, {1000, 1600, false}, {-600, 0, true}, {-4000, -3400, false}, {-3500, -2900, true}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.bottom);
        for (int i = 0; i < ids.length(); ++i)
            setElevation(ids[i], step.bottom, step.top);
        const std::vector<double> xs = supportPointsAlong(ids);
        EXPECT_EQ(step.onColumn, std::count_if(xs.begin(), xs.end(), [](double x) { return std::abs(x - 3000) < 1e-6; }) > 0);
    }
}

TEST_F(SupportKindsTest, Wall_BeamEndingInsideIsSupportedAtItsEnd)
{
    const int kjl = component(101), twq = component(302);
    wall(twq, {6000, -2000, 0}, {6000, 2000, 0}, 300);
    EXPECT_THAT(supportsOf(beam(kjl, {{0, 0, 0}, {6000, 0, 0}})), Along(Xs{6000}));
}

TEST_F(SupportKindsTest, SecondaryBeam_CrossingEqualHeightIsNoSupportTallerIs)
{
    const int cl = component(102);
    beam(cl, {{3000, -3000, 0}, {3000, 3000, 0}}, 500);
    EXPECT_THAT(supportsOf(beam(cl, {{0, 0, 0}, {6000, 0, 0}}, 500)), Along(Xs{0, 6000}));
    beam(cl, {{3000, 7000, 0}, {3000, 13000, 0}}, 700);
    EXPECT_THAT(supportsOf(beam(cl, {{0, 10000, 0}, {6000, 10000, 0}}, 500)), Along(Xs{3000}));
}

TEST_F(SupportKindsTest, CouplingBeamBetweenTwoWallPiers_SupportedAtBothEnds)
{
    const int kjll = component(111, {{L"", L"componenttype", L"162"}}), twq = component(302);
    wall(twq, {-2000, 0, 0}, {0, 0, 0});
    wall(twq, {3000, 0, 0}, {5000, 0, 0});
    const Recognised r = recognise(beam(kjll, {{0, 0, 0}, {3000, 0, 0}}, 600, 0, tessarel::suite::BeamKind::kCoupling));
    ASSERT_EQ(RTNORM, r.result);
    EXPECT_THAT(along(r.points), Along(Xs{0, 3000}));
    EXPECT_EQ(0, r.xtlx);
    EXPECT_EQ(1u, r.spans.size());
}

// A member whose outline holds both ends of the beam keeps its points between them; each end
// gets its exact candidate.
TEST_F(SupportKindsTest, MemberHoldingBothEnds_KeepsItsPointsBetweenThem)
{
    const int kjll = component(111, {{L"", L"componenttype", L"162"}}), kjl = component(101);
    const int twq = component(302), zhu = component(201), door = component(601);
    struct Case {
        const char* what;
        int comId;
        tessarel::suite::BeamKind kind;
        std::vector<double> doors; // offsets along the wall of 600-wide doors
        bool columns;
        Xs want;
    };
    using tessarel::suite::BeamKind;
    const Case cases[] = {
        {"coupling beam over one door", kjll, BeamKind::kCoupling, {1200}, false, {0, 3000}},
        {"coupling beam over two doors", kjll, BeamKind::kCoupling, {600, 2000}, false, {0, 1600, 3000}},
        {"frame beam along a wall alone", kjl, BeamKind::kBeam, {}, false, {0, 3000}},
        {"frame beam between two columns", kjl, BeamKind::kBeam, {}, true, {0, 3000}},
    };
    double y = 0;
    for (const Case& c : cases) {
        y += 10000;
        if (c.columns) {
            column(zhu, 0, y);
            column(zhu, 3000, y);
        } else {
            const AcDbObjectId w = wall(twq, {-2000, y, 0}, {5000, y, 0});
            for (double offset : c.doors) // doors the wall's height
                setElevation(builder->addOpening(door, tessarel::suite::OpeningKind::kDoor, w, 2000 + offset, 600),
                             -3000, 0);
        }
        const Recognised r = recognise(beam(c.comId, {{0, y, 0}, {3000, y, 0}}, 600, 0, c.kind));
        ASSERT_EQ(RTNORM, r.result) << c.what;
        EXPECT_THAT(along(r.points), Along(c.want)) << c.what;
        EXPECT_EQ(0, r.xtlx) << c.what;
        EXPECT_EQ(c.want.size() - 1, r.spans.size()) << c.what;
    }
}

// The candidate-removal helper, reached through a copy of the logic.
struct CandidateRemoval : CLiangLogic {
    CandidateRemoval() : CLiangLogic(*CLiangLogic::Instance()) {}
    using CLiangLogic::RemoveDesIfPtIn;
};

TEST_F(SupportKindsTest, RemoveDesIfPtIn_MemberWithoutOperationIsPassedOver)
{
    const int zhu = component(201);
    AcDbObjectId line;
    ASSERT_NE(0, SLPubFun::AppendToDb(new AcDbLine(AcGePoint3d(-100, 0, 0), AcGePoint3d(100, 0, 0)), line));
    const AcDbObjectId inside = column(zhu, 0, 0), apart = column(zhu, 5000, 0);
    CArray<CLiangLogic::ZZPt> list;
    for (AcDbObjectId id : {line, inside, apart})
        list.Add(CLiangLogic::ZZPt{AcGePoint3d(0, 0, 0), id});
    AcDbObjectIdArray ids;
    CandidateRemoval().RemoveDesIfPtIn(list, AcGePoint3d(0, 0, 0), ids);
    ASSERT_EQ(1, ids.length());
    EXPECT_EQ(inside, ids[0]);
    ASSERT_EQ(2, list.GetSize());
    EXPECT_EQ(line, list[0].id);
    EXPECT_EQ(apart, list[1].id);
}

// The same points of the same members, in the same order, to the bit.
void expectSamePoints(const CArray<CLiangLogic::ZZPt>& want, const CArray<CLiangLogic::ZZPt>& got, AcDbObjectId of)
{
    ASSERT_EQ(want.GetSize(), got.GetSize()) << of.handle().value();
    for (INT_PTR i = 0; i < want.GetSize(); ++i) {
        EXPECT_EQ(want[i].id, got[i].id);
        EXPECT_EQ(want[i].pt.x, got[i].pt.x);
        EXPECT_EQ(want[i].pt.y, got[i].pt.y);
        EXPECT_EQ(want[i].pt.z, got[i].pt.z);
    }
}

// The support-point helpers, reached through a copy of the logic.
struct SupportPoints : CLiangLogic {
    SupportPoints() : CLiangLogic(*CLiangLogic::Instance()) {}
    using CLiangLogic::GetZZPoint;
    using CLiangLogic::GetZZPoint_Liang;
    // The candidates the beam reaches at its elevations, in their order, the first of each.
    void ReachedAtElevations(AcDbObjectId liangId, const AcDbObjectIdArray& ids, AcDbObjectIdArray& out) const
    {
        GetObjInWithBG(liangId, ids, out);
    }
    using CLiangLogic::RecogniseZZ;
    using CLiangLogic::RecogniseZZ_Join;
    using CLiangLogic::RecogniseZZ_ReachedBeams;
    using CLiangLogic::RemoveLowBGLiang;
};

// Where a beam meets another beam, by the nearest points and tangents of both members at every
// crossing of their first borders, then the beam's ends inside the other's outline. The members
// of the table have segments, so the tangents come from them.
AcGePoint3dArray beamOnBeamPoints(AcDbObjectId liangId, AcDbObjectId otherId)
{
    auto segmentsOf = [](AcDbObjectId id) {
        CArray<CGeBorder> borders;
        CGeLineOpr::Instance()->CreateBorder(id, borders);
        return std::vector<CGeBorder>(borders.GetData(), borders.GetData() + borders.GetSize());
    };
    const std::vector<CGeBorder> mineAll = segmentsOf(liangId), otherAll = segmentsOf(otherId);
    EXPECT_FALSE(mineAll.empty() || otherAll.empty());
    const CGeBorder mine = mineAll.empty() ? CGeBorder() : mineAll[0];
    AcGePoint3dArray crossings, pts;
    int count = 0;
    mine.IntersectWith(otherAll.empty() ? CGeBorder() : otherAll[0], count, crossings, 1.0);
    AcGeTol tenDegrees;
    tenDegrees.setEqualVector(std::sin(10.0 * 3.14159265358979323846 / 180.0));
    for (const AcGePoint3d& crossing : crossings) {
        AcGePoint3d nearest;
        AcGeVector3d along[2];
        const bool both = CommonLogic::GetClosestPtAndTanVct(crossing, mineAll, nearest, along[0]) &&
                          CommonLogic::GetClosestPtAndTanVct(crossing, otherAll, nearest, along[1]);
        if (both && !along[0].isParallelTo(along[1], tenDegrees))
            pts.append(crossing);
    }
    if (mine.IsNull())
        return pts;
    if (SLPubFun::PtInBound(otherId, mine.GetPointBegin()) == 1)
        pts.insertAt(0, mine.GetPointBegin());
    if (SLPubFun::PtInBound(otherId, mine.GetPointEnd()) == 1)
        pts.append(mine.GetPointEnd());
    return pts;
}

TEST_F(SupportKindsTest, BeamOnBeamPoints_AsTheNearestPointsAndTangentsAtEachCrossingGiveThem)
{
    const int kjl = component(101);
    constexpr double kPi = 3.14159265358979323846;
    // Beams about a crossing at `at`: one along x, the others turned about it by the angles
    // (around the ten degrees that decide), moved off it, or meeting it end on.
    std::vector<AcDbObjectId> members;
    auto add = [&](const std::vector<AcGePoint3d>& course, double bulge = 0.0) {
        std::vector<tessarel::suite::BuilderVertex> vertices;
        for (const AcGePoint3d& pt : course)
            vertices.push_back({pt, bulge});
        const AcDbObjectIdArray ids = builder->addBeam(kjl, vertices, 300, 600);
        for (int i = 0; i < ids.length(); ++i)
            members.push_back(ids[i]);
    };
    for (const AcGePoint3d at : {AcGePoint3d(0, 0, 0), AcGePoint3d(-0.0, 1e-9, 0), AcGePoint3d(9.99e8, -9.99e8, 0),
                                 AcGePoint3d(1.5e9, 7, 0), AcGePoint3d(3e5, 4e5, 250)}) {
        add({at + AcGeVector3d(-3000, 0, 0), at + AcGeVector3d(3000, 0, 0)});
        for (const double degrees : {0.0, 5.0, 9.99, 10.0, 10.01, 30.0, 90.0, 170.0, 180.0}) {
            const AcGeVector3d d(std::cos(degrees * kPi / 180.0), std::sin(degrees * kPi / 180.0), 0);
            for (const double off : {0.0, 0.5, 1.0, 1.5, 400.0})
                add({at - d * 2000 + AcGeVector3d(-d.y, d.x, 0) * off, at + d * 2000 + AcGeVector3d(-d.y, d.x, 0) * off});
        }
        add({at, at + AcGeVector3d(0, 3000, 0)});                                  // from the crossing, end on
        add({at + AcGeVector3d(3000.5, 0, 0), at + AcGeVector3d(6000, 0, 0)});    // in line, beyond the end
        add({at + AcGeVector3d(-2000, -2000, 0), at + AcGeVector3d(2000, 2000, 0)}, 0.3); // an arc across
        add({at + AcGeVector3d(-1000, 500, 0), at + AcGeVector3d(0, -500, 0), at + AcGeVector3d(1000, 500, 0)});
    }
    CLiangLogic::Instance()->ReGetZLQ();
    SupportPoints logic;
    int crossed = 0;
    for (const AcDbObjectId a : members) {
        for (const AcDbObjectId b : members) {
            if (a == b)
                continue;
            const AcGePoint3dArray want = beamOnBeamPoints(a, b);
            AcGePoint3dArray got;
            logic.GetZZPoint_Liang(a, b, got);
            ASSERT_EQ(want.length(), got.length()) << a.handle().value() << " on " << b.handle().value();
            for (int i = 0; i < want.length(); ++i) {
                EXPECT_EQ(want[i].x, got[i].x);
                EXPECT_EQ(want[i].y, got[i].y);
                EXPECT_EQ(want[i].z, got[i].z);
            }
            crossed += want.isEmpty() ? 0 : 1;
        }
    }
    // The table reaches both answers: pairs that meet and pairs whose crossings do not count.
    EXPECT_GT(crossed, 500);
}

// Straight beams crossing at angles about the parallel tolerance (ten degrees' sine taken as an
// angle) from either side of 0 and of 180 degrees, and at random angles: their points are those
// the nearest points and tangents give.
TEST_F(SupportKindsTest, BeamOnBeamPoints_AtAnglesAboutTheParallelTolerance)
{
    const int kjl = component(101);
    constexpr double kPi = 3.14159265358979323846;
    const double t = std::sin(10.0 * kPi / 180.0);
    std::vector<double> angles = {0.0, kPi / 2};
    for (double near : {t, kPi - t})
        for (double off : {0.0, 4e-16, -4e-16, 1e-15, -1e-15, 1e-12, -1e-12, 1e-10, -1e-10, 1e-8, -1e-8, 1e-6, -1e-6, 1e-3, -1e-3})
            angles.push_back(near + off);
    std::mt19937 random(51);
    std::uniform_real_distribution<double> anyAngle(0.0, kPi);
    for (int i = 0; i < 20; ++i)
        angles.push_back(anyAngle(random));
    std::vector<AcDbObjectId> pairs;
    for (const AcGePoint3d at : {AcGePoint3d(0, 0, 0), AcGePoint3d(3e5, 4e5, 0)})
        for (const double a : angles) {
            const AcGeVector3d d(std::cos(a), std::sin(a), 0);
            const AcDbObjectIdArray one = builder->addBeam(kjl, {{at + AcGeVector3d(-3000, 0, 0), 0}, {at + AcGeVector3d(3000, 0, 0), 0}}, 300, 600);
            const AcDbObjectIdArray other = builder->addBeam(kjl, {{at - d * 2000, 0}, {at + d * 2000, 0}}, 300, 600);
            ASSERT_EQ(1, one.length());
            ASSERT_EQ(1, other.length());
            pairs.push_back(one[0]);
            pairs.push_back(other[0]);
        }
    CLiangLogic::Instance()->ReGetZLQ();
    SupportPoints logic;
    int crossed = 0, parallel = 0;
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2)
        for (const auto& [a, b] : {std::pair(pairs[i], pairs[i + 1]), std::pair(pairs[i + 1], pairs[i])}) {
            const AcGePoint3dArray want = beamOnBeamPoints(a, b);
            AcGePoint3dArray got;
            logic.GetZZPoint_Liang(a, b, got);
            ASSERT_EQ(want.length(), got.length()) << i;
            for (int k = 0; k < want.length(); ++k) {
                EXPECT_EQ(want[k].x, got[k].x);
                EXPECT_EQ(want[k].y, got[k].y);
            }
            ++(want.isEmpty() ? parallel : crossed);
        }
    EXPECT_GT(crossed, 40);
    EXPECT_GT(parallel, 20);
}

// Where a column seats a beam: with a vector mode of 1 or 2, or a crossing count other than two,
// the beam's point nearest to the column's insertion point; across the column, the middle of the
// two crossings of the beam's segments with the column's outline; nothing without a crossing.
AcGePoint3dArray columnPoints(AcDbObjectId liangId, AcDbObjectId columnId)
{
    AcGePoint3dArray pts;
    int comId = -1, mode = 0;
    if (!SLPubFun::GetComIdFromObjId(columnId, comId))
        return pts;
    CComponentsContainer::CheckVectorMode_Zhu(comId, mode);
    auto nearest = [&] {
        AcGePoint3d insert, closest;
        if (CommonLogic::GetDotEntInsertPt(columnId, insert) && CommonLogic::GetClosestPtOnEnt(insert, liangId, closest))
            pts.append(closest);
    };
    AcGePoint3dArray crossings;
    const int n = mode == 1 || mode == 2 ? -1 : CGeLineOpr::Instance()->IntersectWith(liangId, columnId, crossings);
    if (n == 2)
        pts.append(crossings[0] + (crossings[1] - crossings[0]) / 2.0);
    else if (n != 0)
        nearest();
    return pts;
}

TEST_F(SupportKindsTest, ColumnPoints_AsTheBeamsCrossingsWithTheOutlineAndTheInsertionPointGiveThem)
{
    const int kjl = component(101), zhu = component(201), turned = component(201);
    ASSERT_TRUE(CComponentsContainer::SetComAttribute(turned, CComParmsSet_ParmName::VectorMode, L"2"));
    // A straight beam, a beam of three segments and an arc, with columns at their ends, on and
    // beside each segment, at the bends and straddling one, and off them.
    std::vector<AcDbObjectId> beams, columns;
    auto add = [&](const AcDbObjectIdArray& ids) {
        for (int i = 0; i < ids.length(); ++i)
            beams.push_back(ids[i]);
    };
    add(builder->addBeam(kjl, {{{0, 0, 0}, 0}, {{6000, 0, 0}, 0}}, 300, 600));
    add(builder->addBeam(kjl, {{{0, 5000, 0}, 0}, {{2000, 5000, 0}, 0}, {{2000, 7000, 0}, 0}, {{4000, 7000, 0}, 0}}, 300,
                         600));
    add(builder->addBeam(kjl, {{{0, 12000, 0}, 0.3}, {{6000, 12000, 0}, 0}}, 300, 600));
    for (const int comId : {zhu, turned})
        for (const AcGePoint2d at : {AcGePoint2d(0, 0), AcGePoint2d(3000, 0), AcGePoint2d(3000, 200), AcGePoint2d(3000, 1000),
                                     AcGePoint2d(6000, 0), AcGePoint2d(1000, 5000), AcGePoint2d(2000, 5000),
                                     AcGePoint2d(2000, 6000), AcGePoint2d(2150, 6850), AcGePoint2d(3000, 7000),
                                     AcGePoint2d(4000, 7000), AcGePoint2d(3000, 12000 - 900), AcGePoint2d(0, 12000)})
            columns.push_back(column(comId, at.x, at.y));
    CLiangLogic::Instance()->ReGetZLQ();
    SupportPoints logic;
    AcDbObjectIdArray all;
    for (const AcDbObjectId c : columns)
        all.append(c);
    auto same = [](const AcGePoint3d& a, const AcGePoint3d& b) { return a.x == b.x && a.y == b.y && a.z == b.z; };
    int seated = 0;
    for (const AcDbObjectId b : beams) {
        CArray<CLiangLogic::ZZPt> listed;
        CGeBorder border;
        border.SetAttachObj(b);
        logic.RecogniseZZ(border, all, listed);
        INT_PTR at = 0;
        for (const AcDbObjectId c : columns) {
            const AcGePoint3dArray want = columnPoints(b, c);
            AcGePoint3dArray got;
            logic.GetZZPoint(b, c, got);
            ASSERT_EQ(want.length(), got.length()) << b.handle().value() << " on " << c.handle().value();
            for (int i = 0; i < want.length(); ++i, ++at) {
                EXPECT_TRUE(same(want[i], got[i])) << b.handle().value() << " on " << c.handle().value();
                ASSERT_LT(at, listed.GetSize());
                EXPECT_EQ(c, listed[at].id);
                EXPECT_TRUE(same(want[i], listed[at].pt));
            }
            seated += want.length();
        }
        EXPECT_EQ(at, listed.GetSize());
    }
    EXPECT_GT(seated, 20);
}

// A beam's points on a list of members, its own segments read once for the list, are those of
// each member asked alone, in the list's order: beams crossing it, in line and end on, columns and
// walls among them, lists starting with a column or with a beam, and each beam taking the turn of
// the beam the points are of.
TEST_F(SupportKindsTest, PointsOnAListOfMembers_AsEachMemberAskedAlone)
{
    const int kjl = component(101), zhu = component(201), twq = component(302);
    constexpr double kPi = 3.14159265358979323846;
    std::vector<AcDbObjectId> members, beams;
    auto add = [&](const AcDbObjectIdArray& ids) {
        for (int i = 0; i < ids.length(); ++i) {
            members.push_back(ids[i]);
            beams.push_back(ids[i]);
        }
    };
    for (const AcGePoint3d at : {AcGePoint3d(0, 0, 0), AcGePoint3d(2e5, -7e4, 0)}) {
        members.push_back(column(zhu, at.x, at.y));
        for (const double degrees : {0.0, 9.99, 30.0, 90.0, 180.0}) {
            const AcGeVector3d d(std::cos(degrees * kPi / 180.0), std::sin(degrees * kPi / 180.0), 0);
            for (const double off : {0.0, 1.5})
                add(builder->addBeam(kjl, {{at - d * 2000 + AcGeVector3d(-d.y, d.x, 0) * off, 0},
                                           {at + d * 2000 + AcGeVector3d(-d.y, d.x, 0) * off, 0}},
                                     300, 600));
        }
        add(builder->addBeam(kjl, {{at, 0}, {at + AcGeVector3d(0, 3000, 0), 0}}, 300, 600));
        add(builder->addBeam(kjl, {{at + AcGeVector3d(-2000, -2000, 0), 0.3}, {at + AcGeVector3d(2000, 2000, 0), 0}},
                             300, 600));
        members.push_back(wall(twq, at + AcGeVector3d(-3000, 1500, 0), at + AcGeVector3d(3000, 1500, 0)));
        members.push_back(column(zhu, at.x + 2000, at.y));
    }
    CLiangLogic::Instance()->ReGetZLQ();
    SupportPoints logic;
    int asked = 0, met = 0;
    for (const AcDbObjectId a : members) {
        if (std::find(beams.begin(), beams.end(), a) == beams.end())
            continue;
        for (int rotate = 0; rotate < 2; ++rotate) {
            AcDbObjectIdArray list;
            for (std::size_t i = 0; i < members.size(); ++i) {
                const AcDbObjectId m = members[(i + rotate * 3) % members.size()];
                if (m != a)
                    list.append(m);
            }
            CArray<CLiangLogic::ZZPt> want, got;
            for (int i = 0; i < list.length(); ++i) {
                AcGePoint3dArray pts;
                logic.GetZZPoint(a, list[i], pts);
                for (int k = 0; k < pts.length(); ++k)
                    want.Add(CLiangLogic::ZZPt{pts[k], list[i]});
            }
            CGeBorder border;
            border.SetAttachObj(a);
            logic.RecogniseZZ(border, list, got);
            ++asked;
            expectSamePoints(want, got, a);
            met += want.IsEmpty() ? 0 : 1;
        }
    }
    EXPECT_GT(asked, 40);
    EXPECT_GT(met, 40);
}

// Beams' points left out where the columns ranked before them hold them join as the points all
// found: pieces meeting at columns, beams crossing a column's box near its sides (a hair inside,
// on, a hair outside), along its sides, askew through it, ending at and beside its face, an arc
// through one, columns too small to hold a crossing's reach, a turned column and one that is no
// box; each piece's beams joined with the columns' points, against the join of every point.
TEST_F(SupportKindsTest, BeamPointsUnderTheColumnsFootprints_JoinAsAllPointsFound)
{
    const int kjl = component(101), zhu = component(201), dj = component(503);
    std::vector<AcDbObjectId> columns, beams;
    auto add = [&](const AcDbObjectIdArray& ids) {
        for (int i = 0; i < ids.length(); ++i)
            beams.push_back(ids[i]);
    };
    for (int gx = 0; gx < 3; ++gx)
        for (int gy = 0; gy < 3; ++gy) {
            const double x = 6000.0 * gx, y = 6000.0 * gy;
            const double size = gx == 1 && gy == 1 ? 1.5 : 500.0;
            columns.push_back(column(zhu, x, y, size));
            if (gx < 2)
                add(beam(kjl, {{x, y, 0}, {x + 3000, y, 0}, {x + 6000, y, 0}}));
            if (gy < 2)
                add(beam(kjl, {{x, y, 0}, {x, y + 3000, 0}, {x, y + 6000, 0}}));
        }
    {
        AcDbEntity* e = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(e, columns[8], AcDb::kForWrite));
        e->transformBy(AcGeMatrix3d::rotation(0.4, AcGeVector3d::kZAxis, AcGePoint3d(12000, 12000, 0)));
        e->close();
    }
    columns.push_back(footing(dj, 6000, 12000, 900));
    for (double off : {-251.0, -249.0, -248.998, 0.0, 248.998, 249.0, 250.0, 251.0})
        add(beam(kjl, {{off, -2000, 0}, {off, 2000, 0}}));
    for (double off : {249.5, 250.0, 250.5})
        add(beam(kjl, {{-2000, 6000 + off, 0}, {2000, 6000 + off, 0}}));
    add(beam(kjl, {{-2000, -2000, 0}, {2000, 2000, 0}}));
    add(beam(kjl, {{5000, -500, 0}, {7000, 600, 0}}));
    for (double end : {-250.0, -249.0, 0.0, 249.0, 250.0, 251.0})
        add(beam(kjl, {{12000 + end, -3000, 0}, {12000 + end, 0 + end, 0}}));
    add(beam(kjl, {{1000, 3000, 0}, {1000, 9000, 0}}));
    // Ends a hair inside and outside a column's side, inside the beam they end on.
    columns.push_back(column(zhu, 0, 20000, 250));
    add(beam(kjl, {{-3000, 20000, 0}, {3000, 20000, 0}}));
    for (double d : {-2.0, -0.5, 1e-7, 0.5, 0.999, 1.5, 3.0})
        add(beam(kjl, {{100 + d, 23000, 0}, {100 + d, 20125 + d, 0}}));
    // Pieces through that column, ending a hair inside and beyond its far side on a beam.
    add(beam(kjl, {{-3000, 19800, 0}, {3000, 19800, 0}}));
    for (double d : {-0.5, 1e-7, 0.5, 0.999, 1.5})
        add(beam(kjl, {{60 + d, 23000, 0}, {60 + d, 19875 - d, 0}}));
    // A crossing the tolerance keeps half a unit beyond a beam's end, just outside the side a
    // piece running askew leaves a column by, the beam wholly inside the column.
    for (int k = 0; k < 4; ++k) {
        const double cx = 50000.0 + 10000.0 * k, out = 0.05 + 0.1 * k;
        columns.push_back(column(zhu, cx, 0, 250));
        add(beam(kjl, {{cx - 2000, -2100, 0}, {cx + 2000, 1900, 0}}));
        const AcGeVector3d across = AcGeVector3d(-1, 1, 0).normal();
        const AcGePoint3d crossing(cx + 125 + out, 25 + out, 0);
        const AcGePoint3d end = crossing + across * 0.5;
        add(beam(kjl, {end + across * 100, end}));
    }
    {
        const AcDbObjectIdArray arc = beam(kjl, {{-2000, 12000, 0}, {2000, 12000, 0}});
        bend(arc[0], 0.2);
        add(arc);
    }
    CLiangLogic::Instance()->ReGetZLQ();
    SupportPoints logic;
    AcDbObjectIdArray columnList, beamList;
    for (AcDbObjectId c : columns)
        columnList.append(c);
    for (AcDbObjectId b : beams)
        beamList.append(b);
    int asked = 0, leftOut = 0, kept = 0;
    for (const AcDbObjectId piece : beams) {
        const CGeBorder border = CGeLineOpr::Instance()->CreateBorder(piece);
        AcDbObjectIdArray others = beamList;
        others.remove(piece);
        CArray<CLiangLogic::ZZPt> c, w, all, some;
        logic.RecogniseZZ(border, columnList, c);
        logic.RecogniseZZ(border, others, all);
        logic.RecogniseZZ(border, others, some, &c);
        ASSERT_LE(some.GetSize(), all.GetSize());
        leftOut += static_cast<int>(all.GetSize() - some.GetSize());
        // The points kept are the others in order; each left out lies where a column's footprint
        // keeps it from the join.
        CLiangSupportFacts facts;
        INT_PTR k = 0;
        for (INT_PTR i = 0; i < all.GetSize(); ++i) {
            if (k < some.GetSize() && some[k].id == all[i].id && some[k].pt.x == all[i].pt.x &&
                some[k].pt.y == all[i].pt.y && some[k].pt.z == all[i].pt.z) {
                ++k;
                continue;
            }
            bool dropped = false;
            for (INT_PTR j = 0; j < c.GetSize() && !dropped; ++j) {
                const CLiangSupportFacts::Footprint f = facts.FootprintOf(c[j].id);
                dropped = f.claimed && !f.alongLine && f.area && f.IsPtOut(all[i].pt, 1e-6) == 0;
            }
            EXPECT_TRUE(dropped) << all[i].pt.x << "," << all[i].pt.y;
        }
        EXPECT_EQ(some.GetSize(), k);
        CArray<CLiangLogic::ZZPt> cAll, cSome, wAll, wSome, want, got;
        cAll.Copy(c);
        cSome.Copy(c);
        logic.RecogniseZZ_Join(border, {&cAll, &wAll, &all}, want);
        logic.RecogniseZZ_Join(border, {&cSome, &wSome, &some}, got);
        ++asked;
        for (INT_PTR i = 0; i < want.GetSize(); ++i)
            kept += std::find(beams.begin(), beams.end(), want[i].id) != beams.end() ? 1 : 0;
        expectSamePoints(want, got, piece);
    }
    EXPECT_GT(asked, 40);
    EXPECT_GT(leftOut, 30);
    EXPECT_GT(kept, 50);
}

// The beams' points of a piece's search, the elevation filter asked only of beams that give
// points, are those of the beams the filter keeps: beams level with the piece, raised clear of
// it and just meeting it, crossing it in the middle and meeting at its columns, a crowd crossing
// one piece; each list alone, two lists, one list asked twice, the lower ones left out, with the
// piece's group and without; each against the reach question and the filter asked first.
TEST_F(SupportKindsTest, ReachedBeams_ElevationsAskedOfThoseWithPoints_AsFilteredFirst)
{
    const int kjl = component(101), cl = component(102), zhu = component(201);
    std::vector<AcDbObjectId> frame, secondary;
    AcDbObjectIdArray columns;
    auto add = [](std::vector<AcDbObjectId>& to, const AcDbObjectIdArray& ids) {
        for (int i = 0; i < ids.length(); ++i)
            to.push_back(ids[i]);
    };
    for (int gx = 0; gx < 3; ++gx)
        for (int gy = 0; gy < 2; ++gy) {
            const double x = 6000.0 * gx, y = 6000.0 * gy;
            columns.append(column(zhu, x, y));
            if (gx < 2)
                add(frame, beam(kjl, {{x, y, 0}, {x + 3000, y, 0}, {x + 6000, y, 0}}));
        }
    for (int gx = 0; gx < 3; ++gx)
        add(frame, beam(kjl, {{6000.0 * gx, 0, 0}, {6000.0 * gx, 6000, 0}}));
    // Crossing the frame beams in their middles, at tops that meet the frame's and that clear it.
    for (const double top : {0.0, -200.0, -599.0, -601.0, 2000.0, 700.0})
        add(secondary, beam(cl, {{1500 + top / 10, -1000, 0}, {1500 + top / 10, 7000, 0}}, 400, top));
    add(frame, beam(kjl, {{9000, -1000, 0}, {9000, 7000, 0}}, 600, 300));
    // A crowd: more beams near one piece than have their points found first.
    add(frame, beam(kjl, {{0, 20000, 0}, {8200, 20000, 0}}));
    for (int i = 0; i < 40; ++i)
        add(frame, beam(kjl, {{100.0 + 200 * i, 19800, 0}, {100.0 + 200 * i, 20200, 0}}, 600, -100.0 * (i % 3)));
    CLiangLogic::Instance()->ReGetZLQ();
    SupportPoints logic;
    // The copy's own candidate lists, narrowed through the drawing's index.
    logic.ReGetZLQ();
    using namespace LiangLogicRefill;
    const std::initializer_list<unsigned> frameList = {kKJL}, both = {kKJL, kLiang}, twice = {kKJL, kKJL},
                                          secondaryList = {kCL};
    int asked = 0, points = 0, filtered = 0;
    for (const std::vector<AcDbObjectId>* pieces : {&frame, &secondary}) {
        for (const AcDbObjectId piece : *pieces) {
            const CGeBorder border = CGeLineOpr::Instance()->CreateBorder(piece);
            // The piece's group, and no group: the reach question never answers the piece itself.
            AcDbObjectIdArray alone, none;
            alone.append(piece);
            // The columns' points: the beams' under them are left out.
            CArray<CLiangLogic::ZZPt> c;
            logic.RecogniseZZ(border, columns, c);
            for (const auto& lists : {frameList, both, twice, secondaryList})
                for (const int without : {0, 1, 2, 3})
                    for (const AcDbObjectIdArray* group : {&alone, &none}) {
                    // The old rule: the candidates of the lists in drawing order, the filter first.
                    AcDbObjectIdArray candidates;
                    for (unsigned list : lists) {
                        const std::vector<AcDbObjectId>& of = list == kCL ? secondary : frame;
                        for (AcDbObjectId id : of)
                            if (!group->contains(id))
                                candidates.append(id);
                        if (list == kLiang)
                            for (AcDbObjectId id : secondary)
                                if (!group->contains(id))
                                    candidates.append(id);
                    }
                    AcDbObjectIdArray reached, unfiltered;
                    logic.ReachedAtElevations(piece, candidates, reached);
                    SLPubFun::GetObjIn(piece, candidates, unfiltered);
                    filtered += unfiltered.length() - reached.length();
                    if (without & 1)
                        reached.remove(piece);
                    if (without & 2)
                        logic.RemoveLowBGLiang(piece, reached);
                    CArray<CLiangLogic::ZZPt> want, got;
                    logic.RecogniseZZ(border, reached, want, &c);
                    logic.RecogniseZZ_ReachedBeams(border, lists, *group, without, got, &c);
                    ++asked;
                    points += static_cast<int>(want.GetSize());
                    expectSamePoints(want, got, piece);
                }
        }
    }
    EXPECT_GT(asked, 200);
    EXPECT_GT(points, 100);
    EXPECT_GT(filtered, 50);
}

// Whether another member's outline holds a beam's ends, given the box the support facts keep of a
// beam, as PtInBound answers each end asked: beams straight, askew, bent either way, of a variable
// section, far from the origin, of other beam kinds, held for write, copied into paper space, and
// between two rounds moved, erased, marked and given another section; a column, a wall, a footing
// and a support object; points at every corner of each outline and of its box, on the sides'
// middles, and from a hair to far off them; points not finite.
TEST_F(SupportKindsTest, PlainlyMeets_OnlyWhereTheReachQuestionAnswersTheOther)
{
    const int kjl = component(101, section300x600()), zhu = component(201), wallCom = component(302),
              dj = component(503);
    std::vector<AcDbObjectId> members;
    auto keep = [&](AcDbObjectId id) {
        members.push_back(id);
        return id;
    };
    auto addBeam = [&](const std::vector<AcGePoint3d>& course) {
        const AcDbObjectIdArray ids = beam(kjl, course);
        for (int i = 0; i < ids.length(); ++i)
            members.push_back(ids[i]);
        return ids[0];
    };
    // A variable-section beam whose own outline has the vertices (bulges), closed or not.
    auto outline = [](AcDbObjectId id, const std::vector<std::pair<AcGePoint2d, double>>& vertices, bool closed) {
        AcDbPolyline poly;
        for (const auto& [pt, bulge] : vertices)
            poly.addVertexAt(poly.numVerts(), pt, bulge);
        poly.setClosed(closed);
        CKvAcLiang* liang = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(liang, id, AcDb::kForWrite));
        liang->SetBJM(1);
        liang->SetBoundActual(poly);
        liang->close();
    };
    auto outlined = [&](double y, const std::vector<std::pair<AcGePoint2d, double>>& vertices, bool closed) {
        const AcDbObjectId id = addBeam({{-2000, y, 0}, {2000, y, 0}});
        outline(id, vertices, closed);
        return id;
    };
    // Columns of 500: the one at 10000,0 has its sides at x 9750 and 10250.
    const AcDbObjectId origin = keep(column(zhu, 0, 0));
    keep(column(zhu, 6000, 0));
    keep(column(zhu, 0, 6000));
    const AcDbObjectId sided = keep(column(zhu, 10000, 0));
    const AcDbObjectId high = keep(column(zhu, 3000, 20000));
    keep(column(zhu, 9.99e8, 0));
    const AcDbObjectId turned = keep(column(zhu, 6000, 6000));
    {
        CKvAcEntity* entity = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(entity, turned, AcDb::kForWrite));
        AcGeMatrix3d turn;
        turn.setToRotation(0.5, AcGeVector3d::kZAxis, AcGePoint3d(6000, 6000, 0));
        entity->transformBy(turn);
        entity->close();
    }
    const AcDbObjectId raised = keep(column(zhu, 12000, 20000));
    moveBy(raised, AcGeVector3d(0, 0, 400));
    keep(footing(dj, 12000, 6000, 1200));
    keep(wall(wallCom, {-3000, -3000, 0}, {9000, -3000, 0}));
    keep(wall(wallCom, {-3000, 3000, 0}, {3000, 9000, 0}));
    const AcDbObjectId along = addBeam({{0, 0, 0}, {6000, 0, 0}});
    addBeam({{0, 0, 0}, {0, 6000, 0}});
    addBeam({{0, 0, 0}, {6000, 6000, 0}});
    addBeam({{0, -3000, 0}, {0, 3000, 0}});
    const AcDbObjectId bent = addBeam({{0, 6000, 0}, {6000, 6000, 0}});
    bend(bent, 0.3);
    // Ending on a column's side, a hundredth within it, within by less than the margin, short.
    const AcDbObjectId onSide = addBeam({{6750, 0, 0}, {9750, 0, 0}});
    const AcDbObjectId within = addBeam({{6750, 100, 0}, {9750.011, 100, 0}});
    const AcDbObjectId barely = addBeam({{6750, -100, 0}, {9750.009, -100, 0}});
    const AcDbObjectId shortOf = addBeam({{6750, 200, 0}, {9749.5, 200, 0}});
    // Drawn above and below the plane the columns stand in.
    const AcDbObjectId above = addBeam({{3000, 100, 500}, {5900, 100, 500}});
    addBeam({{3000, -100, -300}, {5900, -100, -300}});
    const AcDbObjectId intoRaised = addBeam({{9000, 20000, 0}, {12100, 20000, 0}});
    addBeam({{9.99e8 - 3000, 0, 0}, {9.99e8, 0, 0}});
    addBeam({{3000, 17000, 0}, {3000, 20000, 0}, {6000, 20000, 0}});
    // Own outlines: a spike poking into the column at 3000,20000, a bow tie crossing inside it,
    // one closed by an arc, one left open with a bulge on its last vertex, one with its vertices
    // on a line and one too small to have an area.
    const AcDbObjectId spike =
        outlined(30000, {{{2000, 19000}, 0}, {{4000, 19000}, 0}, {{3000, 20100}, 0}, {{3000, 19000}, 0}}, true);
    outlined(30100, {{{2500, 19500}, 0}, {{3500, 20500}, 0}, {{3500, 19500}, 0}, {{2500, 20500}, 0}}, true);
    const AcDbObjectId arced =
        outlined(30200, {{{2900, 18000}, 0}, {{3100, 18000}, 0}, {{3100, 20100}, 0}, {{2900, 20100}, 1.0}}, true);
    const AcDbObjectId open =
        outlined(30300, {{{2900, 18000}, 0}, {{3100, 18000}, 0}, {{3100, 20100}, 0}, {{2900, 20100}, 1.0}}, false);
    const AcDbObjectId flat = outlined(30400, {{{2000, 20000}, 0}, {{3000, 20000}, 0}, {{4000, 20000}, 0}}, true);
    const AcDbObjectId tiny = outlined(30500, {{{2999, 19999}, 0}, {{3000.5, 19999}, 0}, {{2999, 20000}, 0}}, true);
    // Outlines of 64 and 65 vertices, most of them along their lower side.
    auto ofVertices = [&](double y, int count) {
        std::vector<std::pair<AcGePoint2d, double>> vertices;
        for (int i = 0; i < count - 2; ++i)
            vertices.push_back({AcGePoint2d(2900 + 200.0 * i / (count - 3), 18000), 0.0});
        vertices.push_back({AcGePoint2d(3100, 20100), 0.0});
        vertices.push_back({AcGePoint2d(2900, 20100), 0.0});
        return outlined(y, vertices, true);
    };
    const AcDbObjectId many = ofVertices(30600, 64), tooMany = ofVertices(30700, 65);
    const AcDbObjectId held = addBeam({{-2000, 0, 0}, {0, 0, 0}});
    const AcDbObjectId erased = addBeam({{0, 0, 0}, {0, -2000, 0}});
    const AcDbObjectId inPaper = keep(copyIntoPaperSpace(within));
    ASSERT_FALSE(inPaper.isNull());

    // Each member asked about every other in one steady stretch, member after member, then in
    // another with the others in turn, as the search asks them; the facts kept between rounds.
    CLiangSupportFacts facts;
    int plain = 0, met = 0;
    auto check = [&](AcDbObjectId member, AcDbObjectId other) {
        const bool answered = facts.PlainlyMeets(member, other);
        AcDbObjectIdArray one, out;
        one.append(other);
        SLPubFun::GetObjIn(member, one, out);
        met += out.isEmpty() ? 0 : 1;
        if (!answered)
            return;
        ++plain;
        EXPECT_EQ(1, out.length()) << member.handle().value() << " about " << other.handle().value();
    };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        {
            // The beam written between the rounds is asked first, as it was asked last before.
            CLiangSupportFacts::Steady steady(facts);
            check(along, origin);
            for (AcDbObjectId member : members)
                for (AcDbObjectId other : members)
                    check(member, other);
        }
        {
            CLiangSupportFacts::Steady steady(facts);
            for (AcDbObjectId other : members)
                for (AcDbObjectId member : members)
                    check(member, other);
        }
        {
            SCOPED_TRACE("held for write");
            CKvAcLiang* liang = nullptr;
            ASSERT_EQ(Acad::eOk, acdbOpenObject(liang, held, AcDb::kForWrite));
            for (AcDbObjectId other : members)
                EXPECT_FALSE(facts.PlainlyMeets(held, other));
            liang->close();
        }
        if (round == 0) {
            // The table holds both answers of the plain cases.
            CLiangSupportFacts::Steady steady(facts);
            EXPECT_TRUE(facts.PlainlyMeets(within, sided));
            EXPECT_TRUE(facts.PlainlyMeets(inPaper, sided));
            EXPECT_TRUE(facts.PlainlyMeets(spike, high));
            EXPECT_TRUE(facts.PlainlyMeets(above, members[1]));
            EXPECT_TRUE(facts.PlainlyMeets(intoRaised, raised));
            EXPECT_TRUE(facts.PlainlyMeets(many, high));
            EXPECT_FALSE(facts.PlainlyMeets(tooMany, high));
            for (AcDbObjectId id : {onSide, barely, shortOf})
                EXPECT_FALSE(facts.PlainlyMeets(id, sided));
            for (AcDbObjectId id : {arced, open, flat, tiny})
                EXPECT_FALSE(facts.PlainlyMeets(id, high));
            EXPECT_FALSE(facts.PlainlyMeets(bent, turned));
            EXPECT_FALSE(facts.PlainlyMeets(origin, origin));
            EXPECT_TRUE(facts.PlainlyMeets(along, origin));
            // Between the rounds: a beam moved off its column, a column moved onto a beam's end,
            // a beam erased, one given a narrower outline that ends short of its column.
            moveBy(within, AcGeVector3d(0, 700, 0));
            moveBy(sided, AcGeVector3d(-200, 0, 0));
            AcDbEntity* e = nullptr;
            ASSERT_EQ(Acad::eOk, acdbOpenObject(e, erased, AcDb::kForWrite));
            e->erase();
            e->close();
            outline(along, {{{300, 120}, 0}, {{5000, 120}, 0}, {{5000, -120}, 0}, {{300, -120}, 0}}, true);
        }
    }
    EXPECT_FALSE(facts.PlainlyMeets(within, sided));
    EXPECT_FALSE(facts.PlainlyMeets(along, origin));
    EXPECT_TRUE(facts.PlainlyMeets(onSide, sided));
    EXPECT_GT(plain, 60);
    EXPECT_GT(met, plain + 60);
}

TEST_F(SupportKindsTest, BeamEndsInOutline_AsThePointInBoundTestAnswersEachEndAsked)
{
    const int kjl = component(101, section300x600()), zhu = component(201), wallCom = component(302),
              dj = component(503);
    std::vector<AcDbObjectId> members;
    auto addBeam = [&](const std::vector<AcGePoint3d>& course,
                       tessarel::suite::BeamKind kind = tessarel::suite::BeamKind::kBeam) {
        const AcDbObjectIdArray ids = beam(kjl, course, 600, 0, kind);
        for (int i = 0; i < ids.length(); ++i)
            members.push_back(ids[i]);
        return ids[0];
    };
    addBeam({{0, 0, 0}, {6000, 0, 0}});
    addBeam({{0, 0, 0}, {0, 6000, 0}});
    addBeam({{1000, 1000, 0}, {4000, 3000, 0}, {4000, 7000, 0}});
    bend(addBeam({{-2000, 9000, 0}, {2000, 9000, 0}}), 0.4);
    bend(addBeam({{-2000, 12000, 0}, {2000, 13000, 0}}), -0.9);
    addBeam({{9.99e8, -9.99e8, 0}, {9.99e8 + 5000, -9.99e8 + 10, 0}});
    addBeam({{20000, 0, 0}, {26000, 0, 0}}, tessarel::suite::BeamKind::kCoupling);
    addBeam({{20000, 5000, 0}, {26000, 5000, 0}}, tessarel::suite::BeamKind::kRing);
    const AcDbObjectId varied = addBeam({{30000, 0, 0}, {36000, 0, 0}});
    {
        CKvAcLiang* liang = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(liang, varied, AcDb::kForWrite));
        liang->SetBJM(1);
        liang->close();
    }
    // Variable sections whose own outlines were left open: the point test closes each with its
    // last vertex's arc, which bulges out beyond the box of the vertices (and, the other way, in).
    for (const double closingBulge : {-1.0, 1.0, -0.3}) {
        const double x = 80000 + 10000 * closingBulge;
        const AcDbObjectId open = addBeam({{x, 0, 0}, {x + 6000, 0, 0}});
        AcDbPolyline outline;
        outline.addVertexAt(0, AcGePoint2d(x, 150), 0);
        outline.addVertexAt(1, AcGePoint2d(x + 6000, 150), 0);
        outline.addVertexAt(2, AcGePoint2d(x + 6000, -150), 0);
        outline.addVertexAt(3, AcGePoint2d(x, -150), closingBulge);
        CKvAcLiang* liang = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(liang, open, AcDb::kForWrite));
        liang->SetBJM(1);
        liang->SetBoundActual(outline);
        liang->close();
    }
    const AcDbObjectId moved = addBeam({{40000, 0, 0}, {46000, 0, 0}});
    const AcDbObjectId erased = addBeam({{50000, 0, 0}, {56000, 0, 0}});
    const AcDbObjectId held = addBeam({{60000, 0, 0}, {66000, 0, 0}});
    members.push_back(column(zhu, 0, 0, 500));
    members.push_back(wall(wallCom, {0, -3000, 0}, {6000, -3000, 0}));
    members.push_back(footing(dj, 9000, 9000, 900));
    const Recognised zz = recognise(beam(kjl, {{70000, 0, 0}, {73000, 0, 0}, {76000, 0, 0}}));
    ASSERT_FALSE(zz.zzId.isNull());
    members.push_back(zz.zzId);
    const AcDbObjectId inPaper = copyIntoPaperSpace(members[0]);
    ASSERT_FALSE(inPaper.isNull());
    members.push_back(inPaper);
    // Points about the member's outline and its box.
    auto pointsAbout = [](AcDbObjectId id) {
        std::vector<AcGePoint3d> corners;
        AcDbPolyline outline;
        if (SLPubFun::GetBound(id, outline)) {
            for (unsigned i = 0; i < outline.numVerts(); ++i) {
                AcGePoint3d pt;
                outline.getPointAt(i, pt);
                corners.push_back(pt);
            }
            AcDbExtents box;
            if (outline.getGeomExtents(box) == Acad::eOk) {
                const AcGePoint3d lo = box.minPoint(), hi = box.maxPoint();
                const double mx = (lo.x + hi.x) / 2, my = (lo.y + hi.y) / 2;
                for (const AcGePoint3d pt : {lo, hi, AcGePoint3d(lo.x, hi.y, 0), AcGePoint3d(hi.x, lo.y, 0),
                                             AcGePoint3d(mx, lo.y, 0), AcGePoint3d(mx, hi.y, 0),
                                             AcGePoint3d(lo.x, my, 0), AcGePoint3d(hi.x, my, 0), AcGePoint3d(mx, my, 0)})
                    corners.push_back(pt);
            }
        }
        std::vector<AcGePoint3d> pts;
        for (const AcGePoint3d& c : corners)
            for (const double d : {0.0, 1e-9, 1e-7, 1e-6, 1.5e-6, 2e-6, 3e-6, 1e-5, 9e-4, 1e-3, 1.1e-3, 2e-3, 0.5, 5.0, 300.0})
                for (const double sx : {-1.0, 0.0, 1.0})
                    for (const double sy : {-1.0, 0.0, 1.0})
                        pts.push_back(c + AcGeVector3d(sx * d * (1.0 + std::fabs(c.x) * 1e-9),
                                                       sy * d * (1.0 + std::fabs(c.y) * 1e-9), 0));
        const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
        for (const AcGePoint3d pt : {AcGePoint3d(nan, 0, 0), AcGePoint3d(0, nan, 0), AcGePoint3d(inf, 0, 0),
                                     AcGePoint3d(-inf, -inf, 0), AcGePoint3d(0, 0, 0)})
            pts.push_back(pt);
        return pts;
    };
    // The facts are kept from one round to the next, as the search keeps them.
    CLiangSupportFacts facts;
    int in = 0, out = 0, boxed = 0;
    auto askAll = [&](AcDbObjectId id) {
        const std::vector<AcGePoint3d> pts = pointsAbout(id);
        for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
            const AcGePoint3d ends[2] = {pts[i], pts[i + 1]};
            for (const auto& [a, b] : {std::pair{true, true}, std::pair{true, false}, std::pair{false, true},
                                       std::pair{false, false}}) {
                const bool asked[2] = {a, b};
                bool got[2] = {true, true};
                AcDbExtents box;
                const bool hasBox = facts.BeamExtents(id, box);
                boxed += hasBox ? 1 : 0;
                liang_support::EndsInOutline(id, hasBox ? &box : nullptr, ends, asked, got);
                for (int k = 0; k < 2; ++k) {
                    const bool want = asked[k] && SLPubFun::PtInBound(id, ends[k]) == 1;
                    EXPECT_EQ(want, got[k]) << id.handle().value() << " at " << ends[k].x << "," << ends[k].y
                                            << " asked " << asked[k];
                    (want ? in : out) += 1;
                }
            }
        }
    };
    auto writeBeam = [](AcDbObjectId id, auto write) {
        CKvAcLiang* liang = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(liang, id, AcDb::kForWrite));
        write(*liang);
        liang->close();
    };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        for (AcDbObjectId id : members) {
            SCOPED_TRACE(id.handle().value());
            askAll(id);
        }
        {
            SCOPED_TRACE("held for write");
            CKvAcLiang* liang = nullptr;
            ASSERT_EQ(Acad::eOk, acdbOpenObject(liang, held, AcDb::kForWrite));
            askAll(held);
            liang->close();
        }
        // Between the rounds: one beam moved, one erased, one marked (its geometry kept), one
        // given a variable section and one its constant section back.
        if (round == 0) {
            moveBy(moved, AcGeVector3d(700, 300, 0));
            AcDbEntity* e = nullptr;
            ASSERT_EQ(Acad::eOk, acdbOpenObject(e, erased, AcDb::kForWrite));
            e->erase();
            e->close();
            writeBeam(members[0], [](CKvAcLiang& liang) {
                liang.setColorIndex(3);
                liang.SetRecognise(1);
            });
            writeBeam(varied, [](CKvAcLiang& liang) { liang.SetBJM(0); });
            writeBeam(members[1], [](CKvAcLiang& liang) { liang.SetBJM(1); });
        }
    }
    EXPECT_GT(boxed, 1000);
    EXPECT_GT(in, 1000);
    EXPECT_GT(out, 1000);
}

} // namespace
