// Span queries: the beam under a span, and the small direction and point helpers.
#include <cmath>

#include <gmock/gmock.h>

#include "beam/logic/tests/FramedFloor.h"
#include "cad/AcDbPolyline.h"

namespace {

// Recognises small floors of columns and beams, then asks CLiangLogic which beam piece lies under
// a span index and compares the answer with the ids beam() handed back. The support object's id
// comes from the recognition result, so those tests assert that recognition succeeded before using
// it. The direction and point helpers need no floor and are called with plain geometry.
class SpanQueriesTest : public FramedFloor<RecogniseFloor> {};

// The protected helpers, reached through a copy of the logic.
struct SpanHelpers : CLiangLogic {
    // The helpers run on a copy of the singleton as it stands, and the using lines make them
    // callable from the tests.
    SpanHelpers() : CLiangLogic(*CLiangLogic::Instance()) {}
    using CLiangLogic::GetPolyFromZZ;
    using CLiangLogic::GetPtIndex;
    using CLiangLogic::IsSameDirc;
};

TEST_F(SpanQueriesTest, GetAttachLiang_EachSpanAnswersThePieceUnderIt)
{
    column(zhu, 0, 0);
    column(zhu, 6000, 0);
    column(zhu, 10000, 0);
    // Three points make two pieces, and the column at x 6000 puts a support at their joint, so
    // piece k is expected under span k.
    const auto pieces = beam(kjl, {{0, 0, 0}, {6000, 0, 0}, {10000, 0, 0}});
    const Recognised r = recognise(pieces);
    ASSERT_EQ(RTNORM, r.result);
    ASSERT_EQ(2u, r.spans.size());

    CLiangLogic* logic = CLiangLogic::Instance();
    for (int k = 0; k < 2; ++k) {
        AcDbObjectId byZZ, byPiece;
        EXPECT_EQ(1, logic->GetAttachLiang(r.zzId, k, byZZ)) << k;
        EXPECT_EQ(pieces[k], byZZ) << k;
        // The other piece is passed in: for k = 0 it is pieces[1], yet pieces[0] is expected, so
        // the span index decides and not the piece given.
        EXPECT_EQ(1, logic->GetKuaClosestLiang(k, pieces[1 - k], byPiece)) << k;
        EXPECT_EQ(pieces[k], byPiece) << k;
    }
    // With two spans the valid indexes are 0 and 1; these are the nearest ones outside.
    for (int bad : {-1, 2}) {
        AcDbObjectId out;
        EXPECT_EQ(0, logic->GetAttachLiang(r.zzId, bad, out)) << bad;
        EXPECT_EQ(0, logic->GetKuaClosestLiang(bad, pieces[0], out)) << bad;
    }
}

TEST_F(SpanQueriesTest, GetAttachLiang_WithoutSupportOrBeams_AnswersZero)
{
    const auto lone = beam(kjl, {{0, 5000, 0}, {6000, 5000, 0}});
    CLiangLogic* logic = CLiangLogic::Instance();
    AcDbObjectId out;
    // A beam that was never recognised has no support object, so no span to ask about.
    EXPECT_EQ(0, logic->GetKuaClosestLiang(0, lone[0], out));
    // A beam's own id, or a null id, given in the support object's place also answers 0.
    EXPECT_EQ(0, logic->GetAttachLiang(lone[0], 0, out));
    EXPECT_EQ(0, logic->GetAttachLiang(AcDbObjectId(), 0, out));
}

TEST_F(SpanQueriesTest, IsSameDirc_AngleAboutZWithinTheToleranceOfZeroOrFullTurn)
{
    // In radians, about 5.73 degrees: 5 degrees is 0.087 and passes, 6 degrees is 0.105 and does
    // not.
    const double tol = 0.1;
    struct Case {
        double degrees;
        int same;
    } cases[] = {{0, 1}, {5, 1}, {-5, 1}, {6, 0}, {-6, 0}, {90, 0}, {180, 0}};
    SpanHelpers helpers;
    for (const Case& c : cases) {
        const double a = c.degrees * M_PI / 180;
        EXPECT_EQ(c.same, helpers.IsSameDirc(AcGeVector3d(1, 0, 0), AcGeVector3d(std::cos(a), std::sin(a), 0), tol))
            << c.degrees;
    }
}

TEST_F(SpanQueriesTest, GetPtIndex_FirstPointCloserThan500)
{
    AcGePoint3dArray pts;
    pts.append(AcGePoint3d(1000, 0, 0));
    pts.append(AcGePoint3d(500, 0, 0));
    pts.append(AcGePoint3d(100, 0, 0));
    SpanHelpers helpers;
    // The distances are 700, 200 and 200, so index 1 wins the tie by coming first.
    EXPECT_EQ(1, helpers.GetPtIndex(AcGePoint3d(300, 0, 0), pts, 0));
    // The distances are 1000, 500 and 100: the point at exactly 500 is passed over for the last
    // one.
    EXPECT_EQ(2, helpers.GetPtIndex(AcGePoint3d(0, 0, 0), pts, 1e6));
    EXPECT_EQ(-1, helpers.GetPtIndex(AcGePoint3d(0, 2000, 0), pts, 1e6));
    EXPECT_EQ(-1, helpers.GetPtIndex(AcGePoint3d(1500, 0, 0), pts, 0)); // exactly 500 away is not closer
}

TEST_F(SpanQueriesTest, GetPolyFromZZ_GivesNoOutline)
{
    column(zhu, 0, 0);
    const Recognised r = recognise(beam(kjl, {{0, 0, 0}, {6000, 0, 0}}));
    // Asserted first, so that the 0 below is the answer for a real support object and not for a
    // null id.
    ASSERT_EQ(RTNORM, r.result);
    AcDbPolyline poly;
    EXPECT_EQ(0, SpanHelpers().GetPolyFromZZ(r.zzId, poly));
    EXPECT_EQ(0u, poly.numVerts());
}

} // namespace
