// The drawing index's queries against a scan of every entity's extents, over random floors with
// lines across and along the whole floor, lines long both ways and far beyond it, and members
// between, through every way its trees change: the fill, entities put in one by one, moves (by
// less than a float's step, away, and back), erasures and restores, and a batch packed anew.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "KernelFloor.h"
#include "cad/AcDbExtents.h"
#include "cad/AcDbLine.h"
#include "cad/AcGeMatrix3d.h"
#include "suite/kernel/SpatialIndex.h"

namespace {

using tessarel::suite::kernel::DrawingIndex;

struct Scanned {
    AcDbObjectId id;
    const AcRxClass* cls = nullptr;
    bool has = false;
    AcDbExtents ext;
};

class DrawingIndexScanTest : public ::testing::TestWithParam<unsigned> {
protected:
    DrawingIndexScanTest() : rng(GetParam()) {}

    AcDbObjectId line(double x0, double y0, double x1, double y1)
    {
        const AcDbObjectId id = floor.append(new AcDbLine(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0)));
        all.push_back(id);
        return id;
    }

    // Lines across and along the floor (some beyond its edge), two diagonals, beams and columns
    // between, at coordinates no float holds exactly.
    void addFloor(double offset, int members)
    {
        std::uniform_real_distribution<double> over(0.0, 700.3);
        for (int i = 0; i <= 10; ++i) {
            const double at = offset + 6000.1 * i + 0.37;
            line(offset - over(rng), at, offset + 60001.0 + over(rng), at);
            line(at, offset - over(rng), at, offset + 60001.0 + over(rng));
        }
        line(offset, offset, offset + 60001.0, offset + 60001.0);
        line(offset + 60001.0, offset + 17.3, offset + 3.1, offset + 59000.7);
        for (const AcDbObjectId& id : floor.randomMembers(members, 60000.0, GetParam() * 7 + members))
            all.push_back(id);
    }

    std::vector<Scanned> scan() const
    {
        std::vector<Scanned> out;
        for (const AcDbObjectId& id : all) {
            AcDbEntity* entity = nullptr;
            if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk)
                continue; // erased
            Scanned s;
            s.id = id;
            s.cls = entity->isA();
            s.has = entity->getGeomExtents(s.ext) == Acad::eOk && !s.ext.isEmpty();
            entity->close();
            out.push_back(s);
        }
        return out;
    }

    void move(const AcDbObjectId& id, double dx, double dy)
    {
        kerneltest::openedWrite<AcDbEntity>(id, [&](AcDbEntity& e) {
            e.transformBy(AcGeMatrix3d::translation(AcGeVector3d(dx, dy, 0)));
        });
    }

    void erase(const AcDbObjectId& id, bool erasing)
    {
        AcDbEntity* entity = nullptr;
        ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForWrite, true), Acad::eOk);
        entity->erase(erasing);
        entity->close();
    }

    // Boxes at and around the extents of a sample of the entities and at the boxes they had
    // before: each itself, its middle, a strip touching its left and its lower edge and a strip
    // missing each by the least step, and a quarter and the whole of the floor.
    std::vector<AcDbExtents> boxesAround(const std::vector<Scanned>& now)
    {
        std::vector<AcDbExtents> boxes{box(-1e7, -1e7, 1e7, 1e7), box(20000, 20000, 50000.5, 50000.5)};
        std::vector<AcDbExtents> seen = before;
        std::uniform_int_distribution<std::size_t> pick(0, now.size() - 1);
        for (int i = 0; i < 40; ++i)
            if (const Scanned& s = now[pick(rng)]; s.has)
                seen.push_back(s.ext);
        for (const AcDbExtents& e : seen) {
            const AcGePoint3d lo = e.minPoint(), hi = e.maxPoint();
            const double left = lo.x, below = lo.y;
            boxes.push_back(e);
            boxes.push_back(box((lo.x + hi.x) / 2, (lo.y + hi.y) / 2, (lo.x + hi.x) / 2, (lo.y + hi.y) / 2));
            boxes.push_back(box(left - 50, lo.y, left, hi.y));
            boxes.push_back(box(left - 50, lo.y, std::nextafter(left, -HUGE_VAL), hi.y));
            boxes.push_back(box(lo.x, below - 50, hi.x, below));
            boxes.push_back(box(lo.x, below - 50, hi.x, std::nextafter(below, -HUGE_VAL)));
        }
        return boxes;
    }

    static AcDbExtents box(double x0, double y0, double x1, double y1)
    {
        return AcDbExtents(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0));
    }

    // Every query of the boxes, with and without a margin and of every class asked for, answers
    // the scanned entities whose extents meet the box grown by the margin, in drawing order.
    void check(const char* stage)
    {
        DrawingIndex* index = DrawingIndex::of(&floor.db);
        const std::vector<Scanned> now = scan();
        ASSERT_EQ(index->size(), now.size()) << stage;
        for (const Scanned& s : now) {
            AcDbExtents ext;
            ASSERT_EQ(index->extentsOf(s.id, ext), s.has) << stage;
            if (s.has) {
                EXPECT_EQ(ext.minPoint().x, s.ext.minPoint().x) << stage;
                EXPECT_EQ(ext.maxPoint().y, s.ext.maxPoint().y) << stage;
            }
        }
        const AcRxClass* const classes[] = {nullptr, AcDbLine::desc(), CKvAcLiang::desc(), CKvAcEntity::desc()};
        int met = 0;
        for (const AcDbExtents& where : boxesAround(now))
            for (double margin : {0.0, 1e-6, 125.0})
                for (const AcRxClass* cls : classes) {
                    const double x0 = where.minPoint().x - margin, y0 = where.minPoint().y - margin;
                    const double x1 = where.maxPoint().x + margin, y1 = where.maxPoint().y + margin;
                    std::vector<AcDbObjectId> scanned;
                    for (const Scanned& s : now)
                        if (s.has && (!cls || s.cls->isDerivedFrom(cls)) && s.ext.minPoint().x <= x1 &&
                            s.ext.maxPoint().x >= x0 && s.ext.minPoint().y <= y1 && s.ext.maxPoint().y >= y0)
                            scanned.push_back(s.id);
                    met += static_cast<int>(scanned.size());
                    ASSERT_EQ(index->queryOfClass(where, cls, margin), scanned)
                        << stage << " at " << x0 << ", " << y0 << " - " << x1 << ", " << y1 << " margin " << margin
                        << (cls ? " of a class" : "");
                    if (!cls) {
                        const std::vector<AcDbObjectId> any = index->queryInAnyOrder(where, margin);
                        ASSERT_TRUE(any.size() == scanned.size() &&
                                    std::is_permutation(any.begin(), any.end(), scanned.begin()))
                            << stage << " in any order at " << x0 << ", " << y0 << " margin " << margin;
                    }
                }
        EXPECT_GT(met, 1000) << stage;
    }

    kerneltest::Floor floor;
    std::mt19937 rng;
    std::vector<AcDbObjectId> all;  // in drawing order
    std::vector<AcDbExtents> before; // boxes entities moved away from
};

