// The drawing-scale tool: the factor from a dimension, a text or two distances, and the scaling.
#include "tools/tests/SteelBarFloor.h"

#include "cad/AcDbDimension.h"
#include "cad/AcDbLine.h"
#include "cad/AcDbText.h"
#include "tools/DrawingScale.h"

// Feeds the scaling tool queued input lines and checks the messages it prints and the entities it
// leaves in the drawing. Tests first add dimensions, texts or lines, then name them to the tool by
// handle through pick(). runTool() insists that the queue ends empty and without a failure, so a
// script must match the tool's prompts exactly, neither shorter nor longer. One test skips the
// prompts and calls GetScaleFromEntity directly.
class DrawingScaleTest : public SteelBarFloor {
protected:
    // Uses EXPECT because a fatal ASSERT cannot stand in a function that returns a value.
    AcDbObjectId add(AcDbEntity* entity)
    {
        AcDbObjectId id;
        EXPECT_EQ(SLPubFun::AppendToDb(entity, id), 1);
        return id;
    }
    // The measured points lie 50 apart, so lfac 100 shows 5000, and an override text of 5000 over
    // lfac 1 means a factor of 5000 / 50 = 100.
    AcDbObjectId dimension(double lfac, const wchar_t* text = nullptr)
    {
        auto* dim = new AcDbAlignedDimension(AcGePoint3d(0, 0, 0), AcGePoint3d(50, 0, 0), AcGePoint3d(25, 10, 0), text);
        dim->setDimlfac(lfac);
        return add(dim);
    }
    AcDbObjectId text(const wchar_t* value) { return add(new AcDbText(AcGePoint3d(0, 100, 0), value)); }
    // Runs the tool with the lines; every line must be taken.
    void runTool(const std::vector<std::wstring>& lines)
    {
        // Tests may call this in a loop, and printed() searches the whole command line, so the
        // earlier round's text has to go.
        tessarel::cad::clearCommandLine();
        queue(lines);
        ScaleDrawingByDistance();
        EXPECT_TRUE(tessarel::script::InputQueue::instance().empty());
        EXPECT_FALSE(tessarel::script::InputQueue::instance().failure().has_value());
    }
    static bool printed(const wchar_t* text) { return tessarel::cad::commandLine().find(text) != std::wstring::npos; }
    static std::wstring pick(AcDbObjectId id) { return L"<select " + handleText(id) + L">"; }
};

TEST_F(DrawingScaleTest, DimensionShowingItsMeasurement_GivesItsDimlfac_AndKeepsItsValueWhenScaled)
{
    const AcDbObjectId dim = dimension(100);
    // The first pick gives the factor, the second chooses what to scale, and 0,0 is the base
    // point.
    runTool({pick(dim), pick(dim), L"0,0"});
    EXPECT_TRUE(printed(L"\n选择图形已按比例 100.000000 缩放!"));
    AcDbDimension* scaled = nullptr;
    ASSERT_EQ(acdbOpenObject(scaled, dim, AcDb::kForRead), Acad::eOk);
    // The geometry grows from 50 to 5000 while dimlfac drops from 100 to 1, so the product and the
    // shown value stay 5000.
    EXPECT_DOUBLE_EQ(scaled->dimlfac(), 1);
    EXPECT_DOUBLE_EQ(scaled->dimscale(), 100);
    double measured = 0;
    EXPECT_EQ(scaled->measurement(measured), Acad::eOk);
    EXPECT_DOUBLE_EQ(measured, 5000);
    scaled->close();
}

TEST_F(DrawingScaleTest, FactorFromTheSelectedObject)
{
    struct Case {
        const char* what;
        std::function<AcDbObjectId()> make;
        // 2 for a factor taken from a dimension, 1 for a number read from a text, 0 when the
        // object gives nothing; value then stays 0.
        int answer;
        double value;
    };
    const Case cases[] = {
        {"override over measurement", [&] { return dimension(1, L"5000"); }, 2, 100},
        {"override with a unit", [&] { return dimension(1, L"5000mm"); }, 0, 0},
        {"plain text", [&] { return text(L"3600"); }, 1, 3600},
        {"text with a unit", [&] { return text(L"3600mm"); }, 0, 0},
        {"text with a second point", [&] { return text(L"36.5.7"); }, 1, 36.5},
        {"a line", [&] { return add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0))); }, 0, 0},
    };
    for (const Case& c : cases) {
        AcDbObjectIdArray ids;
        ids.append(c.make());
        double value = 0;
        EXPECT_EQ(GetScaleFromEntity(value, ids), c.answer) << c.what;
        EXPECT_DOUBLE_EQ(value, c.value) << c.what;
    }
}

TEST_F(DrawingScaleTest, TextAndDrawnDistance_GiveTheirRatio)
{
    const AcDbObjectId length = text(L"3600");
    const AcDbObjectId line = add(new AcDbLine(AcGePoint3d(10, 0, 0), AcGePoint3d(20, 0, 0)));
    // 3600 over a drawn 36 gives the factor 100. About the base 0,0 the line's end moves from 20
    // to 2000.
    runTool({pick(length), L"36", pick(line), L"0,0"});
    EXPECT_TRUE(printed(L"\n选择图形已按比例 100.000000 缩放!"));
    AcDbLine* scaled = nullptr;
    ASSERT_EQ(acdbOpenObject(scaled, line, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(scaled->endPoint().isEqualTo(AcGePoint3d(2000, 0, 0)));
    scaled->close();
}

TEST_F(DrawingScaleTest, FactorNearOne_NeedsNoScaling)
{
    struct Case {
        const wchar_t* real;
        bool isOne;
    };
    // Against a drawn 2000, the length 2000.1 gives 1.00005 and still counts as one, while 2000.4
    // gives 1.0002 and is scaled.
    for (const Case& c : {Case{L"2000", true}, Case{L"2000.1", true}, Case{L"2000.4", false}}) {
        // The empty line passes over the object pick, so both distances are typed.
        std::vector<std::wstring> lines = {L"", c.real, L"2000"};
        // Added just for the case that reaches the selection; in the others it would stay in the
        // queue and fail runTool.
        if (!c.isOne)
            lines.push_back(L"<esc>"); // the object selection
        runTool(lines);
        EXPECT_EQ(printed(L"\n当前比例为1，不用缩放!"), c.isOne) << c.real;
        EXPECT_EQ(printed(L"选择需要缩放的对象:"), !c.isOne) << c.real;
    }
}

TEST_F(DrawingScaleTest, DrawnDistanceOfZero_IsAskedAgain)
{
    // 0 is refused and 36 answers the repeated question; <esc> then leaves the object selection.
    runTool({L"", L"3600", L"0", L"36", L"<esc>"});
    EXPECT_TRUE(printed(L"\n输入距离太小,请重新输入!"));
    EXPECT_TRUE(printed(L"选择需要缩放的对象:"));
}

TEST_F(DrawingScaleTest, ARealLengthOfZero_ScalesNothing)
{
    // A text of a lone point has no digits and must end the tool in the same way as 0.
    for (const wchar_t* zero : {L"0", L"."}) {
        runTool({pick(text(zero)), L"36"});
        EXPECT_FALSE(printed(L"选择需要缩放的对象:")) << zero;
    }
}
