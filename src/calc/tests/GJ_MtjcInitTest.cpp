// The initialisers of mat foundations and of their pits.
#include "calc/GJ_MtjcInit.h"
#include "calc/GJ_STJSJInit.h"

#include <cmath>

#include "ElevationFloor.h"
#include "OutlineChecks.h"
#include "cad/AcDbExtents.h"
#include "suite/arxbase/KvFunCad.h"
#include "suite/calc/ComputeData.h"
#include "suite/calc/GJParms.h"
#include "suite/entities/KvAcFoundationParts.h"
#include "suite/entities/KvAcMembers.h"

namespace {

using namespace calc_test;

using tessarel::suite::BuilderVertex;
using tessarel::suite::PitSpec;

// The slopes are angles in radians. At pi/4 a side runs out as far as it goes down, and at pi/2 it
// is vertical.
constexpr double kQuarterPi = 0.7853981633974483;
constexpr double kHalfPi = 1.5707963267948966;

// A mat 1000 thick with its top at 0 (by its component's default) and its bottom at -1000.
class GJ_MtjcInitTest : public ElevationFloor {
protected:
    void SetUp() override
    {
        ElevationFloor::SetUp();
        matCom = component(507, {{L"hd", L"1000"}, {L"dbg", L"0"}});
        pitCom = component(511);
        mat = builder->addMat(matCom, rectangle(0, 0, 20000, 10000));
        // The elevations are also set on the mat itself; its bottom at -1000 is the level the
        // depths of the pits are measured from.
        edit<CKvAcMtjc>(mat, [](CKvAcMtjc& m) {
            m.SetDingBG(0);
            m.SetDiBG(-1000);
        });
    }
    // The pit is a square of side 1000 with its lower left corner at the given point. The bottom
    // is an elevation, not a depth: -1500 lies 500 below the mat.
    PitSpec pit(double x0, double y0, double bottom, std::vector<double> slopes) const
    {
        return {rectangle(x0, y0, x0 + 1000, y0 + 1000), mat, bottom, std::move(slopes)};
    }
    int init(AcDbObjectId pits, CGJ_STJSJParm& parm)
    {
        // A new initialiser for each call, while the compute data stays the same throughout a
        // test.
        CGJ_STJSJInit initialiser;
        return initialiser.InitParm(floorId, database.get(), pits, &parm, &computeData);
    }
    // Copied into a standard vector so that whole lists can be compared at once, their length
    // included.
    static std::vector<double> slopesOf(const CGJ_STJSJParm& parm)
    {
        std::vector<double> out;
        for (double s : parm.m_aSlopes)
            out.push_back(s);
        return out;
    }

