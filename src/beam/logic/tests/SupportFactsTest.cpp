// The facts the support search keeps of its members answer as the readings they stand for, through
// every kind of change between two questions: moves, elevation edits, erasures and restores,
// writes that keep the geometry, components taken out of the project, and operations replaced.
#include <cmath>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "RecogniseFloor.h"
#include "beam/logic/LiangSupportFacts.h"
#include "cad/AcDbExtents.h"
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
            EXPECT_EQ(CKVGeoOpr::IsPtIn(pt, read), outline.prepared->IsPtIn(pt)) << pt.x << "," << pt.y;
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
    {
        // An arc piece: its bulge reaches the segments and the outline.
        CKvAcLiang* arc = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(arc, curved[0], AcDb::kForWrite));
        CGeBorder border = arc->GetBorder();
        border.SetBulge(0.4);
        arc->SetBorder(border);
        arc->close();
    }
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

} // namespace
