// Entries kept per entity until the drawing index logs a change to it: each answer is checked
// against a plain map of what a caller has written into the entries since their last change.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

#include "KernelFloor.h"
#include "suite/kernel/IndexFollowedEntries.h"
#include "suite/kernel/SpatialIndex.h"

namespace {

using tessarel::suite::kernel::DrawingIndex;
using tessarel::suite::kernel::IndexFollowedEntries;

// A new entry has value 0 and an empty read, so the test can tell one just made from one it has
// already written.
struct Entry {
    int value = 0;
    std::vector<int> read; // what a reading holds on the heap
};

// The address entryOf gave and the number written there. The address is compared as well as the
// value, so entries that moved while the table grew would fail even if their contents were copied
// correctly.
struct Kept {
    Entry* at = nullptr;
    int value = 0;
};

// Opening the beam for write and closing it is the change that the entries must notice through the
// drawing index.
void widen(AcDbObjectId id, double width)
{
    kerneltest::openedWrite<CKvAcLiang>(id, [&](CKvAcLiang& b) { b.SetWidth(width); });
}

// The last argument of the open admits erased objects; without it, un-erasing would already fail
// at the open. A failed ASSERT here leaves only this helper, not the test that called it.
void setErased(AcDbObjectId id, bool erased)
{
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForWrite, true), Acad::eOk);
    entity->erase(erased);
    entity->close();
}

TEST(IndexFollowedEntries, AnswersAsAMapOfTheEntriesWrittenSinceTheMembersLastChange)
{
    kerneltest::Floor floor;
    kerneltest::Floor other;
    const AcDbObjectId foreign = other.beam({0, 0, 0}, {1000, 0, 0});
    std::vector<AcDbObjectId> ids;
    std::vector<bool> erased;
    auto addBeam = [&] {
        // The size is read before the new id is added, so beam 0 lies at y 0 and beam 5 at y 5000,
        // and no two overlap.
        const double y = 1000.0 * static_cast<double>(ids.size());
        ids.push_back(floor.beam({0, y, 0}, {6000, y, 0}));
        erased.push_back(false);
    };
    for (int i = 0; i < 40; ++i)
        addBeam();
    DrawingIndex* index = DrawingIndex::of(&floor.db);
    ASSERT_NE(index, nullptr);
    // The second drawing gets an index of its own, so its beam is refused below for belonging
    // elsewhere and not for want of an index.
    ASSERT_NE(DrawingIndex::of(&other.db), nullptr);

    IndexFollowedEntries<Entry> entries;
    EXPECT_EQ(entries.entryOf(ids[0]), nullptr) << "nothing followed yet";
    entries.follow(index);
    EXPECT_EQ(entries.index(), index);

    std::map<AcDbStub*, Kept> kept;
    std::mt19937 random(20270101);
    int written = 0, asked = 0, changed = 0;
    for (int step = 0; step < 20000; ++step) {
        // Of 100 draws, 70 ask for an entry, 15 widen, 8 erase or un-erase, 5 add a beam and 1
        // asks for ids that must be refused. The last one follows the index anew one time in 20,
        // about ten times in the whole run.
        const int what = static_cast<int>(random() % 100);
        const std::size_t i = random() % ids.size();
        const AcDbObjectId id = ids[i];
        if (what < 70) {
            ++asked;
            Entry* entry = entries.entryOf(id);
            if (erased[i]) {
                ASSERT_EQ(entry, nullptr) << "step " << step;
                continue;
            }
            ASSERT_NE(entry, nullptr) << "step " << step;
            auto at = kept.find(id.stub());
            // No record means the beam was never asked for, or has changed since, so the entry
            // must come back empty. The counter is raised before it is stored, so a written value
            // is never the 0 of a new entry.
            if (at == kept.end()) {
                ASSERT_EQ(entry->value, 0) << "step " << step << ": a new entry is empty";
                ASSERT_TRUE(entry->read.empty()) << "step " << step;
                entry->value = ++written;
                entry->read.assign(3, written);
                kept[id.stub()] = {entry, written};
            } else {
                ASSERT_EQ(entry, at->second.at) << "step " << step << ": an entry stays where it is";
                ASSERT_EQ(entry->value, at->second.value) << "step " << step;
                ASSERT_EQ(entry->read, std::vector<int>(3, at->second.value)) << "step " << step;
            }
        } else if (what < 85) {
            ++changed;
            if (erased[i])
                continue;
            // The width runs from 300 to 306 and may equal the one the beam already has; the map
            // forgets the entry all the same.
            widen(id, 300.0 + step % 7);
            kept.erase(id.stub());
        } else if (what < 93) {
            ++changed;
            setErased(id, !erased[i]);
            erased[i] = !erased[i];
            // Forgotten in both directions, so a beam erased and then un-erased must answer with
            // an empty entry, not its old one.
            kept.erase(id.stub());
        } else if (what < 98) {
            addBeam();
        } else if (what < 99) {
            ASSERT_EQ(entries.entryOf(foreign), nullptr) << "an entity of another drawing";
            ASSERT_EQ(entries.entryOf(AcDbObjectId()), nullptr) << "the null id";
        } else if (random() % 20 == 0) {
            // Following again, even the same index, must start with no entries, so the map is
            // emptied with it.
            entries.follow(index);
            kept.clear();
        }
    }
    // Every entry still held answers where and as it was written, after all the growth.
    for (std::size_t i = 0; i < ids.size(); ++i) {
        auto at = kept.find(ids[i].stub());
        if (at == kept.end())
            continue;
        ASSERT_EQ(entries.entryOf(ids[i]), at->second.at);
        EXPECT_EQ(at->second.at->value, at->second.value);
    }
    // These bounds show that the random run really did exercise growth and change. About 1040
    // beams are expected (40 and 5 in 100 of 20000 steps), and about 4600 change draws, counting
    // those that fall on erased beams.
    EXPECT_GT(ids.size(), 500u);
    EXPECT_GT(kept.size(), 100u);
    EXPECT_GT(asked, 10000);
    EXPECT_GT(changed, 3000);

    entries.follow(nullptr);
    EXPECT_EQ(entries.entryOf(ids[0]), nullptr) << "following nothing";
}

