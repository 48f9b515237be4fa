// ComAct and BGOpr over members: widths, insert points, slope, elevations in mm, group handles.
#include <gtest/gtest.h>

#include "KernelFloor.h"
#include "cad/AcDbLine.h"
#include "suite/entities/EntBG.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/kernel/BGOpr.h"
#include "suite/kernel/ComAct.h"
#include "suite/kernel/SLPubFun.h"

namespace {

// Each test gets a new floor, whose database is the working drawing while the test runs.
class MemberActions : public ::testing::Test {
protected:
    kerneltest::Floor floor;

    // A beam 6000 long whose top runs from 3000 at its start to 3600 at its end, 600 deep.
    AcDbObjectId slopedBeam()
    {
        const AcDbObjectId id = floor.beam({0, 0, 0}, {6000, 0, 0}, 300);
        // The flat levels 2400 and 3000 give the depth of 600, then the line raises the top
        // towards the end. The bottom follows at the same depth, from 2400 at the start to 3000 at
        // the end.
        kerneltest::openedWrite<CKvAcLiang>(id, [](CKvAcLiang& b) {
            b.SetDiBG(2400);
            b.SetDingBG(3000);
            b.SetBGData(std::make_unique<OdBGLine>(3000.0, 3600.0));
        });
        return id;
    }
};

TEST_F(MemberActions, Elevations_RangeAndValuesAlongTheAxis)
{
    const AcDbObjectId beam = slopedBeam();
    EXPECT_TRUE(ComAct::IsLean(beam));
    int mode = -7;
    double lo = 0, hi = 0;
    // The two extremes come from opposite ends: the lowest bottom is at the start and the highest
    // top at the end.
    ASSERT_TRUE(BGOpr::GetBGMost(beam, mode, lo, hi, 0));
    EXPECT_DOUBLE_EQ(lo, 2400);
    EXPECT_DOUBLE_EQ(hi, 3600);
    double bottomMost = 0, topMost = 0;
    ASSERT_TRUE(BGOpr::GetBG(beam, bottomMost, topMost, 0));
    EXPECT_DOUBLE_EQ(bottomMost, 2400);
    EXPECT_DOUBLE_EQ(topMost, 3600);
    double lowest = 0;
    ASSERT_TRUE(BGOpr::GetBGBottomMost(beam, lowest, 0));
    EXPECT_DOUBLE_EQ(lowest, 2400);
    // The point lies 500 off the axis and is taken at its foot on it, halfway along: 3000 + 600 *
    // 3000 / 6000 = 3300.
    EXPECT_DOUBLE_EQ(BGOpr::GetDingBGAtPoint(beam, AcGePoint3d(3000, 500, 0), 0), 3300);
    // At the end the top is 3600, and 600 less gives 3000.
    EXPECT_DOUBLE_EQ(BGOpr::GetDiBGAtPoint(beam, AcGePoint3d(6000, 0, 0), 0), 3000);
    EXPECT_DOUBLE_EQ(BGOpr::GetDiBGAtPoint(beam, AcGePoint3d(-500, 0, 0), 0), 2400) << "held at the start";
    kerneltest::openedWrite<CKvAcLiang>(beam, [](CKvAcLiang& b) {
        EXPECT_DOUBLE_EQ(b.GetStartDingbg(), 3000);
        EXPECT_DOUBLE_EQ(b.GetEndDingbg(), 3600);
        EXPECT_DOUBLE_EQ(b.GetStartDibg(), 2400);
        EXPECT_DOUBLE_EQ(b.GetEndDibg(), 3000);
    });

    boost::shared_ptr<CEntBG> bg = BGOpr::GetEntBG(beam);
    ASSERT_TRUE(bg);
    AcGeDoubleArray top;
    // Asserted, since top[1] is read next and needs a filled array.
    ASSERT_EQ(bg->GetBG(2, 0, top), 1);
    EXPECT_DOUBLE_EQ(top[1], 3600);
}

TEST_F(MemberActions, ForeignObject_AnswersNothingAndLeavesOutputs)
{
    const AcDbObjectId line = floor.append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)));
    // Distinct starting values, so an output that was written, or swapped with another, shows up.
    double lo = 11, hi = 22, width = 5, left = 9;
    EXPECT_FALSE(BGOpr::GetBGMost(line, lo, hi));
    EXPECT_FALSE(BGOpr::GetBG(line, lo, hi, 0));
    EXPECT_FALSE(BGOpr::GetBGBottomMost(line, lo, 0));
    EXPECT_EQ(lo, 11);
    EXPECT_EQ(hi, 22);
    EXPECT_FALSE(BGOpr::GetEntBG(line));
    EXPECT_FALSE(ComAct::IsLean(line));
    EXPECT_EQ(ComAct::GetWidth(line, width, left), 0);
    // The width is the exception among the outputs: it is set to 0, while left keeps its 9.
    EXPECT_EQ(width, 0) << "width 0 when none";
    EXPECT_EQ(left, 9);
}

