// The facts the support search keeps of its members answer as the readings they stand for, through
// every kind of change between two questions: moves, elevation edits, erasures and restores,
// writes that keep the geometry, components taken out of the project, and operations replaced.
#include <cmath>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <span>
#include <tuple>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "RecogniseFloor.h"
#include "beam/logic/LiangSupportFacts.h"
#include "cad/AcDbExtents.h"
#include "cad/AcGeMatrix3d.h"
#include "cad/AcGePoint2d.h"
#include "common/CommonLogic_Components.h"
#include "common/CommonLogic_Objects.h"
#include "suite/arxbase/KVGeoOpr.h"
#include "suite/arxbase/KVPreparedOutline.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcLineEnt.h"
#include "suite/geometry/GeArea.h"
#include "suite/kernel/ComAct.h"
#include "suite/geometry/GeLineOpr.h"
#include "suite/kernel/BGOpr.h"
#include "suite/kernel/GjOp.h"
#include "suite/kernel/RegistOpSingle.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/CComParmsSet_ParmName.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/builder/FloorBuilder.h"

namespace {

// An operation that claims nothing, put in a sibling's place to take its members from it.
class ClaimsNothing : public CGjOp {
public:
    int IsMyEnt(AcDbObjectId) override { return 0; }
    int IsMyComType(int) override { return 0; }
    int GetSelFilter(resbuf*&) override { return 0; }
};

class SupportFactsTest : public RecogniseFloor {
protected:
    static bool samePoint(const AcGePoint3d& a, const AcGePoint3d& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
    // Points around and inside a box, its corners and edges included.
    static std::vector<AcGePoint3d> probes(const AcDbExtents& box)
    {
        const AcGePoint3d lo = box.minPoint(), hi = box.maxPoint();
        std::vector<AcGePoint3d> pts;
        for (double fx : {-0.1, 0.0, 0.25, 0.5, 1.0, 1.1})
            for (double fy : {-0.1, 0.0, 0.5, 0.75, 1.0, 1.1})
                pts.emplace_back(lo.x + fx * (hi.x - lo.x), lo.y + fy * (hi.y - lo.y), 0);
        return pts;
    }

    // Every answer of facts about id against the reading it stands for.
    static void expectSameAsReadings(CLiangSupportFacts& facts, AcDbObjectId id)
    {
        EXPECT_EQ(CommonLogic::GetComTypeOfEnt(id), facts.ComType(id));

        int comId = -1;
        const int hasComId = SLPubFun::GetComIdFromObjId(id, comId);
        const CLiangSupportFacts::Seat seat = facts.SeatOf(id);
        EXPECT_EQ(hasComId, seat.answer);
        if (hasComId) {
            int vectorMode = 0;
            CComponentsContainer::CheckVectorMode_Zhu(comId, vectorMode);
            EXPECT_EQ(comId, seat.comId);
            EXPECT_EQ(vectorMode, seat.mode);
        }
        AcGePoint3d insert(-7, -7, -7), keptInsert(-7, -7, -7);
        EXPECT_EQ(CommonLogic::GetDotEntInsertPt(id, insert), facts.InsertPt(id, keptInsert));
        EXPECT_TRUE(samePoint(insert, keptInsert));

        int mode = -7, keptMode = -7;
        double low = -7, high = -7, keptLow = -7, keptHigh = -7;
        EXPECT_EQ(BGOpr::GetBGMost(id, mode, low, high, 0), facts.BGMost(id, keptMode, keptLow, keptHigh));
        EXPECT_EQ(mode, keptMode);
        EXPECT_EQ(low, keptLow);
        EXPECT_EQ(high, keptHigh);

        CArray<CGeBorder> segments;
        // Replaced, not appended to.
        std::vector<CGeBorder> spare{CGeBorder(AcGePoint3d(1, 2, 0), AcGePoint3d(3, 4, 0), 0.0)};
        const std::vector<CGeBorder>& kept = facts.Segments(id, spare);
        EXPECT_EQ(CGeLineOpr::Instance()->CreateBorder(id, segments), static_cast<int>(kept.size()));
        ASSERT_EQ(segments.GetSize(), static_cast<INT_PTR>(kept.size()));
        for (std::size_t i = 0; i < kept.size(); ++i) {
            EXPECT_TRUE(samePoint(segments[i].GetPointBegin(), kept[i].GetPointBegin()));
            EXPECT_TRUE(samePoint(segments[i].GetPointEnd(), kept[i].GetPointEnd()));
            EXPECT_EQ(segments[i].GetBulge(), kept[i].GetBulge());
            EXPECT_EQ(segments[i].GetAttachObj(), kept[i].GetAttachObj());
        }

        // The course, as the segments read afresh give it.
        {
            std::vector<CGeBorder> courseSpare;
            const CLiangSupportFacts::Course course = facts.CourseOf(id, courseSpare);
            std::vector<CGeBorder> read(segments.GetData(), segments.GetData() + segments.GetSize());
            ASSERT_EQ(read.size(), course.segments.size());
            for (std::size_t i = 0; i < read.size(); ++i) {
                EXPECT_TRUE(samePoint(read[i].GetPointBegin(), course.segments[i].GetPointBegin()));
                EXPECT_TRUE(samePoint(read[i].GetPointEnd(), course.segments[i].GetPointEnd()));
                EXPECT_EQ(read[i].GetBulge(), course.segments[i].GetBulge());
            }
            const bool straight = CLiangSupportFacts::IsStraightAlone(read);
            EXPECT_EQ(straight, course.straight);
            const AcGeVector3d direction = straight ? read[0].GetVectorBegin() : AcGeVector3d();
            EXPECT_TRUE(direction.x == course.direction.x && direction.y == course.direction.y &&
                        direction.z == course.direction.z);
        }

        // The footprint, read as the support search read it.
        {
            CGjOp* op = SLPubFun::GetGJOpSuitable(id);
            const CLiangSupportFacts::Footprint footprint = facts.FootprintOf(id);
            EXPECT_EQ(op != nullptr, footprint.claimed);
            const bool alongLine = op && (KvFun::ent::IsKindOf(id, CKvAcLiang::desc()) ||
                                          KvFun::ent::IsKindOf(id, CKvAcTrimableEnt::desc()));
            EXPECT_EQ(alongLine, footprint.alongLine);
            double width = 0.0;
            if (alongLine)
                ComAct::GetWidth(id, width);
            EXPECT_EQ(width, footprint.width);
            AcDbPolyline outline;
            CGeArea area;
            const bool hasArea = op && !alongLine && op->GetBoundary(id, outline) && area.ResignFrom(outline);
            ASSERT_EQ(hasArea, footprint.area != nullptr);
            if (hasArea) {
                AcDbExtents box;
                ASSERT_EQ(Acad::eOk, outline.getGeomExtents(box));
                for (const AcGePoint3d& pt : probes(box))
                    EXPECT_EQ(area.IsPtOut(pt, 1e-6), footprint.area->IsPtOut(pt, 1e-6)) << pt.x << "," << pt.y;
                // The footprint's own answer is the area's: about the box's sides and corners, on
                // them, at and about the tolerance, at the rounding reach, and not finite.
                const AcGePoint3d lo = box.minPoint(), hi = box.maxPoint();
                const double midX = (lo.x + hi.x) / 2, midY = (lo.y + hi.y) / 2;
                for (double tol : {1e-6, 0.0, 1.0}) {
                    for (double off : {0.0, 1e-12, 5e-7, 1e-6, 2e-6, 1e-3, 0.5, 1.0, 2.0, 100.0}) {
                        for (double d : {-off, off}) {
                            for (const AcGePoint3d& pt :
                                 {AcGePoint3d(lo.x - d, midY, 0), AcGePoint3d(hi.x + d, midY, 0),
                                  AcGePoint3d(midX, lo.y - d, 0), AcGePoint3d(midX, hi.y + d, 0),
                                  AcGePoint3d(lo.x - d, lo.y - d, 0), AcGePoint3d(hi.x + d, hi.y + d, 0),
                                  AcGePoint3d(lo.x - d, hi.y + d, 7), AcGePoint3d(hi.x + d, lo.y - d, -7)})
                                EXPECT_EQ(area.IsPtOut(pt, tol), footprint.IsPtOut(pt, tol))
                                    << pt.x << "," << pt.y << " tol " << tol;
                        }
                    }
                    const AcGePoint3d odd(std::nan(""), midY, 0);
                    EXPECT_EQ(area.IsPtOut(odd, tol), footprint.IsPtOut(odd, tol));
                }
            }
        }

        AcDbPolyline read;
        const int has = SLPubFun::GetBound(id, read);
        const CLiangSupportFacts::Outline outline = facts.Bound(id);
        ASSERT_EQ(has != 0, outline.poly != nullptr);
        if (!has)
            return;
        ASSERT_EQ(read.numVerts(), outline.poly->numVerts());
        EXPECT_EQ(read.isClosed(), outline.poly->isClosed());
        for (unsigned v = 0; v < read.numVerts(); ++v) {
            AcGePoint2d a, b;
            double bulgeA = 0, bulgeB = 0;
            read.getPointAt(v, a);
            outline.poly->getPointAt(v, b);
            read.getBulgeAt(v, bulgeA);
            outline.poly->getBulgeAt(v, bulgeB);
            EXPECT_EQ(a.x, b.x);
            EXPECT_EQ(a.y, b.y);
            EXPECT_EQ(bulgeA, bulgeB);
        }
        AcDbExtents box;
        ASSERT_EQ(Acad::eOk, read.getGeomExtents(box));
        for (const AcGePoint3d& pt : probes(box))
            EXPECT_EQ(CKVGeoOpr::IsPtIn(pt, read), outline.Prepared().IsPtIn(pt)) << pt.x << "," << pt.y;
        // The outline's own answer is the prepared one's: about its box's sides and corners, on
        // them, at and about the tolerance, at the rounding reach, and not finite.
        const AcGePoint3d lo = box.minPoint(), hi = box.maxPoint();
        const double midX = (lo.x + hi.x) / 2, midY = (lo.y + hi.y) / 2;
        for (double off : {0.0, 1e-12, 5e-7, 1e-6, 2e-6, 1e-3, 0.5, 100.0}) {
            for (double d : {-off, off}) {
                for (const AcGePoint3d& pt :
                     {AcGePoint3d(lo.x - d, midY, 0), AcGePoint3d(hi.x + d, midY, 0), AcGePoint3d(midX, lo.y - d, 0),
                      AcGePoint3d(midX, hi.y + d, 0), AcGePoint3d(lo.x - d, lo.y - d, 0),
                      AcGePoint3d(hi.x + d, hi.y + d, 0), AcGePoint3d(lo.x - d, hi.y + d, 7),
                      AcGePoint3d(midX, midY, 0)})
                    EXPECT_EQ(outline.Prepared().IsPtIn(pt), outline.IsPtIn(pt)) << pt.x << "," << pt.y;
            }
        }
        EXPECT_EQ(outline.Prepared().IsPtIn(AcGePoint3d(std::nan(""), midY, 0)),
                  outline.IsPtIn(AcGePoint3d(std::nan(""), midY, 0)));
        // Where the outline or its prepared box tells a point apart by a reach, the point is out
        // and farther than the reach: both ways end an end test alike.
        const double reach = 5 + 1e-3;
        for (double off : {4.9, 5.0, reach - 1e-9, reach, reach + 1e-9, reach + 1e-6, 5.01, 6.0, 100.0}) {
            for (const AcGePoint3d& pt :
                 {AcGePoint3d(lo.x - off, midY, 0), AcGePoint3d(hi.x + off, midY, 0), AcGePoint3d(midX, lo.y - off, 0),
                  AcGePoint3d(midX, hi.y + off, 0), AcGePoint3d(lo.x - off, lo.y - off, 0),
                  AcGePoint3d(hi.x + off * 0.8, hi.y + off * 0.8, 0), AcGePoint3d(lo.x - off, hi.y + 0.5, 7)}) {
                if (!outline.IsApart(pt, reach) && !outline.Prepared().IsBeyond(pt, reach))
                    continue;
                AcGePoint3d closest;
                ASSERT_EQ(Acad::eOk, read.getClosestPointTo(pt, closest, false));
                EXPECT_FALSE(CKVGeoOpr::IsPtIn(pt, read)) << pt.x << "," << pt.y;
                EXPECT_GT(closest.distanceTo(pt), reach) << pt.x << "," << pt.y;
            }
        }
    }

    // The step table below, the questions of each step asked one by one or, with steady, all in
    // one steady stretch opened after the step's change (with a member of another drawing among
    // them).
    void answersAsTheReadingsThroughEveryChange(bool steady);
};

TEST_F(SupportFactsTest, KeptFacts_AnswerAsTheReadings_ThroughEveryChange)
{
    answersAsTheReadingsThroughEveryChange(false);
}

TEST_F(SupportFactsTest, KeptFacts_AskedInSteadyStretches_AnswerAsTheReadings_ThroughEveryChange)
{
    answersAsTheReadingsThroughEveryChange(true);
}

void SupportFactsTest::answersAsTheReadingsThroughEveryChange(bool steady)
{
    const int beams = component(101, section300x600());
    const int columns = component(201);
    const int walls = component(302);
    const int footings = component(503);
    const AcDbObjectIdArray pieces = beam(beams, {{0, 0, 0}, {3000, 0, 0}, {6000, 0, 0}});
    const AcDbObjectId left = column(columns, 0, 0);
    const AcDbObjectId right = column(columns, 6000, 0);
    const AcDbObjectId across = wall(walls, {3000, -3000, 0}, {3000, 3000, 0});
    const AcDbObjectId seat = footing(footings, 6000, 0);
    const AcDbObjectIdArray curved = beam(beams, {{0, 6000, 0}, {6000, 6000, 0}});
    // An arc piece: its bulge reaches the segments and the outline.
    bend(curved[0], 0.4);
    AcDbObjectIdArray all = pieces;
    all.append(curved);
    for (AcDbObjectId id : {left, right, across, seat})
        all.append(id);
    all.append(database->modelSpaceId()); // not a member: read afresh every time
    all.append(AcDbObjectId());
    // A member of another drawing, asked among this one's.
    AcDbDatabase otherDrawing(true);
    tessarel::suite::FloorBuilder otherBuilder(otherDrawing);
    if (steady)
        all.insertAt(2, otherBuilder.addColumn(columns, AcGePoint3d(0, 0, 0), 400, 400));

    CGjOp* columnOp = nullptr;
    ASSERT_TRUE(CRegistOpSingle::GetMe(CRegistOpSingle::EOp_Zhu, columnOp));
    ClaimsNothing nothing;
    // The column operation is put back however the steps end, before `nothing` goes.
    struct PutBack {
        CGjOp* op;
        ~PutBack() { CRegistOpSingle::RegistMe(CRegistOpSingle::EOp_Zhu, op); }
    } putBack{columnOp};
    // The piece's border written as change makes it of the one it has.
    auto reshape = [](AcDbObjectId id, void (*change)(CGeBorder&)) {
        CKvAcLiang* liang = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(liang, id, AcDb::kForWrite));
        CGeBorder border = liang->GetBorder();
        change(border);
        liang->SetBorder(border);
        liang->close();
    };
    const struct {
        const char* change;
        std::function<void()> apply;
    } steps[] = {
        {"first questions", [] {}},
        {"asked again", [] {}},
        {"column moved", [&] { moveBy(left, AcGeVector3d(120, -40, 0)); }},
        {"beam piece raised", [&] { setElevation(pieces[1], -200, 400); }},
        // Writes that leave the geometry as it was, then changes of what the geometry gives.
        {"beam pieces marked and linked, a column's layer changed",
         [&] {
             for (int i = 0; i < pieces.length(); ++i) {
                 CKvAcLiang* liang = nullptr;
                 ASSERT_EQ(Acad::eOk, acdbOpenObject(liang, pieces[i], AcDb::kForWrite));
                 liang->SetRecognise(1);
                 liang->SetXTinfo(1, 300, 800, 0, 0);
                 liang->SetShowInfo(0);
                 liang->close();
             }
             AcDbEntity* e = nullptr;
             ASSERT_EQ(Acad::eOk, acdbOpenObject(e, left, AcDb::kForWrite));
             e->setColorIndex(3);
             e->close();
         }},
        {"marked piece raised", [&] { setElevation(pieces[0], -300, 300); }},
        {"marked piece moved", [&] { moveBy(pieces[1], AcGeVector3d(0, 80, 0)); }},
        {"marked piece's end moved",
         [&] {
             CKvAcLiang* liang = nullptr;
             ASSERT_EQ(Acad::eOk, acdbOpenObject(liang, pieces[0], AcDb::kForWrite));
             CGeBorder border = liang->GetBorder();
             border.SetPointBegin(AcGePoint3d(-200, 0, 0));
             liang->SetBorder(border);
             liang->SetRecognise(0);
             liang->close();
         }},
        {"arc piece moved", [&] { moveBy(curved[0], AcGeVector3d(0, 50, 0)); }},
        // Changes of the course: turned, bent, straightened.
        {"piece turned",
         [&] { reshape(pieces[1], [](CGeBorder& b) { b.SetPointEnd(b.GetPointEnd() + AcGeVector3d(0, 900, 0)); }); }},
        {"piece bent", [&] { reshape(pieces[1], [](CGeBorder& b) { b.SetBulge(0.3); }); }},
        {"arc piece straightened", [&] { reshape(curved[0], [](CGeBorder& b) { b.SetBulge(0.0); }); }},
        {"wall erased",
         [&] {
             AcDbEntity* e = nullptr;
             ASSERT_EQ(Acad::eOk, acdbOpenObject(e, across, AcDb::kForWrite));
             e->erase();
             e->close();
         }},
        {"wall restored",
         [&] {
             AcDbEntity* e = nullptr;
             ASSERT_EQ(Acad::eOk, acdbOpenObject(e, across, AcDb::kForWrite, true));
             e->erase(false);
             e->close();
         }},
        {"columns' vector mode set",
         [&] {
             ASSERT_TRUE(CComponentsContainer::SetComAttribute(columns, CComParmsSet_ParmName::VectorMode, L"2"));
         }},
        {"column given the footings' component",
         [&] {
             CKvAcEntity* e = nullptr;
             ASSERT_EQ(Acad::eOk, acdbOpenObject(e, right, AcDb::kForWrite));
             e->SetComId(footings);
             e->close();
         }},
        {"footing's component taken out", [&] { ASSERT_TRUE(project->removeComponent(footings)); }},
        {"column operation replaced", [&] { CRegistOpSingle::RegistMe(CRegistOpSingle::EOp_Zhu, &nothing); }},
        {"column operation back", [&] { CRegistOpSingle::RegistMe(CRegistOpSingle::EOp_Zhu, columnOp); }},
    };
    CLiangSupportFacts facts;
    // The crossings of every line member with the outline of member i.
    auto expectSameCrossings = [&](int i) {
        for (int line = 0; line < all.length(); ++line) {
            SCOPED_TRACE(line);
            AcGePoint3dArray read, kept;
            kept.append(AcGePoint3d(1, 2, 3)); // emptied first
            // A copy: the facts of a member of another drawing replace the line's.
            std::vector<CGeBorder> spare;
            const std::vector<CGeBorder> segments = facts.Segments(all[line], spare);
            EXPECT_EQ(CGeLineOpr::Instance()->IntersectWith(all[line], all[i], read),
                      facts.Crossings(segments, all[i], kept));
            if (facts.CrossesOnce(segments, all[i])) {
                EXPECT_EQ(1, read.length());
            }
            ASSERT_EQ(read.length(), kept.length());
            for (int k = 0; k < read.length(); ++k)
                EXPECT_TRUE(samePoint(read[k], kept[k]));
        }
    };
    for (std::size_t s = 0; s < std::size(steps); ++s) {
        SCOPED_TRACE(steps[s].change);
        steps[s].apply();
        std::optional<CLiangSupportFacts::Steady> stretch;
        if (steady)
            stretch.emplace(facts);
        for (int i = 0; i < all.length(); ++i) {
            SCOPED_TRACE(i);
            // The outline's bound and its area share one reading: in every step some members are
            // asked for the area first.
            const bool crossingsFirst = (s + static_cast<std::size_t>(i)) % 2 == 1;
            if (crossingsFirst)
                expectSameCrossings(i);
            expectSameAsReadings(facts, all[i]);
            if (!crossingsFirst)
                expectSameCrossings(i);
        }
    }
}

// More members than the facts answer at once from what they asked last, asked in turn forwards
// and backwards, in a steady stretch and without one, with a change between the rounds, and after
// the facts are moved: each member answers its own readings, never another's asked before it.
TEST_F(SupportFactsTest, ManyMembersAskedInTurn_EachAnswersItsOwnReadings)
{
    const int columns = component(201);
    const int beams = component(101, section300x600());
    AcDbObjectIdArray members;
    for (int i = 0; i < 150; ++i) {
        const AcDbObjectId id = column(columns, 1000.0 * i, 0, 300 + i);
        setElevation(id, -3000 - i, 10.0 * i);
        members.append(id);
    }
    for (int i = 0; i < 50; ++i)
        members.append(beam(beams, {{1000.0 * i, 5000, 0}, {1000.0 * i + 700 + i, 5000, 0}}, 600, -i));
    CLiangSupportFacts facts;
    auto round = [&](CLiangSupportFacts& f, bool backwards) {
        for (int n = 0; n < members.length(); ++n) {
            const AcDbObjectId id = members[backwards ? members.length() - 1 - n : n];
            SCOPED_TRACE(n);
            EXPECT_EQ(CommonLogic::GetComTypeOfEnt(id), f.ComType(id));
            int mode = -7, keptMode = -7;
            double low = -7, high = -7, keptLow = -7, keptHigh = -7;
            EXPECT_EQ(BGOpr::GetBGMost(id, mode, low, high, 0), f.BGMost(id, keptMode, keptLow, keptHigh));
            EXPECT_EQ(low, keptLow);
            EXPECT_EQ(high, keptHigh);
            std::vector<CGeBorder> spare;
            CArray<CGeBorder> read;
            EXPECT_EQ(CGeLineOpr::Instance()->CreateBorder(id, read), static_cast<int>(f.Segments(id, spare).size()));
        }
    };
    for (bool steady : {true, false}) {
        SCOPED_TRACE(steady);
        for (bool backwards : {false, true, false}) {
            std::optional<CLiangSupportFacts::Steady> stretch;
            if (steady)
                stretch.emplace(facts);
            round(facts, backwards);
        }
        // Every other member raised between the rounds.
        for (int n = 0; n < members.length(); n += 2)
            setElevation(members[n], -2000 - n, 500.0 + n);
        std::optional<CLiangSupportFacts::Steady> stretch;
        if (steady)
            stretch.emplace(facts);
        round(facts, true);
    }
    // Moved, the facts answer as before; the facts moved from answer afresh, from nothing they
    // gave away.
    CLiangSupportFacts moved(std::move(facts));
    for (CLiangSupportFacts* f : {&moved, &facts}) {
        CLiangSupportFacts::Steady stretch(*f);
        round(*f, false);
    }
    facts = std::move(moved);
    for (CLiangSupportFacts* f : {&facts, &moved}) {
        CLiangSupportFacts::Steady stretch(*f);
        round(*f, true);
    }
}

// A member asked about while open for write elsewhere gives nothing; once it is closed after a
// write that kept its geometry, it is read again rather than answered from that empty reading.
TEST_F(SupportFactsTest, ReadingsOfAMemberOpenForWrite_AreNotKeptPastItsClose)
{
    const AcDbObjectIdArray pieces = beam(component(101, section300x600()), {{0, 0, 0}, {3000, 0, 0}});
    const AcDbObjectId id = pieces[0];
    CLiangSupportFacts facts;
    // Kept first: the stamp is read with them.
    std::vector<CGeBorder> spare;
    ASSERT_EQ(1u, facts.Segments(id, spare).size());

    CKvAcLiang* liang = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(liang, id, AcDb::kForWrite));
    int mode = 0;
    double low = 0, high = 0;
    EXPECT_EQ(0, facts.BGMost(id, mode, low, high));
    liang->SetRecognise(1);
    liang->close();