    int matCom = -1, pitCom = -1;
    AcDbObjectId mat;
    CComputeData computeData;
};

// A bottom level with the mat's counts as no pit: the answer is 0 and the outline stays empty.
TEST_F(GJ_MtjcInitTest, PitReachingNoLowerThanTheMatsBottomAnswers0)
{
    const AcDbObjectId pits = builder->addPits(pitCom, {pit(1000, 1000, -1000, {kHalfPi, kHalfPi, kHalfPi, kHalfPi})});
    CGJ_STJSJParm parm;
    EXPECT_EQ(init(pits, parm), 0);
    EXPECT_EQ(parm.m_bound.numVerts(), 0u);
}

TEST_F(GJ_MtjcInitTest, VerticalSidesKeepTheOutlineAndGiveSlopesOf0)
{
    const AcDbObjectId pits = builder->addPits(pitCom, {pit(1000, 1000, -1500, {kHalfPi, kHalfPi, kHalfPi, kHalfPi})});
    CGJ_STJSJParm parm;
    ASSERT_EQ(init(pits, parm), 1);
    expectBox(parm.m_bound, 1000, 1000, 2000, 2000, "outline", 1e-3);
    // The slopes come out as the run per unit of depth, 0 for a vertical side. The comparison is
    // exact, although the cosine of the rounded pi/2 is about 6e-17 and not 0.
    EXPECT_EQ(slopesOf(parm), (std::vector<double>{0, 0, 0, 0}));
    // The upper level is the mat's top at 0, not its bottom, where the depth of the pit starts.
    EXPECT_EQ(parm.m_dUpBG, 0);
    EXPECT_EQ(parm.m_dDownBG, -1500);

    // A pit without slopes stands as one with vertical sides.
    const AcDbObjectId plain = builder->addPits(pitCom, {pit(3000, 1000, -1500, {})});
    CGJ_STJSJParm plainParm;
    ASSERT_EQ(init(plain, plainParm), 1);
    expectBox(plainParm.m_bound, 3000, 1000, 4000, 2000, "outline without slopes", 1e-3);
    // No slopes go in and none come out; the list is not filled up with zeros for the four edges.
    EXPECT_TRUE(slopesOf(plainParm).empty());
}

// An edge moves outwards by the depth below the mat over the tangent of its angle: 1500 - 1000 =
// 500, and the tangent of pi/4 is 1, so 500. An angle of 0 leaves its edge in place.
TEST_F(GJ_MtjcInitTest, SlopedSidesMoveEveryEdgeAndWidenTheRange)
{
    struct Case {
        const char* name;
        std::vector<double> slopes;
        double moved[4]; // left, bottom, right, top (edges 4, 1, 2, 3)
    };
    const Case cases[] = {
        {"every side at pi/4, 500 deep: moved by 500", {kQuarterPi, kQuarterPi, kQuarterPi, kQuarterPi},
         {500, 500, 500, 500}},
        {"flat sides run nowhere and leave the margin to pi/4", {0, kQuarterPi, 0, kQuarterPi}, {500, 0, 500, 0}},
    };
    // The margin divides the depth by the angle itself, not by its tangent, so at pi/4 the range
    // reaches about 636.6 beyond the pit while the outline moves by 500.
    const double margin = 500 / kQuarterPi;
    EXPECT_NEAR(margin, 636.6, 0.05);
    for (const Case& c : cases) {
        const AcDbObjectId pits = builder->addPits(pitCom, {pit(1000, 1000, -1500, c.slopes)});
        CGJ_STJSJParm parm;
        ASSERT_EQ(init(pits, parm), 1) << c.name;
        expectBox(parm.m_bound, 1000 - c.moved[0], 1000 - c.moved[1], 2000 + c.moved[2], 2000 + c.moved[3], c.name,
                  1e-3);
        expectBox(parm.m_rangeBound, 1000 - margin, 1000 - margin, 2000 + margin, 2000 + margin, c.name, 1e-3);
        EXPECT_TRUE(parm.m_rangeBound.isClosed()) << c.name;
        EXPECT_EQ(parm.m_rangeBound.numVerts(), 4u) << c.name;
        ASSERT_EQ(parm.m_aSlopes.length(), 4) << c.name;
        // Index 1 is the second edge, which is at pi/4 in both cases: one unit out for one down.
        EXPECT_NEAR(parm.m_aSlopes[1], 1.0, 1e-12) << c.name;
    }
}

// Pits that do not touch cannot share one outline. The parameter then carries the outline of one
// area, but the slopes of both pits and a range around both.
TEST_F(GJ_MtjcInitTest, PitsApartGiveTheFirstAreaAndARangeOverBoth)
{
    const std::vector<double> vertical = {kHalfPi, kHalfPi, kHalfPi, kHalfPi};
    const AcDbObjectId pits =
        builder->addPits(pitCom, {pit(1000, 1000, -1500, vertical), pit(10000, 5000, -2000, vertical)});
    CGJ_STJSJParm parm;
    ASSERT_EQ(init(pits, parm), 1);
    // Which of the two comes first is the analysis's own order; the outline is one of them.
    const AcDbExtents e = extentsOf(parm.m_bound);
    EXPECT_NEAR(e.maxPoint().x - e.minPoint().x, 1000, 1e-6);
    // Either corner is accepted, as the width alone would not show that the outline is that of one
    // of the pits.
    const bool first = std::abs(e.minPoint().x - 1000) < 1e-6 && std::abs(e.minPoint().y - 1000) < 1e-6;
    const bool second = std::abs(e.minPoint().x - 10000) < 1e-6 && std::abs(e.minPoint().y - 5000) < 1e-6;
    EXPECT_TRUE(first || second);
    // Four edges of each pit, even though the outline shows only one of them.
    EXPECT_EQ(parm.m_aSlopes.length(), 8);
    EXPECT_EQ(parm.m_dDownBG, -2000) << "the last single pit's bottom";
    // Margins: 500 over pi/2 for the first, 1000 over pi/2 for the second.
    expectBox(parm.m_rangeBound, 1000 - 500 / kHalfPi, 1000 - 500 / kHalfPi, 11000 + 1000 / kHalfPi,
              6000 + 1000 / kHalfPi, "range", 1e-3);
}

// The margin is the depth over the smallest slope above 0. For pi/2, pi/4 and 0, the 0 is passed
// over and pi/4 taken: 500 / 0.785 is about 636.6. With no such slope or no depth it is 0.
TEST_F(GJ_MtjcInitTest, RangeMarginNeedsASlopeAndADepthBelowTheMat)
{
    struct Case {
        const char* name;
        std::vector<double> slopes;
        double bottom;
        bool ofMat;
        double margin;
    };
    const Case cases[] = {
        {"no slope but 0", {0, 0}, -1500, true, 0},
        {"smallest slope of several", {kHalfPi, kQuarterPi, 0}, -1500, true, 500 / kQuarterPi},
        {"no deeper than the mat", {kQuarterPi}, -1000, true, 0},
        {"handle of no mat: the depth below 0", {kQuarterPi}, -500, false, 500 / kQuarterPi},
    };
    for (const Case& c : cases) {
        CKvSingleJSJData data;
        data.m_bottom = c.bottom;
        // The handle that names no mat leaves no bottom to measure from, so the pit at -500 counts
        // as 500 deep.
        data.m_mjHandle = c.ofMat ? KvFun::cad::Handle2Str(mat) : CString(L"FFFFFF");
        for (double s : c.slopes)
            data.m_pitches.append(s);
        EXPECT_NEAR(CGJ_STJSJInit::GetRangeMargin(database.get(), data), c.margin, 1e-9) << c.name;
    }
}

TEST_F(GJ_MtjcInitTest, MatKeepsVariableSectionsOfMatsAndItsPits)
{
    const AcDbObjectId other = builder->addMat(matCom, rectangle(20000, 0, 30000, 10000));
    const AcDbObjectId slab = builder->addSlab(component(401), rectangle(0, 10000, 5000, 15000));
    // The second mat is named twice with different sizes and the slab stands between, so the test
    // shows that repeats are kept and that the order survives the dropped entry.
    builder->setMatSections(mat, {{other, 1, 2, 300.0}, {slab, 3, 4, 500.0}, {other, 5, 6, 700.0}});
    const AcDbObjectId pits = builder->addPits(pitCom, {pit(1000, 1000, -1500, {})});

    CGJ_MtjcInit initialiser;
    CGJ_MtjcParm parm;
    ASSERT_EQ(initialiser.InitParm(floorId, database.get(), mat, &parm, &computeData), 1);
    ASSERT_EQ(parm.m_aBjm.GetSize(), 2) << "the entry naming a slab is left out";
    EXPECT_EQ(parm.m_aBjm[0].m_handle, other.handle());
    EXPECT_EQ(parm.m_aBjm[0].m_nKind, 1);
    EXPECT_EQ(parm.m_aBjm[0].m_nSide, 2);
    EXPECT_EQ(parm.m_aBjm[0].m_dSize, 300);
    EXPECT_EQ(parm.m_aBjm[1].m_dSize, 700);
    ASSERT_EQ(parm.m_aPitHandles.GetSize(), 1);
    // The pits are not named to the mat; they are found through the mat that each pit was built
    // with.
    EXPECT_EQ(parm.m_aPitHandles[0], pits.handle());

    // The parameter of the pits' initialiser is of another class than the mat's, and the answer is
    // 0.
    CGJ_STJSJParm wrong;
    EXPECT_EQ(initialiser.InitParm(floorId, database.get(), mat, &wrong, &computeData), 0);
}

// A mat held open for write cannot be opened for reading. The run still answers 1, so that answer
// alone does not tell that the pits were read.
TEST_F(GJ_MtjcInitTest, MatThatDoesNotOpenAnswers1WithoutPits)
{
    // There is a pit to be found, so the empty list below comes from the mat that did not open.
    builder->addPits(pitCom, {pit(1000, 1000, -1500, {})});
    CGJ_MtjcInit initialiser;
    CGJ_MtjcParm parm;
    // A fatal check inside the helper would only leave the helper; this wrapper ends the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(whileOpenForWrite(mat, [&] {
        EXPECT_EQ(initialiser.InitParm(floorId, database.get(), mat, &parm, &computeData), 1);
    }));
    EXPECT_EQ(parm.m_aPitHandles.GetSize(), 0);
}

} // namespace
