// Object, id-list and point-list helpers.
#include "suite/arxbase/KvFunEnt.h"

#include "cad/AcDbLine.h"
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#include "cad/AcGeEllipArc3d.h"
#include "cad/AcGeVector3d.h"
#include "suite/arxbase/KvFunGeo.h"
#include "suite/entities/KvAcAreaEnt.h"
#include "suite/entities/RegisterEntityClasses.h"
#include "suite/geometry/GeArea.h"
#include "suite/geometry/GeBorder.h"
#include "ArrayOf.h"
#include "DrawingFixture.h"

using namespace KvFun::ent;

class EntityHelpers : public DrawingTest {};

TEST_F(EntityHelpers, SortPoints_FollowsThePolylineNotTheCoordinates)
{
    // An L: along x to (100, 0), then back up the y axis side; x order would differ.
    std::unique_ptr<AcDbPolyline> path(polyline({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, false));
    // Lengths along the path decide: (5, 0) lies at 5, (60, 0) at 60, (100, 50) at 150, (90,
    // 100.5) at 210 and (10, 100) at 290. The fourth point is half a unit off the path and is
    // placed by the nearest point on it.
    AcGePoint3dArray pts = pointArray({{10, 100, 0}, {100, 50, 0}, {60, 0, 0}, {90, 100.5, 0}, {5, 0, 0}});
    ASSERT_EQ(SortPoints(pts, *path), 1);
    AcGePoint3dArray expected = pointArray({{5, 0, 0}, {60, 0, 0}, {100, 50, 0}, {90, 100.5, 0}, {10, 100, 0}});
    EXPECT_EQ(pts, expected);

    // The CArray form follows the same rule: (20, 0) lies at 20 and (100, 80) at 180.
    CArray<AcGePoint3d> list;
    list.Add(AcGePoint3d(100, 80, 0));
    list.Add(AcGePoint3d(20, 0, 0));
    ASSERT_EQ(SortPoints(list, *path), 1);
    EXPECT_EQ(list[0], AcGePoint3d(20, 0, 0));

    // A path without vertices gives no order to sort by, so the answer is 0.
    AcDbPolyline empty;
    EXPECT_EQ(SortPoints(pts, empty), 0);
}

TEST_F(EntityHelpers, SortPoints_ByDirectionAndByDistance)
{
    AcGePoint3dArray pts = pointArray({{0, 30, 0}, {0, -10, 0}, {5, 10, 0}});
    SortPoints(pts, AcGeVector3d(0, 1, 0));
    EXPECT_EQ(pts, pointArray({{0, -10, 0}, {5, 10, 0}, {0, 30, 0}}));
    // From (0, 40) the distances are 10, about 30.4 and 50, the reverse of the order the first
    // sort left, so every misplaced point would show.
    SortByDist(pts, AcGePoint3d(0, 40, 0));
    EXPECT_EQ(pts, pointArray({{0, 30, 0}, {5, 10, 0}, {0, -10, 0}}));
}

// The reference point gives only the direction of angle zero, here +y; its distance of 2 does not
// matter. Seen against the normal, (0, 1) lies at 0 degrees, (-1, 0) at 90, (0, -1) at 180 and (1,
// 0) at 270. Turning the normal over reverses the sense, which swaps the points at 90 and 270.
TEST_F(EntityHelpers, SortByAng_CountsCounterClockwiseFromTheReference)
{
    AcGePoint3dArray pts = pointArray({{0, -1, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}});
    SortByAng(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, AcGePoint3d(0, 2, 0), pts);
    EXPECT_EQ(pts, pointArray({{0, 1, 0}, {-1, 0, 0}, {0, -1, 0}, {1, 0, 0}}));
    SortByAng(AcGePoint3d::kOrigin, -AcGeVector3d::kZAxis, AcGePoint3d(0, 2, 0), pts);
    EXPECT_EQ(pts, pointArray({{0, 1, 0}, {1, 0, 0}, {0, -1, 0}, {-1, 0, 0}})) << "seen from below";
}

// The answer is the number of points left, not removed. The second point is 1e-7 from the first
// and goes, the fourth is 2e-6 away and stays, and the last repeats (5, 5) though it is not next
// to it.
TEST_F(EntityHelpers, MoveSamePoints_KeepsTheFirstOfPointsWithinTolerance)
{
    AcGePoint3dArray pts = pointArray({{0, 0, 0}, {1e-7, 0, 0}, {5, 5, 0}, {0, 2e-6, 0}, {5, 5, 0}});
    EXPECT_EQ(MoveSamePoints(pts, 1e-6), 3);
    EXPECT_EQ(pts, pointArray({{0, 0, 0}, {5, 5, 0}, {0, 2e-6, 0}}));
}

namespace {
// The rules as they were first written, through copies of the list: the lists worked on in place
// must come out the same.
std::vector<AcGePoint3d> KeptFirstOfSame(const std::vector<AcGePoint3d>& pts, double tol)
{
    // A point is compared only with those already kept, never with dropped ones. With tolerance 1,
    // of 0, 0.8 and 1.6 on a line the second goes and the third stays, being 1.6 from the first. A
    // distance equal to the tolerance counts as the same, so tolerance 0 still drops exact
    // repeats.
    std::vector<AcGePoint3d> kept;
    for (const AcGePoint3d& p : pts)
        if (std::none_of(kept.begin(), kept.end(), [&](const AcGePoint3d& k) { return k.distanceTo(p) <= tol; }))
            kept.push_back(p);
    return kept;
}

// The reference for SortByDist: distances are worked out once and only they are compared, so
// points equally far from the base keep their order.
std::vector<AcGePoint3d> StablyByDistance(const std::vector<AcGePoint3d>& pts, const AcGePoint3d& base)
{
    std::vector<std::pair<double, AcGePoint3d>> keyed;
    for (const AcGePoint3d& p : pts)
        keyed.emplace_back(p.distanceTo(base), p);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<AcGePoint3d> out;
    for (const auto& k : keyed)
        out.push_back(k.second);
    return out;
}
// The reference for SortPointsAlong, with the signed length along the direction as key. The base
// shifts all keys alike and can change the order only through rounding, so the caller's base is
// used here too.
std::vector<AcGePoint3d> StablyAlong(const std::vector<AcGePoint3d>& pts, const AcGePoint3d& base,
                                     const AcGeVector3d& dir)
{
    std::vector<AcGePoint3d> out = pts;
    std::stable_sort(out.begin(), out.end(), [&](const AcGePoint3d& a, const AcGePoint3d& b) {
        return (a - base).dotProduct(dir) < (b - base).dotProduct(dir);
    });
    return out;
}
} // namespace

// Runs both list types through MoveSamePoints and the array through SortByDist, and holds each
// against the plain references above.
TEST_F(EntityHelpers, MoveSamePointsAndSortByDist_InPlaceAsThroughCopies)
{
    // Clusters of near points, exact repeats, ties in distance, at several tolerances.
    std::vector<std::vector<AcGePoint3d>> lists = {
        {},
        {{1, 2, 3}},
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        {{0, 0, 0}, {1e-7, 0, 0}, {5, 5, 0}, {0, 2e-6, 0}, {5, 5, 0}},
        {{3, 0, 0}, {0, 3, 0}, {-3, 0, 0}, {0, -3, 0}, {3, 0, 1e-6}, {2, 2, 0}},
    };
    // Sixty points without an exact repeat: x steps by 1e-6 and z by 5e-7, close to the small
    // tolerances, while y takes whole values from 0 to 4. Small tolerances thus merge only points
    // of equal y, and tolerance 10 leaves the first point alone.
    std::vector<AcGePoint3d> walk;
    for (int i = 0; i < 60; ++i)
        walk.push_back({std::fmod(i * 7.0, 11.0) * 1e-6, std::fmod(i * 3.0, 5.0), (i % 4) * 5e-7});
    lists.push_back(walk);
    const AcGePoint3d bases[] = {{0, 0, 0}, {5, 5, 0}, {1e-6, 2, 0}};
    for (double tol : {0.0, 5e-7, 1e-6, 2e-6, 1.0, 10.0})
        for (std::size_t l = 0; l < lists.size(); ++l) {
            SCOPED_TRACE(testing::Message() << "list " << l << " tol " << tol);
            const std::vector<AcGePoint3d> expected = KeptFirstOfSame(lists[l], tol);
            AcGePoint3dArray array;
            CArray<AcGePoint3d> list;
            for (const AcGePoint3d& p : lists[l]) {
                array.append(p);
                list.Add(p);
            }
            EXPECT_EQ(MoveSamePoints(array, tol), static_cast<int>(expected.size()));
            EXPECT_EQ(MoveSamePoints(list, tol), static_cast<int>(expected.size()));
            // The lengths have to match before the loop below may index the lists.
            ASSERT_EQ(array.length(), static_cast<int>(expected.size()));
            ASSERT_EQ(list.GetSize(), static_cast<INT_PTR>(expected.size()));
            for (std::size_t i = 0; i < expected.size(); ++i) {
                EXPECT_EQ(array[static_cast<int>(i)], expected[i]);
                EXPECT_EQ(list[static_cast<INT_PTR>(i)], expected[i]);
            }
        }
    // The sort works on the lists as given, repeats included, because ties in distance are where
    // an unstable sort would differ.
    for (const AcGePoint3d& base : bases)
        for (const std::vector<AcGePoint3d>& pts : lists) {
            const std::vector<AcGePoint3d> expected = StablyByDistance(pts, base);
            AcGePoint3dArray array;
            for (const AcGePoint3d& p : pts)
                array.append(p);
            SortByDist(array, base);
            ASSERT_EQ(array.length(), static_cast<int>(expected.size()));
            for (std::size_t i = 0; i < expected.size(); ++i)
                EXPECT_EQ(array[static_cast<int>(i)], expected[i]);
        }
}

// The points along a line from its point, in place, as the stable sort of a copy: ties keep their
// order, for lists of none, one, two and many points and directions along, across and aslant.
TEST_F(EntityHelpers, SortPointsAlong_InPlaceAsTheStableSortOfACopy)
{
    // The fifth list is made for ties: along +x four points share the key 2 and must stay as (2,
    // 1), (2, -1), (2, 0), (2, 7), with (-1, 3) before and (4, 0) after them. The last list
    // differs by 1e-9, which still counts as a difference.
    std::vector<std::vector<AcGePoint3d>> lists = {
        {},
        {{1, 2, 3}},
        {{5, 0, 0}, {-5, 0, 0}},
        {{-5, 0, 0}, {5, 0, 0}},
        {{2, 1, 0}, {2, -1, 0}, {2, 0, 0}, {-1, 3, 0}, {4, 0, 0}, {2, 7, 0}},
        {{0, 0, 0}, {0, 0, 0}, {1e-9, 0, 0}, {-1e-9, 0, 0}},
    };
    std::vector<AcGePoint3d> walk;
    // Forty points on eleven x values and five y values, so there are many ties along either axis.
    for (int i = 0; i < 40; ++i)
        walk.push_back({std::fmod(i * 7.0, 11.0), std::fmod(i * 3.0, 5.0), 0});
    lists.push_back(walk);
    const AcGePoint3d bases[] = {{0, 0, 0}, {2, 1, 0}, {1e6, -3, 0}};
    // Every list has a single z value, so along the last direction all keys are equal and the
    // order must not change at all.
    const AcGeVector3d dirs[] = {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, AcGeVector3d(1, 1, 0).normal(), {0, 0, 1}};
    for (const AcGePoint3d& base : bases)
        for (const AcGeVector3d& dir : dirs)
            for (std::size_t l = 0; l < lists.size(); ++l) {
                SCOPED_TRACE(testing::Message() << "list " << l << " base " << base.x << " dir " << dir.x << ","
                                                << dir.y << "," << dir.z);
                const std::vector<AcGePoint3d> expected = StablyAlong(lists[l], base, dir);
                AcGePoint3dArray array;
                for (const AcGePoint3d& p : lists[l])
                    array.append(p);
                SortPointsAlong(array, base, dir);
                ASSERT_EQ(array.length(), static_cast<int>(expected.size()));
                for (std::size_t i = 0; i < expected.size(); ++i)
                    EXPECT_EQ(array[static_cast<int>(i)], expected[i]);
            }
}

// Lists of two cover each outcome: in order, reversed, tied both ways round and equal. A distance
// that is NaN compares false both ways, so such a pair must stay as given. A difference of only
// 1e-9 still swaps its pair.
TEST_F(EntityHelpers, SortByDist_PairsAsTheStableSort)
{
    const double nan = std::nan("");
    const std::vector<std::vector<AcGePoint3d>> pairs = {
        {{1, 0, 0}, {2, 0, 0}}, {{2, 0, 0}, {1, 0, 0}}, {{0, 1, 0}, {1, 0, 0}}, {{1, 0, 0}, {0, 1, 0}},
        {{3, 3, 0}, {3, 3, 0}}, {{nan, 0, 0}, {1, 0, 0}}, {{1, 0, 0}, {nan, 0, 0}}, {{0, 0, 1e-9}, {0, 0, 0}},
    };
    for (std::size_t p = 0; p < pairs.size(); ++p) {
        const std::vector<AcGePoint3d> expected = StablyByDistance(pairs[p], AcGePoint3d::kOrigin);
        AcGePoint3dArray array;
        for (const AcGePoint3d& pt : pairs[p])
            array.append(pt);
        SortByDist(array, AcGePoint3d::kOrigin);
        ASSERT_EQ(array.length(), 2);
        // The ordinary comparison cannot be used, since a NaN is not equal even to itself.
        for (int i = 0; i < 2; ++i) // compared bit for bit: a NaN stays where it was
            EXPECT_EQ(std::memcmp(&array[i], &expected[static_cast<std::size_t>(i)], sizeof(AcGePoint3d)), 0)
                << "pair " << p << " point " << i;
    }
}

TEST_F(EntityHelpers, IdLists_RemoveGivenAndRepeatedAndDeadIds)
{
    AcDbObjectId a = line(), b = line(0, 10), c = line(0, 20);
    AcDbObjectIdArray ids, gone;
    for (AcDbObjectId id : {a, b, a, c, b})
        ids.append(id);
    // The answer is the number of ids left: a, b, a, c, b becomes a, b, c.
    EXPECT_EQ(RemoveSameObjs(ids), 3);
    gone.append(b);
    EXPECT_EQ(RemoveObjIdArray(ids, gone), 1);
    ASSERT_EQ(ids.length(), 2);
    EXPECT_EQ(ids[0], a);
    EXPECT_EQ(ids[1], c);

    EXPECT_EQ(Erase(c, true), Acad::eOk);
    // Erasing an erased object again is no error.
    EXPECT_EQ(Erase(c, true), Acad::eOk);
    EXPECT_FALSE(IsObjectValid(c));
    // The list now holds a, the erased c and a null id, so only a survives GetObjectValid.
    ids.append(AcDbObjectId());
    EXPECT_EQ(GetObjectValid(ids), 1);
    EXPECT_EQ(ids[0], a);
    // With false the erase is taken back, and the same id is valid again.
    EXPECT_EQ(Erase(c, false), Acad::eOk);
    EXPECT_TRUE(IsObjectValid(c));
}

// Short lists are searched in place, long ones through a set: either way the first of each id
// stays, in list order, as a set of the ids seen keeps them.
TEST_F(EntityHelpers, RemoveSameObjs_KeepsEachIdsFirstInOrder_ShortAndLong)
{
    // The null id is in the pool because RemoveSameObjs treats it like any other: it stays once,
    // at its first place. Dropping dead ids is the work of GetObjectValid.
    const AcDbObjectId pool[] = {line(), line(0, 10), line(0, 20), line(0, 30), AcDbObjectId()};
    auto asTheSetKeeps = [](const std::vector<AcDbObjectId>& ids) {
        std::vector<AcDbObjectId> kept;
        for (const AcDbObjectId& id : ids)
            if (std::find(kept.begin(), kept.end(), id) == kept.end())
                kept.push_back(id);
        return kept;
    };
    // Lists of every length to past the short ones, each from a few patterns over the pool.
    for (int length = 0; length <= 40; ++length) {
        for (int pattern = 0; pattern < 4; ++pattern) {
            std::vector<AcDbObjectId> given;
            for (int i = 0; i < length; ++i) {
                // The patterns are a plain cycle through the pool, a cycle in another order, two
                // solid runs and an uneven mix. For length 5 the third gives 0, 0, 4, 4, 4, of
                // which one line and one null id remain.
                const int pick[] = {i % 5, (i * 3 + 1) % 5, i < length / 2 ? 0 : 4, (i * i) % 7 % 5};
                given.push_back(pool[pick[pattern]]);
            }
            AcDbObjectIdArray ids;
            for (const AcDbObjectId& id : given)
                ids.append(id);
            const std::vector<AcDbObjectId> expected = asTheSetKeeps(given);
            EXPECT_EQ(static_cast<int>(expected.size()), RemoveSameObjs(ids)) << length << "/" << pattern;
            ASSERT_EQ(static_cast<int>(expected.size()), ids.length()) << length << "/" << pattern;
            for (int i = 0; i < ids.length(); ++i)
                EXPECT_EQ(expected[static_cast<std::size_t>(i)], ids[i]) << length << "/" << pattern << " #" << i;
        }
    }
}

// A line is a kind of its base class AcDbCurve but not of its sibling AcDbPolyline. The null id is
// of no kind, not even AcDbEntity, and has no database.
TEST_F(EntityHelpers, KindAndDatabaseOfAnId)
{
    AcDbObjectId a = line();
    EXPECT_EQ(IsKindOf(a, AcDbCurve::desc()), 1);
    EXPECT_EQ(IsKindOf(a, AcDbPolyline::desc()), 0);
    EXPECT_EQ(IsKindOf(AcDbObjectId(), AcDbEntity::desc()), 0);
    EXPECT_EQ(GetDbFromId(a), db.get());
    EXPECT_EQ(GetDbFromId(AcDbObjectId()), nullptr);
}

TEST_F(EntityHelpers, CloneObject_AppendsACopyBesideTheEntity)
{
    const AcDbObjectId a = line();
    AcDbObjectId copy;
    ASSERT_EQ(CloneObject(a, copy), 1);
    EXPECT_NE(copy, a);
    EXPECT_EQ(GetDbFromId(copy), db.get());
    AcDbLine* original = nullptr;
    AcDbLine* cloned = nullptr;
    ASSERT_EQ(acdbOpenObject(original, a, AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(acdbOpenObject(cloned, copy, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(cloned->startPoint().isEqualTo(original->startPoint()));
    EXPECT_TRUE(cloned->endPoint().isEqualTo(original->endPoint()));
    // Both have to be closed before the erase below, which needs the original open for write.
    cloned->close();
    original->close();

    AcDbObjectId untouched;
    ASSERT_EQ(Erase(a), Acad::eOk);
    EXPECT_EQ(CloneObject(a, untouched), 0) << "an erased entity has nothing to copy";
    EXPECT_TRUE(untouched.isNull());
}

// The result follows the given list, b before a, and not the order in which the lines were made.
// The null id is skipped without ending the search.
TEST_F(EntityHelpers, GetObjsOfKind_KeepsTheListsIdsOfTheClass)
{
    const AcDbObjectId a = line(), b = line();
    AcDbObjectIdArray ids, out;
    ids.append(b);
    ids.append(AcDbObjectId());
    ids.append(a);
    EXPECT_EQ(GetObjsOfKind(ids, AcDbCurve::desc(), out), 2);
    ASSERT_EQ(out.length(), 2);
    EXPECT_EQ(out[0], b);
    EXPECT_EQ(GetObjsOfKind(ids, AcDbPolyline::desc(), out), 0);
}

// Searches the drawing itself; ids is only output and is refilled on each call. The names may be
// DXF or class names, parted by commas, and the erased line b is not found. The line comes first
// although the polyline is named first, so the order of the names does not set the order of the
// result.
TEST_F(EntityHelpers, GetObjectsOfKind_MatchesTypeNamesWithoutCase)
{
    AcDbObjectId a = line();
    AcDbObjectId p = append(polyline({{0, 0}, {10, 0}}, false));
    AcDbObjectId b = line(0, 10);
    Erase(b, true);
    AcDbObjectIdArray ids;
    EXPECT_EQ(GetObjectsOfKind(L"line", ids), 1);
    EXPECT_EQ(ids[0], a);
    EXPECT_EQ(GetObjectsOfKind(L"AcDbPolyline, LINE", ids), 2);
    EXPECT_EQ(ids[1], p);
}

TEST_F(EntityHelpers, ParamAtPoint_OnlyForPointsOnTheCurve)
{
    AcDbObjectId a = line(0, 0, 100, 0);
    double param = -1;
    EXPECT_EQ(GetParamAtPoint(a, AcGePoint3d(25, 0, 0), param), 1);
    // A line's parameter is the length from its start, so (25, 0) on a line from the origin gives
    // 25. The point 5 units beside the line is refused, not projected.
    EXPECT_NEAR(param, 25.0, 1e-9);
    EXPECT_EQ(GetParamAtPoint(a, AcGePoint3d(25, 5, 0), param), 0);
}

// Distance zero still hands out a new curve and not the given one. The caller owns what the array
// receives, hence the unique_ptr around it.
TEST_F(EntityHelpers, OffSetCurveAtZero_GivesOneCopy)
{
    std::unique_ptr<AcDbPolyline> path(polyline({{0, 0}, {100, 0}}, false));
    AcDbVoidPtrArray curves;
    ASSERT_EQ(OffSetCurve(path.get(), 0.0, curves), Acad::eOk);
    ASSERT_EQ(curves.length(), 1);
    std::unique_ptr<AcDbPolyline> copy(static_cast<AcDbPolyline*>(curves[0]));
    EXPECT_EQ(copy->numVerts(), 2u);
}

TEST_F(EntityHelpers, OutlineOfAPolyline_AsPolyBordersAndArea)
{
    AcDbObjectId slab = append(polyline({{0, 0}, {100, 0}, {100, 50}, {0, 50}}, true));
    AcDbPolyline poly;
    ASSERT_EQ(KvFun::GetPoly(slab, poly), 1);
    EXPECT_EQ(poly.numVerts(), 4u);
    CArray<CGeBorder> borders;
    // Four vertices of a closed outline give four borders, as the closing side from the last
    // vertex to the first counts. Each border remembers the object it came from.
    EXPECT_EQ(KvFun::GetBorderFrom(slab, borders), 4);
    EXPECT_EQ(borders[0].GetAttachObj(), slab);
    CGeArea area;
    ASSERT_EQ(KvFun::GetArea(slab, area), 1);
    EXPECT_NEAR(area.GetArea(), 5000.0, 1e-6);
    // A line has no outline, so the answer is 0.
    EXPECT_EQ(KvFun::GetPoly(line(), poly), 0);
}

// The entity is not a polyline, yet its area is found through the outline it was given: 200 x 100
// = 20000.
TEST_F(EntityHelpers, OutlineOfASuiteMember_IsItsBound)
{
    tessarel::suite::registerEntityClasses();
    std::unique_ptr<AcDbPolyline> outline(polyline({{0, 0}, {200, 0}, {200, 100}, {0, 100}}, true));
    auto* slab = new CKvAcAreaEnt;
    slab->SetPoly(*outline);
    AcDbObjectId id = append(slab);
    CGeArea area;
    ASSERT_EQ(KvFun::GetArea(id, area), 1);
    EXPECT_NEAR(area.GetArea(), 20000.0, 1e-6);
    EXPECT_EQ(KvFun::ent::IsKindOf(id, CKvAcEntity::desc()), 1);
}

TEST(ProjectArcToEclipse, ACircleOnATiltedPlaneGivesTheEllipseOfItsTilt)
{
    // A half circle of radius 1000 under a plane tilted 30 degrees about the x axis: the minor
    // semi-axis stays 1000, the major one along the slope is 1000 / cos 30.
    const double tilt = std::numbers::pi / 6;
    // The plane's height is z = -y tan(tilt), so it falls towards +y. Both chord ends have y = 0
    // and lie on it at height 0.
    const AcGeVector3d normal(0, std::sin(tilt), std::cos(tilt));
    for (double bulge : {1.0, -1.0}) {
        SCOPED_TRACE(bulge);
        // A chord of 2000 with bulge 1 or -1 is a half circle of radius 1000 about (1000, 0).
        const CGeBorder arc(AcGePoint3d(0, 0, 0), AcGePoint3d(2000, 0, 0), bulge);
        AcGeEllipArc3d e;
        ASSERT_EQ(1, ProjectArcToEclipse(arc, normal, e));
        // 1000 / cos 30 is about 1154.7. The sign of the bulge changes neither the radii nor the
        // major axis, only the side the arc runs on.
        EXPECT_NEAR(1000 / std::cos(tilt), e.majorRadius(), 1e-6);
        EXPECT_NEAR(1000, e.minorRadius(), 1e-6);
        EXPECT_TRUE(e.majorAxis().isEqualTo(AcGeVector3d(0, std::cos(tilt), -std::sin(tilt)).normal()));
        EXPECT_TRUE(e.startPoint().isEqualTo(AcGePoint3d(0, 0, 0)));
        EXPECT_TRUE(e.endPoint().isEqualTo(AcGePoint3d(2000, 0, 0)));
        // The middle of the arc lies on the plane over its plan point.
        const double y = bulge > 0 ? -1000 : 1000;
        // A positive bulge runs counter-clockwise from (0, 0) to (2000, 0), through y = -1000,
        // where the plane is about 577.4 high. A negative one passes y = 1000 at the same depth
        // below zero.
        EXPECT_TRUE(e.evalPoint((e.startAng() + e.endAng()) / 2)
                        .isEqualTo(AcGePoint3d(1000, y, -y * std::tan(tilt)), AcGeTol()));
        // The angles are parameters of the ellipse, which the projection keeps, so a half circle
        // still spans pi although its shape is stretched.
        EXPECT_NEAR(std::numbers::pi, e.endAng() - e.startAng(), 1e-12);
    }
    // A level plane keeps the circle's length.
    AcGeEllipArc3d level;
    ASSERT_EQ(1, ProjectArcToEclipse(CGeBorder(AcGePoint3d(0, 0, 5), AcGePoint3d(2000, 0, 5), 1.0),
                                     AcGeVector3d::kZAxis, level));
    // Half the circumference at radius 1000 is about 3141.6, and the ellipse lies at the chord's
    // height of 5.
    EXPECT_NEAR(1000 * std::numbers::pi, level.length(level.startAng(), level.endAng()), 1e-6);
    EXPECT_NEAR(5, level.center().z, 1e-12);
}

TEST(ProjectArcToEclipse, NoArcOrAnUprightPlaneProjectsNothing)
{
    // Values that neither call could produce, so the checks at the end show the output is left
    // alone on failure. The first border is straight and has no arc to project; the second plane
    // is vertical, so an arc projected upright onto it would have no finite ellipse.
    AcGeEllipArc3d e(AcGePoint3d(7, 7, 7), AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, 3, 2);
    EXPECT_EQ(0, ProjectArcToEclipse(CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(2000, 0, 0)),
                                     AcGeVector3d::kZAxis, e));
    EXPECT_EQ(0, ProjectArcToEclipse(CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(2000, 0, 0), 1.0),
                                     AcGeVector3d::kYAxis, e));
    EXPECT_TRUE(e.center().isEqualTo(AcGePoint3d(7, 7, 7)));
    EXPECT_EQ(3, e.majorRadius());
}
