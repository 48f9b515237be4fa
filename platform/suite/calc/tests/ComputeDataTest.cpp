// The relations of a floor's compute data: members whose outline extents, grown by 1.0 each,
// overlap, listed in drawing order; foreign entities take no part.
#include "suite/calc/ComputeData.h"

#include <gtest/gtest.h>

#include "cad/AcDbBlockTable.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbExtents.h"
#include "cad/AcGeMatrix3d.h"
#include "cad/AcDbLine.h"
#include "suite/builder/FloorBuilder.h"
#include "suite/entities/RegisterEntityClasses.h"

namespace {

class ComputeDataTest : public ::testing::Test {
protected:
    void SetUp() override { tessarel::suite::registerEntityClasses(); }

    // A square column of side 100 with its low corner at (x, y).
    AcDbObjectId at(double x, double y, double size = 100)
    {
        return builder.addColumn(-1, AcGePoint3d(x + size / 2, y + size / 2, 0), size, size);
    }
    std::vector<AcDbObjectId> relatedOf(const CComputeData& data, AcDbObjectId id) const
    {
        AcDbObjectIdArray related;
        data.GetRelative(id, related);
        return std::vector<AcDbObjectId>(related.asArrayPtr(), related.asArrayPtr() + related.length());
    }
    int update(CComputeData& data)
    {
        data.SetFloorId(1, &db);
        return data.GetRelationUpdate().DoUpdate();
    }

    // Expects each member's relations to be what a test of every pair of grown extents finds, in
    // the order of ids (drawing order); pairs counts the relations.
    void expectEveryPair(const CComputeData& data, const std::vector<AcDbObjectId>& ids, std::size_t& pairs) const
    {
        std::vector<AcDbExtents> grown;
        for (const AcDbObjectId& id : ids) {
            AcDbEntity* entity = nullptr;
            AcDbExtents e;
            ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForRead), Acad::eOk);
            ASSERT_EQ(entity->getGeomExtents(e), Acad::eOk);
            entity->close();
            grown.emplace_back(AcGePoint3d(e.minPoint().x - 1.0, e.minPoint().y - 1.0, 0),
                               AcGePoint3d(e.maxPoint().x + 1.0, e.maxPoint().y + 1.0, 0));
        }
        pairs = 0;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            std::vector<AcDbObjectId> expected;
            for (std::size_t j = 0; j < ids.size(); ++j)
                if (j != i && grown[i].minPoint().x <= grown[j].maxPoint().x &&
                    grown[j].minPoint().x <= grown[i].maxPoint().x && grown[i].minPoint().y <= grown[j].maxPoint().y &&
                    grown[j].minPoint().y <= grown[i].maxPoint().y)
                    expected.push_back(ids[j]);
            EXPECT_EQ(relatedOf(data, ids[i]), expected) << i;
            pairs += expected.size();
        }
    }

    AcDbDatabase db{true};
    tessarel::suite::FloorBuilder builder{db};
};

TEST_F(ComputeDataTest, MembersWithinTwoOfEachOtherAreRelatedInDrawingOrder)
{
    const AcDbObjectId a = at(0, 0);
    const AcDbObjectId near = at(101.5, 0);  // 1.5 from a
    const AcDbObjectId far = at(-102.5, 0);  // 2.5 from a
    const AcDbObjectId touch = at(0, 100);   // shares an edge with a
    const AcDbObjectId corner = at(-101.9, -101.9);
    CComputeData data;
    EXPECT_GT(update(data), 0);
    EXPECT_EQ(relatedOf(data, a), (std::vector<AcDbObjectId>{near, touch, corner}));
    EXPECT_EQ(relatedOf(data, near), (std::vector<AcDbObjectId>{a, touch}));
    EXPECT_EQ(relatedOf(data, far), (std::vector<AcDbObjectId>{corner}));
    EXPECT_EQ(relatedOf(data, corner), (std::vector<AcDbObjectId>{a, far}));
}

