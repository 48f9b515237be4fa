// GetObjIn and GetObjInByPoint: what lies in an outline or is reached by a member, through the
// index, compared with a scan that asks every candidate on its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "KernelFloor.h"
#include "TestPolylines.h"
#include "cad/AcDbExtents.h"
#include "cad/AcDbLine.h"
#include "cad/AcGeMatrix3d.h"
#include "suite/builder/FloorBuilder.h"
#include "suite/geometry/GeArea.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/kernel/SLPubFun_Bounds.h"
#include "suite/kernel/SLPubFun_ObjIn.h"

namespace {

// The scan: each candidate asked alone (a list too short for the index to be worth asking).
AcDbObjectIdArray scan(const std::function<void(const AcDbObjectIdArray&, AcDbObjectIdArray&)>& ask,
                       const AcDbObjectIdArray& candidates)
{
    AcDbObjectIdArray found;
    for (int i = 0; i < candidates.length(); ++i) {
        AcDbObjectIdArray one, hit;
        one.append(candidates[i]);
        ask(one, hit);
        found.append(hit);
    }
    return found;
}

class GetObjInTest : public ::testing::Test {
protected:
    GetObjInTest() { testpolylines::setRectangle(squareRoom, 0, 0, 1000, 1000); }

    // Ids of members of a drawing that is gone.
    static AcDbObjectIdArray idsOfAGoneDrawing(int count, unsigned seed)
    {
        kerneltest::Floor other;
        return other.randomMembers(count, 40000, seed);
    }

