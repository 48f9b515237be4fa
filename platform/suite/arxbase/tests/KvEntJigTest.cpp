// The continuous jig: what one drag answers for each script answer, the segment it reports and
// the outline of a polyline of a derived class.
#include "suite/arxbase/KvEntJig.h"

#include "cad/AcRxClass.h"
#include "cad/AcedCommandLine.h"
#include "suite/arxbase/KvFunGeo.h"
#include "suite/arxbase/KvLayer.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/RegisterEntityClasses.h"
#include "win32/ScriptQueue.h"
#include "DrawingFixture.h"

#include <cmath>

namespace {

// The hooks the module's jigs fill, left empty: only the base's answers are looked at.
class BareJig : public CKvContinuosJig {
public:
    // Sets both the start of the next segment and the first recorded point, because the base keeps
    // the two separately: doItSub measures its segment from the former, CheckLegal counts the
    // latter.
    void BeginAt(const AcGePoint3d& point) override
    {
        SetPrePt(point);
        PushPtInfo(point);
    }
    // Records the point the last drag ended on and passes on PushPtInfo's answer, which is 0 for a
    // repeated point. The start of the next segment is not moved here, so a caller must follow
    // with SetPrePt.
    int AddPoint() override { return PushPtInfo(GetLastPt()); }
    void UndoPoint() override {}
    int ClosePline() override { return 0; }
    int CancelPline() override { return 0; }
    int CanFinish() override { return 1; }
};

// Adds nothing but a class descriptor of its own, so an object of it is a kind of AcDbPolyline
// without being exactly one.
class DerivedPolyline : public AcDbPolyline {
public:
    ACRX_DECLARE_MEMBERS(DerivedPolyline);
};
ACRX_DXF_DEFINE_MEMBERS(DerivedPolyline, AcDbPolyline, 29, 63, 0, DERIVEDPOLYLINE, TESSARELTEST)

} // namespace

// The script queue is one instance shared by the whole process, so it is emptied before and after
// each test. Otherwise an unread answer would be taken by the next test's first prompt.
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
    // Appends the answers in the order the prompts will take them, and does not clear what is
    // already queued.
    static void queue(std::initializer_list<const wchar_t*> lines)
    {
        for (const wchar_t* line : lines)
            tessarel::script::InputQueue::instance().push(line);
    }
};