TEST_F(ComputeDataTest, AMemberOverTheWholeFloorMeetsEveryOneAndForeignEntitiesNone)
{
    std::vector<AcDbObjectId> small;
    for (int i = 0; i < 40; ++i)
        small.push_back(at(i * 1000.0, (i % 5) * 1000.0));
    const AcDbObjectId mat = at(-500, -500, 50000);
    const AcDbObjectId mat2 = at(60000, -500, 50000); // beside the first, meeting nothing
    const AcDbObjectId over = at(49000, -500, 20000); // across the edge of both
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5000, 0, 0));
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite));
    AcDbObjectId lineId;
    space->appendAcDbEntity(lineId, line);
    space->close();
    line->close();

    CComputeData data;
    update(data);
    std::vector<AcDbObjectId> underMat = small;
    underMat.push_back(over);
    EXPECT_EQ(relatedOf(data, mat), underMat);
    EXPECT_EQ(relatedOf(data, mat2), (std::vector<AcDbObjectId>{over}));
    EXPECT_EQ(relatedOf(data, over), (std::vector<AcDbObjectId>{mat, mat2}));
    for (const AcDbObjectId& id : small)
        EXPECT_EQ(relatedOf(data, id), (std::vector<AcDbObjectId>{mat}));
    EXPECT_TRUE(relatedOf(data, lineId).empty());
}

// Members of many sizes, overlapping, touching and apart, two mats among them: each member's
// relations are what a test of every pair of grown extents finds, in drawing order.
TEST_F(ComputeDataTest, RelationsAreWhatATestOfEveryPairFinds)
{
    std::vector<AcDbObjectId> ids;
    unsigned seed = 2027;
    auto next = [&seed](unsigned range) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<double>((seed >> 8) % range);
    };
    for (int i = 0; i < 240; ++i)
        ids.push_back(i % 120 == 7 ? at(next(20000), next(20000), 15000) : at(next(30000), next(30000), 20 + next(1200)));
    for (int i = 0; i < 8; ++i)
        ids.push_back(at(40000 + i * 102.0, 0)); // grown by 1, each touches the next
    CComputeData data;
    update(data);
    std::size_t pairs = 0;
    expectEveryPair(data, ids, pairs);
    EXPECT_GT(pairs, ids.size());
}

// Long thin members along and across a floor of small ones (walls over many cells of one row,
// bands a little too wide or too long for their own row, a cross of two): the relations are what
// a test of every pair finds.
TEST_F(ComputeDataTest, LongThinMembersAcrossAFloorAreRelatedAsATestOfEveryPairFinds)
{
    std::vector<AcDbObjectId> ids;
    for (int i = 0; i < 400; ++i)
        ids.push_back(at((i % 20) * 150.0, (i / 20) * 150.0));
    const struct {
        double cx, cy, sizeX, sizeY;
    } bands[] = {
        {1500, 75, 3000, 20},   {1500, 1575, 3200, 40}, {75, 1500, 20, 3000},   {2925, 1500, 30, 3100},
        {1500, 1500, 1800, 1800}, {1500, 2400, 2600, 300}, {600, 1500, 300, 2600}, {1500, 900, 40000, 10},
    };
    for (const auto& band : bands)
        ids.push_back(builder.addColumn(-1, AcGePoint3d(band.cx, band.cy, 0), band.sizeX, band.sizeY));
    CComputeData data;
    update(data);
    std::size_t pairs = 0;
    expectEveryPair(data, ids, pairs);
    EXPECT_GT(pairs, ids.size());
}