    kerneltest::Floor floor;
    AcDbPolyline squareRoom; // 0..1000 by 0..1000
};

// A 1000 x 1000 room; beams lying at known distances from its right side.
TEST_F(GetObjInTest, Outline_TolerancesDecideWhatIsNearEnough)
{
    struct Case {
        double gap; // from the room's right side to the beam's outline (negative: overlap)
        double tol;
        bool found;
    } cases[] = {
        {-100, 0, true}, {0, 0, true},  {4, 0, false},  {4, 5, true},   {7, 5, false},
        {7, 10, true},   {12, 10, false}, {-3, -5, false}, {-100, -5, true},
    };
    for (const Case& c : cases) {
        const double x = 1000 + c.gap + 150; // beam axis; half width 150
        AcDbObjectIdArray candidates, out;
        for (int i = 0; i < 20; ++i) // enough candidates for the index to answer
            candidates.append(floor.beam({x + 5000 + 400 * i, 0, 0}, {x + 5000 + 400 * i, 1000, 0}));
        const AcDbObjectId beam = floor.beam({x, 200, 0}, {x, 800, 0});
        candidates.append(beam);
        SLPubFun::GetObjIn(squareRoom, candidates, out, c.tol);
        EXPECT_EQ(out.contains(beam), c.found) << "gap " << c.gap << " tol " << c.tol;
        EXPECT_EQ(out.length(), c.found ? 1 : 0);
    }
}

TEST_F(GetObjInTest, Outline_FindsWhollyInsideAndCoveringCandidates)
{
    AcDbObjectIdArray candidates, out;
    const AcDbObjectId inside = floor.column({500, 500, 0}, 100);
    const AcDbObjectId covering = floor.column({500, 500, 0}, 3000);
    const AcDbObjectId outside = floor.column({5000, 500, 0}, 100);
    candidates.append(outside);
    candidates.append(covering);
    candidates.append(inside);
    EXPECT_EQ(SLPubFun::GetObjIn(squareRoom, candidates, out, 0), 2);
    ASSERT_EQ(out.length(), 2);
    EXPECT_EQ(out[0], covering) << "the candidates' order is kept";
    EXPECT_EQ(out[1], inside);
}

TEST_F(GetObjInTest, ReachInside_SameOutlineFound_SharedEdgeOnlyNot)
{
    AcDbObjectIdArray candidates, out;
    const AcDbObjectId same = floor.column({500, 500, 0}, 500);
    const AcDbObjectId beside = floor.column({1500, 500, 0}, 500);
    candidates.append(beside);
    candidates.append(same);
    EXPECT_EQ(SLPubFun::GetObjIn(squareRoom, candidates, out, -5.0), 1);
    EXPECT_TRUE(out.contains(same));
}

// A room with a round right side (a half circle out to x 1500) and columns reaching into it
// from the left or the right by a known depth, against a reach of 5.
TEST_F(GetObjInTest, ReachInside_DepthDecides_AlongStraightAndRoundSides)
{
    AcDbPolyline room;
    testpolylines::setSquareWithRoundRightSide(room, 1000);
    struct Case {
        const char* name;
        double x; // column centre; half side 100
        bool found;
    } cases[] = {
        {"deep inside", 500, true},
        {"left side, 4 in", -96, false},
        {"left side, exactly 5 in", -95, false},
        {"left side, 6 in", -94, true},
        {"touching the left side from outside", -100, false},
        {"well outside", -300, false},
        {"round side, 6 in", 1594, true},
        {"round side, 4 in", 1596, false},
    };
    for (const Case& c : cases) {
        AcDbObjectIdArray candidates, out;
        const AcDbObjectId column = floor.column({c.x, 500, 0}, 100);
        candidates.append(column);
        SLPubFun::GetObjIn(room, candidates, out, -5.0);
        EXPECT_EQ(out.contains(column), c.found) << c.name;
        ASSERT_TRUE(kerneltest::openedWrite<CKvAcPole>(column, [](CKvAcPole& p) { p.erase(); }));
    }
}

// Boxes that overlap by about the reach: the box test settles only what the exact test answers
// the same (the answers below are those of the exact test alone), on the straight side, at a
// corner, on the round side and for a member holding the room, the member outline both ways.
TEST_F(GetObjInTest, ReachInside_BoxTestKeepsTheExactAnswerAtTheLimit)
{
    AcDbPolyline room;
    testpolylines::setSquareWithRoundRightSide(room, 1000);
    auto* wall = new CKvAcPole;
    wall->SetInsertPt(AcGePoint3d(500, 500, 0));
    wall->SetPoly(room);
    const AcDbObjectId roomMember = floor.append(wall);
    struct Case {
        const char* name;
        AcGePoint3d centre;
        double half;
        bool found;
    } cases[] = {
        {"left side, 4.998 in", {-95.002, 500, 0}, 100, false},
        {"left side, 4.9995 in", {-95.0005, 500, 0}, 100, false},
        {"left side, 5 in", {-95, 500, 0}, 100, false},
        {"left side, 5.0005 in", {-94.9995, 500, 0}, 100, true},
        {"left side, 5.001 in", {-94.999, 500, 0}, 100, true},
        {"left side, 5.0015 in", {-94.9985, 500, 0}, 100, true},
        {"left side, 5.002 in", {-94.998, 500, 0}, 100, true},
        {"corners touching", {-100, -100, 0}, 100, false},
        {"corner 6 by 6 in", {-94, -94, 0}, 100, true},
        {"corner 4 by 8 in", {-96, -92, 0}, 100, false},
        {"corner 5.0015 by 5.0015 in", {-94.9985, -94.9985, 0}, 100, true},
        {"round side, 4.9995 in", {1595.0005, 500, 0}, 100, false},
        {"round side, 5.0015 in", {1594.9985, 500, 0}, 100, true},
        {"round side, 5.0015 in off the apex", {1594.9985, 560, 0}, 100, true},
        {"holding the room", {500, 500, 0}, 2000, true},
        {"same square as the straight part", {500, 500, 0}, 500, true},
    };
    for (const Case& c : cases) {
        AcDbObjectIdArray candidates, out, outByMember, reverse;
        for (int i = 0; i < 20; ++i) // enough candidates for the index to answer
            candidates.append(floor.column({9000.0 + 400 * i, 500, 0}, 100));
        const AcDbObjectId column = floor.column(c.centre, c.half);
        candidates.append(column);
        SLPubFun::GetObjIn(room, candidates, out, -5.0);
        EXPECT_EQ(out.contains(column), c.found) << c.name;
        SLPubFun::GetObjIn(roomMember, candidates, outByMember, -5.0);
        EXPECT_EQ(outByMember.contains(column), c.found) << c.name << ", member form";
        AcDbObjectIdArray rooms;
        rooms.append(roomMember);
        SLPubFun::GetObjIn(column, rooms, reverse, -5.0);
        EXPECT_EQ(reverse.contains(roomMember), c.found) << c.name << ", the other way";
        for (const AcDbObjectId& id : candidates)
            ASSERT_TRUE(kerneltest::openedWrite<CKvAcPole>(id, [](CKvAcPole& p) { p.erase(); }));
    }
}

// Members a hair from the outline or the point, where the outline tests' slack decides: a list
// long enough for the index answers as each member asked alone.
TEST_F(GetObjInTest, IndexedAnswer_MatchesScanAHairFromTheOutlineOrThePoint)
{
    for (double gap : {0.0, 1e-7, 4e-7, 1e-6, 1.5e-6, 3e-6, 1e-4, 9e-4, 2e-3}) {
        AcDbObjectIdArray candidates;
        for (int i = 0; i < 20; ++i) // enough candidates for the index to answer
            candidates.append(floor.column({9000.0 + 1000 * i, 9000, 0}));
        const AcDbObjectId beside = floor.column({1000 + gap + 250, 500, 0});
        const AcDbObjectId corner = floor.column({1000 + gap + 250, 1000 + gap + 250, 0});
        candidates.append(beside);
        candidates.append(corner);
        auto answersAsScanned = [&](const std::function<void(const AcDbObjectIdArray&, AcDbObjectIdArray&)>& ask) {
            AcDbObjectIdArray indexed;
            ask(candidates, indexed);
            return indexed == scan(ask, candidates);
        };
        for (double tol : {0.0, 1e-6, 5.0, -5.0})
            EXPECT_TRUE(answersAsScanned([&](const AcDbObjectIdArray& among, AcDbObjectIdArray& hit) {
                SLPubFun::GetObjIn(squareRoom, among, hit, tol);
            })) << "outline, gap " << gap << " tol " << tol;
        for (double radius : {0.0, 1e-6, 1e-3})
            EXPECT_TRUE(answersAsScanned([&](const AcDbObjectIdArray& among, AcDbObjectIdArray& hit) {
                SLPubFun::GetObjInByPoint(AcGePoint3d(1000, 500, 0), radius, among, hit);
            })) << "point, gap " << gap << " radius " << radius;
        for (int i = 0; i < candidates.length(); ++i)
            kerneltest::openedWrite<AcDbEntity>(candidates[i], [](AcDbEntity& e) { e.erase(true); });
    }
}

TEST_F(GetObjInTest, IndexedAnswer_MatchesScanOnRandomFloors)
{
    for (unsigned seed : {1u, 2u, 3u}) {
        const AcDbObjectIdArray members = floor.randomMembers(400, 40000, seed);
        std::mt19937 rng(seed * 77);
        std::uniform_real_distribution<double> at(0, 40000), size(200, 8000);
        for (double tol : {0.0, 5.0, 10.0, -5.0}) {
            for (int q = 0; q < 10; ++q) {
                const double x = at(rng), y = at(rng);
                AcDbPolyline outline;
                testpolylines::setRectangle(outline, x, y, x + size(rng), y + size(rng));
                AcDbObjectIdArray indexed;
                SLPubFun::GetObjIn(outline, members, indexed, tol);
                const AcDbObjectIdArray scanned = scan(
                    [&](const AcDbObjectIdArray& one, AcDbObjectIdArray& hit) {
                        SLPubFun::GetObjIn(outline, one, hit, tol);
                    },
                    members);
                EXPECT_EQ(indexed, scanned) << "seed " << seed << " tol " << tol << " query " << q;
            }
            const AcDbObjectId member = members[static_cast<int>(seed * 31 % 400)];
            AcDbObjectIdArray indexed;
            SLPubFun::GetObjIn(member, members, indexed, tol);
            EXPECT_FALSE(indexed.contains(member)) << "a member is not its own hit";
            const AcDbObjectIdArray scanned = scan(
                [&](const AcDbObjectIdArray& one, AcDbObjectIdArray& hit) { SLPubFun::GetObjIn(member, one, hit, tol); },
                members);
            EXPECT_EQ(indexed, scanned) << "member form, seed " << seed << " tol " << tol;
        }
    }
}

// A long list holding members more than once, erased ones, null ids and ids of a drawing gone
// since answers each member met once, where it first stands, as asking each alone: before and
// after members move, and asked again.
TEST_F(GetObjInTest, IndexedAnswer_RepeatsNullsAndIdsOfAGoneDrawing_AnswerAsTheFirstOfEach)
{
    AcDbObjectIdArray gone;
    {
        kerneltest::Floor other;
        gone = other.randomMembers(20, 40000, 9);
    }
    const AcDbObjectIdArray members = floor.randomMembers(300, 40000, 5);
    for (int i = 0; i < 300; i += 7)
        kerneltest::openedWrite<AcDbEntity>(members[i], [](AcDbEntity& e) { e.erase(true); });
    std::mt19937 rng(17);
    AcDbObjectIdArray list, firsts;
    for (int i = 0; i < 600; ++i) {
        const unsigned pick = rng() % 10;
        const AcDbObjectId id = pick == 0 ? AcDbObjectId() : pick == 1 ? gone[static_cast<int>(rng() % 20)]
                                                                       : members[static_cast<int>(rng() % 300)];
        list.append(id);
        if (!firsts.contains(id))
            firsts.append(id);
    }
    // Each question asked of the list and of each first occurrence alone.
    using Ask = std::function<void(const AcDbObjectIdArray&, AcDbObjectIdArray&)>;
    auto expectAsAlone = [&](const Ask& ask, const std::string& what) {
        AcDbObjectIdArray indexed;
        ask(list, indexed);
        EXPECT_EQ(indexed, scan(ask, firsts)) << what;
    };
    std::uniform_real_distribution<double> at(0, 40000), size(200, 8000);
    for (int round = 0; round < 3; ++round) {
        for (double tol : {0.0, 5.0, -5.0}) {
            const std::string stage = "round " + std::to_string(round) + " tol " + std::to_string(tol);
            for (int q = 0; q < 8; ++q) {
                const double x = at(rng), y = at(rng);
                AcDbPolyline outline;
                testpolylines::setRectangle(outline, x, y, x + size(rng), y + size(rng));
                expectAsAlone(
                    [&](const AcDbObjectIdArray& in, AcDbObjectIdArray& hit) {
                        SLPubFun::GetObjIn(outline, in, hit, tol);
                    },
                    stage + " query " + std::to_string(q));
            }
            const AcDbObjectId member = members[static_cast<int>(rng() % 300)];
            expectAsAlone(
                [&](const AcDbObjectIdArray& in, AcDbObjectIdArray& hit) { SLPubFun::GetObjIn(member, in, hit, tol); },
                stage + " member form");
        }
        for (int i = round; i < 300; i += 11)
            kerneltest::openedWrite<AcDbEntity>(members[i], [](AcDbEntity& e) {
                e.transformBy(AcGeMatrix3d::translation(AcGeVector3d(1500, -700, 0)));
            });
    }
}

// A list naming a small part of the drawing is searched among its own entities' boxes: it answers
// as asking each of its first occurrences alone, for outlines, members, points and the map form,
// as built, after candidates move, are erased and come back, and when its boxes crowd one place
// or one of them spans the floor (searched through the index then).
TEST_F(GetObjInTest, MinorityList_AnswersAsEachCandidateAskedAlone)
{
    const AcDbObjectIdArray gone = idsOfAGoneDrawing(10, 3);
    const AcDbObjectIdArray members = floor.randomMembers(1200, 40000, 21);
    std::mt19937 rng(29);
    AcDbObjectIdArray everyTenth, mixed, crowded, spanning;
    for (int i = 0; i < 1200; i += 10)
        everyTenth.append(members[i]);
    for (int i = 0; i < 160; ++i) {
        const unsigned pick = rng() % 12;
        mixed.append(pick == 0 ? AcDbObjectId() : pick == 1 ? gone[static_cast<int>(rng() % 10)]
                                                            : members[static_cast<int>(rng() % 1200)]);
    }
    for (int i = 0; i < 100; ++i)
        crowded.append(floor.column({20000.0 + 0.5 * i, 20000.0, 0}, 200));
    spanning = everyTenth;
    spanning.append(floor.beam({0, 20000, 0}, {40000, 20000, 0}));
    const std::vector<std::pair<const char*, const AcDbObjectIdArray*>> lists = {
        {"every tenth", &everyTenth}, {"repeats, nulls, gone ids", &mixed}, {"crowded", &crowded},
        {"one spanning the floor", &spanning}};
    using Ask = std::function<void(const AcDbObjectIdArray&, AcDbObjectIdArray&)>;
    auto firstsOf = [](const AcDbObjectIdArray& list) {
        AcDbObjectIdArray firsts;
        for (const AcDbObjectId& id : list)
            if (!firsts.contains(id))
                firsts.append(id);
        return firsts;
    };
    std::uniform_real_distribution<double> at(0, 40000), size(200, 8000);
    auto check = [&](const std::string& step) {
        for (const auto& [name, list] : lists) {
            const AcDbObjectIdArray firsts = firstsOf(*list);
            auto expectAsAlone = [&](const Ask& ask, const std::string& what) {
                AcDbObjectIdArray searched;
                ask(*list, searched);
                EXPECT_EQ(searched, scan(ask, firsts)) << step << ", " << name << ", " << what;
            };
            for (double tol : {0.0, 5.0, -5.0}) {
                const std::string t = " tol " + std::to_string(tol);
                for (int q = 0; q < 6; ++q) {
                    const double x = at(rng), y = at(rng);
                    AcDbPolyline outline;
                    testpolylines::setRectangle(outline, x, y, x + size(rng), y + size(rng));
                    expectAsAlone([&](const AcDbObjectIdArray& in, AcDbObjectIdArray& hit) {
                        SLPubFun::GetObjIn(outline, in, hit, tol);
                    }, "outline" + t);
                }
                AcDbPolyline crowdPlace;
                testpolylines::setRectangle(crowdPlace, 19990, 19990, 20100, 20010);
                expectAsAlone([&](const AcDbObjectIdArray& in, AcDbObjectIdArray& hit) {
                    SLPubFun::GetObjIn(crowdPlace, in, hit, tol);
                }, "the crowded place" + t);
                for (const AcDbObjectId& member : {(*list)[3], members[7]})
                    expectAsAlone([&](const AcDbObjectIdArray& in, AcDbObjectIdArray& hit) {
                        SLPubFun::GetObjIn(member, in, hit, tol);
                    }, "member form" + t);
                SLPubFun::ObjInMap map;
                AcDbObjectIdArray asking;
                for (int i = 0; i < 40; ++i)
                    asking.append(members[i * 30 + static_cast<int>(rng() % 30)]); // each once
                SLPubFun::GetObjIn(asking, *list, map, tol);
                for (const AcDbObjectId& member : asking) {
                    const AcDbObjectIdArray alone = scan([&](const AcDbObjectIdArray& in, AcDbObjectIdArray& hit) {
                        SLPubFun::GetObjIn(member, in, hit, tol);
                    }, firsts);
                    const auto listed = map.find(member);
                    EXPECT_EQ(listed == map.end() ? AcDbObjectIdArray() : listed->second, alone)
                        << step << ", " << name << ", map form" << t;
                }
            }
            // Beside a candidate's extents, a hair beyond them: met within a tolerance only.
            AcDbExtents ext;
            int beside = 0;
            for (const AcDbObjectId& id : firsts) {
                if (id.isNull() || id.database() != &floor.db || id.isErased())
                    continue;
                // Read, not written: a write would be a change of the list's entities.
                AcDbEntity* entity = nullptr;
                ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForRead), Acad::eOk);
                entity->getGeomExtents(ext);
                entity->close();
                AcDbPolyline outline;
                testpolylines::setRectangle(outline, ext.maxPoint().x + 3.0, ext.minPoint().y, ext.maxPoint().x + 500,
                                            ext.maxPoint().y);
                for (double tol : {0.0, 5.0})
                    expectAsAlone([&](const AcDbObjectIdArray& in, AcDbObjectIdArray& hit) {
                        SLPubFun::GetObjIn(outline, in, hit, tol);
                    }, "beside a candidate, tol " + std::to_string(tol));
                if (++beside == 4)
                    break;
            }
            for (double radius : {0.0, 1e-3, 300.0})
                expectAsAlone([&](const AcDbObjectIdArray& in, AcDbObjectIdArray& hit) {
                    SLPubFun::GetObjInByPoint(ext.maxPoint(), radius, in, hit);
                }, "point at a corner, radius " + std::to_string(radius));
        }
    };
    check("as built");
    check("asked again");
    for (int i = 0; i < 1200; i += 30)
        kerneltest::openedWrite<AcDbEntity>(members[i], [](AcDbEntity& e) {
            e.transformBy(AcGeMatrix3d::translation(AcGeVector3d(2500, -900, 0)));
        });
    check("candidates moved");
    for (int i = 10; i < 1200; i += 40)
        kerneltest::openedWrite<AcDbEntity>(members[i], [](AcDbEntity& e) { e.erase(true); });
    check("candidates erased");
    for (int i = 10; i < 1200; i += 40)
        kerneltest::openedWrite<AcDbEntity>(members[i], [](AcDbEntity& e) { e.erase(false); });
    check("candidates back");
}

