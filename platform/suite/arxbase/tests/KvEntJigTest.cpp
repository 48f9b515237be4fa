// The continuous jig: what one drag answers for each script answer, the segment it reports and
// the outline of a polyline of a derived class.
#include "suite/arxbase/KvEntJig.h"

#include "cad/AcRxClass.h"
#include "suite/arxbase/KvFunGeo.h"
#include "win32/ScriptQueue.h"
#include "DrawingFixture.h"

#include <cmath>

namespace {

// The hooks the module's jigs fill, left empty: only the base's answers are looked at.
class BareJig : public CKvContinuosJig {
public:
    void BeginAt(const AcGePoint3d& point) override
    {
        SetPrePt(point);
        PushPtInfo(point);
    }
    int AddPoint() override { return PushPtInfo(GetLastPt()); }
    void UndoPoint() override {}
    int ClosePline() override { return 0; }
    int CancelPline() override { return 0; }
    int CanFinish() override { return 1; }
};

class DerivedPolyline : public AcDbPolyline {
public:
    ACRX_DECLARE_MEMBERS(DerivedPolyline);
};
ACRX_DXF_DEFINE_MEMBERS(DerivedPolyline, AcDbPolyline, 29, 63, 0, DERIVEDPOLYLINE, TESSARELTEST)

} // namespace

class ContinuousJig : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        tessarel::script::InputQueue::instance().clear();
    }
    void TearDown() override
    {
        tessarel::script::InputQueue::instance().clear();
        DrawingTest::TearDown();
    }
    static void queue(std::initializer_list<const wchar_t*> lines)
    {
        for (const wchar_t* line : lines)
            tessarel::script::InputQueue::instance().push(line);
    }
};

TEST_F(ContinuousJig, DoItSub_AnswersPointsKeywordsEnterAndCancel)
{
    BareJig jig;
    jig.BeginAt(AcGePoint3d(0, 0, 0));
    queue({L"100,0", L"U", L"C", L"", L"<esc>"});
    EXPECT_EQ(jig.doItSub(1), 0);
    EXPECT_TRUE(jig.GetLastPt().isEqualTo(AcGePoint3d(100, 0, 0)));
    AcGePoint3d begin, end;
    ASSERT_TRUE(jig.GetEntBeginPt(begin) && jig.GetEntEndPt(end));
    EXPECT_TRUE(begin.isEqualTo(AcGePoint3d(0, 0, 0)));
    EXPECT_TRUE(end.isEqualTo(AcGePoint3d(100, 0, 0)));
    EXPECT_EQ(jig.doItSub(1), 1);
    EXPECT_EQ(jig.GetKeyWord(), L"U");
    EXPECT_EQ(jig.doItSub(1), 2);
    EXPECT_EQ(jig.GetKeyWord(), L"C");
    EXPECT_EQ(jig.doItSub(1), -1);
    EXPECT_EQ(jig.doItSub(1), -4);
    EXPECT_FALSE(tessarel::script::InputQueue::instance().failure().has_value());
}

TEST_F(ContinuousJig, ArcSegments_LeaveTangentToTheChordBefore_LineModeComesBack)
{
    BareJig jig;
    jig.BeginAt(AcGePoint3d(0, 0, 0));
    queue({L"100,0", L"A", L"100,100", L"L", L"0,100"});
    EXPECT_EQ(jig.doItSub(1), 0);
    jig.AddPoint();
    jig.SetPrePt(jig.GetLastPt());
    EXPECT_EQ(jig.doItSub(1), 0);
    EXPECT_TRUE(jig.IsArcSeg());
    EXPECT_NEAR(jig.GetBulge(), 1.0, 1e-12); // a half circle turning left
    EXPECT_EQ(jig.doItSub(1), 0);
    EXPECT_FALSE(jig.IsArcSeg());
    EXPECT_DOUBLE_EQ(jig.GetBulge(), 0.0);
}

TEST_F(ContinuousJig, CheckLegal_NeedsTwoRecordedPoints_ARepeatedPointIsNotRecorded)
{
    BareJig jig;
    jig.BeginAt(AcGePoint3d(0, 0, 0));
    EXPECT_EQ(jig.CheckLegal(), 0);
    EXPECT_EQ(jig.PushPtInfo(AcGePoint3d(0, 0, 0)), 0);
    EXPECT_EQ(jig.PushPtInfo(AcGePoint3d(10, 0, 0)), 1);
    EXPECT_EQ(jig.CheckLegal(), 1);
    jig.Clear();
    EXPECT_TRUE(jig.GetPtInfo().empty());
}

TEST_F(ContinuousJig, GetPoly_CopiesTheOutlineOfAPolylineOfADerivedClass)
{
    DerivedPolyline::rxInit();
    auto* bar = new DerivedPolyline;
    bar->addVertexAt(0, AcGePoint2d(0, 0), 0.5);
    bar->addVertexAt(1, AcGePoint2d(100, 0));
    bar->addVertexAt(2, AcGePoint2d(100, 100));
    bar->setClosed(true);
    const AcDbObjectId id = append(bar);
    AcDbPolyline outline;
    ASSERT_EQ(KvFun::GetPoly(id, outline), 1);
    EXPECT_EQ(outline.numVerts(), 3u);
    EXPECT_TRUE(outline.closed());
    double bulge = 0;
    outline.getBulgeAt(0, bulge);
    EXPECT_DOUBLE_EQ(bulge, 0.5);
}

TEST(EntJigUpdate, Release_CountsOnlyAnObjectThatWasMade)
{
    const int before = CKvEntJig::CUpdate::ReleaseCount();
    CKvEntJig::CUpdate::Release();
    EXPECT_EQ(CKvEntJig::CUpdate::ReleaseCount(), before);
    ASSERT_NE(CKvEntJig::CUpdate::Instance(), nullptr);
    CKvEntJig::CUpdate::Release();
    EXPECT_EQ(CKvEntJig::CUpdate::ReleaseCount(), before + 1);
}