TEST_P(DrawingIndexScanTest, RandomFloorsWithLongLines_QueriesAnswerAsAScanOfTheExtents)
{
    addFloor(0.0, 400);
    check("filled");

    line(-900.3, 33000.7, 61000.9, 33000.7); // one by one after the fill
    line(45000.1, -800.9, 45000.1, 60900.2);
    line(30000.3, 30000.3, 1.0e6 + 0.1, 30000.3); // reaching far out
    for (const AcDbObjectId& id : floor.randomMembers(30, 60000.0, GetParam() + 1))
        all.push_back(id);
    check("put in one by one");

    std::uniform_int_distribution<std::size_t> pick(0, all.size() - 1);
    std::vector<AcDbObjectId> moved;
    for (int i = 0; i < 30; ++i)
        moved.push_back(all[pick(rng)]);
    for (const Scanned& s : scan())
        if (std::find(moved.begin(), moved.end(), s.id) != moved.end() && s.has)
            before.push_back(s.ext);
    for (std::size_t i = 0; i < moved.size(); ++i) {
        if (i % 3 == 0)
            move(moved[i], 3e-7, -2e-7); // less than a float's step there
        else
            move(moved[i], 12000.0 * (i % 5 + 1), -6000.0 * (i % 2));
    }
    check("moved");

    for (std::size_t i = 0; i < moved.size(); ++i)
        if (i % 3 != 0 && i % 2 == 0)
            move(moved[i], -12000.0 * (i % 5 + 1), 6000.0 * (i % 2)); // back to the box it had
    std::vector<AcDbObjectId> erased;
    for (int i = 0; i < 40; ++i)
        if (const AcDbObjectId id = all[pick(rng)]; std::find(erased.begin(), erased.end(), id) == erased.end()) {
            erase(id, true);
            erased.push_back(id);
        }
    check("moved back and erased");

    for (std::size_t i = 0; i < erased.size(); i += 2)
        erase(erased[i], false);
    move(all[0], 0.0, 1.0e-9);
    check("restored");

    addFloor(30000.0, 1200); // a batch as large as the tree: packed anew
    check("packed again");
}