// A member's hits as positions are the places of the ids the id form appends, in its order, after
// what the positions held: for a long list (through the index) and a short one (asked directly),
// with repeats, nulls and ids of a gone drawing, at each tolerance, before and after moves.
TEST_F(GetObjInTest, MemberForm_PositionsAreThePlacesOfTheIdsFound)
{
    AcDbObjectIdArray gone;
    {
        kerneltest::Floor other;
        gone = other.randomMembers(20, 40000, 3);
    }
    const AcDbObjectIdArray members = floor.randomMembers(300, 40000, 11);
    std::mt19937 rng(23);
    AcDbObjectIdArray longList, shortList;
    for (int i = 0; i < 600; ++i) {
        const unsigned pick = rng() % 10;
        longList.append(pick == 0 ? AcDbObjectId() : pick == 1 ? gone[static_cast<int>(rng() % 20)]
                                                               : members[static_cast<int>(rng() % 300)]);
    }
    for (int i = 0; i < 12; ++i)
        shortList.append(longList[i]);
    for (int round = 0; round < 2; ++round) {
        for (const AcDbObjectIdArray* list : {&longList, &shortList}) {
            for (double tol : {0.0, 5.0, -5.0}) {
                for (int m = 0; m < 300; m += 13) {
                    const std::string what = "round " + std::to_string(round) + " list " +
                                             std::to_string(list->length()) + " tol " + std::to_string(tol) +
                                             " member " + std::to_string(m);
                    AcDbObjectIdArray ids;
                    const int found = SLPubFun::GetObjIn(members[m], *list, ids, tol);
                    std::vector<int> positions{-7};
                    ASSERT_EQ(found, SLPubFun::GetObjInPositions(members[m], *list, positions, tol)) << what;
                    ASSERT_EQ(static_cast<std::size_t>(found) + 1, positions.size()) << what;
                    EXPECT_EQ(-7, positions[0]) << what;
                    for (int k = 0; k < found; ++k) {
                        EXPECT_EQ(ids[k], (*list)[positions[static_cast<std::size_t>(k) + 1]]) << what << " hit " << k;
                        if (k > 0) {
                            EXPECT_LT(positions[static_cast<std::size_t>(k)], positions[static_cast<std::size_t>(k) + 1])
                                << what;
                        }
                    }
                }
            }
        }
        for (int i = round; i < 300; i += 7)
            kerneltest::openedWrite<AcDbEntity>(members[i], [](AcDbEntity& e) {
                e.transformBy(AcGeMatrix3d::translation(AcGeVector3d(900, 400, 0)));
            });
    }
}