TEST_F(MemberActions, LevelsAndDefaults_SuiteEntitiesOnOneLevelForeignObjectsOnNone)
{
    const AcDbObjectId beam = floor.beam({0, 0, 0}, {6000, 0, 0}, 300);
    const AcDbObjectId line = floor.append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)));
    EXPECT_EQ(SLPubFun::GetLevel(beam), 0);
    EXPECT_EQ(SLPubFun::GetLevel(line), -1);
    AcDbObjectIdArray ids;
    // The foreign line goes in first, so the beam has to move up to place 0 when the line is
    // removed.
    ids.append(line);
    ids.append(beam);
    // The answer is the number of ids removed, not the number left.
    EXPECT_EQ(SLPubFun::RemoveEntNotOnSameLevel(ids, 0), 1);
    ASSERT_EQ(ids.length(), 1);
    EXPECT_EQ(ids[0], beam);

    int mode = 7;
    double lower = 11, upper = 22;
    EXPECT_EQ(BGOpr::GetBGDefault(beam, mode, lower, upper), 0) << "no component";
    EXPECT_EQ(BGOpr::GetBGDefault(line, mode, lower, upper), 0);
    EXPECT_EQ(mode, 7);
    EXPECT_EQ(lower, 11);
    EXPECT_EQ(upper, 22);
}

TEST_F(MemberActions, WidthAndInsertPoint_OfLineAndPointMembers)
{
    const AcDbObjectId beam = floor.beam({0, 0, 0}, {6000, 0, 0}, 300);
    const AcDbObjectId column = floor.column({1000, 2000, 0});
    double width = 0, left = 0;
    ASSERT_EQ(ComAct::GetWidth(beam, width, left), 1);
    EXPECT_EQ(width, 300);
    // Half of the width of 300, as the beam lies centred on its axis.
    EXPECT_EQ(left, 150);
    EXPECT_TRUE(ComAct::GetInsertPt(column).isEqualTo(AcGePoint3d(1000, 2000, 0)));
    // A beam with level top and bottom is not lean; the sloped beam of the elevation test is.
    EXPECT_FALSE(ComAct::IsLean(beam));
}

TEST_F(MemberActions, VectorX_OfPointAndLineMembers)
{
    const AcDbObjectId beam = floor.beam({0, 0, 0}, {0, -6000, 0}, 300);
    const AcDbObjectId column = floor.column({1000, 2000, 0});
    // The direction from start to end at unit length: (0, -6000) becomes (0, -1). A beam drawn the
    // other way would give (0, 1).
    EXPECT_TRUE(ComAct::GetVectorX(beam).isEqualTo(AcGeVector3d(0, -1, 0)));
    EXPECT_TRUE(ComAct::GetVectorX(column).isEqualTo(AcGeVector3d::kXAxis));
    // The null id has no direction and gives the zero vector, so a caller must check the length
    // before normalizing.
    EXPECT_TRUE(ComAct::GetVectorX(AcDbObjectId()).isZeroLength());
}

TEST_F(MemberActions, GroupHandle_StoredOnTheMember)
{
    const AcDbObjectId beam = floor.beam({0, 0, 0}, {6000, 0, 0});
    // Starts from a value other than the one stored below, so the last check can only pass if the
    // handle was really read back.
    AcDbHandle handle(0x2A);
    EXPECT_EQ(ComAct::GetGroupHandle(beam, handle), 0);
    ASSERT_EQ(ComAct::SetGroupHandle(beam, AcDbHandle(0x1F3)), 1);
    ASSERT_EQ(ComAct::GetGroupHandle(beam, handle), 1);
    EXPECT_EQ(handle.value(), 0x1F3u);
}

} // namespace