// Batches of new entities few beside the tree, told of together with many writes that keep the
// geometry (as a pass that makes a bar at each crossing and writes both beams' links): the new
// boxes go into a tree of their own, grow it, move, go and come back in it, and at last join the
// others when the batch is too large for it.
TEST_P(DrawingIndexScanTest, FewNewAmongManyKeptWrites_QueriesAnswerAsAScanOfTheExtents)
{
    addFloor(0.0, 1200);
    check("filled");

    std::uniform_int_distribution<std::size_t> pick(0, all.size() - 1);
    auto recolourAndAdd = [&](int recoloured, int added, unsigned seed) {
        for (int i = 0; i < recoloured; ++i)
            kerneltest::openedWrite<AcDbEntity>(all[pick(rng)], [i](AcDbEntity& e) { e.setColorIndex(1 + i % 7); });
        // Columns: short beside the floor, as bars are.
        std::mt19937 at(seed);
        std::uniform_real_distribution<double> where(0.0, 60000.0);
        for (int i = 0; i < added; ++i) {
            const AcGePoint3d p(where(at), where(at), 0.0);
            all.push_back(floor.column(p, 200 + 100 * (i % 3)));
        }
    };
    const std::size_t firstNew = all.size();
    recolourAndAdd(400, 150, GetParam() + 11);
    check("a few new beside many kept");
    recolourAndAdd(400, 100, GetParam() + 12);
    check("a few more new beside many kept");

    for (std::size_t i = firstNew; i < firstNew + 60; i += 3) {
        AcDbEntity* entity = nullptr;
        ASSERT_EQ(acdbOpenObject(entity, all[i], AcDb::kForRead), Acad::eOk);
        AcDbExtents ext;
        if (entity->getGeomExtents(ext) == Acad::eOk)
            before.push_back(ext);
        entity->close();
        move(all[i], i % 2 ? 3e-7 : 7000.0, i % 2 ? 0.0 : -3000.0);
    }
    for (std::size_t i = firstNew + 1; i < firstNew + 40; i += 6)
        erase(all[i], true);
    check("new ones moved and erased");
    for (std::size_t i = firstNew + 1; i < firstNew + 40; i += 12)
        erase(all[i], false);
    check("new ones restored");

    recolourAndAdd(900, 400, GetParam() + 13); // too many beside the tree: all packed anew
    check("packed again");
}

// Entities put in one at a time with a question between each (as a pass that appends a member and
// asks about the next): their boxes wait in a list every query reads, then join trees of their
// own, which join each other and at last the rest; long lines among them join the long trees,
// and moves, erasures and restores of the new ones come between.
TEST_P(DrawingIndexScanTest, OneAtATimeBetweenQuestions_QueriesAnswerAsAScanOfTheExtents)
{
    addFloor(0.0, 600);
    check("filled");
    DrawingIndex* index = DrawingIndex::of(&floor.db);
    std::uniform_real_distribution<double> at(0.0, 60000.0);
    std::vector<AcDbObjectId> added, erased;
    for (int round = 1; round <= 420; ++round) {
        const double x = at(rng), y = at(rng);
        if (round % 23 == 0)
            added.push_back(line(-300.0, y, 60300.0, y + 0.5)); // across the whole floor
        else if (round % 2)
            added.push_back(line(x, y, x + 700.3, y + 120.9));
        else
            all.push_back(added.emplace_back(floor.column(AcGePoint3d(x, y, 0.0), 250)));
        if (round % 7 == 0) {
            const AcDbObjectId& id = added[added.size() / 2];
            AcDbEntity* entity = nullptr;
            ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForRead), Acad::eOk);
            AcDbExtents ext;
            if (entity->getGeomExtents(ext) == Acad::eOk)
                before.push_back(ext);
            entity->close();
            move(id, 9000.0, -4000.0);
        }
        if (round % 11 == 0) {
            erase(added[added.size() - 3], true);
            erased.push_back(added[added.size() - 3]);
        }
        if (round % 13 == 0 && !erased.empty()) {
            erase(erased.front(), false);
            erased.erase(erased.begin());
        }
        index->query(box(x, y, x + 1.0, y + 1.0)); // reads what changed, one entity at a time
        if (round == 20 || round == 90 || round == 420)
            check(round == 20 ? "a few put" : round == 90 ? "more put" : "many put");
    }
}

// Many boxes put in one at a time at one place fill a node past its room again and again, and
// the node splits with no gap between its boxes to split at: the same box, lines of no width
// along either axis, points, boxes a float's step apart, and the same again at a place held by
// a line across the floor.
TEST_P(DrawingIndexScanTest, OneAtATimeWhereTheBoxesLeaveNoGap_QueriesAnswerAsAScanOfTheExtents)
{
    addFloor(0.0, 300);
    check("filled");
    DrawingIndex* index = DrawingIndex::of(&floor.db);
    struct Place {
        const char* name;
        double x, y;
    };
    for (const Place& place : {Place{"inside the floor", 21000.37, 33000.91}, Place{"on a line across", 6000.47, 6000.47}}) {
        const double x = place.x, y = place.y;
        const double upX = std::nextafter(static_cast<double>(static_cast<float>(x)), HUGE_VAL);
        for (int i = 0; i < 60; ++i) {
            switch (i % 5) {
            case 0: all.push_back(floor.column(AcGePoint3d(x, y, 0.0), 250)); break; // the same box
            case 1: line(x, y - 400.0, x, y + 400.0); break;                           // no width
            case 2: line(x - 400.0, y, x + 400.0, y); break;                           // no height
            case 3: line(x, y, x, y); break;                                           // a point
            default: line(upX + i * 1e-9, y, upX + i * 1e-9 + 300.0, y + 1.0); break; // a float step on
            }
            index->query(box(x, y, x, y)); // each one read alone
        }
        check(place.name);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, DrawingIndexScanTest, ::testing::Values(1u, 2u, 3u));

} // namespace
