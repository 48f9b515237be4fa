// Span lengths measured along the beam line, with the slope and elevation at the span's ends and
// the corners between (zdInfo), and the spans of an arch beam.
#include <cmath>
#include <numbers>

#include "DataFloor.h"
#include "suite/base/KvCommon.h"
#include "suite/base/PropException.h"

namespace {

// Turns beam pieces into the border array that the measuring functions take, so most tests work on
// plain geometry without recognising a support. Pieces are drawn first, their tops or arch heights
// are changed next, and the borders are read last, so that they are taken from the finished beams.
class KuaLengthTest : public DataFloor {
protected:
    // Level beam pieces through the xs along y = 0 with their tops at 3000, as a beam line.
    void levelLine(const std::vector<double>& xs, CArray<CGeBorder>& borders)
    {
        std::vector<AcGePoint3d> course;
        for (double x : xs)
            course.emplace_back(x, 0, 0);
        pieces = beam(kjl, course, 600, 3000);
        bordersOf(pieces, borders);
    }
    // Keeps the order of the ids, which the tests rely on when they expect a border index. The
    // array is emptied first and can be used again.
    static void bordersOf(const AcDbObjectIdArray& ids, CArray<CGeBorder>& borders)
    {
        borders.RemoveAll();
        for (int i = 0; i < ids.length(); ++i)
            borders.Add(borderOf(ids[i]));
    }
    static double length(const CArray<CGeBorder>& borders, double x1, double x2, CString& text)
    {
        AcGePoint3d p1(x1, 0, 0), p2(x2, 0, 0);
        return CLiangDatasetImp::GetKuaLength(borders, p1, p2, text);
    }
    // Builds the expected text of one corner: its kind, its distance along the measured length,
    // the slope angles before and after it in radians, and the elevation.
    static CString corner(const wchar_t* kind, double position, double prev, double next, double elevation)
    {
        using kvcommon::CStr;
        return CString(kind) + L"$" + CStr(position, 6) + L"$" + CStr(prev, 6) + L"$" + CStr(next, 6) + L"$" +
               CStr(elevation, 6);
    }
};

TEST_F(KuaLengthTest, LevelLine_LengthAlongTheBordersAndNoCorner)
{
    CArray<CGeBorder> borders;
    levelLine({0, 6000, 9000}, borders);
    CString text;
    // The span crosses the joint at 6000: 5000 on the first border and 2000 on the second make
    // 7000.
    EXPECT_DOUBLE_EQ(7000, length(borders, 1000, 8000, text));
    // The text has one "slope$elevation;" entry for the start and one for the end. Corners would
    // follow them.
    EXPECT_EQ(CString(L"0$3000;0$3000;"), text);
    // Given the other way round: the same.
    CString reversed;
    EXPECT_DOUBLE_EQ(7000, length(borders, 8000, 1000, reversed));
    EXPECT_EQ(text, reversed);
    CArray<CGeBorder> none;
    text = L"untouched";
    EXPECT_DOUBLE_EQ(0, length(none, 1000, 8000, text));
    EXPECT_EQ(CString(L"untouched"), text);
}

TEST_F(KuaLengthTest, SpanEndingAtAJunction_EndsOnTheSegmentThatEndsThere)
{
    pieces = beam(kjl, {{0, 0, 0}, {6000, 0, 0}}, 600, 3000);
    // The tops differ by 100, so the elevation in the text shows which of the two segments the end
    // was read from.
    pieces.append(beam(kjl, {{6000, 0, 0}, {9000, 0, 0}}, 600, 3100));
    CArray<CGeBorder> borders;
    bordersOf(pieces, borders);
    CString text;
    EXPECT_DOUBLE_EQ(5000, length(borders, 1000, 6000, text));
    EXPECT_EQ(CString(L"0$3000;0$3000;"), text);
}

// A span given from inside the second segment back to the junction: its end there is the first
// segment's end, a segment the walk from the junction does not reach.
TEST_F(KuaLengthTest, SpanBackToAJunction_EndsOnTheSegmentBeforeIt)
{
    pieces = beam(kjl, {{0, 0, 0}, {6000, 0, 0}}, 600, 3000);
    pieces.append(beam(kjl, {{6000, 0, 0}, {9000, 0, 0}}, 600, 3100));
    // The first segment now rises 200 over 6000 and ends at 3000, while the second is level at
    // 3100. The end entry therefore has to show both the slope and the elevation of the first
    // segment, and a mix of the two would be noticed.
    builder->setBeamTops(pieces[0], 2800, 3000);
    CArray<CGeBorder> borders;
    bordersOf(pieces, borders);
    CString text;
    EXPECT_DOUBLE_EQ(2000, length(borders, 8000, 6000, text));
    using kvcommon::CStr;
    EXPECT_EQ(L"0$3100;" + CStr(std::atan(200.0 / 6000.0)) + L"$3000;", text);
}

TEST_F(KuaLengthTest, SlopedSegment_AddsItsLengthAlongTheSlope)
{
    pieces = beam(kjl, {{0, 0, 0}, {5000, 0, 0}}, 600, 3000);
    builder->setBeamTops(pieces[0], 3000, 3500);
    CArray<CGeBorder> borders;
    bordersOf(pieces, borders);
    CString text;
    // A rise of 500 over 5000 is a slope of 0.1, and the length along it is the hypotenuse, about
    // 5024.9.
    EXPECT_NEAR(5000 / std::cos(std::atan(0.1)), length(borders, 0, 5000, text), 1e-6);
    EXPECT_NEAR(5024.9, length(borders, 0, 5000, text), 0.1);
    using kvcommon::CStr;
    EXPECT_EQ(CStr(std::atan(0.1)) + L"$3000;" + CStr(std::atan(0.1)) + L"$3500;", text);
}

TEST_F(KuaLengthTest, ChangesOfSlope_BeyondTwoDegreesAreCorners)
{
    struct Case {
        double degrees;
        bool corners;
    };
    for (const Case c : {Case{3.0, true}, Case{1.5, false}}) {
        // For 3 degrees the middle piece rises about 262 over its 5000, for 1.5 degrees about 131.
        // The outer two pieces are level, so the slope changes at 5000 and again at 10000 in plan.
        const double rise = std::tan(c.degrees * std::numbers::pi / 180) * 5000;
        const double y = 10000 * (c.degrees); // each case on a line of its own
        AcDbObjectIdArray ids = beam(kjl, {{0, y, 0}, {5000, y, 0}}, 600, 3000);
        ids.append(beam(kjl, {{5000, y, 0}, {10000, y, 0}}, 600, 3000));
        ids.append(beam(kjl, {{10000, y, 0}, {15000, y, 0}}, 600, 3000 + rise));
        builder->setBeamTops(ids[1], 3000, 3000 + rise);
        AcGePoint3d p1(0, y, 0), p2(15000, y, 0);
        CArray<CGeBorder> borders;
        bordersOf(ids, borders);
        CString text;
        const double total = CLiangDatasetImp::GetKuaLength(borders, p1, p2, text);
        const double a = std::atan(rise / 5000);
        EXPECT_NEAR(10000 + 5000 / std::cos(a), total, 1e-6);
        // Both ends lie on level pieces, so their slopes are 0 in either case and only the end
        // elevation carries the rise.
        const CString head = L"0$3000;0$" + kvcommon::CStr(3000 + rise) + L";";
        // The second corner's position is measured along the slope: for 3 degrees 5000 + 5006.9,
        // about 10006.9, and not the plan value 10000. A bar separates the corners.
        if (c.corners)
            EXPECT_EQ(head + corner(L"YinJiao", 5000, 0, a, 3000) + L"|" +
                          corner(L"YanJiao", 5000 + 5000 / std::cos(a), a, 0, 3000 + rise),
                      text);
        else
            EXPECT_EQ(head, text);
    }
}

TEST_F(KuaLengthTest, ClosestBorder_SnapsOntoAnEndWithinTenAndFailsBeyond9999)
{
    CArray<CGeBorder> borders;
    levelLine({0, 6000, 9000}, borders);
    struct Case {
        double x;
        int border;
        double snapped;
    };
    // Snapping is judged from the closest point on the line, not from the given point, which is 50
    // off it. 8992 is 8 from the end and moves to 9000; 8988 is 12 away and stays. 6000 is shared
    // by both borders and goes to the later one.
    for (const Case c : {Case{8992, 1, 9000}, Case{8988, 1, 8988}, Case{8, 0, 0}, Case{6000, 1, 6000}}) {
        AcGePoint3d at;
        EXPECT_EQ(c.border, CLiangDatasetImp::FindClosestBorder(borders, {c.x, 50, 0}, at)) << c.x;
        EXPECT_DOUBLE_EQ(c.snapped, at.x) << c.x;
    }
    AcGePoint3d at;
    EXPECT_EQ(-1, CLiangDatasetImp::FindClosestBorder(borders, {0, 10000, 0}, at));
    AcGePoint3d p1(1000, 0, 0), far(1000, 10000, 0);
    CString text;
    // A point with no border near enough gives -1 in the search above, but makes the length
    // measure throw.
    try {
        CLiangDatasetImp::GetKuaLength(borders, p1, far, text);
        ADD_FAILURE() << "no exception";
    } catch (const CPropException& e) {
        EXPECT_EQ(CString(L"找不到相邻跨"), e.GetMessage());
        EXPECT_EQ(0, e.GetCode());
    }
}

TEST_F(KuaLengthTest, ArchSpans_AnglesAndArcLengthsAlongTheArch)
{
    // An arch of 8000 rising 1000: radius 8500; one break point over its crown.
    AcGePoint3dArray breaks;
    breaks.append(AcGePoint3d(4000, 0, 0));
    AcArray<double> angles, lengths;
    ASSERT_EQ(1, CLiangDatasetImp::GetGongKuaLength({0, 0, 3000}, {8000, 0, 3000}, 1000, breaks, angles, lengths));
    ASSERT_EQ(2, angles.length());
    // The radius is (4000² + 1000²) / (2 * 1000) = 8500. The break over the crown cuts the arch
    // into halves of about 0.49 radian, each about 4165 long.
    const double half = std::asin(4000.0 / 8500.0);
    EXPECT_NEAR(half, angles[0], 1e-9);
    EXPECT_NEAR(half, angles[1], 1e-9);
    EXPECT_NEAR(half * 8500, lengths[1], 1e-6);
    // A break point beyond the arch stops the measure; no arch without a height.
    breaks.append(AcGePoint3d(9000, 0, 0));
    // Emptied so that the count of 1 below comes from this call alone: the part up to 4000 is
    // measured before the point at 9000 stops it.
    angles.removeAll();
    lengths.removeAll();
    EXPECT_EQ(0, CLiangDatasetImp::GetGongKuaLength({0, 0, 3000}, {8000, 0, 3000}, 1000, breaks, angles, lengths));
    EXPECT_EQ(1, angles.length());
    EXPECT_EQ(0, CLiangDatasetImp::GetGongKuaLength({0, 0, 3000}, {8000, 0, 3000}, 0, breaks, angles, lengths));
}

TEST_F(KuaLengthTest, BorderLength_ZeroForAnArchAlongTheSlopeForASlopedBeam)
{
    // One line gives the three kinds: a level piece, one rising 400 over 4000 (about 4020 along
    // its slope) and one with an arch height of 500.
    pieces = beam(kjl, {{0, 0, 0}, {5000, 0, 0}, {9000, 0, 0}, {12000, 0, 0}}, 600, 3000);
    builder->setBeamTops(pieces[1], 3000, 3400);
    builder->setArchHeight(pieces[2], 500);
    EXPECT_DOUBLE_EQ(5000, CLiangDatasetImp::GetBorderLength(borderOf(pieces[0])));
    EXPECT_NEAR(std::hypot(4000, 400), CLiangDatasetImp::GetBorderLength(borderOf(pieces[1])), 1e-6);
    EXPECT_DOUBLE_EQ(0, CLiangDatasetImp::GetBorderLength(borderOf(pieces[2])));
    EXPECT_DOUBLE_EQ(500, CLiangExport::GetGG(pieces[2]));
    EXPECT_DOUBLE_EQ(0, CLiangExport::GetGG(pieces[0]));
}

} // namespace