    int readMode = -7, keptMode = -7;
    double readLow = -7, readHigh = -7, keptLow = -7, keptHigh = -7;
    ASSERT_EQ(1, BGOpr::GetBGMost(id, readMode, readLow, readHigh, 0));
    EXPECT_EQ(1, facts.BGMost(id, keptMode, keptLow, keptHigh));
    EXPECT_EQ(readMode, keptMode);
    EXPECT_EQ(readLow, keptLow);
    EXPECT_EQ(readHigh, keptHigh);
    EXPECT_EQ(1u, facts.Segments(id, spare).size());
}

// Members the drawing's index does not follow (in paper space) are read afresh at every
// question: each outline answers its own points, asked in turn, whatever was asked of another
// before.
TEST_F(SupportFactsTest, MembersReadAfresh_EachOutlineAnswersItsOwnPoints)
{
    const int footings = component(503);
    AcDbBlockTable* table = nullptr;
    AcDbBlockTableRecord* paper = nullptr;
    ASSERT_EQ(Acad::eOk, database->getBlockTable(table, AcDb::kForRead));
    ASSERT_EQ(Acad::eOk, table->getAt(ACDB_PAPER_SPACE, paper, AcDb::kForWrite));
    table->close();
    auto inPaper = [&](double x, double half) {
        auto* f = new CKvAcDuJi;
        f->SetComId(footings);
        f->SetInsertPt(AcGePoint3d(x, 0, 0));
        AcDbPolyline outline;
        rectangleOutline(outline, x - half, -half, x + half, half);
        f->SetPoly(outline);
        AcDbObjectId id;
        EXPECT_EQ(Acad::eOk, paper->appendAcDbEntity(id, f));
        f->close();
        return id;
    };
    const AcDbObjectId a = inPaper(0, 200), b = inPaper(5000, 300);
    paper->close();
    CLiangSupportFacts facts;
    // Their own areas read first too, so that boxes answer where they can.
    AcGePoint3dArray crossings;
    const CGeBorder across(AcGePoint3d(-9000, 0, 0), AcGePoint3d(9000, 0, 0), 0.0);
    for (AcDbObjectId id : {a, b})
        facts.Crossings(std::span<const CGeBorder>(&across, 1), id, crossings);
    const AcGePoint3d inA(0, 0, 0), inB(5000, 0, 0), nearB(5290, 0, 0);
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(1, facts.Bound(a).IsPtIn(inA));
        EXPECT_EQ(0, facts.Bound(b).IsPtIn(inA));
        EXPECT_EQ(1, facts.Bound(b).IsPtIn(inB));
        EXPECT_EQ(1, facts.Bound(b).Prepared().IsPtIn(nearB));
        EXPECT_EQ(0, facts.Bound(a).Prepared().IsPtIn(nearB));
        EXPECT_FALSE(facts.Bound(b).IsApart(nearB, 5));
        EXPECT_TRUE(facts.Bound(a).IsApart(nearB, 5));
    }
}

