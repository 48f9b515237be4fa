// The readings the plane-notation builds of a floor keep: every answer as the reading it stands
// for, through every kind of change a member goes through between two questions.
#include <cstring>
#include <functional>

#include "DataFloor.h"
#include "beam/data/LiangDatasetImp.h"
#include "beam/data/NotationReads.h"
#include "cad/AcDbBlockTable.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbLine.h"
#include "cad/AcGeMatrix3d.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/geometry/GeLineOpr.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/models/LiangExport.h"

namespace {

// Each test asks CNotationReads about members of a drawing, changes one, asks again, and compares
// with a direct reading down to the last bit. Changes go through written() or the floor's own
// helpers, and what a test follows is set by the CNotationReads::Scope alive at the time. In the
// scope tests the reference comes either from the plain reading functions or from an inner Scope
// made on a null drawing. The listed changes add up from one step to the next, so their order
// matters.
class NotationReadsTest : public DataFloor {
protected:
    // Compares bytes because == would let 0.0 pass for -0.0 and would call a NaN different from
    // itself.
    static bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

    // Every kept answer about id against the reading it stands for.
    static void expectSameAsReadings(AcDbObjectId id)
    {
        // Both sides start from the same odd value, so an output left unwritten must be left
        // unwritten by both. If only one of them writes, the -7 on the other side shows it.
        int type = -7, keptType = -7;
        EXPECT_EQ(SLPubFun::GetComTypeFromObjId(id, type), CNotationReads::ComType(id, keptType));
        EXPECT_EQ(type, keptType);
        EXPECT_EQ(SLPubFun::GetComIdFromObjId(id), CNotationReads::ComId(id));

        const CGeBorder line = CGeLineOpr::Instance()->CreateBorder(id), kept = CNotationReads::Line(id);
        EXPECT_EQ(line.IsNull(), kept.IsNull());
        // The ends are compared even when both borders are null, so a kept null border must also
        // carry the same coordinates as the one read directly.
        for (const auto& [a, b] : {std::pair(line.GetPointBegin(), kept.GetPointBegin()),
                                   std::pair(line.GetPointEnd(), kept.GetPointEnd())})
            EXPECT_TRUE(sameBits(a.x, b.x) && sameBits(a.y, b.y) && sameBits(a.z, b.z));
        EXPECT_TRUE(sameBits(line.GetBulge(), kept.GetBulge()));
        EXPECT_EQ(line.GetAttachObj(), kept.GetAttachObj());

        // The two outputs are compared whatever BG returns, so a failed answer must leave start
        // and end just as the direct reading leaves them.
        double start = -7, end = -7, keptStart = -7, keptEnd = -7;
        EXPECT_EQ(CLiangExport::GetBG(id, start, end), CNotationReads::BG(id, keptStart, keptEnd));
        EXPECT_TRUE(sameBits(start, keptStart));
        EXPECT_TRUE(sameBits(end, keptEnd));

        EXPECT_TRUE(sameBits(CLiangExport::GetWidth(id), CNotationReads::Width(id)));
        EXPECT_TRUE(sameBits(CLiangExport::GetHeight(id), CNotationReads::Height(id)));
        EXPECT_EQ(CLiangExport::GetLiangType(id), CNotationReads::LiangType(id));
    }

    // Opens the object as a T for write, lets the callback change it, and closes it so that the
    // next question can open it. With erased set to true, an erased object can be opened too,
    // which restoring one needs. A failed open returns from this helper only; the calling test
    // goes on with its next step.
    template <class T>
    static void written(AcDbObjectId id, const std::function<void(T&)>& write, bool erased = false)
    {
        T* object = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(object, id, AcDb::kForWrite, erased));
        write(*object);
        object->close();
    }
};

