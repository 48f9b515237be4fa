// Which members of a placement are held for write, walked once for all its elevation spans: for
// every span the answer of the walk per span (any of the span's walls, columns or concrete walls
// held), and for the kept spans that of the walk over every wall.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "beam/logic/tests/RecogniseFloor.h"
#include "suite/arxbase/KvFunEnt.h"
#include "wall_column/QiangHeldMembers.h"

namespace {

using tessarel::wall_column::HeldMembers;

class QiangHeldMembers : public RecogniseFloor {};

TEST_F(QiangHeldMembers, AnswersAsAWalkOfEachSpan)
{
    const int masonry = component(304), shear = component(302), zhu = component(201);
    // Two spans of two walls each, two columns and a concrete wall.
    enum Member { LowA, LowB, HighA, HighB, ColumnA, ColumnB, Concrete, Count };
    struct Case {
        const char* name;
        std::vector<Member> held;
        std::vector<Member> erased;
        bool low, high, anyWall; // the answers for the low span, the high span and every wall
    };
    const Case cases[] = {
        {"none held", {}, {}, false, false, false},
        {"a wall of the low span", {LowB}, {}, true, false, true},
        {"a wall of the high span", {HighA}, {}, false, true, true},
        {"a wall of each span", {LowA, HighB}, {}, true, true, true},
        {"a column", {ColumnB}, {}, true, true, false},
        {"a concrete wall", {Concrete}, {}, true, true, false},
        {"a column and a wall", {ColumnA, HighB}, {}, true, true, true},
        {"an erased wall", {}, {LowA}, false, false, false},
        {"an erased column beside a held wall", {HighA}, {ColumnA}, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<AcDbObjectId> ids(Count);
        for (int m : {LowA, LowB, HighA, HighB})
            ids[m] = wall(masonry, {0, 1000.0 * m, 0}, {5000, 1000.0 * m, 0});
        ids[ColumnA] = column(zhu, 0, 0);
        ids[ColumnB] = column(zhu, 5000, 0);
        ids[Concrete] = wall(shear, {2500, -500, 0}, {2500, 5000, 0});
        AcDbObjectIdArray low, high, walls, zhuIds, tqiangIds, none;
        for (Member m : {LowA, LowB})
            low.append(ids[m]);
        for (Member m : {HighA, HighB})
            high.append(ids[m]);
        walls.append(low);
        walls.append(high);
        zhuIds.append(ids[ColumnA]);
        zhuIds.append(ids[ColumnB]);
        tqiangIds.append(ids[Concrete]);
        for (Member m : c.erased)
            KvFun::ent::Erase(ids[m]);
        std::vector<AcDbEntity*> opened;
        for (Member m : c.held) {
            AcDbEntity* entity = nullptr;
            ASSERT_EQ(acdbOpenObject(entity, ids[m], AcDb::kForWrite), Acad::eOk);
            opened.push_back(entity);
        }

        auto walkOfSpan = [&](const AcDbObjectIdArray& span) {
            return HeldMembers::anyHeldForWrite(span) || HeldMembers::anyHeldForWrite(zhuIds) ||
                   HeldMembers::anyHeldForWrite(tqiangIds);
        };
        HeldMembers held(walls, zhuIds, tqiangIds);
        EXPECT_EQ(held.anyOf(low), c.low);
        EXPECT_EQ(held.anyOf(high), c.high);
        EXPECT_EQ(held.anyWall(), c.anyWall);
        for (const AcDbObjectIdArray* span : {&low, &high, &walls, &none})
            EXPECT_EQ(held.anyOf(*span), walkOfSpan(*span));
        EXPECT_EQ(held.anyWall(), HeldMembers::anyHeldForWrite(walls));

        for (AcDbEntity* entity : opened)
            entity->close();
        for (const AcDbObjectId& id : ids)
            KvFun::ent::Erase(id);
    }
}

} // namespace