// Visiting the members one at a time gives the entries of their candidate map, in its order:
// member lists in drawing order, reversed, shuffled with repeats apart and side by side, null
// ids, erased members and ids of a gone drawing, asked of a long list (through the index) and a
// short one, at each tolerance, before and after members move.
TEST_F(GetObjInTest, Visits_AreTheEntriesOfTheCandidateMap)
{
    const AcDbObjectIdArray gone = idsOfAGoneDrawing(20, 4);
    const AcDbObjectIdArray members = floor.randomMembers(300, 40000, 13);
    for (int i = 0; i < 300; i += 9)
        kerneltest::openedWrite<AcDbEntity>(members[i], [](AcDbEntity& e) { e.erase(true); });
    std::mt19937 rng(29);
    AcDbObjectIdArray reversed, shuffled, sideBySide, shortList;
    for (int i = members.length() - 1; i >= 0; --i)
        reversed.append(members[i]);
    for (int i = 0; i < 600; ++i) {
        const unsigned pick = rng() % 10;
        shuffled.append(pick == 0 ? AcDbObjectId() : pick == 1 ? gone[static_cast<int>(rng() % 20)]
                                                               : members[static_cast<int>(rng() % 300)]);
    }
    for (int i = 0; i < members.length(); ++i)
        for (int copy = 0; copy < (i % 5 == 0 ? 2 : 1); ++copy)
            sideBySide.append(members[i]);
    for (int i = 0; i < 12; ++i)
        shortList.append(shuffled[i]);
    using Entries = std::vector<std::pair<AcDbObjectId, AcDbObjectIdArray>>;
    const std::pair<const char*, const AcDbObjectIdArray*> lists[] = {
        {"in order", &members}, {"reversed", &reversed}, {"shuffled", &shuffled},
        {"side by side", &sideBySide}, {"short", &shortList}};
    const AcDbObjectIdArray* const candidateLists[] = {&members, &shuffled, &shortList};
    for (int round = 0; round < 2; ++round) {
        for (const auto& [name, list] : lists) {
            for (const AcDbObjectIdArray* candidates : candidateLists) {
                for (double tol : {0.0, 5.0, -5.0}) {
                    SLPubFun::ObjInMap map;
                    SLPubFun::GetObjIn(*list, *candidates, map, tol);
                    Entries visited;
                    SLPubFun::ForEachObjIn(*list, *candidates, tol,
                                           [&](const AcDbObjectId& member, std::span<const int> hits) {
                                               AcDbObjectIdArray ids;
                                               for (const int at : hits)
                                                   ids.append((*candidates)[at]);
                                               visited.emplace_back(member, ids);
                                           });
                    EXPECT_EQ(visited, Entries(map.begin(), map.end()))
                        << "round " << round << ", " << name << " members, " << candidates->length()
                        << " candidates, tol " << tol;
                }
            }
        }
        for (int i = round; i < 300; i += 7)
            kerneltest::openedWrite<AcDbEntity>(members[i], [](AcDbEntity& e) {
                e.transformBy(AcGeMatrix3d::translation(AcGeVector3d(1100, -300, 0)));
            });
    }
}