TEST_F(NotationReadsTest, KeptAnswers_AreTheReadings_ThroughEveryChange)
{
    const int walls = component(302);
    // The curved beam gets a component of its own, so that the last step can remove it while the
    // straight pieces keep theirs.
    const int secondary = component(102, section300x600());
    // The steps below change straight[0] and straight[1], so this axis has to yield at least two
    // pieces.
    const AcDbObjectIdArray straight = beam(kjl, {{0, 0, 0}, {3000, 0, 0}, {6000, 0, 0}});
    const AcDbObjectIdArray curved = beam(secondary, {{0, 6000, 0}, {6000, 6000, 0}});
    // The bulge is set on a copy of the border and written back, so that the comparison of bulges
    // also meets a value other than zero.
    written<CKvAcLiang>(curved[0], [](CKvAcLiang& b) {
        CGeBorder border = b.GetBorder();
        border.SetBulge(0.4);
        b.SetBorder(border);
    });
    const AcDbObjectId left = column(zhu, 0, 0);
    const AcDbObjectId across = wall(walls, {3000, -3000, 0}, {3000, 3000, 0});
    // The ids are gathered before any change, so a member goes on being asked about after it is
    // erased.
    AcDbObjectIdArray all = straight;
    all.append(curved);
    all.append(left);
    all.append(across);
    all.append(database->modelSpaceId()); // no member: read afresh every time
    // For an id that names no object, both sides must still agree on every answer.
    all.append(AcDbObjectId());

    // Each change, then every question about every member.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"as drawn", [] {}},
        {"nothing changed since", [] {}},
        {"column shifted", [&] { moveBy(left, AcGeVector3d(120, -40, 0)); }},
        {"middle piece lifted", [&] { setElevation(straight[1], -200, 400); }},
        {"beam piece turned round",
         [&] {
             // Swapping the two ends leaves the piece where it was and turns only its direction,
             // so begin and end must trade places in the kept line.
             written<CKvAcLiang>(straight[0], [](CKvAcLiang& b) {
                 const CGeBorder border = b.GetBorder();
                 b.SetBorder(CGeBorder(border.GetPointEnd(), border.GetPointBegin()));
             });
         }},
        {"section changed",
         [&] {
             written<CKvAcLiang>(straight[1], [](CKvAcLiang& b) {
                 b.SetWidth(450);
                 b.SetHeight(900);
             });
         }},
        {"arc made an arch", [&] { written<CKvAcLiang>(curved[0], [](CKvAcLiang& b) { b.SetLiangType(CLiangExport::kArch); }); }},
        {"column given the wall's component", [&] { written<CKvAcEntity>(left, [&](CKvAcEntity& e) { e.SetComId(walls); }); }},
        {"wall erased", [&] { written<AcDbEntity>(across, [](AcDbEntity& e) { e.erase(); }); }},
        {"wall restored", [&] { written<AcDbEntity>(across, [](AcDbEntity& e) { e.erase(false); }, true); }},
        {"secondary beams' component taken out", [&] { ASSERT_TRUE(project->removeComponent(secondary)); }},
    };
    // One scope spans all the steps, so each change meets answers kept in the step before. A scope
    // made anew inside the loop would start without them.
    CNotationReads::Scope reads(database.get());
    for (const auto& [change, apply] : steps) {
        SCOPED_TRACE(change);
        // Steps rely on earlier ones: the wall can be restored only because the step before erased
        // it. Removing the component comes last and opens no member through written().
        apply();
        for (int i = 0; i < all.length(); ++i) {
            SCOPED_TRACE(i);
            expectSameAsReadings(all[i]);
        }
    }
}

// The same member asked right before and right after its own change, one reading at a time (no
// other member asked in between): every answer is the reading after the change.
TEST_F(NotationReadsTest, AskedAgainRightAfterItsChange_AnswersTheNewReading)
{
    const AcDbObjectIdArray piece = beam(kjl, {{0, 0, 0}, {6000, 0, 0}});
    const AcDbObjectId id = piece[0];
    // One coordinate from each end is enough to see a move: shifting by (120, -40, 0) takes the
    // first begin x from 0 to 120 and the end y from 0 to -40.
    auto line = [&] {
        const CGeBorder border = CNotationReads::Line(id);
        return std::pair(border.GetPointBegin().x, border.GetPointEnd().y);
    };
    auto bg = [&] {
        double start = -7, end = -7;
        CNotationReads::BG(id, start, end);
        return std::pair(start, end);
    };
    auto section = [&] { return std::pair(CNotationReads::Width(id), CNotationReads::Height(id)); };
    // The id is widened to double, with a constant second half, so that this reading has the same
    // return type as the other three.
    auto comId = [&] { return std::pair(double(CNotationReads::ComId(id)), 0.0); };
    const int walls = component(302);
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"moved", [&] { moveBy(id, AcGeVector3d(120, -40, 0)); }},
        {"lifted", [&] { setElevation(id, -200, 400); }},
        {"section changed",
         [&] {
             written<CKvAcLiang>(id, [](CKvAcLiang& b) {
                 b.SetWidth(450);
                 b.SetHeight(900);
             });
         }},
        {"given the wall's component", [&] { written<CKvAcEntity>(id, [&](CKvAcEntity& e) { e.SetComId(walls); }); }},
    };
    CNotationReads::Scope reads(database.get());
    for (const auto& [change, apply] : changes) {
        SCOPED_TRACE(change);
        // The list needs a single element type, so every lambda has to return a pair of doubles.
        // apply runs once for each of the four readings, so a change must be one that can be made
        // again on the same member.
        for (const auto& reading : {std::function<std::pair<double, double>()>(line), std::function(bg),
                                    std::function(section), std::function(comId)}) {
            // The result is dropped on purpose: this call only gives the scope an answer from
            // before the change.
            reading();
            apply();
            const std::pair<double, double> kept = reading();
            // This must come after kept is read, or both values would be fresh ones. It ends with
            // the loop body, so the next reading is again answered under the outer scope.
            CNotationReads::Scope afresh(nullptr); // no drawing followed: read afresh
            const std::pair<double, double> read = reading();
            EXPECT_TRUE(sameBits(read.first, kept.first) && sameBits(read.second, kept.second));
        }
    }
}

