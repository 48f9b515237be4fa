// Masonry-wall reinforcement pieces bound to their walls: by the walls inside a piece's bound, by
// sharing the walls of a group, by checking one piece against its wall, and by the command that
// re-binds the whole drawing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>


#include "beam/logic/tests/RecogniseFloor.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcedCommandLine.h"
#include "common/tests/IdArray.h"
#include "suite/arxbase/KvFunCad.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "wall_column/QiangCmds.h"
#include "wall_column/QiangLogic.h"

namespace {

// Checks which wall a reinforcement piece ends up bound to, by comparing the wall handle stored in
// the piece with the handle of the expected wall. Walls and pieces are placed in the drawing, one
// of the binding calls is run, and wallOf() reads the piece back. Some tests hand over chosen
// pieces or candidate walls, while the last runs the command, which finds its pieces by itself.
// They cover both sides of the matter: when a binding is replaced and when an existing one must
// stay.
class QiangLogicBinding : public RecogniseFloor {
protected:
    void SetUp() override
    {
        RecogniseFloor::SetUp();
        masonry = component(304);
        concrete = component(301);
        qtjj = component(312);
    }

    // A piece along the line with a bound reaching half each side of it.
    AcDbObjectId piece(AcGePoint3d begin, AcGePoint3d end, double left = 0, double right = 0,
                       AcDbObjectId wallId = AcDbObjectId(), double half = 150)
    {
        tessarel::suite::RebarSpec spec;
        spec.kind = tessarel::suite::RebarKind::kMasonryBar;
        spec.comId = qtjj;
        spec.at = begin;
        spec.begin = begin;
        spec.end = end;
        spec.left = left;
        spec.right = right;
        // With the default null id the piece starts unbound.
        spec.wall = wallId;
        // The bound widens in y alone, so it suits pieces running along x. A piece from (500, 0)
        // to (1500, 0) gets a box from y -150 to 150.
        spec.outline = {{{begin.x, begin.y - half, 0}}, {{end.x, end.y - half, 0}},
                        {{end.x, end.y + half, 0}}, {{begin.x, begin.y + half, 0}}};
        return builder->addRebar(spec);
    }
    // The "?" for a piece that cannot be opened differs from a handle and from the empty text of
    // an unbound piece, so neither can be matched by accident.
    static CString wallOf(AcDbObjectId pieceId)
    {
        CKvAcQTJJ* bar = nullptr;
        EXPECT_EQ(acdbOpenObject(bar, pieceId, AcDb::kForRead), Acad::eOk);
        if (!bar)
            return L"?";
        const CString hdl = bar->GetWallHdl();
        bar->close();
        return hdl;
    }
    static CString hdl(AcDbObjectId id) { return KvFun::cad::Handle2Str(id); }