// A piece's course kept through a mark, whether it was asked before the mark or only its segments
// were: each time the course of the segments as they read.
TEST_F(SupportFactsTest, CourseThroughAMark_IsTheCourseOfTheSegments)
{
    const int beams = component(101, section300x600());
    const AcDbObjectIdArray pieces = beam(beams, {{0, 0, 0}, {3000, 1000, 0}, {3000, 4000, 0}});
    for (const bool courseFirst : {true, false}) {
        SCOPED_TRACE(courseFirst);
        CLiangSupportFacts facts;
        std::vector<CGeBorder> spare;
        for (int i = 0; i < pieces.length(); ++i) {
            if (courseFirst)
                facts.CourseOf(pieces[i], spare);
            else
                facts.Segments(pieces[i], spare);
            CKvAcLiang* liang = nullptr;
            ASSERT_EQ(Acad::eOk, acdbOpenObject(liang, pieces[i], AcDb::kForWrite));
            liang->SetRecognise(1);
            liang->close();
            CArray<CGeBorder> read;
            CGeLineOpr::Instance()->CreateBorder(pieces[i], read);
            const std::vector<CGeBorder> segments(read.GetData(), read.GetData() + read.GetSize());
            const bool straight = CLiangSupportFacts::IsStraightAlone(segments);
            ASSERT_TRUE(straight);
            const AcGeVector3d direction = segments[0].GetVectorBegin();
            const CLiangSupportFacts::Course course = facts.CourseOf(pieces[i], spare);
            EXPECT_EQ(straight, course.straight);
            EXPECT_EQ(direction.x, course.direction.x);
            EXPECT_EQ(direction.y, course.direction.y);
            EXPECT_EQ(direction.z, course.direction.z);
        }
    }
}

