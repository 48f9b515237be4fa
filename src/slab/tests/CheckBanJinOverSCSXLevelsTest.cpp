// The grouping of the layering check's bars by slab level, over numbered slabs and planes,
// against the grouping it replaced (a map of lists by slab and by plane, each list emptied once
// read), on hand-made host maps and on random ones.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "cad/AcDbObjectId.h"
#include "slab/CheckBanJinOverSCSX_Levels.h"

namespace {

using banjinlevels::HostLevels;
using Groups = std::vector<std::vector<int>>;

// Ids of no object: the grouping only tells them apart.
AcDbObjectId IdOf(std::int64_t value) { return AcDbObjectId().setFromOldId(value); }

// Gives the same entries to banjinlevels::Group and to a plain grouping by maps, and requires
// equal groups in equal order. An Entry holds slab numbers and a plane number, -1 for none;
// LevelsOf turns a list of them into the HostLevels that Group takes, while GroupedByMapsOfLists
// reads them directly. Groups hold positions in that list. A separate test follows the links
// between the entries of one bar.
struct Entry {
    std::vector<int> slabs;
    int plane = -1;
};

// Slabs are numbered from 0 and the callers keep them below slabCount; samePlanes needs a row for
// each plane number in use.
HostLevels LevelsOf(const std::vector<Entry>& entries, int slabCount, const Groups& samePlanes)
{
    HostLevels levels;
    for (size_t e = 0; e < entries.size(); ++e) {
        // One list holds the slabs of all entries in turn, so an entry's slabs must be in before
        // EndEntry closes it.
        levels.slabs.insert(levels.slabs.end(), entries[e].slabs.begin(), entries[e].slabs.end());
        levels.EndEntry(IdOf(static_cast<std::int64_t>(e + 1)), entries[e].plane);
    }
    levels.slabCount = slabCount;
    levels.samePlanes = samePlanes;
    return levels;
}

// The grouping as it was first written.
Groups GroupedByMapsOfLists(const std::vector<Entry>& entries, const std::vector<char>& wantedIn,
                            const Groups& samePlanes)
{
    const int count = static_cast<int>(entries.size());
    std::map<int, std::vector<int>> bySlab;
    // Sized by samePlanes, so a plane number at or past its length would write out of bounds.
    std::vector<std::vector<int>> byPlane(samePlanes.size());
    std::vector<bool> isWanted(count, false);
    for (int e = 0; e < count; ++e) {
        // Such an entry enters no list and so joins no group, but it still has its turn as a seed
        // below.
        if (entries[e].slabs.empty() || !wantedIn[e])
            continue;
        isWanted[e] = true;
        for (int slab : entries[e].slabs) {
            std::vector<int>& list = bySlab[slab];
            // Entries come in rising order, so a repeated slab can only meet its own entry at the
            // end of the list: slabs {0, 0, 1} put the entry once in the list of slab 0.
            if (list.empty() || list.back() != e)
                list.push_back(e);
        }
        if (entries[e].plane >= 0)
            byPlane[entries[e].plane].push_back(e);
    }
    Groups groups;
    std::vector<bool> done(count, false);
    std::vector<int> members;
    for (int seed = 0; seed < count; ++seed) {
        if (done[seed])
            continue;
        members.clear();
        auto take = [&](int e) {
            if (!done[e]) {
                done[e] = true;
                members.push_back(e);
            }
        };
        // A seed that is not wanted stays out but still gathers others: with slabs {0, 1} it
        // brings together one wanted entry on slab 0 and another on slab 1, which share no slab
        // themselves.
        if (isWanted[seed])
            take(seed);
        auto takeAll = [&](std::vector<int>& list) {
            for (int e : list)
                take(e);
            // All entries of the list are done by now, so emptying it changes no group and only
            // spares reading it again.
            list.clear();
        };
        // Only the seed's slabs are followed, not those of the entries it takes. With no planes,
        // slabs {0}, {0, 1}, {1}, {2} give the groups {0, 1}, {2} and {3}: entry 1 is taken by
        // entry 0 and does not pull in entry 2.
        for (int slab : entries[seed].slabs) {
            const auto found = bySlab.find(slab);
            if (found != bySlab.end())
                takeAll(found->second);
        }
        // Read from the seed's side only. With samePlanes {{0, 1}, {1}}, a seed on plane 0 takes
        // entries of plane 1, but a seed on plane 1 leaves those of plane 0 to a later group.
        if (entries[seed].plane >= 0)
            for (int q : samePlanes[entries[seed].plane])
                takeAll(byPlane[q]);
        // Members arrive slab by slab and then by plane; sorting makes the group independent of
        // that order.
        std::sort(members.begin(), members.end());
        if (!members.empty())
            groups.push_back(members);
    }
    return groups;
}

Groups Grouped(const std::vector<Entry>& entries, const std::vector<char>& wanted, int slabCount,
               const Groups& samePlanes)
{
    Groups groups;
    banjinlevels::Group(LevelsOf(entries, slabCount, samePlanes), wanted, groups);
    return groups;
}

TEST(CheckBanJinOverSCSXLevels, Group_AgreesWithTheGroupingByMapsOfLists)
{
    struct Case {
        const char* what;
        std::vector<Entry> entries;
        std::vector<char> wanted;
        int slabCount;
        Groups samePlanes;
    };
    // Row p lists the planes that count as one with plane p, itself included.
    const Groups onePlane = {{0}}, twoApart = {{0}, {1}}, twoAsOne = {{0, 1}, {0, 1}};
    const Case cases[] = {
        {"no entries", {}, {}, 0, {}},
        {"one wanted entry", {{{0}, 0}}, {1}, 1, onePlane},
        {"one entry not wanted", {{{0}, 0}}, {0}, 1, onePlane},
        {"wanted but without slabs, never taken", {{{}, -1}, {{0}, 0}}, {1, 1}, 1, onePlane},
        {"sharing a slab across planes", {{{0}, 0}, {{1}, 1}, {{0}, 1}}, {1, 1, 1}, 2, twoApart},
        {"one plane, slabs apart", {{{0}, 0}, {{1}, 0}, {{2}, 0}}, {1, 1, 1}, 3, onePlane},
        {"two planes counting as one", {{{0}, 0}, {{1}, 1}}, {1, 1}, 2, twoAsOne},
        {"two planes apart", {{{0}, 0}, {{1}, 1}}, {1, 1}, 2, twoApart},
        {"a plane taking the other only one way", {{{0}, 0}, {{1}, 1}, {{2}, 1}}, {1, 1, 1}, 3, {{0, 1}, {1}}},
        {"the other way round", {{{0}, 1}, {{1}, 0}, {{2}, 0}}, {1, 1, 1}, 3, {{0, 1}, {1}}},
        {"a slab twice in an entry", {{{0, 0, 1}, 0}, {{1, 0}, -1}}, {1, 1}, 2, onePlane},
        {"no plane, slabs shared in a chain", {{{0}, -1}, {{0, 1}, -1}, {{1}, -1}, {{2}, -1}}, {1, 1, 1, 1}, 3, {}},
        {"an entry not wanted seeds the wanted ones after it",
         {{{0, 1}, 0}, {{0}, 1}, {{1}, 1}, {{2}, 1}},
         {0, 1, 1, 1},
         3,
         twoApart},
        {"a wanted entry after a seed that read its lists", {{{0}, 0}, {{1}, 0}, {{0}, 1}}, {0, 1, 1}, 2, twoApart},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Grouped(c.entries, c.wanted, c.slabCount, c.samePlanes),
                  GroupedByMapsOfLists(c.entries, c.wanted, c.samePlanes));
    }

