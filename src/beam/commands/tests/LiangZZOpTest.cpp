// The support-object operation (key -5) as the kernel and the commands reach it.
#include <gmock/gmock.h>

#include "beam/commands/tests/BeamCommandFloor.h"
#include "beam/logic/tests/FramedFloor.h"
#include "cad/AcGeLinearEnt3d.h"
#include "cad/AcGeMatrix3d.h"
#include "ops/LiangZZOp.h"
#include "suite/kernel/RegistOpSingle.h"

namespace {

// Takes the support-object operation from the registry under key -5 and calls it through the base
// interface, as other callers would. Each test recognises a beam first, because recognition makes
// the support object that the operation works on. Results are then read back from that object,
// opened for read and closed again before the next call.
class LiangZZOpTest : public FramedFloor<BeamCommandFloor> {
protected:
    void SetUp() override
    {
        FramedFloor::SetUp();
        CGjOp* op = nullptr;
        ASSERT_TRUE(CRegistOpSingle::GetMe(-5, op));
        zzOp = op;
    }
    CGjOp* zzOp = nullptr;
};

TEST_F(LiangZZOpTest, RegisteredUnderMinus5_ClaimsSupportObjectsOnlyAndReadsTheirComponent)
{
    const Recognised r = recognise(beam(kjl, {{0, 0, 0}, {6000, 0, 0}}));
    ASSERT_EQ(RTNORM, r.result);
    AcDbObjectIdArray beams;
    CLiangLogic::Instance()->GetLiang(r.zzId, beams);
    EXPECT_EQ(zzOp, CLiangZZOp::Instance());
    EXPECT_EQ(1, zzOp->IsMyEnt(r.zzId));
    EXPECT_EQ(0, zzOp->IsMyEnt(beams[0]));
    EXPECT_EQ(0, zzOp->IsMyComType(101));
    // A start value that is no component id here catches a call that answers 1 without writing the
    // id.
    int comId = -7;
    EXPECT_EQ(1, zzOp->GetComId(r.zzId, comId));
    EXPECT_EQ(kjl, comId);
    EXPECT_EQ(0, zzOp->SetUseDefaultBG(r.zzId));
}

TEST_F(LiangZZOpTest, UpdateByGjFlex_UnopenableObjectAnswers1Silently_BeginGripMovesOntoFirstSpan)
{
    // The null id cannot be opened. The answer 1 is the same as for a successful update, so the
    // empty box list is what shows that the failure is silent.
    EXPECT_EQ(1, zzOp->UpdateByGjFlex(AcDbObjectId(), AcGePoint2d(0, 0), 0.0, 1));
    EXPECT_TRUE(boxTexts().empty());

    const Recognised r = recognise(beam(kjl, {{0, 0, 0}, {6000, 0, 0}}));
    ASSERT_EQ(RTNORM, r.result);
    // The grip point lies 300 off the beam's axis. The span must begin at (1000, 0), the foot of
    // that point on the axis y = 0, not at the point itself.
    EXPECT_EQ(1, zzOp->UpdateByGjFlex(r.zzId, AcGePoint2d(1000, 300), 0.0, 1));
    CKvAcLiangZZ* zz = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(zz, r.zzId, AcDb::kForRead));
    EXPECT_THAT(zz->GetKua(0)->GetBeginPoint(), NearPoint(1000, 0));
    zz->close();
    EXPECT_TRUE(boxTexts().empty());
}

TEST_F(LiangZZOpTest, MirrorEntImp_PerpendicularMirrorReversesSpans_ParallelKeepsThem)
{
    // The column at 2000 divides the beam unevenly into 2000 and 4000.
    column(zhu, 2000, 0);
    const Recognised r = recognise(beam(kjl, {{0, 0, 0}, {6000, 0, 0}}));
    ASSERT_EQ(RTNORM, r.result);
    auto firstSpanBegin = [&] {
        CKvAcLiangZZ* zz = nullptr;
        EXPECT_EQ(Acad::eOk, acdbOpenObject(zz, r.zzId, AcDb::kForRead));
        const AcGePoint3d pt = zz->GetKua(0)->GetBeginPoint();
        zz->close();
        return pt;
    };
    const AcGePoint3d before = firstSpanBegin();
    AcGeMatrix3d parallel;
    parallel.setToMirroring(AcGeLine3d(AcGePoint3d(0, 0, 0), AcGeVector3d::kXAxis));
    EXPECT_EQ(1, zzOp->MirrorEntImp(r.zzId, parallel));
    EXPECT_THAT(firstSpanBegin(), NearPoint(before.x, before.y));
    AcGeMatrix3d perpendicular;
    // Mirroring across the y axis turns the beam's x direction round, so the span that began at
    // 6000 comes first. The stored points are not mirrored here: the expected begin is 6000, not
    // -6000 or 0.
    perpendicular.setToMirroring(AcGeLine3d(AcGePoint3d(0, 0, 0), AcGeVector3d::kYAxis));
    EXPECT_EQ(1, zzOp->MirrorEntImp(r.zzId, perpendicular));
    EXPECT_THAT(firstSpanBegin(), NearPoint(6000, 0));
}

} // namespace