// Floors whose boxes fill their grid and floors with members far apart (a grid mostly empty): the
// relations are what a test of every pair finds on each.
TEST_F(ComputeDataTest, RelationsOnTightAndScatteredFloorsAreWhatATestOfEveryPairFinds)
{
    struct Layout {
        const char* name;
        int count;
        double step;    // between neighbours along a row of ten
        double far;     // the last two members' distance from the others
        bool related;   // whether any two meet
        double origin = 0.0; // the first member's low corner, on both axes
        bool sameSize = false; // every member 100 across, so that edges fall on the cells' lines
    };
    const Layout layouts[] = {
        {"touching", 100, 101.0, 0.0, true},
        {"edges on the cell lines, below zero", 100, 100.0, 0.0, true, -550.0, true},
        {"overlapping", 100, 60.0, 0.0, true},
        {"apart", 50, 250.0, 0.0, false},
        {"far away", 40, 45.0, 1.0e7, true},
        {"farther", 30, 101.0, 5.0e5, true},
    };
    for (const Layout& layout : layouts) {
        std::vector<AcDbObjectId> ids;
        for (int i = 0; i < layout.count; ++i)
            ids.push_back(at(layout.origin + (i % 10) * layout.step, layout.origin + (i / 10) * layout.step,
                             layout.sameSize ? 100 : 100 + (i % 4) * 20));
        if (layout.far > 0) {
            ids.push_back(at(layout.far, layout.far));
            ids.push_back(at(layout.far + 50, layout.far + 50));
        }
        CComputeData data;
        update(data);
        std::size_t pairs = 0;
        expectEveryPair(data, ids, pairs);
        EXPECT_EQ(pairs > 0, layout.related) << layout.name;
        for (const AcDbObjectId& id : ids) {
            AcDbEntity* entity = nullptr;
            ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForWrite), Acad::eOk);
            entity->erase();
            entity->close();
        }
    }
}

// The relations stay those of the members' current extents after the drawing changed between two
// updates: members moved, erased, un-erased, shrunk and added.
TEST_F(ComputeDataTest, RelationsFollowTheMembersAsTheyChange)
{
    std::vector<AcDbObjectId> ids;
    for (int i = 0; i < 60; ++i)
        ids.push_back(at((i % 10) * 101.0, (i / 10) * 150.0, 100 + (i % 3) * 30));
    CComputeData data;
    update(data);
    auto change = [&](AcDbObjectId id, auto&& work) {
        AcDbEntity* entity = nullptr;
        ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForWrite, true), Acad::eOk);
        work(*entity);
        entity->close();
    };
    auto moveBy = [](double dx, double dy) {
        return [=](AcDbEntity& e) { e.transformBy(AcGeMatrix3d::translation(AcGeVector3d(dx, dy, 0))); };
    };
    change(ids[0], moveBy(5000, 0));
    change(ids[11], moveBy(0.5, 49.5));
    change(ids[12], moveBy(-1, -1));
    change(ids[23], [](AcDbEntity& e) { e.erase(); });
    change(ids[24], [](AcDbEntity& e) { e.erase(); });
    change(ids[24], [](AcDbEntity& e) { e.erase(false); });
    change(ids[35], [](AcDbEntity& e) {
        e.transformBy(AcGeMatrix3d::scaling(0.01, AcGePoint3d(400, 500, 0)));
    });
    ids.push_back(at(5050, 0));
    ids.push_back(at(300, 300, 400));
    std::vector<AcDbObjectId> live;
    for (const AcDbObjectId& id : ids)
        if (id != ids[23])
            live.push_back(id);
    update(data);
    std::size_t pairs = 0;
    expectEveryPair(data, live, pairs);
    EXPECT_GT(pairs, live.size());
    EXPECT_TRUE(relatedOf(data, ids[23]).empty());
}

TEST_F(ComputeDataTest, ALimitKeepsTheRelationsOfItsMembersOnly)
{
    const AcDbObjectId a = at(0, 0), b = at(100, 0);
    CComputeData data;
    AcDbObjectIdArray limit;
    limit.append(a);
    data.GetRelationUpdate().SetObjLimit(limit);
    EXPECT_EQ(update(data), 1);
    EXPECT_EQ(relatedOf(data, a), (std::vector<AcDbObjectId>{b}));
    EXPECT_TRUE(relatedOf(data, b).empty());
    // A new floor forgets them.
    data.SetFloorId(2, &db);
    EXPECT_TRUE(relatedOf(data, a).empty());
}

} // namespace