// An entry that decides at each logged change of its entity whether it stays.
struct Deciding {
    int value = 0;
    bool stays = false;
    int changes = 0;
    bool keptThroughChange()
    {
        // Counted before answering, so the count includes a change after which the entry is let
        // go.
        ++changes;
        return stays;
    }
};

TEST(IndexFollowedEntries, AnEntryThatStaysThroughAChange_IsToldOfEachAndKeptWhereItIs)
{
    kerneltest::Floor floor;
    const AcDbObjectId staying = floor.beam({0, 0, 0}, {6000, 0, 0});
    const AcDbObjectId going = floor.beam({0, 1000, 0}, {6000, 1000, 0});
    const AcDbObjectId dropped = floor.beam({0, 2000, 0}, {6000, 2000, 0});
    IndexFollowedEntries<Deciding> entries;
    entries.follow(DrawingIndex::of(&floor.db));
    Deciding* kept = entries.entryOf(staying);
    ASSERT_NE(kept, nullptr);
    *kept = {1, true, 0};
    *entries.entryOf(going) = {2, false, 0};
    *entries.entryOf(dropped) = {3, true, 0};

    // All four changes are logged before any entry is asked for again, so the next calls must
    // catch up on several at once, two of them for the same beam.
    widen(staying, 310);
    widen(staying, 320);
    widen(going, 310);
    widen(dropped, 310);
    entries.drop(dropped);
    ASSERT_EQ(entries.entryOf(staying), kept);
    EXPECT_EQ(kept->value, 1);
    EXPECT_EQ(kept->changes, 2) << "told of each change logged";
    const Deciding* fresh = entries.entryOf(going);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->value, 0) << "let go of, made anew";
    EXPECT_EQ(entries.entryOf(dropped)->value, 0) << "dropped, made anew";
    EXPECT_EQ(entries.entryOf(dropped)->changes, 0) << "the change logged before the drop is not told to the new entry";

    // The third change for this beam. Its entry still answers although the beam is erased, unlike
    // the entries of the test above; only after the drop does the erased beam get null.
    setErased(staying, true);
    EXPECT_EQ(entries.entryOf(staying), kept) << "an entry that stays is the caller's to let go of";
    EXPECT_EQ(kept->changes, 3);
    entries.drop(staying);
    EXPECT_EQ(entries.entryOf(staying), nullptr) << "erased: not followed";
}

} // namespace
