// What the floor's drawing gives each entity for the DXF export, asked in any order: what that
// entity draws alone, and nothing for an entity it did not draw.
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <vector>

#include "../src/SvgExport.h"
#include "cad/AcDbBlockTable.h"
#include "cad/AcDbCircle.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbLine.h"
#include "cad/AcGiDrawRecorder.h"

using tessarel::cad::DrawnPrimitive;

namespace {

// The primitives compared by what they draw.
bool sameDrawing(std::span<const DrawnPrimitive> got, const std::vector<DrawnPrimitive>& want)
{
    if (got.size() != want.size())
        return false;
    for (std::size_t i = 0; i < got.size(); ++i)
        if (got[i].kind != want[i].kind || !(got[i].points == want[i].points) || got[i].center.x != want[i].center.x ||
            got[i].radius != want[i].radius)
            return false;
    return true;
}

} // namespace

// Lines and circles asked for in the order they were drawn, backwards, every other one then the
// rest, each twice running, from the middle round to the start, and with an entity of another
// drawing between: each answers what it draws alone, whatever was asked before.
TEST(HostRun, FloorDrawn_EachEntityIsGivenWhatItDrawsWhateverOrderItIsAskedIn)
{
    AcDbDatabase db;
    std::vector<AcDbObjectId> ids;
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    for (int i = 0; i < 40; ++i) {
        AcDbEntity* entity = i % 4 == 3 ? static_cast<AcDbEntity*>(new AcDbCircle(AcGePoint3d(i, 0, 0), AcGeVector3d::kZAxis, 1.0 + i))
                                        : new AcDbLine(AcGePoint3d(i, 0, 0), AcGePoint3d(i, 100.0 + i, 0));
        AcDbObjectId id;
        ASSERT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
        entity->close();
        ids.push_back(id);
    }
    space->close();
    AcDbDatabase other;
    AcDbObjectId outsider;
    ASSERT_EQ(acdbOpenObject(space, other.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
    ASSERT_EQ(space->appendAcDbEntity(outsider, line), Acad::eOk);
    line->close();
    space->close();

    const int n = static_cast<int>(ids.size());
    std::vector<std::vector<int>> orders(6); // -1: the entity of the other drawing
    for (int i = 0; i < n; ++i) {
        orders[0].push_back(i);
        orders[1].push_back(n - 1 - i);
        orders[3].insert(orders[3].end(), {i, i});
        orders[4].push_back((i + n / 2) % n);
        orders[5].insert(orders[5].end(), {i, -1});
    }
    for (int i = 0; i < n; i += 2)
        orders[2].push_back(i);
    for (int i = 1; i < n; i += 2)
        orders[2].push_back(i);
    // One drawing of the floor asked every order in turn, and a fresh one for each.
    const tessarel::host::FloorDrawn kept(db);
    for (std::size_t o = 0; o < orders.size(); ++o) {
        const tessarel::host::FloorDrawn fresh(db);
        for (const tessarel::host::FloorDrawn* drawn : {&kept, &fresh})
            for (const int i : orders[o]) {
                AcDbEntity* entity = nullptr;
                ASSERT_EQ(acdbOpenObject(entity, i < 0 ? outsider : ids[static_cast<std::size_t>(i)], AcDb::kForRead), Acad::eOk);
                tessarel::cad::DrawRecorder alone;
                if (i >= 0)
                    alone.draw(entity);
                EXPECT_TRUE(sameDrawing(drawn->of(entity), alone.primitives())) << "order " << o << ", entity " << i;
                entity->close();
            }
    }
}