// A store carries the readings from one scope to the next: what changes while no scope lives,
// and scopes of other drawings in between (one of them dropped, another perhaps made where it
// lay), leave every answer the reading's.
TEST_F(NotationReadsTest, KeptInAStore_AnswersStayTheReadingsFromScopeToScope)
{
    const int walls = component(302);
    const AcDbObjectIdArray straight = beam(kjl, {{0, 0, 0}, {3000, 0, 0}, {6000, 0, 0}});
    const AcDbObjectId left = column(zhu, 0, 0);
    const AcDbObjectId across = wall(walls, {3000, -3000, 0}, {3000, 3000, 0});
    AcDbObjectIdArray all = straight;
    all.append(left);
    all.append(across);

    // Declared outside the loop, so it outlives every scope that uses it and also the other
    // drawings made below.
    CNotationReads::Store store;
    // A scope of another drawing that asks about a member of its own.
    auto otherDrawing = [&](AcDbDatabase& other) {
        AcDbBlockTableRecord* space = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(space, other.modelSpaceId(), AcDb::kForWrite));
        auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0));
        AcDbObjectId id;
        // Once appended, the line belongs to the drawing and is closed, not deleted. It and the
        // block are closed before the scope asks, so that neither is still open for write.
        ASSERT_EQ(Acad::eOk, space->appendAcDbEntity(id, line));
        line->close();
        space->close();
        CNotationReads::Scope reads(&other, store);
        int type = 0;
        CNotationReads::ComType(id, type);
        CNotationReads::Line(id);
        // This member belongs to the main drawing, not to the one the scope follows. What the
        // store takes from the question must not show up in a later scope of the main drawing.
        CNotationReads::Line(straight[0]);
    };
    // The drawing is destroyed when this lambda returns, after the scope inside otherDrawing has
    // ended, while the store lives on. Passing true builds the drawing with its default tables, so
    // it has a model space to append to.
    auto dropAnother = [&] {
        auto dropped = std::make_unique<AcDbDatabase>(true);
        otherDrawing(*dropped);
    };
    const std::pair<const char*, std::function<void()>> between[] = {
        {"a drawing asked and dropped first", dropAnother},
        {"nothing", [] {}},
        {"column shifted", [&] { moveBy(left, AcGeVector3d(120, -40, 0)); }},
        {"section changed",
         [&] {
             written<CKvAcLiang>(straight[1], [](CKvAcLiang& b) {
                 b.SetWidth(450);
                 b.SetHeight(900);
             });
         }},
        {"column given the wall's component", [&] { written<CKvAcEntity>(left, [&](CKvAcEntity& e) { e.SetComId(walls); }); }},
        {"another drawing asked, kept alive", [&] {
             AcDbDatabase other(true);
             otherDrawing(other);
         }},
        {"middle piece lifted", [&] { setElevation(straight[1], -200, 400); }},
        {"a drawing asked and dropped, then another made", [&] {
             // The first drawing is already gone when the second is built, so the second may get
             // the same address. An answer kept by address alone could then be taken for the new
             // drawing's.
             dropAnother();
             AcDbDatabase made(true);
             CNotationReads::Scope reads(&made, store);
             CNotationReads::Line(straight[0]);
         }},
        {"wall erased", [&] { written<AcDbEntity>(across, [](AcDbEntity& e) { e.erase(); }); }},
    };
    for (const auto& [change, apply] : between) {
        SCOPED_TRACE(change);
        apply();
        // Made after apply, so no scope of this drawing is alive while the change happens. The
        // store alone carries earlier answers across it.
        CNotationReads::Scope reads(database.get(), store);
        for (int i = 0; i < all.length(); ++i) {
            SCOPED_TRACE(i);
            expectSameAsReadings(all[i]);
        }
    }
}

