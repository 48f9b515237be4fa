/*
 * Runs jigs from the scripted queue instead of a moving cursor. Each drag() calls sampler, which
 * takes one line and turns it into a value and a status; update then moves the entity when the
 * status is normal, but not after a keyword, an empty line or a cancel. A dragged entity belongs
 * to the jig until it is appended to the drawing.
 */
#include "EditorDrawing.h"

#include "cad/AcEdJig.h"

#include <cmath>
#include <numbers>

namespace {

// Drags the end point of a line from a fixed start; keywords U and C.
class LineJig : public AcEdJig {
public:
    LineJig() : line_(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 0)))
    {
        setDispPrompt(L"\n指定下一点[放弃(U)/闭合(C)]:");
        // Order matters: the position of a keyword in this list sets its status, so C, the second,
        // gives kKW2.
        setKeywordList(L"U C");
    }
    // Frees the line only if it was never appended; after that the database owns it.
    ~LineJig() override { delete owned(); }

    DragStatus sampler() override { return acquirePoint(cursor_, AcGePoint3d(0, 0, 0)); }
    Adesk::Boolean update() override
    {
        ++updates;
        // Uses the point the last sampler call left in cursor_.
        line_->setEndPoint(cursor_);
        return true;
    }
    AcDbEntity* entity() const override { return line_; }
    AcDbObjectId appendLine()
    {
        // Marks the line as handed over, so that the destructor leaves it alone.
        appended_ = true;
        return append();
    }

    int updates = 0;

private:
    AcDbLine* owned() { return appended_ ? nullptr : line_; }
    AcDbLine* line_;
    AcGePoint3d cursor_;
    bool appended_ = false;
};

using EditorJig = EditorDrawing;

TEST_F(EditorJig, EachDragTakesOneSample)
{
    LineJig jig;
    // Five lines for six drags: two points, a keyword matched despite its lower case, an empty
    // line for kNull and an escape. The sixth drag finds the queue empty and cancels without
    // marking it as failed.
    script({L"10,0", L"<pick @ 20,5>", L"c", L"", L"<esc>"});
    EXPECT_EQ(jig.drag(), AcEdJig::kNormal);
    EXPECT_EQ(jig.drag(), AcEdJig::kNormal);
    EXPECT_EQ(jig.updates, 2);
    EXPECT_EQ(jig.drag(), AcEdJig::kKW2);
    EXPECT_EQ(jig.drag(), AcEdJig::kNull);
    EXPECT_EQ(jig.drag(), AcEdJig::kCancel);
    EXPECT_EQ(jig.drag(), AcEdJig::kCancel); // queue empty
    EXPECT_EQ(jig.updates, 2);
    EXPECT_FALSE(queueFailed());
    EXPECT_EQ(tessarel::cad::commandLine().find(L"\n指定下一点[放弃(U)/闭合(C)]:"), 0u);
}

TEST_F(EditorJig, WrongLineCancelsAndFailsTheQueue_OtherInputWhenAllowed)
{
    LineJig jig;
    // Neither a point nor one of the keywords, so the same text cancels at first and gives kOther
    // once the control flag allows it.
    script({L"hello"});
    EXPECT_EQ(jig.drag(), AcEdJig::kCancel);
    EXPECT_TRUE(queueFailed());

    tessarel::script::InputQueue::instance().clear();
    jig.setUserInputControls(AcEdJig::kAcceptOtherInputString);
    script({L"hello"});
    EXPECT_EQ(jig.drag(), AcEdJig::kOther);
}

TEST_F(EditorJig, AppendPutsTheDraggedEntityIntoTheDrawing)
{
    LineJig jig;
    script({L"30,40"});
    ASSERT_EQ(jig.drag(), AcEdJig::kNormal);
    AcDbObjectId id = jig.appendLine();
    ASSERT_TRUE(id.isValid());
    AcDbLine* line = nullptr;
    ASSERT_EQ(acdbOpenObject(line, id, AcDb::kForRead), Acad::eOk);
    EXPECT_DOUBLE_EQ(line->endPoint().y, 40.0);
    line->close();
}

class DistanceJig : public AcEdJig {
public:
    // One jig serves both modes; the test flips the flag between drags.
    DragStatus sampler() override { return angle ? acquireAngle(value, AcGePoint3d(0, 0, 0)) : acquireDist(value); }
    bool angle = false;
    double value = 0;
};

TEST_F(EditorJig, DistanceAndAngleFromNumbersOrPoints)
{
    DistanceJig jig;
    // 25 is taken as the distance itself. 0,10 lies straight up from the base point at the origin,
    // so its angle is pi/2, the same as 90 typed in degrees.
    script({L"25", L"0,10", L"90"});
    ASSERT_EQ(jig.drag(), AcEdJig::kNormal);
    EXPECT_DOUBLE_EQ(jig.value, 25.0);
    jig.angle = true;
    ASSERT_EQ(jig.drag(), AcEdJig::kNormal);
    EXPECT_DOUBLE_EQ(jig.value, std::numbers::pi / 2);
    ASSERT_EQ(jig.drag(), AcEdJig::kNormal);
    EXPECT_DOUBLE_EQ(jig.value, std::numbers::pi / 2); // degrees typed
}

} // namespace