    int masonry = 0, concrete = 0, qtjj = 0;
};

TEST_F(QiangLogicBinding, AdaptQTJJWall_UnboundPieceWithOneWallInsideItsBound_TakesIt)
{
    const AcDbObjectId w = wall(masonry, {0, 0, 0}, {3000, 0, 0});
    const AcDbObjectId p = piece({500, 0, 0}, {1500, 0, 0});
    // Cleared first so that the text compared below comes from this call alone.
    tessarel::cad::clearCommandLine();
    CQiangLogic::Instance()->AdaptQTJJWall(idArray({p}));
    EXPECT_EQ(wallOf(p), hdl(w));
    EXPECT_EQ(tessarel::cad::commandLine(), L"给砌体加筋关联合适的墙");
}

TEST_F(QiangLogicBinding, AdaptQTJJWall_PieceOnAConcreteWall_RebindsAndOneOnAMasonryWallStays)
{
    const AcDbObjectId w = wall(masonry, {0, 0, 0}, {3000, 0, 0});
    const AcDbObjectId other = wall(masonry, {0, 5000, 0}, {3000, 5000, 0});
    const AcDbObjectId shear = wall(concrete, {0, 9000, 0}, {3000, 9000, 0});
    // This piece lies on the masonry wall w but is bound to concrete at y 9000. The next one also
    // lies on w, yet is bound to masonry at y 5000, so only the kind of wall tells them apart.
    const AcDbObjectId wrong = piece({500, 0, 0}, {1500, 0, 0}, 0, 0, shear);
    const AcDbObjectId kept = piece({1600, 0, 0}, {2500, 0, 0}, 0, 0, other);
    CQiangLogic::Instance()->AdaptQTJJWall(idArray({wrong, kept}));
    EXPECT_EQ(wallOf(wrong), hdl(w));
    EXPECT_EQ(wallOf(kept), hdl(other)) << "a masonry wall is kept wherever it lies";
}

TEST_F(QiangLogicBinding, AdaptQTJJWall_TwoWallsInsideTheBound_PairedByAscendingLengths)
{
    const AcDbObjectId longWall = wall(masonry, {0, 0, 0}, {3000, 0, 0});
    const AcDbObjectId shortWall = wall(masonry, {0, 100, 0}, {1000, 100, 0});
    // Both pieces are 1000 long and both bounds take in both walls, so left plus right decides:
    // 900 here against 300 for the other. The longer is passed first, so input order would give
    // the wrong pairing.
    const AcDbObjectId longPiece = piece({0, 0, 0}, {1000, 0, 0}, 500, 400);
    const AcDbObjectId shortPiece = piece({0, 50, 0}, {1000, 50, 0}, 100, 200);
    CQiangLogic::Instance()->AdaptQTJJWall(idArray({longPiece, shortPiece}));
    EXPECT_EQ(wallOf(shortPiece), hdl(shortWall));
    EXPECT_EQ(wallOf(longPiece), hdl(longWall));
}

TEST_F(QiangLogicBinding, MatchQTJJWall_MorePiecesThanWalls_ExtraPiecesTakeTheShortestWall)
{
    const AcDbObjectId longWall = wall(masonry, {0, 0, 0}, {3000, 0, 0});
    const AcDbObjectId shortWall = wall(masonry, {0, 100, 0}, {1000, 100, 0});
    const AcDbObjectId a = piece({0, 0, 0}, {100, 0, 0}, 100, 0);
    const AcDbObjectId b = piece({0, 0, 0}, {100, 0, 0}, 200, 0);
    const AcDbObjectId c = piece({0, 0, 0}, {100, 0, 0}, 300, 0);
    // Pieces and walls go in longest first. Sorted, the pieces 100 and 200 take the walls of 1000
    // and 3000, and the third, 300, falls back to the shortest wall.
    EXPECT_EQ(CQiangLogic::Instance()->MatchQTJJWall(idArray({c, b, a}), idArray({longWall, shortWall})), 1);
    EXPECT_EQ(wallOf(a), hdl(shortWall));
    EXPECT_EQ(wallOf(b), hdl(longWall));
    EXPECT_EQ(wallOf(c), hdl(shortWall));
    const AcDbObjectId alone = piece({0, 0, 0}, {100, 0, 0});
    EXPECT_EQ(CQiangLogic::Instance()->MatchQTJJWall(idArray({alone}), AcDbObjectIdArray()), 1);
    EXPECT_EQ(wallOf(alone), CString()) << "no wall: the handle stays";
}

TEST_F(QiangLogicBinding, AttachQTJJWall_KeepsAWallWithinHalfItsWidthElseMovesToAFittingMasonryCandidate)
{
    struct Case {
        const char* name;
        double wallY;         // the bound wall's centre line
        bool moves;
    };
    // Half of 200 is 100, and a bound wall has to be nearer than that: 99 stays, exactly 100 does
    // not.
    const Case cases[] = {
        {"99 from the middle of a 200-wide wall: kept", 99, false},
        {"exactly 100 away: moved to the candidate 100 away on the other side", 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AcDbObjectId bound = wall(masonry, {0, c.wallY, 0}, {2000, c.wallY, 0}, 200);
        // The first two candidates must be passed over: this one lies right under the piece but is
        // concrete, and the next is masonry but runs across it. The third is exactly 100 away and
        // is accepted, although that distance is too far for keeping a bound wall.
        const AcDbObjectId shear = wall(concrete, {0, 0, 0}, {2000, 0, 0}, 200);
        const AcDbObjectId across = wall(masonry, {1000, -1000, 0}, {1000, 1000, 0}, 200);
        const AcDbObjectId other = wall(masonry, {0, -100, 0}, {2000, -100, 0}, 200);
        const AcDbObjectId p = piece({500, 0, 0}, {1500, 0, 0}, 0, 0, bound);
        CQiangLogic::Instance()->AttachQTJJWall(p, idArray({shear, across, other}));
        EXPECT_EQ(wallOf(p), hdl(c.moves ? other : bound));
    }
}

TEST_F(QiangLogicBinding, AttachQTJJWall_NoFittingCandidate_HandleStays)
{
    // The wall is 500 away, too far both as the present binding and as a candidate, yet the old
    // handle is not cleared.
    const AcDbObjectId far = wall(masonry, {0, 500, 0}, {2000, 500, 0}, 200);
    const AcDbObjectId p = piece({500, 0, 0}, {1500, 0, 0}, 0, 0, far);
    CQiangLogic::Instance()->AttachQTJJWall(p, idArray({far}));
    EXPECT_EQ(wallOf(p), hdl(far));
}

TEST_F(QiangLogicBinding, QJJJAdaptWall_RebindsUnboundAndDeadHandles_KeepsAnyValidObject)
{
    const AcDbObjectId w = wall(masonry, {0, 0, 0}, {3000, 0, 0});
    const int zhu = component(201);
    const AcDbObjectId col = column(zhu, 9000, 9000);
    const AcDbObjectId unbound = piece({200, 0, 0}, {800, 0, 0});
    const AcDbObjectId onColumn = piece({1000, 0, 0}, {1500, 0, 0}, 0, 0, col);
    const AcDbObjectId dead = piece({1600, 0, 0}, {2200, 0, 0});
    {
        CKvAcQTJJ* bar = nullptr;
        ASSERT_EQ(acdbOpenObject(bar, dead, AcDb::kForWrite), Acad::eOk);
        // The handle is meant to lead to no object, unlike the empty one of the unbound piece;
        // both must be bound anew.
        bar->SetWallHdl(L"FFFFFF");
        bar->close();
    }
    EXPECT_EQ(CQiangCmds::Instance()->QJJJAdaptWall(), RTNORM);
    EXPECT_EQ(wallOf(unbound), hdl(w));
    EXPECT_EQ(wallOf(dead), hdl(w));
    // A column is no wall, but its handle leads to a valid object, so the command keeps it.
    // AdaptQTJJWall is stricter and replaces a binding to a concrete wall.
    EXPECT_EQ(wallOf(onColumn), hdl(col));
}

} // namespace