// The span across a member at a point along a direction, asked twice in a scope (the second
// time kept), answers as it reads afresh, through changes to the member.
TEST_F(NotationReadsTest, KeptSpans_AreTheReadings_ThroughEveryChange)
{
    const int walls = component(302);
    const AcDbObjectId left = column(zhu, 0, 0);
    const AcDbObjectId across = wall(walls, {3000, -3000, 0}, {3000, 3000, 0});
    const AcDbObjectIdArray piece = beam(kjl, {{0, 0, 0}, {6000, 0, 0}});
    struct Ask {
        AcGePoint3d pt;
        AcGeVector3d dir;
    };
    // The points include the column's place after its shift, (120, -40), and one half a unit past
    // the wall's end at y = 3000. The directions include one of length 2 and one of length zero,
    // so neither unit length nor a usable direction is taken for granted.
    const Ask asks[] = {
        {{0, 0, 0}, {1, 0, 0}},      {{0, 0, 0}, {-1, 0, 0}},    {{0, 0, 0}, {0, 1, 0}},
        {{250.5, 0, 0}, {0, 1, 0}},  {{252, 0, 0}, {0, 1, 0}},   {{3000, 0, 0}, {1, 0, 0}},
        {{3000, 0, 0}, {0, -2, 0}},  {{3000, 3000.5, 0}, {1, 0, 0}}, {{0, 0, 0}, {0, 0, 0}},
        {{120, -40, 0}, {0.6, 0.8, 0}}, {{5000, 900, 0}, {1, 0, 0}},
    };
    const AcDbObjectId members[] = {left, across, piece[0], AcDbObjectId()};
    auto same = [](const AcGePoint3d& a, const AcGePoint3d& b) { return sameBits(a.x, b.x) && sameBits(a.y, b.y) && sameBits(a.z, b.z); };
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"as drawn", [] {}},
        {"column shifted", [&] { moveBy(left, AcGeVector3d(120, -40, 0)); }},
        {"wall erased", [&] { written<AcDbEntity>(across, [](AcDbEntity& e) { e.erase(); }); }},
        {"wall restored", [&] { written<AcDbEntity>(across, [](AcDbEntity& e) { e.erase(false); }, true); }},
        {"beam piece widened", [&] { written<CKvAcLiang>(piece[0], [](CKvAcLiang& b) { b.SetWidth(2000); }); }},
        {"column erased", [&] { written<AcDbEntity>(left, [](AcDbEntity& e) { e.erase(); }); }},
    };
    // Counts both outcomes over 6 steps, 4 members, 11 asks and 2 times, 528 comparisons in all.
    int found = 0, none = 0;
    CNotationReads::Scope reads(database.get());
    for (const auto& [change, apply] : steps) {
        SCOPED_TRACE(change);
        apply();
        for (const AcDbObjectId id : members)
            for (const Ask& ask : asks)
                for (int time = 0; time < 2; ++time) {
                    SCOPED_TRACE(time);
                    // Point and direction are copied for each call and compared afterwards,
                    // because the call could change them as well as the two span ends.
                    AcGePoint3d pt = ask.pt, keptPt = ask.pt, behind(-7, -7, -7), ahead(-7, -7, -7);
                    AcGeVector3d dir = ask.dir, keptDir = ask.dir;
                    AcGePoint3d keptBehind = behind, keptAhead = ahead;
                    int answer = 0;
                    {
                        // The inner braces matter: this scope must end before the second call, so
                        // that the outer one answers it. Both calls use the same function, and
                        // only the scope differs.
                        CNotationReads::Scope afresh(nullptr);
                        answer = CLiangDatasetImp::GetBoundSpanAtPoint(pt, dir, id, behind, ahead);
                    }
                    EXPECT_EQ(answer, CLiangDatasetImp::GetBoundSpanAtPoint(keptPt, keptDir, id, keptBehind, keptAhead));
                    EXPECT_TRUE(same(pt, keptPt) && same(behind, keptBehind) && same(ahead, keptAhead));
                    EXPECT_TRUE(sameBits(dir.x, keptDir.x) && sameBits(dir.y, keptDir.y) && sameBits(dir.z, keptDir.z));
                    // The conditional yields the counter itself, not a copy, so the increment
                    // lands on found for a nonzero answer and on none for zero.
                    ++(answer ? found : none);
                }
    }
    // Two sides that both answered "no span" everywhere would agree on every comparison. These
    // bounds make sure that both outcomes really occurred.
    EXPECT_GT(found, 20);
    EXPECT_GT(none, 20);
}

} // namespace