    // The fixed seed gives the same maps on each run, so a failing round can be repeated.
    std::mt19937 random(7);
    // Gives 0 to n - 1; n must be above zero, as the remainder by zero is undefined.
    auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    // Small maps, then maps of many entries and slabs, whose groups run from one entry to most.
    for (int round = 0; round < 700; ++round) {
        const bool many = round >= 500;
        // Slabs and planes number at least one, while count may be zero and leave an empty map.
        const int slabCount = 1 + below(many ? 300 : 12), planeCount = 1 + below(many ? 40 : 4),
                  count = below(many ? 600 : 25);
        Groups samePlanes(planeCount);
        // Each direction is drawn apart, so a plane may take another that does not take it back.
        for (int p = 0; p < planeCount; ++p)
            for (int q = 0; q < planeCount; ++q)
                if (p == q || below(3) == 0)
                    samePlanes[p].push_back(q);
        std::vector<Entry> entries(count);
        std::vector<char> wanted(count);
        for (int e = 0; e < count; ++e) {
            for (int s = below(4); s > 0; --s)
                entries[e].slabs.push_back(below(slabCount));
            // Shifted down by one so that -1, no plane, is among the values.
            entries[e].plane = below(planeCount + 1) - 1;
            wanted[e] = below(4) != 0;
        }
        SCOPED_TRACE(round);
        ASSERT_EQ(Grouped(entries, wanted, slabCount, samePlanes), GroupedByMapsOfLists(entries, wanted, samePlanes));
    }
}

// Bar 1 stands at entries 0, 2 and 4: firstEntryOf gives 0, nextOfBar leads to 2 and then 4, and a
// negative value ends the walk. Bar 4 has no entry, so its walk starts at -1 and lists nothing.
TEST(CheckBanJinOverSCSXLevels, EntriesOfABar_EveryEntryWithTheBarInOrder)
{
    const int bars[] = {1, 2, 1, 3, 1, 2};
    HostLevels levels;
    for (int bar : bars)
        levels.EndEntry(IdOf(bar), -1);
    for (int bar : {1, 2, 3, 4}) {
        std::vector<int> expected, listed;
        for (int e = 0; e < static_cast<int>(std::size(bars)); ++e)
            if (bars[e] == bar)
                expected.push_back(e);
        const auto first = levels.firstEntryOf.find(IdOf(bar));
        for (int e = first == levels.firstEntryOf.end() ? -1 : first->second; e >= 0; e = levels.nextOfBar[e])
            listed.push_back(e);
        EXPECT_EQ(listed, expected) << "bar " << bar;
    }
}

} // namespace
