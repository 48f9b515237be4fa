// Support editing and span rebuild on recognised beams: which points a pick switches, which
// candidates are offered, and how the spans follow the support points.
#include <gmock/gmock.h>

#include "beam/logic/tests/FramedFloor.h"

namespace {

// Recognises a beam lying on columns, changes its support points or spans through CLiangLogic, and
// reads the outcome back from the support object by its id. Points switched off and candidates on
// offer are both read from the object's closed points. Each helper closes the object again before
// returning, so that the next logic call can open it.
class SupportEditingTest : public FramedFloor<RecogniseFloor> {
protected:
    // A beam from 0 to 6000 on columns at the given x.
    Recognised onColumns(const std::vector<double>& xs)
    {
        for (double x : xs)
            column(zhu, x, 0);
        return recognise(beam(kjl, {{0, 0, 0}, {6000, 0, 0}}));
    }
    // Replaces the support points directly, without going through a pick. The tests that look at
    // spans afterwards call EditZZ to make the spans follow.
    static void setPoints(AcDbObjectId zzId, const std::vector<double>& xs)
    {
        AcGePoint3dArray pts;
        for (double x : xs)
            pts.append(AcGePoint3d(x, 0, 0));
        CKvAcLiangZZ* zz = nullptr;
        // A failed assertion here leaves only this helper, and the calling test carries on.
        ASSERT_EQ(Acad::eOk, acdbOpenObject(zz, zzId, AcDb::kForWrite));
        zz->SetZZPoint(pts);
        zz->close();
    }
    // The x of each closed point, in stored order; the list is also empty when the object cannot
    // be opened.
    static std::vector<double> closedX(AcDbObjectId zzId)
    {
        AcGePoint3dArray pts;
        CKvAcLiangZZ* zz = nullptr;
        if (acdbOpenObject(zz, zzId, AcDb::kForRead) != Acad::eOk)
            return {};
        zz->GetZZClosed(pts);
        zz->close();
        std::vector<double> xs;
        for (int i = 0; i < pts.length(); ++i)
            xs.push_back(pts[i].x);
        return xs;
    }
    // Answers -1 when the object cannot be opened, which no real count can equal.
    static int spanCount(AcDbObjectId zzId)
    {
        CKvAcLiangZZ* zz = nullptr;
        if (acdbOpenObject(zz, zzId, AcDb::kForRead) != Acad::eOk)
            return -1;
        const int n = zz->GetKuaCount();
        zz->close();
        return n;
    }

};

TEST_F(SupportEditingTest, EditZZPt_PickExactly200Away_SwitchesNothing_199Point9SwitchesThePoint)
{
    const Recognised r = onColumns({0, 6000});
    ASSERT_EQ(RTNORM, r.result);
    CLiangLogic* logic = CLiangLogic::Instance();
    // The limit is strict: the support at 0 is exactly 200 from the pick and stays as it is.
    EXPECT_EQ(0, logic->EditZZPt(r.zzId, AcGePoint3d(200, 0, 0)));
    EXPECT_TRUE(closedX(r.zzId).empty());
    EXPECT_EQ(1, logic->EditZZPt(r.zzId, AcGePoint3d(199.9, 0, 0)));
    // The closed point is the support at 0 itself, not the picked position 199.9.
    EXPECT_THAT(closedX(r.zzId), ::testing::ElementsAre(::testing::DoubleNear(0, 1e-6)));
    // Picked again, the closed point comes back as a support point.
    EXPECT_EQ(1, logic->EditZZPt(r.zzId, AcGePoint3d(100, 0, 0)));
    EXPECT_TRUE(closedX(r.zzId).empty());
}

TEST_F(SupportEditingTest, ShowAllPtCanBeZZ_CandidateWithin10OfASupportIsNotOffered_At10ItIs)
{
    struct Case {
        double shiftedSupport;
        std::vector<double> offered;
    };
    // The candidate is the column at 3000. A support at 3009.9 is 9.9 away and hides it; one at
    // 3010 is exactly 10 away and does not. The ends still have supports right on them, so they
    // are not offered in either case.
    const Case cases[] = {{3009.9, {}}, {3010.0, {3000.0}}};
    const Recognised r = onColumns({0, 3000, 6000});
    ASSERT_EQ(RTNORM, r.result);
    AcDbObjectIdArray beams;
    // ShowAllPtCanBeZZ is asked by beam and gives the support object's id back, so a beam is
    // needed first.
    CLiangLogic::Instance()->GetLiang(r.zzId, beams);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shiftedSupport);
        setPoints(r.zzId, {0, c.shiftedSupport, 6000});
        AcGePoint3dArray saved;
        AcDbObjectId zzId;
        ASSERT_EQ(RTNORM, CLiangLogic::Instance()->ShowAllPtCanBeZZ(beams[0], saved, zzId));
        EXPECT_EQ(r.zzId, zzId);
        // The supports in force, counted apart from the candidates, which are read from the closed
        // points.
        EXPECT_EQ(3, saved.length());
        std::vector<double> offered = closedX(r.zzId);
        ASSERT_EQ(c.offered.size(), offered.size());
        for (size_t i = 0; i < offered.size(); ++i)
            EXPECT_NEAR(c.offered[i], offered[i], 1e-6);
    }
}