// Several lists asked about one outline at once answer as one call per list: long lists (through
// the index) and short ones (asked directly), an empty list, the same list twice, a list of
// another drawing between the others, at each tolerance; appended to what the lists held.
TEST_F(GetObjInTest, Lists_AnswerAsOneCallPerList)
{
    const AcDbObjectIdArray members = floor.randomMembers(300, 30000, 5);
    AcDbObjectIdArray beams, columns, few, none;
    for (int i = 0; i < members.length(); ++i) {
        const AcRxClass* cls = members[i].objectClass();
        (cls && cls->isDerivedFrom(CKvAcPole::desc()) ? columns : beams).append(members[i]);
        if (i % 40 == 0)
            few.append(members[i]);
    }
    ASSERT_GE(columns.length(), 16);
    ASSERT_LT(few.length(), 16);
    kerneltest::Floor other;
    const AcDbObjectIdArray elsewhere = other.randomMembers(40, 30000, 6);
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> at(0, 30000), size(0, 9000);
    for (double tol : {0.0, 5.0, -5.0}) {
        for (int q = 0; q < 8; ++q) {
            const double x = at(rng), y = at(rng);
            AcDbPolyline outline;
            testpolylines::setRectangle(outline, x, y, x + size(rng), y + size(rng));
            const AcDbObjectIdArray* lists[] = {&beams, &few, &none, &elsewhere, &columns, &beams};
            AcDbObjectIdArray together[6], alone[6];
            for (int k = 0; k < 6; ++k) {
                together[k].append(members[k]);
                alone[k].append(members[k]);
            }
            const int found = SLPubFun::GetObjIn(outline,
                                                 {{*lists[0], together[0]},
                                                  {*lists[1], together[1]},
                                                  {*lists[2], together[2]},
                                                  {*lists[3], together[3]},
                                                  {*lists[4], together[4]},
                                                  {*lists[5], together[5]}},
                                                 tol);
            int expected = 0;
            for (int k = 0; k < 6; ++k) {
                expected += SLPubFun::GetObjIn(outline, *lists[k], alone[k], tol);
                EXPECT_EQ(together[k], alone[k]) << "tol " << tol << " query " << q << " list " << k;
            }
            EXPECT_EQ(found, expected) << "tol " << tol << " query " << q;
        }
    }
}

