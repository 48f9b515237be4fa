// Drawn input from the script: open polylines until Enter, closed outlines, rectangles, and what
// a cancel or too few points leave.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KernelFloor.h"
#include "cad/AcDbPolyline.h"
#include "suite/kernel/DrawPLine.h"
#include "win32/ScriptQueue.h"

namespace {

// Feeds lines of text into the one script input queue, runs a drawing command that reads them as a
// user's answers, then opens the entity the command appended and checks its vertices and closed
// flag. The queue is a single shared instance, so the fixture empties it before and after each
// test; lines left unread would otherwise answer the next test's prompts.
class DrawnInput : public ::testing::Test {
protected:
    void SetUp() override { tessarel::script::InputQueue::instance().clear(); }
    void TearDown() override { tessarel::script::InputQueue::instance().clear(); }
    static void script(const std::vector<std::wstring>& lines)
    {
        for (const std::wstring& line : lines)
            tessarel::script::InputQueue::instance().push(line);
    }
    static std::vector<AcGePoint2d> vertices(AcDbObjectId id, bool* closed = nullptr)
    {
        std::vector<AcGePoint2d> out;
        AcDbPolyline* poly = nullptr;
        if (acdbOpenObject(poly, id, AcDb::kForRead) != Acad::eOk)
            return out;
        for (unsigned i = 0; i < poly->numVerts(); ++i) {
            AcGePoint2d p;
            poly->getPointAt(i, p);
            out.push_back(p);
        }
        if (closed)
            *closed = poly->closed();
        poly->close();
        return out;
    }
    kerneltest::Floor floor;
};

TEST_F(DrawnInput, Polyline_PointsUntilEnterAreAppended)
{
    script({L"0,0", L"1000,0", L"1000,1000", L""});
    CDrawPLine draw(1, 4369);
    ASSERT_EQ(draw.DoLxDraw(), 1);
    AcDbObjectId id;
    ASSERT_EQ(draw.GetZxId(id, 1), 1);
    // Starts at the opposite of the expected value, so the check below passes only if vertices()
    // really wrote it.
    bool closed = true;
    const std::vector<AcGePoint2d> got = vertices(id, &closed);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_TRUE(got[2].isEqualTo(AcGePoint2d(1000, 1000)));
    EXPECT_FALSE(closed);
}

TEST_F(DrawnInput, Polyline_ACrossingPointIsAskedAgainWhenRefused)
{
    // The segment from 1000,1000 to 500,-500 meets y = 0 near x = 667, inside the first segment,
    // so that point is refused. The next line, 0,1000, answers the repeated prompt, which leaves
    // four vertices.
    script({L"0,0", L"1000,0", L"1000,1000", L"500,-500", L"0,1000", L""});
    CDrawPLine draw(1, 4369);
    draw.SetCanInterSelf(0);
    ASSERT_EQ(draw.DoLxDraw(), 1);
    AcDbObjectId id;
    ASSERT_EQ(draw.GetZxId(id, 1), 1);
    EXPECT_EQ(vertices(id).size(), 4u) << "the point whose segment crossed the first was not taken";
}

TEST_F(DrawnInput, CancelOrTooFewPoints_AddNothing)
{
    struct Case {
        const char* what;
        std::vector<std::wstring> lines;
        bool outline;
    };
    const std::vector<Case> cases = {
        {"Esc", {L"0,0", L"1000,0", L"<esc>"}, false},
        {"one point", {L"0,0", L""}, false},
        {"an outline of two points", {L"0,0", L"1000,0", L""}, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        script(test.lines);
        // Both objects are made afresh for each case, so no points carry over from the case
        // before.
        CDrawZx outline;
        CDrawPLine line(1, 4369);
        CDrawPLine& draw = test.outline ? outline : line;
        EXPECT_EQ(draw.DoLxDraw(), 0);
        AcDbObjectId id;
        EXPECT_EQ(draw.GetZxId(id, 1), 0);
        EXPECT_TRUE(id.isNull());
    }
}

TEST_F(DrawnInput, Rectangle_FromTwoCorners)
{
    // Holds the corners for two commands: the first DoDrawRec takes the first pair, the second
    // takes 0,0 and 0,500, which share x = 0 and so span no width.
    script({L"0,0", L"2000,1000", L"0,0", L"0,500"});
    CDrawRec rect;
    ASSERT_EQ(rect.DoDrawRec(), 1);
    AcDbObjectId id;
    ASSERT_EQ(rect.GetId(id), 1);
    bool closed = false;
    const std::vector<AcGePoint2d> got = vertices(id, &closed);
    ASSERT_EQ(got.size(), 4u);
    EXPECT_TRUE(got[1].isEqualTo(AcGePoint2d(2000, 0)));
    EXPECT_TRUE(got[3].isEqualTo(AcGePoint2d(0, 1000)));
    EXPECT_TRUE(closed);
    EXPECT_EQ(rect.DoDrawRec(), 0) << "corners in one line make no rectangle";
    EXPECT_EQ(rect.GetId(id), 0);
}

} // namespace