TEST_F(SupportEditingTest, EditZZ_ApplyAfterRemovingMiddleSupportOfThreeSpans_TheThirdSpanGoes)
{
    const Recognised r = onColumns({0, 2000, 4000, 6000});
    ASSERT_EQ(RTNORM, r.result);
    ASSERT_EQ(3, spanCount(r.zzId));
    // Without 4000 the supports bound two spans, 0 to 2000 and 2000 to 6000.
    setPoints(r.zzId, {0, 2000, 6000});
    EXPECT_EQ(RTNORM, CLiangLogic::Instance()->EditZZ(r.zzId));
    ASSERT_EQ(2, spanCount(r.zzId));
    CKvAcLiangZZ* zz = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(zz, r.zzId, AcDb::kForRead));
    // The second span, once 2000 to 4000, now has to reach the last support.
    EXPECT_THAT(zz->GetKua(1)->GetBeginPoint(), NearPoint(2000, 0));
    EXPECT_THAT(zz->GetKua(1)->GetEndPoint(), NearPoint(6000, 0));
    zz->close();
}

TEST_F(SupportEditingTest, AdjustKuaByPt_FewerThanTwoPoints_LeavesEverySpan)
{
    const Recognised r = onColumns({0, 3000, 6000});
    ASSERT_EQ(RTNORM, r.result);
    AcGePoint3dArray one;
    one.append(AcGePoint3d(0, 0, 0));
    // One point, or none, cannot bound a span, so after both calls the two spans from recognition
    // must still be there.
    CLiangLogic::Instance()->AdjustKuaByPt(one, r.zzId);
    CLiangLogic::Instance()->AdjustKuaByPt(AcGePoint3dArray(), r.zzId);
    EXPECT_EQ(2, spanCount(r.zzId));
}

TEST_F(SupportEditingTest, AdjustKuaByLiang_Spans2000And600_ReachAtTheSharedSupportIs300)
{
    // A beam line parallel to the spans is found at a span end only within the reach there: at
    // the shared support, half the 600 span caps the 2000 span's end as well as the 600's begin.
    struct Case {
        double offset;
        bool moved;
        double y; // each case on a line of its own
    };
    // Either side of the reach of 300. Half of the 2000 span alone would be 1000 and would take in
    // both offsets, so the 301 case shows that the shorter span sets the limit.
    const Case cases[] = {{299.0, true, 10000.0}, {301.0, false, 20000.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        const double y = c.y;
        for (double x : {0.0, 2000.0, 2600.0})
            column(zhu, x, y);
        const Recognised r = recognise(beam(kjl, {{0, y, 0}, {2600, y, 0}}));
        ASSERT_EQ(RTNORM, r.result);
        ASSERT_EQ(2u, r.spans.size());
        // The reach follows from the span lengths, so they are checked before the offsets mean
        // anything.
        ASSERT_NEAR(2000.0, r.spans[0].second.x - r.spans[0].first.x, 1e-6);
        ASSERT_NEAR(600.0, r.spans[1].second.x - r.spans[1].first.x, 1e-6);
        // Runs past both ends of the spans, so at the shared support only its distance to the side
        // decides.
        const AcDbObjectIdArray parallel = beam(kjl, {{-1000, y + c.offset, 0}, {4000, y + c.offset, 0}});

        CLiangLogic::Instance()->AdjustKuaByLiang(r.zzId, parallel);

        CKvAcLiangZZ* zz = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(zz, r.zzId, AcDb::kForRead));
        ASSERT_EQ(2, zz->GetKuaCount());
        const double expectedY = c.moved ? y + c.offset : y;
        EXPECT_THAT(zz->GetKua(0)->GetEndPoint(), NearPoint(2000, expectedY));
        // Both spans must end up at the same point, moved or not, or they would no longer meet at
        // the support.
        EXPECT_THAT(zz->GetKua(1)->GetBeginPoint(), NearPoint(2000, expectedY));
        zz->close();
    }
}

TEST_F(SupportEditingTest, EditZZ_AddedSupportInsideASpan_AppendsASpan)
{
    const Recognised r = onColumns({0, 6000});
    ASSERT_EQ(RTNORM, r.result);
    // The point at 2500 splits the single span into 0 to 2500 and 2500 to 6000.
    setPoints(r.zzId, {0, 2500, 6000});
    EXPECT_EQ(RTNORM, CLiangLogic::Instance()->EditZZ(r.zzId));
    EXPECT_EQ(2, spanCount(r.zzId));
}

} // namespace