// A member left out answers as the same call with the member taken out of its answers
// afterwards: left out of a long list and a short one, of both, of neither, repeated in a list,
// and open for write while asked (then it gives no outline of its own).
TEST_F(GetObjInTest, Lists_LeavingOutAMember_AnswerAsTakingItOutAfterwards)
{
    const AcDbObjectIdArray members = floor.randomMembers(200, 20000, 7);
    AcDbObjectIdArray few;
    for (int i = 0; i < members.length(); i += 25)
        few.append(members[i]);
    ASSERT_LT(few.length(), 16);
    AcDbObjectIdArray twice = few;
    twice.append(few[1]);
    // Rooms over the floor: small and large, at its corner and its middle, and beyond it.
    const double rooms[][4] = {{0, 0, 3000, 3000},          {8000, 8000, 12000, 12000}, {0, 0, 20000, 20000},
                               {15000, 2000, 16000, 19000}, {100, 9000, 19900, 9500},   {-5000, -5000, -100, -100}};
    for (double tol : {0.0, 5.0, -5.0}) {
        for (int q = 0; q < static_cast<int>(std::size(rooms)); ++q) {
            AcDbPolyline outline;
            testpolylines::setRectangle(outline, rooms[q][0], rooms[q][1], rooms[q][2], rooms[q][3]);
            AcDbObjectIdArray all;
            SLPubFun::GetObjIn(outline, members, all, tol);
            // One found (when any), one of the short list, one in neither list.
            const AcDbObjectId choices[] = {all.isEmpty() ? members[3] : all[0], few[1], floor.column({-9000, 0, 0})};
            for (const AcDbObjectId& leftOut : choices) {
                for (bool openForWrite : {false, true}) {
                    AcDbEntity* open = nullptr;
                    if (openForWrite) {
                        ASSERT_EQ(acdbOpenObject(open, leftOut, AcDb::kForWrite), Acad::eOk);
                    }
                    AcDbObjectIdArray got[3], expected[3];
                    const int found =
                        SLPubFun::GetObjIn(outline, {{members, got[0]}, {few, got[1]}, {twice, got[2]}}, tol, leftOut);
                    SLPubFun::GetObjIn(outline, {{members, expected[0]}, {few, expected[1]}, {twice, expected[2]}}, tol);
                    if (open)
                        open->close();
                    int count = 0;
                    for (int k = 0; k < 3; ++k) {
                        AcDbObjectIdArray kept;
                        for (int i = 0; i < expected[k].length(); ++i)
                            if (expected[k][i] != leftOut)
                                kept.append(expected[k][i]);
                        EXPECT_EQ(got[k], kept) << "tol " << tol << " query " << q << " list " << k
                                                << (openForWrite ? ", open for write" : "");
                        count += kept.length();
                    }
                    EXPECT_EQ(found, count);
                }
            }
        }
    }
}

TEST_F(GetObjInTest, IndexedAnswer_FollowsMovedAndErasedCandidates)
{
    AcDbObjectIdArray members = floor.randomMembers(200, 20000, 9);
    AcDbPolyline outline;
    testpolylines::setRectangle(outline, 5000, 5000, 15000, 15000);
    AcDbObjectIdArray before;
    SLPubFun::GetObjIn(outline, members, before, 0);
    ASSERT_FALSE(before.isEmpty());

    // Move one found member far away, erase another, and bring a far one in.
    kerneltest::openedWrite<AcDbEntity>(before[0], [](AcDbEntity& e) {
        e.transformBy(AcGeMatrix3d::translation(AcGeVector3d(1e6, 0, 0)));
    });
    const AcDbObjectId erased = before.length() > 1 ? before[1] : AcDbObjectId();
    if (!erased.isNull())
        kerneltest::openedWrite<AcDbEntity>(erased, [](AcDbEntity& e) { e.erase(true); });
    const AcDbObjectId arrived = floor.column({10000, 10000, 0});
    members.append(arrived);

    AcDbObjectIdArray after;
    SLPubFun::GetObjIn(outline, members, after, 0);
    EXPECT_FALSE(after.contains(before[0]));
    EXPECT_FALSE(!erased.isNull() && after.contains(erased));
    EXPECT_TRUE(after.contains(arrived));
    const AcDbObjectIdArray scanned = scan(
        [&](const AcDbObjectIdArray& one, AcDbObjectIdArray& hit) { SLPubFun::GetObjIn(outline, one, hit, 0); },
        members);
    EXPECT_EQ(after, scanned);
}

// A whole-floor loop keeps asking with one list while the drawing changes under it.
TEST_F(GetObjInTest, GridFloor_IndexedMatchesScanBeforeAndAfterEdits)
{
    tessarel::suite::FloorBuilder builder(floor.db);
    tessarel::suite::GridFloorSpec spec;
    spec.bays = 8;
    spec.beamPieces = 2;
    const tessarel::suite::GridFloorIds grid = tessarel::suite::buildGridFloor(builder, spec);
    AcDbObjectIdArray members;
    for (const AcDbObjectIdArray* kind : {&grid.columns, &grid.beams, &grid.walls})
        members.append(*kind);
    auto compareSample = [&](const char* when) {
        for (int m = 0; m < members.length(); m += 29) {
            for (double tol : {0.0, 5.0}) {
                AcDbObjectIdArray indexed;
                SLPubFun::GetObjIn(members[m], members, indexed, tol);
                const AcDbObjectIdArray scanned = scan(
                    [&](const AcDbObjectIdArray& one, AcDbObjectIdArray& hit) {
                        SLPubFun::GetObjIn(members[m], one, hit, tol);
                    },
                    members);
                EXPECT_EQ(indexed, scanned) << when << ", member " << m << ", tol " << tol;
            }
        }
    };
    compareSample("as built");

    // The moved column is asked alone too, so that no index narrows the answer: what it was
    // before must not answer for it now.
    const AcDbObjectId moved = grid.columns[10];
    AcDbExtents was;
    kerneltest::openedWrite<AcDbEntity>(moved, [&](AcDbEntity& e) { e.getGeomExtents(was); });
    AcDbObjectIdArray alone, metBefore;
    alone.append(moved);
    SLPubFun::GetObjIn(moved, members, metBefore, 0.0);
    ASSERT_FALSE(metBefore.isEmpty());
    kerneltest::openedWrite<AcDbEntity>(moved, [](AcDbEntity& e) {
        e.transformBy(AcGeMatrix3d::translation(AcGeVector3d(3000, 0, 0)));
    });
    AcDbPolyline oldPlace, newPlace;
    testpolylines::setRectangle(oldPlace, was.minPoint().x, was.minPoint().y, was.maxPoint().x, was.maxPoint().y);
    testpolylines::setRectangle(newPlace, was.minPoint().x + 3000, was.minPoint().y, was.maxPoint().x + 3000,
                            was.maxPoint().y);
    AcDbObjectIdArray atOld, atNew, metAfter;
    EXPECT_EQ(SLPubFun::GetObjIn(oldPlace, alone, atOld, 0.0), 0);
    EXPECT_EQ(SLPubFun::GetObjIn(newPlace, alone, atNew, 0.0), 1);
    AcDbObjectIdArray firstMet;
    firstMet.append(metBefore[0]);
    EXPECT_EQ(SLPubFun::GetObjIn(moved, firstMet, metAfter, 0.0), 0) << "the member's own outline moved too";
    kerneltest::openedWrite<AcDbEntity>(grid.beams[21], [](AcDbEntity& e) { e.erase(true); });
    floor.column({6000, 6000, 0}, 400); // met by many, but in no list
    compareSample("edited");

    kerneltest::openedWrite<AcDbEntity>(grid.beams[21], [](AcDbEntity& e) { e.erase(false); });
    compareSample("un-erased");
}

