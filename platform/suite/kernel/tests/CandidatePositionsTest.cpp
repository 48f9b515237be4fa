// A candidate list's positions and outsiders read from the drawing index's entities answer as
// asking the index about each id of the list.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "../src/CandidatePositions.h"
#include "KernelFloor.h"
#include "cad/AcDbExtents.h"
#include "cad/AcGeMatrix3d.h"
#include "suite/kernel/SpatialIndex.h"

namespace {

using namespace tessarel::suite::kernel;

void toggleErased(const AcDbObjectId& id)
{
    AcDbEntity* e = nullptr;
    ASSERT_EQ(acdbOpenObject(e, id, AcDb::kForWrite, true), Acad::eOk);
    e->erase(!e->isErased());
    e->close();
}

AcDbObjectId idOfTicket(std::int64_t ticket)
{
    AcDbObjectId id;
    id.setFromOldId(ticket);
    return id;
}

// Both readings of the list asked the same: the outsiders, and the position of every key a
// query or a logged change may ask (each id's ticket and list key, the index's ids, the null
// and the released key).
void expectSamePositions(const AcDbObjectIdArray& list, const DrawingIndex& index, const std::string& what)
{
    const ListPositions asked = positionsAskingEachId(list, index);
    const ListPositions read = positionsFromTheIndex(list, index);
    EXPECT_EQ(read.outsiders, asked.outsiders) << what;
    std::vector<IdKey> keys = {0, kReleasedKey};
    for (int i = 0; i < list.length(); ++i) {
        keys.push_back(idKey(list[i]));
        keys.push_back(listKeyOf(list[i]));
    }
    for (const AcDbObjectId& id : index.allIds())
        keys.push_back(idKey(id));
    for (const auto key : keys)
        EXPECT_EQ(read.at.find(key), asked.at.find(key)) << what << ", key " << key;
}

class CandidatePositionsTest : public ::testing::Test {
protected:
    kerneltest::Floor floor;
};

// Lists of every kind of id a caller may hand over, shorter and longer than the index, as the
// drawing changes under them.
TEST_F(CandidatePositionsTest, ReadFromTheIndex_AnswerAsAskingEachId)
{
    AcDbObjectIdArray gone;
    {
        kerneltest::Floor other;
        gone = other.randomMembers(12, 20000, 4);
    }
    kerneltest::Floor live; // another drawing, still open: its ids are outsiders here
    const AcDbObjectIdArray foreign = live.randomMembers(12, 20000, 6);

    AcDbObjectIdArray members = floor.randomMembers(200, 20000, 3);
    for (int i = 0; i < 6; ++i)
        members.append(floor.append(new AcDbPolyline)); // indexed, without extents
    DrawingIndex* index = DrawingIndex::of(&floor.db);
    for (int i = 0; i < members.length(); i += 9)
        toggleErased(members[i]);

    // Ids no stub stands for, or not of an entity.
    const AcDbObjectIdArray odd = [&] {
        AcDbObjectIdArray ids;
        ids.append(AcDbObjectId());
        ids.append(idOfTicket(static_cast<std::int64_t>(kReleasedKey)));
        ids.append(idOfTicket(std::int64_t(1) << 50));
        ids.append(idOfTicket(idKey(members[0]) + 1)); // its slot's next use
        ids.append(floor.db.modelSpaceId());
        return ids;
    }();

    std::mt19937 rng(11);
    const auto pick = [&](const AcDbObjectIdArray& from) { return from[static_cast<int>(rng() % from.length())]; };
    const auto mixed = [&](int length, int kinds) {
        AcDbObjectIdArray list;
        for (int i = 0; i < length; ++i) {
            const unsigned k = rng() % 10;
            list.append(k >= static_cast<unsigned>(kinds) ? pick(members)
                        : k == 0                          ? pick(gone)
                        : k == 1                          ? pick(foreign)
                                                          : pick(odd));
        }
        return list;
    };
    for (int round = 0; round < 3; ++round) {
        const std::string stage = "round " + std::to_string(round);
        expectSamePositions(members, *index, stage + ": the members");
        expectSamePositions(AcDbObjectIdArray(), *index, stage + ": empty");
        for (int kinds : {0, 3, 10}) {
            for (int length : {16, 90, 400, 1200}) {
                const std::string what = stage + ", " + std::to_string(length) + " ids of " + std::to_string(kinds);
                expectSamePositions(mixed(length, kinds), *index, what);
            }
        }
        // Only ids no index holds, the null and released ones first.
        AcDbObjectIdArray strangers = odd;
        strangers.append(gone);
        strangers.append(foreign);
        strangers.append(odd);
        expectSamePositions(strangers, *index, stage + ": strangers");

        // Moved, erased, un-erased, emptied and appended: the index files them anew.
        for (int i = round; i < 200; i += 7)
            kerneltest::openedWrite<AcDbEntity>(members[i], [](AcDbEntity& e) {
                e.transformBy(AcGeMatrix3d::translation(AcGeVector3d(900, -300, 0)));
            });
        for (int i = round; i < members.length(); i += 4)
            toggleErased(members[i]);
        members.append(floor.randomMembers(40, 20000, 20 + static_cast<unsigned>(round)));
    }
}

// The index's entities with extents are those it answers extents of: before and after erasures,
// moves and entities without extents.
TEST_F(CandidatePositionsTest, IndexIdsWithExtents_AreThoseWithIndexedExtents)
{
    AcDbObjectIdArray made = floor.randomMembers(120, 20000, 8);
    made.append(floor.append(new AcDbPolyline));
    DrawingIndex* index = DrawingIndex::of(&floor.db);
    for (int round = 0; round < 3; ++round) {
        const std::vector<AcDbObjectId> with = index->idsWithExtents();
        const std::set<AcDbObjectId> held(with.begin(), with.end());
        EXPECT_EQ(held.size(), with.size()) << "each once, round " << round;
        std::set<AcDbObjectId> expected;
        for (const AcDbObjectId& id : index->allIds())
            if (AcDbExtents ext; index->extentsOf(id, ext))
                expected.insert(id);
        EXPECT_EQ(held, expected) << "round " << round;
        for (int i = round; i < made.length(); i += 5)
            toggleErased(made[i]);
        made.append(floor.append(new AcDbPolyline));
    }
}

} // namespace
