/*
 * Checks that a point prompt reports its scripted point to a registered monitor, with the entities
 * found there. A line goes from the queue to acedGetPoint, which makes the document's input point
 * manager call the monitor. The monitor overwrites its fields on each call, so the test reads them
 * after one prompt and before the next.
 */
#include "EditorDrawing.h"

#include "cad/AcEdInputPointManager.h"
#include "cad/AcEdInputPointMonitor.h"
#include "cad/AcedInput.h"

namespace {

// Keeps the details of the latest call only; the count alone builds up.
class RecordingMonitor : public AcEdInputPointMonitor {
public:
    Acad::ErrorStatus monitorInputPoint(const AcEdInputPoint& input, AcEdInputPointMonitorResult&) override
    {
        ++calls;
        computed = input.pointComputed();
        picked = input.pickedEntities();
        point = input.computedPoint();
        document = input.document();
        return Acad::eOk;
    }
    int calls = 0;
    bool computed = false;
    AcDbObjectIdArray picked;
    AcGePoint3d point;
    AcApDocument* document = nullptr;
};

using EditorInputPoint = EditorDrawing;

TEST_F(EditorInputPoint, MonitorAddedOnce_HearsEachScriptedPointWithTheEntitiesUnderIt)
{
    // The lines cross at (50, 0). The scripted point 50,1 lies on the second line and one unit off
    // the first, yet both are expected, so a pick reaches a little beyond the exact point.
    AcDbObjectId below = addLine(0, 0, 100, 0);
    AcDbObjectId above = addLine(50, -50, 50, 50);
    RecordingMonitor monitor;
    AcEdInputPointManager* manager = document->inputPointManager();
    ASSERT_EQ(manager->addPointMonitor(&monitor), Acad::eOk);
    // The second add is refused, which keeps the count at one call per point below.
    EXPECT_EQ(manager->addPointMonitor(&monitor), Acad::eDuplicateKey);

    ads_point point;
    script({L"50,1", L"500,500"});
    ASSERT_EQ(acedGetPoint(nullptr, nullptr, point), RTNORM);
    EXPECT_EQ(monitor.calls, 1);
    EXPECT_TRUE(monitor.computed);
    EXPECT_EQ(monitor.document, document);
    EXPECT_DOUBLE_EQ(monitor.point.y, 1.0);
    ASSERT_EQ(monitor.picked.length(), 2);
    EXPECT_EQ(monitor.picked[0], above); // topmost first
    EXPECT_EQ(monitor.picked[1], below);

    // Takes the line still queued, 500,500, far from both lines. The monitor is called all the
    // same, with an empty list.
    ASSERT_EQ(acedGetPoint(nullptr, nullptr, point), RTNORM);
    EXPECT_EQ(monitor.calls, 2);
    EXPECT_EQ(monitor.picked.length(), 0);

    // The monitor lives on the stack, so it is taken out before it goes out of scope. The third
    // point then leaves the count at 2.
    EXPECT_EQ(manager->removePointMonitor(&monitor), Acad::eOk);
    EXPECT_EQ(manager->removePointMonitor(&monitor), Acad::eKeyNotFound);
    script({L"1,1"});
    acedGetPoint(nullptr, nullptr, point);
    EXPECT_EQ(monitor.calls, 2);
}

} // namespace