TEST_F(GetObjInTest, CandidateListChangedInPlace_IsReadAgain)
{
    AcDbObjectIdArray members = floor.randomMembers(100, 20000, 4);
    const AcDbObjectId inside = floor.column({50000, 50000, 0});
    AcDbPolyline outline;
    testpolylines::setRectangle(outline, 49000, 49000, 51000, 51000);
    AcDbObjectIdArray first;
    EXPECT_EQ(SLPubFun::GetObjIn(outline, members, first, 0), 0);
    // Same list object, same length, one entry replaced, then two swapped back and forth.
    members.setAt(37, inside);
    AcDbObjectIdArray second;
    ASSERT_EQ(SLPubFun::GetObjIn(outline, members, second, 0), 1);
    EXPECT_EQ(second[0], inside);
    members.swap(37, 80);
    AcDbObjectIdArray third;
    ASSERT_EQ(SLPubFun::GetObjIn(outline, members, third, 0), 1);
    EXPECT_EQ(third[0], inside);
}

TEST_F(GetObjInTest, MapForm_ListsHitsPerMemberAndSkipsMembersWithout)
{
    const AcDbObjectId a = floor.beam({0, 0, 0}, {6000, 0, 0});
    const AcDbObjectId b = floor.beam({6000, 0, 0}, {6000, 6000, 0});
    const AcDbObjectId lone = floor.beam({0, 50000, 0}, {6000, 50000, 0});
    AcDbObjectIdArray members;
    members.append(a);
    members.append(b);
    members.append(lone);
    SLPubFun::ObjInMap map;
    EXPECT_EQ(SLPubFun::GetObjIn(members, map, 5.0), 2);
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map[a].length(), 1);
    EXPECT_EQ(map[a][0], b);
    EXPECT_EQ(map[b][0], a);
    EXPECT_EQ(map.count(lone), 0u);
}

// The map form holds what one call per member appends, whatever order the members come in and
// whatever the map held before: in drawing order, reversed, shuffled with repeats, into a map
// holding entries before, between and after the members.
TEST_F(GetObjInTest, MapForm_AnyMemberOrder_AppendsAsOneCallPerMember)
{
    const AcDbObjectIdArray members = floor.randomMembers(120, 12000, 3);
    std::vector<AcDbObjectId> order(members.asArrayPtr(), members.asArrayPtr() + members.length());
    std::vector<AcDbObjectId> reversed(order.rbegin(), order.rend());
    std::vector<AcDbObjectId> shuffled = order;
    shuffled.insert(shuffled.end(), order.begin(), order.begin() + 30);
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(5));
    const struct {
        const char* name;
        std::vector<AcDbObjectId> members;
        std::vector<int> before; // members with an entry already
    } cases[] = {
        {"drawing order", order, {}},
        {"reversed", reversed, {}},
        {"shuffled, repeats", shuffled, {}},
        {"drawing order, entries before", order, {0, 57, 119}},
        {"shuffled, entries before", shuffled, {3, 60, 118}},
    };
    for (const auto& c : cases) {
        AcDbObjectIdArray list;
        for (const AcDbObjectId& id : c.members)
            list.append(id);
        SLPubFun::ObjInMap got, expected;
        for (int i : c.before) {
            got[members[i]].append(members[(i + 1) % 120]);
            expected[members[i]].append(members[(i + 1) % 120]);
        }
        const int found = SLPubFun::GetObjIn(list, members, got, 5.0);
        int counted = 0;
        for (const AcDbObjectId& id : c.members) {
            AcDbObjectIdArray hits;
            if (SLPubFun::GetObjIn(id, members, hits, 5.0)) {
                counted += hits.length();
                expected[id].append(hits);
            }
        }
        EXPECT_EQ(found, counted) << c.name;
        EXPECT_EQ(got, expected) << c.name;
    }
}

TEST_F(GetObjInTest, MapForm_AnswersAsEachMemberAskedAlone)
{
    // Random members, a cluster of columns a hair apart (every pair reaches in), and entities
    // that give no outline of their own (lines, as their extents) or give a plain polyline.
    for (unsigned seed : {4u}) {
        AcDbObjectIdArray members = floor.randomMembers(200, 15000, seed);
        std::mt19937 rng(seed * 13);
        std::uniform_real_distribution<double> at(0, 15000), len(-3000, 3000);
        for (int k = 0; k < 20; ++k)
            members.append(floor.column({5000 + 0.1 * k, 5000, 0}, 250));
        for (int k = 0; k < 30; ++k) {
            const AcGePoint3d p(at(rng), at(rng), 0);
            members.append(floor.append(new AcDbLine(p, p + AcGeVector3d(len(rng), len(rng), 0))));
            auto* poly = new AcDbPolyline;
            testpolylines::setRectangle(*poly, p.x, p.y, p.x + 400 + std::fabs(len(rng)), p.y + 600);
            members.append(floor.append(poly));
        }
        for (double tol : {-10.0, -0.5, 5.0}) {
            SLPubFun::ObjInMap map, alone;
            const int found = SLPubFun::GetObjIn(members, map, tol);
            int hits = 0;
            for (int m = 0; m < members.length(); ++m) {
                AcDbObjectIdArray one;
                if (SLPubFun::GetObjIn(members[m], members, one, tol))
                    alone[members[m]] = one;
                hits += one.length();
            }
            EXPECT_EQ(found, hits) << "seed " << seed << " tol " << tol;
            EXPECT_EQ(map, alone) << "seed " << seed << " tol " << tol;
            EXPECT_GT(hits, 380) << "the cluster's pairs both ways, and more";
        }
    }
}