// One drag takes one answer here: a point gives 0, the keyword U 1, C 2, Enter -1 and cancel -4.
// The order of the calls must match the order of the queued lines.
TEST_F(ContinuousJig, DoItSub_AnswersPointsKeywordsEnterAndCancel)
{
    BareJig jig;
    jig.BeginAt(AcGePoint3d(0, 0, 0));
    queue({L"100,0", L"U", L"C", L"", L"<esc>"});
    EXPECT_EQ(jig.doItSub(1), 0);
    EXPECT_TRUE(jig.GetLastPt().isEqualTo(AcGePoint3d(100, 0, 0)));
    AcGePoint3d begin, end;
    // The segment runs from the point set by BeginAt to the point just dragged.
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

// The keyword A or L only switches the mode, and the same doItSub call goes on to the point behind
// it. Five queued lines therefore serve three calls.
TEST_F(ContinuousJig, ArcSegments_LeaveTangentToTheChordBefore_LineModeComesBack)
{
    BareJig jig;
    jig.BeginAt(AcGePoint3d(0, 0, 0));
    queue({L"100,0", L"A", L"100,100", L"L", L"0,100"});
    EXPECT_EQ(jig.doItSub(1), 0);
    jig.AddPoint();
    // The next segment has to start at (100, 0), where the first one ended; AddPoint alone only
    // records that point.
    jig.SetPrePt(jig.GetLastPt());
    EXPECT_EQ(jig.doItSub(1), 0);
    EXPECT_TRUE(jig.IsArcSeg());
    // The chord before runs along +x and the new one from (100, 0) to (100, 100) along +y. Tangent
    // and chord enclose 90 degrees, which is half the arc's sweep, so the sweep is 180 degrees and
    // the bulge is tan(180 / 4) = 1.
    EXPECT_NEAR(jig.GetBulge(), 1.0, 1e-12); // a half circle turning left
    EXPECT_EQ(jig.doItSub(1), 0);
    EXPECT_FALSE(jig.IsArcSeg());
    EXPECT_DOUBLE_EQ(jig.GetBulge(), 0.0);
}

// BeginAt records one point, which is too few. Pushing the same point again answers 0 and pushing
// (10, 0) answers 1, which makes the two points CheckLegal asks for.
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
    // The class descriptor has to exist before an object of the class is made and appended.
    DerivedPolyline::rxInit();
    auto* bar = new DerivedPolyline;
    // Only the first vertex has a bulge, so the check at the end shows that arcs are copied along
    // with the points.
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

// The count is kept for the class and not for an object, so it is compared with its value at the
// start. The first Release must find no instance, so a test that makes one has to release it too.
TEST(EntJigUpdate, Release_CountsOnlyAnObjectThatWasMade)
{
    const int before = CKvEntJig::CUpdate::ReleaseCount();
    CKvEntJig::CUpdate::Release();
    EXPECT_EQ(CKvEntJig::CUpdate::ReleaseCount(), before);
    ASSERT_NE(CKvEntJig::CUpdate::Instance(), nullptr);
    CKvEntJig::CUpdate::Release();
    EXPECT_EQ(CKvEntJig::CUpdate::ReleaseCount(), before + 1);
}

// The line-member jig: copies of its template between each start and end point.
class LineEntArrJig : public ContinuousJig {
protected:
    // The command line is emptied because a test compares its whole text. Number 7, the layer and
    // width 250 are marks that a copy has to take over from the template.
    void SetUp() override
    {
        ContinuousJig::SetUp();
        tessarel::suite::registerEntityClasses();
        tessarel::cad::clearCommandLine();
        templ.SetComId(7);
        KvLayer::SetLayer(&templ, L"KV_梁");
        templ.setWidth(250);
    }
    // Holds plain values, so the beam can be closed before anything is compared.
    struct Drawn {
        AcGePoint3d begin, end;
        int comId = 0;
        std::wstring layer;
        double width = 0;
    };
    // A failed open is recorded as a failure and answered with the default values; ASSERT_EQ
    // cannot be used in a function that returns a value.
    static Drawn drawn(AcDbObjectId id)
    {
        Drawn out;
        CKvAcLianLiang* beam = nullptr;
        EXPECT_EQ(acdbOpenObject(beam, id, AcDb::kForRead), Acad::eOk);
        if (!beam)
            return out;
        out.begin = beam->GetBorder().GetPointBegin();
        out.end = beam->GetBorder().GetPointEnd();
        out.comId = beam->GetComId();
        out.layer = beam->layer();
        out.width = beam->GetWidth();
        beam->close();
        return out;
    }
    CKvAcLianLiang templ;
};

// Two full pairs give two copies. Enter at the third start prompt ends the jig normally, which is
// why the command line shows five prompts: two for each pair and one unanswered start.
TEST_F(LineEntArrJig, EachPairOfPointsAppendsACopy_EnterEndsWithTheCopies)
{
    CKvLineEntArrJig jig;
    jig.SetEnt(&templ);
    queue({L"0,0", L"3000,0", L"0,1000", L"0,4000", L""});
    EXPECT_EQ(jig.doIt(), AcEdJig::kNormal);
    ASSERT_EQ(jig.GetIds().length(), 2);
    const Drawn first = drawn(jig.GetIds()[0]);
    EXPECT_TRUE(first.begin.isEqualTo(AcGePoint3d(0, 0, 0)));
    EXPECT_TRUE(first.end.isEqualTo(AcGePoint3d(3000, 0, 0)));
    EXPECT_EQ(first.comId, 7);
    EXPECT_EQ(first.layer, L"KV_梁");
    EXPECT_EQ(first.width, 250);
    EXPECT_TRUE(drawn(jig.GetIds()[1]).end.isEqualTo(AcGePoint3d(0, 4000, 0)));
    EXPECT_TRUE(templ.objectId().isNull()) << "the template is never appended";
    EXPECT_EQ(tessarel::cad::commandLine(), L"\n请输入起点:\n请输入终点:\n请输入起点:\n请输入终点:\n请输入起点:");
}

TEST_F(LineEntArrJig, CancelOrEnterBetweenThePoints_KeepsWhatWasDrawn)
{
    struct Case {
        // The strings behind each list live as long as the cases array only because Case is an
        // aggregate. With a constructor of its own the lists would dangle.
        std::initializer_list<const wchar_t*> lines;
        int answer;
        int copies;
    };
    // A start point without its end draws nothing: in the last two cases (0, 1000) is dropped and
    // the one finished copy stays. Cancel and Enter differ only in the answer.
    const Case cases[] = {
        {{L""}, AcEdJig::kNormal, 0},
        {{L"<esc>"}, AcEdJig::kCancel, 0},
        {{L"0,0", L"3000,0", L"0,1000", L"<esc>"}, AcEdJig::kCancel, 1},
        {{L"0,0", L"3000,0", L"0,1000", L""}, AcEdJig::kNormal, 1},
    };
    for (const Case& c : cases) {
        tessarel::script::InputQueue::instance().clear();
        CKvLineEntArrJig jig(&templ);
        queue(c.lines);
        EXPECT_EQ(jig.doIt(), c.answer);
        EXPECT_EQ(jig.GetIds().length(), c.copies);
    }

    // The same three lines would draw one copy with a member as template. A plain line is refused,
    // so the jig answers cancel and lists no ids.
    AcDbLine notAMember;
    CKvLineEntArrJig refused(&notAMember);
    queue({L"0,0", L"3000,0", L""});
    EXPECT_EQ(refused.doIt(), AcEdJig::kCancel) << "nothing to copy";
    EXPECT_EQ(refused.GetIds().length(), 0);
}