namespace {

TEST_F(MemberActions, TopAndBottom_TheHighestTopAndTheLowestBottom)
{
    const AcDbObjectId beam = slopedBeam();
    EXPECT_DOUBLE_EQ(BGOpr::GetDingBG(beam, 0), 3600);
    EXPECT_DOUBLE_EQ(BGOpr::GetDiBG(beam, 0), 2400);
    // With no member to read, the elevation is 0.
    EXPECT_DOUBLE_EQ(BGOpr::GetDingBG(AcDbObjectId(), 0), 0);
}

TEST_F(MemberActions, WallFinishKinds_DadoAndSkirting)
{
    // Appends a finish of the given kind to the floor and returns its id; the three below differ
    // in nothing else.
    auto finish = [&](int kind) {
        auto* f = new CKvAcWallDerocate;
        f->SetKind(kind);
        return floor.append(f);
    };
    const AcDbObjectId dado = finish(CKvAcWallDerocate::kQiangQun);
    const AcDbObjectId skirting = finish(CKvAcWallDerocate::kTiJiao);
    const AcDbObjectId plain = finish(CKvAcWallDerocate::kWallDe);
    EXPECT_EQ(ComAct::IsQiangQun(dado), 1);
    EXPECT_EQ(ComAct::IsTiJiao(dado), 0);
    EXPECT_EQ(ComAct::IsTiJiao(skirting), 1);
    // Each answer is 0 or 1, so a sum of 0 means that a plain finish is neither kind.
    EXPECT_EQ(ComAct::IsQiangQun(plain) + ComAct::IsTiJiao(plain), 0);
    EXPECT_EQ(ComAct::IsQiangQun(slopedBeam()), 0);
}

TEST_F(MemberActions, AppendTypeModifyToADrawing_MarksEverySuiteEntity)
{
    const AcDbObjectId beam = slopedBeam();
    const AcDbObjectId wall = floor.append(new CKvAcWall);
    const AcDbObjectId line = floor.append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    // The wall starts with a mark of its own and the beam with none set here, so the call below
    // meets both cases.
    kerneltest::openedWrite<CKvAcEntity>(wall, [](CKvAcEntity& e) { e.AppendTypeModify(1); });

    // The beam and the wall are counted and the line is not, as it is no suite entity.
    EXPECT_EQ(SLPubFun::AppendTypeModify(&floor.db, 20), 2);

    for (AcDbObjectId id : {beam, wall}) {
        CKvAcEntity* e = nullptr;
        ASSERT_EQ(acdbOpenObject(e, id, AcDb::kForRead), Acad::eOk);
        // 20 is 16 + 4, so both bits must be set; masking ignores other marks, such as the 1 given
        // to the wall.
        EXPECT_EQ(e->GetTypeModify() & 20, 20);
        e->close();
    }
    (void)line;
}

} // namespace

namespace {

TEST_F(MemberActions, ChangeLiangZZShowStyle_GivesEverySupportItsModesStyleOnce)
{
    // No project: no layer row, control mode 0, the spans-alone style.
    auto* zz = new CKvAcLiangZZ;
    // Any style other than the expected 35 would do; it makes the first call have something to
    // change.
    zz->SetShowStyle(3);
    const AcDbObjectId id = floor.append(zz);
    // Called without a drawing, it reaches this floor's support, the floor's database being the
    // working one. The answer counts the supports changed.
    EXPECT_EQ(ComAct::ChangeLiangZZShowStyle(), 1);
    kerneltest::openedWrite<CKvAcLiangZZ>(id, [](CKvAcLiangZZ& s) { EXPECT_EQ(s.GetShowStyle(), 35); });
    // Naming the same drawing finds the support already at 35, so nothing is counted a second
    // time.
    EXPECT_EQ(ComAct::ChangeLiangZZShowStyle(&floor.db), 0) << "already in style";
}

} // namespace