// Neighbours a query ruled out by the box around their bound give their full outline to whoever
// asks for it next: the area and point answers of each member after the outline queries are
// GetBound's, and asking again answers as before.
TEST_F(GetObjInTest, RuledOutByBox_LaterAnswersAsTheFullOutline)
{
    const AcDbObjectIdArray members = floor.randomMembers(400, 20000, 6);
    std::mt19937 rng(66);
    std::uniform_real_distribution<double> at(0, 20000), size(200, 4000);
    std::vector<AcDbPolyline> outlines(30);
    for (AcDbPolyline& outline : outlines) {
        const double x = at(rng), y = at(rng);
        testpolylines::setRectangle(outline, x, y, x + size(rng), y + size(rng));
    }
    for (double tol : {-5.0, 0.0}) {
        std::vector<AcDbObjectIdArray> first(outlines.size()), again(outlines.size());
        int found = 0;
        for (std::size_t q = 0; q < outlines.size(); ++q)
            found += SLPubFun::GetObjIn(outlines[q], members, first[q], tol);
        for (int m = 0; m < members.length(); ++m) {
            CGeArea kept, built;
            ASSERT_EQ(SLPubFun::GetBoundArea(members[m], kept), 1) << m;
            ASSERT_EQ(SLPubFun::GetBound(members[m], built), 1) << m;
            ASSERT_EQ(kept.GetBorderCount(), built.GetBorderCount()) << m;
            for (int i = 0; i < kept.GetBorderCount(); ++i)
                EXPECT_TRUE(kept.BorderAt(i).GetPointBegin() == built.BorderAt(i).GetPointBegin() &&
                            kept.BorderAt(i).GetBulge() == built.BorderAt(i).GetBulge())
                    << "member " << m << " border " << i;
            const AcGePoint3d inside = built.BorderAt(0).GetPointLCent();
            EXPECT_EQ(SLPubFun::PtInOwnBound(members[m], inside, 1e-6), built.IsPtOut(inside, 1e-6) ? 0 : 1) << m;
        }
        for (std::size_t q = 0; q < outlines.size(); ++q) {
            SLPubFun::GetObjIn(outlines[q], members, again[q], tol);
            EXPECT_EQ(again[q], first[q]) << "tol " << tol << " query " << q;
        }
        EXPECT_GT(found, 50) << "tol " << tol;
    }
}

// Outlines forgotten (members erased) make room for the outlines read after them (members drawn
// since); members restored read theirs again: every member's kept outline stays its own.
TEST_F(GetObjInTest, KeptOutlines_ForgottenPlacesServeOthers_EachMemberKeepsItsOwn)
{
    AcDbObjectIdArray members = floor.randomMembers(300, 20000, 12);
    const auto askAll = [&] {
        SLPubFun::ObjInMap met;
        SLPubFun::GetObjIn(members, met, -5.0);
        SLPubFun::GetObjIn(members, met, 0.0);
    };
    const auto ownOutlines = [&](const char* step) {
        for (int m = 0; m < members.length(); ++m) {
            CGeArea kept, built;
            if (!SLPubFun::GetBound(members[m], built))
                continue; // erased
            ASSERT_EQ(SLPubFun::GetBoundArea(members[m], kept), 1) << step << " member " << m;
            ASSERT_EQ(kept.GetBorderCount(), built.GetBorderCount()) << step << " member " << m;
            for (int i = 0; i < kept.GetBorderCount(); ++i)
                EXPECT_TRUE(kept.BorderAt(i).GetPointBegin() == built.BorderAt(i).GetPointBegin() &&
                            kept.BorderAt(i).GetBulge() == built.BorderAt(i).GetBulge())
                    << step << " member " << m << " border " << i;
        }
    };
    askAll();
    ownOutlines("all read");
    AcDbObjectIdArray erased;
    for (int m = 0; m < members.length(); m += 5) {
        kerneltest::openedWrite<AcDbEntity>(members[m], [](AcDbEntity& e) { e.erase(true); });
        erased.append(members[m]);
    }
    askAll();
    members.append(floor.randomMembers(80, 20000, 13));
    askAll();
    ownOutlines("erased, others drawn");
    for (const AcDbObjectId& id : erased) {
        AcDbEntity* e = nullptr;
        ASSERT_EQ(acdbOpenObject(e, id, AcDb::kForWrite, true), Acad::eOk);
        e->erase(false);
        e->close();
    }
    askAll();
    ownOutlines("restored");
}

TEST_F(GetObjInTest, ByPoint_FindsCandidatesWithinTheRadius)
{
    const AcDbObjectId beam = floor.beam({0, 0, 0}, {6000, 0, 0}); // outline from y -150 to 150
    const AcDbObjectId column = floor.column({3000, 3000, 0}, 250);
    AcDbObjectIdArray candidates;
    candidates.append(beam);
    candidates.append(column);
    struct Case {
        AcGePoint3d pt;
        double radius;
        int found; // 1 beam, 2 column, 0 none
    } cases[] = {
        {{3000, 0, 0}, 0, 1}, {{3000, 154, 0}, 5, 1}, {{3000, 156, 0}, 5, 0}, {{3000, 2744, 0}, 5, 0},
        {{3000, 2749, 0}, 5, 2}, {{3000, 3000, 0}, 0, 2},
    };
    for (const Case& c : cases) {
        AcDbObjectIdArray out;
        SLPubFun::GetObjInByPoint(c.pt, c.radius, candidates, out);
        ASSERT_LE(out.length(), 1) << c.pt.y;
        EXPECT_EQ(out.isEmpty() ? 0 : (out[0] == beam ? 1 : 2), c.found) << "y " << c.pt.y << " r " << c.radius;
    }
}

} // namespace
