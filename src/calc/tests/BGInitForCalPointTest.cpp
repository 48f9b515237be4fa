// Elevation rules of point members.
#include "ElevationFloor.h"

#include <cmath>

#include "cad/AdsDb.h"
#include "cad/AdsRb.h"
#include "suite/base/KvCommon.h"
#include "suite/arxbase/KvFunCad.h"
#include "suite/entities/KvAcFoundationParts.h"
#include "suite/entities/KvAcHaunches.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/entities/KvAcOpeningParts.h"
#include "suite/entities/KvAcSlabKinds.h"

namespace {

// Each test builds components and members on the floor that ElevationFloor provides, then checks
// the numbers that compute() returns for one member. A component's text attributes give the
// default elevations, the member's own data can override them, and some kinds of member take
// theirs from a host, from walls or from mats instead.
class PointRules : public ElevationFloor {
protected:
    // The computed bottom and top of one member through CalcEntBG on a refreshed floor cache.
    std::pair<double, double> compute(AcDbObjectId id, int expected = 1)
    {
        // The member list is empty because the tests ask for one member at a time. The final 0
        // lets the floor cache refresh, so attributes set since the previous call are seen. A test
        // may therefore add components between two calls to compute().
        init.Init(floorId, database.get(), AcDbObjectIdArray(), 0);
        // CalcEntBG takes the top before the bottom, while the returned pair holds the bottom
        // first. Swapping either order would quietly exchange the two values in the BottomTop
        // checks.
        double top = 0, bottom = 0;
        EXPECT_EQ(init.CalcEntBG(id, top, bottom), expected);
        return {bottom, top};
    }
    // One object serves all the compute() calls of a test, so each call has to work after an
    // earlier Init and not just on a new object.
    CBGInitForCal init;
};

// Expects a pair in the order compute() returns it, bottom first. The tolerance of 0.001 is needed
// because a stair bottom comes from a square root and is not a round number.
MATCHER_P2(BottomTop, bottom, top, "")
{
    *result_listener << "bottom " << arg.first << " top " << arg.second;
    return std::abs(arg.first - bottom) < 1e-3 && std::abs(arg.second - top) < 1e-3;
}

// The cases cross what the member gives with what the component gives. Whichever elevation is
// missing on both sides is derived from the other one and the height "hd".
TEST_F(PointRules, DefaultRule_CombinesTheMembersOwnValuesWithTheComponentDefault)
{
    struct Case {
        const char* name;
        std::vector<std::pair<std::wstring, std::wstring>> attributes;
        // Works as two bits: 1 means the member gives its bottom, 2 its top, 3 both and 0 neither.
        // A value whose bit is not set is ignored, which is why the table fills it with 0.
        int ownMode;
        double ownBottom, ownTop;
        double bottom, top;
    };
    // In the first case the default top of 2800 is used although 500 + 400 would give 900, so a
    // given top goes before the height. The later ones derive a value: 2900 - 400 = 2500, 100 +
    // 400 = 500, and for the member's own top 2000 - 400 = 1600, where the default top of 2900
    // plays no part.
    const std::vector<Case> cases = {
        {"own bottom, default gives both: the default top", {{L"dibg", L"0"}, {L"dbg", L"2800"}, {L"hd", L"400"}},
         1, 500, 0, 500, 2800},
        {"nothing given, default gives only the top", {{L"dbg", L"2900"}, {L"hd", L"400"}}, 0, 0, 0, 2500, 2900},
        {"nothing given, default gives only the bottom", {{L"dibg", L"100"}, {L"hd", L"400"}}, 0, 0, 0, 100, 500},
        {"own top, default gives only the top: less the height", {{L"dbg", L"2900"}, {L"hd", L"400"}}, 2, 0, 2000,
         1600, 2000},
        {"own values both given", {{L"dibg", L"0"}, {L"dbg", L"2800"}}, 3, 100, 2700, 100, 2700},
    };
    for (const Case& c : cases) {
        const int comId = component(201, c.attributes);
        const AcDbObjectId id = place<CKvAcPole>(comId, dot(c.ownMode, c.ownBottom, c.ownTop));
        EXPECT_THAT(compute(id), BottomTop(c.bottom, c.top)) << c.name;
    }
}

// Both attributes are symbols that refer to a host. With no host attached they do not make the
// computation fail: the result is still 1, with the range from 0 to the storey height of 3000.
TEST_F(PointRules, DoorPier_WithTheHostTopSymbolAndNoHost_TakesTheStoreyHeight)
{
    const int pier = component(318, {{L"dbg", L"$qdkdbg"}, {L"dibg", L"$qdkdibg"}});
    const AcDbObjectId id = place<CKvAcMenDuo>(pier, dot());
    EXPECT_THAT(compute(id), BottomTop(0, 3000));
}

// The symbols resolve to the attached door's range, 0 to 2100. The host matters only where the
// attributes name it, as the second pier shows.
TEST_F(PointRules, DoorPier_WithAHost_TakesItsTopAndBottom_AStoreyExpressionWins)
{
    const int door = component(601, {{L"dibg", L"0"}, {L"dbg", L"2100"}});
    const AcDbObjectId host = place<CKvAcDoor>(door, dot());
    const int pier = component(318, {{L"dbg", L"$qdkdbg"}, {L"dibg", L"$qdkdibg"}});
    const AcDbObjectId id = place<CKvAcMenDuo>(pier, dot(), [&](CKvAcMenDuo& m) { m.SetAttach(host); });
    EXPECT_THAT(compute(id), BottomTop(0, 2100));

    // "cg" stands for the storey height of 3000, so the top is 3000 - 200 = 2800. The same door is
    // attached again to show that its top of 2100 does not replace an expression.
    const int byStorey = component(318, {{L"dbg", L"cg-200"}, {L"dibg", L"0"}});
    const AcDbObjectId expr = place<CKvAcMenDuo>(byStorey, dot(), [&](CKvAcMenDuo& m) { m.SetAttach(host); });
    EXPECT_THAT(compute(expr), BottomTop(0, 2800));
}

// The frame's range starts from the opening's bottom and the frame's own size, not from the
// opening's top. With the bottom at 900, a frame height of 2100 and an edge of 50, the range is
// 900 - 50 = 850 to 900 + 2100 + 50 = 3050.
TEST_F(PointRules, OpeningFrame_WithABottomEdge_LiesAroundTheOpening)
{
    const int window = component(602, {{L"dibg", L"0"}, {L"dbg", L"2100"}});
    // Mode 1 gives the window its own bottom of 900, which replaces the component's 0. Without it
    // the frame would start at -50.
    const AcDbObjectId opening = place<CKvAcWindow>(window, dot(1, 900, 0));
    const int frame = component(608);
    const AcDbObjectId id = place<CKvAcDwhFrame>(frame, dot(), [&](CKvAcDwhFrame& f) {
        f.SetDwhId(opening);
        f.SetFrame(2100, 50, 1);
    });
    EXPECT_THAT(compute(id), BottomTop(850, 3050));

    // A frame with no opening has nothing to be measured from, so CalcEntBG must return 0. The
    // elevations are not compared in that case.
    const AcDbObjectId orphan = place<CKvAcDwhFrame>(frame, dot(), [](CKvAcDwhFrame& f) { f.SetFrame(2100, 50, 1); });
    compute(orphan, 0);
}

// A board hangs its thickness "hd" below its top. With a number the range is 1200 - 100 = 1100 to
// 1200; with the symbol the host's bottom of 900 becomes the top, which gives 800 to 900.
TEST_F(PointRules, WindowBoard_TakesItsNumberOrItsHostOpeningsBottom)
{
    const int board = component(610, {{L"dbg", L"1200"}, {L"hd", L"100"}});
    const AcDbObjectId id = place<CKvAcWinBan_Diff>(board, dot());
    EXPECT_THAT(compute(id), BottomTop(1100, 1200));

    const int window = component(602, {{L"dibg", L"900"}});
    const AcDbObjectId host = place<CKvAcWindow>(window, dot());
    const int bySymbol = component(610, {{L"dbg", L"$qdkdibg"}, {L"hd", L"100"}});
    // Three boards share one component and differ only in their extended data: the host's handle
    // alone, the handle among other values, and no data at all.
    const AcDbObjectId shortForm = place<CKvAcWinBan_Diff>(bySymbol, dot());
    const AcDbObjectId longForm = place<CKvAcWinBan_Diff>(bySymbol, dot());
    const AcDbObjectId noData = place<CKvAcWinBan_Diff>(bySymbol, dot());
    const CString handle = KvFun::cad::Handle2Str(host);
    // Extended data can be attached only under an application name that is registered in the
    // drawing, so this must come before the setXData calls.
    acdbRegApp(CKvAcWinBan_Diff::kXDataApp);
    edit<CKvAcEntity>(shortForm, [&](CKvAcEntity& e) {
        // Group 1001 carries the application name and 1000 a string; the 0 ends the list. In this
        // short form the host's handle is the first value after the name.
        resbuf* rb = acutBuildList(1001, CKvAcWinBan_Diff::kXDataApp, 1000, handle.GetString(), 0);
        e.setXData(rb);
        // The list from acutBuildList belongs to the caller and has to be released here, once
        // setXData has used it.
        acutRelRb(rb);
    });
    edit<CKvAcEntity>(longForm, [&](CKvAcEntity& e) {
        // In the long form two 16-bit integers (group 1070) come before the handle and another
        // string follows it. A reader must skip the integers and take the first string, not the
        // last one.
        resbuf* rb = acutBuildList(1001, CKvAcWinBan_Diff::kXDataApp, 1070, 1, 1070, 2, 1000, handle.GetString(),
                                   1000, L"FFFF", 0);
        e.setXData(rb);
        acutRelRb(rb);
    });
    EXPECT_THAT(compute(shortForm), BottomTop(800, 900));
    EXPECT_THAT(compute(longForm), BottomTop(800, 900));
    // The symbol needs a host, and without extended data none can be found, so the result is 0. A
    // door pier without a host differs: it falls back to the storey.
    compute(noData, 0);
}

// Both walls start at the origin, where the haunch stands, and their tops there are 3000 and 2800.
// The lower one limits the haunch, so it runs from 200 to 2800.
TEST_F(PointRules, WallWallHaunch_TakesTheLowerWallTopAtItsPoint)
{
    const int wallCom = component(302, {{L"dibg", L"0"}, {L"dbg", L"3000"}});
    const AcDbObjectId w1 = builder->addWall(wallCom, {0, 0, 0}, {4000, 0, 0}, 200);
    const AcDbObjectId w2 = builder->addWall(wallCom, {0, 0, 0}, {0, 4000, 0}, 200);
    // Mode 3 gives both elevations, with one value for each end of the wall. The two ends are
    // equal, so the expected numbers do not depend on where along the wall they are read.
    edit<CKvAcEntity>(w1, [](CKvAcEntity& e) { e.SetBGData(line(3, 0, 0, 3000, 3000)); });
    edit<CKvAcEntity>(w2, [](CKvAcEntity& e) { e.SetBGData(line(3, 200, 200, 2800, 2800)); });
    init.Init(floorId, database.get(), AcDbObjectIdArray(), 0);
    double t = 0, b = 0;
    // Both walls must be computable by themselves first; otherwise a wrong haunch result would say
    // nothing about the haunch rule. The values in t and b are not examined.
    ASSERT_EQ(init.CalcEntBG(w1, t, b), 1);
    ASSERT_EQ(init.CalcEntBG(w2, t, b), 1);

    const int haunchCom = component(319, {{L"dbg", L"$qdingbg"}, {L"dibg", L"$qdibg"}});
    const AcDbObjectId id = place<CKvAcJiaYe_QQ>(haunchCom, dot(), [&](CKvAcJiaYe_QQ& h) {
        h.SetWallHandles(w1.handle(), w2.handle());
    });
    EXPECT_THAT(compute(id), BottomTop(200, 2800));

    // Without wall handles the same two symbols fall back to the storey, 0 to 3000.
    const AcDbObjectId alone = place<CKvAcJiaYe_QQ>(haunchCom, dot());
    EXPECT_THAT(compute(alone), BottomTop(0, 3000));
}

// The top stays at the default of 3000, and the bottom goes below the default of 0 by an amount
// that depends on the stair's type.
TEST_F(PointRules, Stair_LowersTheDefaultBottomByItsSlab)
{
    struct Case {
        const wchar_t* type;
        double hs, bs, tbh;
        double lowered;
    };
    // The first type lowers the bottom by the slab thickness itself, 120. The second measures the
    // thickness at right angles to the slope, so the vertical amount is larger: sqrt(150² + 300²)
    // = 335.4, times 120 / 300, gives about 134.2. The third is not lowered at all.
    const std::vector<Case> cases = {
        {L"40802", 150, 300, 120, 120},
        {L"40801", 150, 300, 120, std::sqrt(150.0 * 150 + 300 * 300) * 120 / 300},
        {L"40899", 150, 300, 120, 0},
    };
    for (const Case& c : cases) {
        const int comId = component(410, {{L"dibg", L"0"}, {L"dbg", L"3000"}},
                                    {{L"hs", kvcommon::CStr(c.hs).GetString()},
                                     {L"bs", kvcommon::CStr(c.bs).GetString()},
                                     {L"tbh", kvcommon::CStr(c.tbh).GetString()}});
        // The type is kept in a table of its own, not among the attributes passed to component().
        // It must be set before compute() refreshes the floor cache.
        project->setAttribute(comId, L"SL_ParmType", L"VectorID", c.type);
        const AcDbObjectId id = place<CKvAcTiBan>(comId, dot());
        EXPECT_THAT(compute(id), BottomTop(-c.lowered, 3000)) << c.type;
    }
}

// The slope formula of this type divides by "bs", so a width of 0 has to be refused before the
// division. The failure shows both as a result of 0 and as a log entry.
TEST_F(PointRules, Stair_WithoutAStepWidth_IsNotComputedAndSaysSoInTheLog)
{
    const int comId = component(410, {{L"dibg", L"0"}, {L"dbg", L"3000"}}, {{L"hs", L"150"}, {L"bs", L"0"}});
    project->setAttribute(comId, L"SL_ParmType", L"VectorID", L"40801");
    const AcDbObjectId id = place<CKvAcTiBan>(comId, dot());
    compute(id, 0);
    ASSERT_FALSE(log.empty());
    const CString handle = KvFun::cad::Handle2Str(id);
    // A handle consists of hexadecimal digits, so copying it character by character to narrow text
    // loses nothing.
    const std::string ascii(handle.GetString(), handle.GetString() + handle.GetLength());
    EXPECT_EQ(log.back(), "CBGInitForCal::CalcTiBanBG: stair " + ascii + " has no positive step width \"bs\"");
}

// Two numbers are formed, the largest depth value and the highest mat top, and the lower of them
// becomes the bottom. Largest is meant numerically, so -1000 goes before -2500.
TEST_F(PointRules, SumpPit_TakesTheLargestDepthAndTheHighestMatTop)
{
    const int matCom = component(507, {{L"dbg", L"-1500"}});
    // Mode 2 makes each mat's own top count, so the two mats differ although they share a
    // component whose default is -1500.
    const AcDbObjectId mat1 = place<CKvAcMtjc>(matCom, area(), [](CKvAcMtjc& m) {
        m.SetBGMode(2);
        m.SetDingBG(-1500);
    });
    const AcDbObjectId mat2 = place<CKvAcMtjc>(matCom, area(), [](CKvAcMtjc& m) {
        m.SetBGMode(2);
        m.SetDingBG(-1200);
    });
    const int pitCom = component(511, {{L"dibg", L"-2000"}, {L"dbg", L"-1500"}});
    // A pit with no single pits attached keeps its component's default range.
    const AcDbObjectId none = place<CKvAcSTJSJ>(pitCom, dot());
    EXPECT_THAT(compute(none), BottomTop(-2000, -1500));

    // The first pit's depth value lies above its mat's top.
    const AcDbObjectId two = place<CKvAcSTJSJ>(pitCom, dot(), [&](CKvAcSTJSJ& s) {
        s.AppendSingleJSJ(-1000, KvFun::cad::Handle2Str(mat1));
        s.AppendSingleJSJ(-2500, KvFun::cad::Handle2Str(mat2));
    });
    // The largest depth value is -1000 and the highest mat top is -1200. The depth lies above the
    // mat here, so it becomes the top and the mat top the bottom.
    EXPECT_THAT(compute(two), BottomTop(-1200, -1000));

    const AcDbObjectId one = place<CKvAcSTJSJ>(pitCom, dot(), [&](CKvAcSTJSJ& s) {
        s.AppendSingleJSJ(-2300, KvFun::cad::Handle2Str(mat1));
    });
    // With one pit the numbers fall the usual way round: the depth of -2300 is the bottom and the
    // mat's -1500 the top.
    EXPECT_THAT(compute(one), BottomTop(-2300, -1500));
}

// The bottom comes from the member and the thickness from the component's "hd": 900 + 1500 = 2400.
// The component gives no elevation of its own.
TEST_F(PointRules, WindowByInsertPoint_StandsItsThicknessAboveItsBottom)
{
    const int comId = component(609, {{L"hd", L"1500"}});
    const AcDbObjectId id = place<CKvAcTWindow>(comId, dot(), [](CKvAcTWindow& w) { w.SetDiBG_InsertPt(900); });
    EXPECT_THAT(compute(id), BottomTop(900, 2400));
}

// The component has no attributes, so both numbers come from the member: 3000 - 450 = 2550.
TEST_F(PointRules, PointHaunch_HangsItsHeightBelowItsTop)
{
    const int comId = component(412);
    const AcDbObjectId id = place<CKvAcJieYe>(comId, dot(), [](CKvAcJieYe& h) {
        h.SetDingBG(3000);
        h.SetHigth(450);
    });
    EXPECT_THAT(compute(id), BottomTop(2550, 3000));
}

} // namespace