// Where the facts settle a line's crossings with a member's own outline as one without finding
// them, finding them gives one: segments from inside to outside and back, at every angle, aimed
// at the corners and a hair beside them, grazing the sides, from points on and near a side, both
// ends inside or outside, tiny and far-off outlines, an outline turned off the axes and one that
// is no box, and random ones; most plain crossings of a box are settled so.
TEST_F(SupportFactsTest, CrossesOnce_WhereItAnswersTheCrossingsFoundAreOne)
{
    const int columns = component(201), footings = component(503);
    struct Member {
        AcDbObjectId id;
        double cx, cy, half;
    };
    std::vector<Member> members;
    for (const auto& [x, y, size] : {std::tuple{0.0, 0.0, 500.0}, std::tuple{1e7, -3e6, 400.0},
                                     std::tuple{250.0, 9000.0, 0.03}, std::tuple{-4e8, 2e8, 600.0}})
        members.push_back({column(columns, x, y, size), x, y, size / 2});
    const AcDbObjectId turned = column(columns, 20000, 0, 500);
    {
        AcDbEntity* e = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(e, turned, AcDb::kForWrite));
        e->transformBy(AcGeMatrix3d::rotation(0.5, AcGeVector3d::kZAxis, AcGePoint3d(20000, 0, 0)));
        e->close();
    }
    members.push_back({turned, 20000, 0, 250});
    members.push_back({column(columns, 1e7, 1e7, 40000), 1e7, 1e7, 20000});
    members.push_back({column(columns, 3e8, -3e8, 4e8), 3e8, -3e8, 2e8});
    {
        auto* diamond = new CKvAcDuJi;
        diamond->SetComId(footings);
        diamond->SetInsertPt(AcGePoint3d(0, -9000, 0));
        AcDbPolyline outline;
        outline.addVertexAt(0, AcGePoint2d(-600, -9000));
        outline.addVertexAt(1, AcGePoint2d(0, -9600));
        outline.addVertexAt(2, AcGePoint2d(600, -9000));
        outline.addVertexAt(3, AcGePoint2d(0, -8400));
        outline.setClosed(true);
        diamond->SetPoly(outline);
        members.push_back({inStorey(append(diamond)), 0, -9000, 600});
    }
    CLiangSupportFacts facts;
    int asked = 0, settled = 0, plainOnes = 0;
    // At the tolerance the search asks and at a wider one, up to which a settled answer holds.
    auto ask = [&](const Member& m, const AcGePoint3d& a, const AcGePoint3d& b) {
        for (const CGeBorder& line : {CGeBorder(a, b, 0.0), CGeBorder(b, a, 0.0)})
            for (double tol : {1e-6, 1e-4}) {
                AcGePoint3dArray found;
                const int n = facts.Crossings(std::span<const CGeBorder>(&line, 1), m.id, found, tol);
                const bool once = facts.CrossesOnce(std::span<const CGeBorder>(&line, 1), m.id, tol);
                ++asked;
                settled += once ? 1 : 0;
                plainOnes += n == 1 ? 1 : 0;
                if (once) {
                    EXPECT_EQ(1, n) << "(" << a.x << "," << a.y << ") (" << b.x << "," << b.y << ") tol " << tol;
                }
            }
    };
    constexpr double kPi = 3.14159265358979323846;
    std::mt19937 random(51);
    for (const Member& m : members) {
        SCOPED_TRACE(m.id.handle().value());
        const double h = m.half;
        const AcGePoint3d c(m.cx, m.cy, 0);
        auto at = [&](double fx, double fy) { return AcGePoint3d(m.cx + fx * h, m.cy + fy * h, 0); };
        // From inside (the middle, near a side, on it) out at every angle and reach.
        for (const AcGePoint3d& from :
             {c, at(0.9, 0.3), at(1 - 1e-2 / h, 0), at(1 - 2e-2 / h, -0.5), at(1, 0), at(1 + 1e-9, 0.2)})
            for (int k = 0; k < 48; ++k)
                for (double reach : {0.5, 1.0, 1.02, 2.0, 40.0}) {
                    const double angle = k * kPi / 24 + 1e-3;
                    ask(m, from, from + AcGeVector3d(std::cos(angle), std::sin(angle), 0) * (reach * h + 1e-2));
                }
        // Aimed at the corners and beside them, through and short of them.
        for (double fx : {-1.0, 1.0})
            for (double fy : {-1.0, 1.0})
                for (double beside : {0.0, 1e-9, 1e-7, 1e-6, 2e-6, 1e-3, 9e-3, 1e-2, 1.1e-2, 2e-2, 1.0})
                    for (double side : {-1.0, 1.0})
                        for (double through : {0.999, 1.0, 1.5, 3.0}) {
                            const AcGePoint3d corner = at(fx, fy);
                            const AcGeVector3d toCorner = corner - c;
                            const AcGeVector3d across(-toCorner.y, toCorner.x, 0);
                            const AcGePoint3d aim = corner + across.normal() * (side * beside);
                            ask(m, c, c + (aim - c) * through);
                        }
        // Grazing a side: from just inside it to just beyond, at shallow angles.
        for (double depth : {1e-2, 1.02e-2, 2e-2, 1.0})
            for (double sine : {1e-5, 1e-4, 9e-4, 1e-3, 1.5e-3, 2.1e-3, 1e-2, 0.1})
                for (double run : {0.5, 1.0, 1.9}) {
                    const AcGePoint3d from = at(0.0, 1.0) + AcGeVector3d(-run * h, -depth, 0);
                    const double along = 2 * run * h;
                    ask(m, from, from + AcGeVector3d(along, along * sine / std::sqrt(1 - sine * sine), 0));
                }
        // From a hair inside one side out through the opposite one, steeply and aslant.
        for (double depth : {1e-9, 1e-7, 5e-7, 9e-7, 2e-6, 1e-4, 9e-3, 1.1e-2})
            for (double slant : {0.0, 0.3, -0.7})
                for (const AcGeVector3d& inward : {AcGeVector3d(1, 0, 0), AcGeVector3d(-1, 0, 0),
                                                   AcGeVector3d(0, 1, 0), AcGeVector3d(0, -1, 0)}) {
                    const AcGePoint3d onSide = c - inward * h;
                    const AcGeVector3d run = inward + AcGeVector3d(-inward.y, inward.x, 0) * slant;
                    ask(m, onSide + inward * depth, onSide + run * (3 * h));
                }
        // Out through a side a hair from its corner, at shallow and steep angles.
        for (double fromCorner : {1e-7, 1e-6, 2e-6, 1e-4, 9e-3, 1.1e-2, 1.0})
            for (double sine : {1e-4, 1e-3, 1e-2, 0.3, 0.9}) {
                const double cosine = std::sqrt(1 - sine * sine);
                const AcGePoint3d exit = at(1, 1) + AcGeVector3d(-fromCorner, 0, 0);
                const AcGeVector3d d(cosine, sine, 0);
                const double back = std::min(0.5 * h / sine, 1.5 * h / cosine);
                ask(m, exit - d * back, exit + d * (0.5 * h));
            }
        // Long and grazing, on an outline wide enough for it, through the side's middle and near
        // its corner.
        for (double depth : {1.1e-2, 2e-2, 1.0, 30.0})
            for (double sine : {1e-10, 1e-9, 1e-8, 1e-7, 1e-6, 1e-5, 1e-4, 9e-4, 1.1e-3, 2.1e-3})
                for (double fromCorner : {0.2, 1.0, 10.0, 100.0}) {
                    const double cosine = std::sqrt(1 - sine * sine);
                    const AcGeVector3d d(cosine, sine, 0);
                    const double travel = depth / sine;
                    if (travel > 1.5 * h)
                        continue;
                    const AcGePoint3d exit = at(1, 1) + AcGeVector3d(-fromCorner, 0, 0);
                    ask(m, exit - d * travel, exit + d * travel);
                }
        for (double depth : {1.1e-2, 2e-2, 1.0})
            for (double sine : {1e-7, 1e-6, 1e-5, 1e-4, 9e-4, 1.1e-3, 2.1e-3}) {
                const double cosine = std::sqrt(1 - sine * sine);
                const AcGeVector3d d(cosine, sine, 0);
                const double travel = depth / sine;
                if (travel > 1.5 * h)
                    continue;
                const AcGePoint3d from = at(-0.5, 1) + AcGeVector3d(0, -depth, 0);
                ask(m, from, from + d * (2 * travel));
            }
        // Both ends inside, both outside (missing it, through it, along a side), tiny lines.
        ask(m, at(-0.5, 0), at(0.5, 0.1));
        ask(m, at(-2, 0), at(2, 0.1));
        ask(m, at(-2, 3), at(2, 3.1));
        ask(m, at(-2, 1), at(2, 1));
        ask(m, c, c + AcGeVector3d(1e-7, 0, 0));
        ask(m, at(1, 0) + AcGeVector3d(-1e-3, 0, 0), at(1, 0) + AcGeVector3d(2e-2, 0, 0));
        // Not finite.
        ask(m, c, AcGePoint3d(std::nan(""), m.cy, 0));
        ask(m, c, AcGePoint3d(HUGE_VAL, m.cy, 0));
        // Random, from about the outline.
        std::uniform_real_distribution<double> near(-3.0, 3.0);
        for (int k = 0; k < 600; ++k)
            ask(m, at(near(random), near(random)), at(near(random), near(random)));
    }
    // Out through a side near its corner at a small angle: within a wider tol the next side is
    // met too.
    {
        const Member small{column(columns, 5, 5, 10), 5, 5, 5};
        ask(small, AcGePoint3d(9.98, 5.9899, 0), AcGePoint3d(10.005, 10.9899, 0));
    }
    EXPECT_GT(asked, 20000);
    EXPECT_GT(plainOnes, 10000);
    EXPECT_GT(settled, 2000);
    // A beam from a column's middle out through a side is settled, as a recognition meets it most.
    for (const Member& m : {members[0], members[1]}) {
        const CGeBorder out(AcGePoint3d(m.cx, m.cy, 0), AcGePoint3d(m.cx + 3000, m.cy + 100, 0), 0.0);
        EXPECT_TRUE(facts.CrossesOnce(std::span<const CGeBorder>(&out, 1), m.id));
    }
}

} // namespace
