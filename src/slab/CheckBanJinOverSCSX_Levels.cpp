#include "slab/CheckBanJinOverSCSX_Levels.h"

#include <algorithm>

namespace banjinlevels {

void HostLevels::EndEntry(AcDbObjectId bar, int plane)
{
    const int e = Entries();
    slabStart.push_back(static_cast<int>(slabs.size()));
    planeOf.push_back(plane);
    nextOfBar.push_back(-1);
    const auto [first, added] = firstEntryOf.try_emplace(bar, e);
    if (!added) {
        int last = first->second;
        while (nextOfBar[last] >= 0)
            last = nextOfBar[last];
        nextOfBar[last] = e;
    }
}

namespace {

// The wanted entries of each of count lists (slabs or planes) as ranges of one list, in entry
// order, each entry once a list: list l is items[first[l] .. first[l + 1]).
struct Lists {
    std::vector<int> first, items;

    template <class ListsOf>
    Lists(int count, int entries, const std::vector<char>& taken, ListsOf listsOf) : first(count + 2, 0)
    {
        std::vector<int> lastEntry(count, -1);
        // Counted one place on, then summed, so that first[l + 1] is where list l's items go.
        for (int e = 0; e < entries; ++e)
            if (taken[e])
                listsOf(e, [&](int l) {
                    if (lastEntry[l] != e) {
                        lastEntry[l] = e;
                        ++first[l + 2];
                    }
                });
        for (int l = 0; l < count; ++l)
            first[l + 2] += first[l + 1];
        items.resize(first[count + 1]);
        std::fill(lastEntry.begin(), lastEntry.end(), -1);
        for (int e = 0; e < entries; ++e)
            if (taken[e])
                listsOf(e, [&](int l) {
                    if (lastEntry[l] != e) {
                        lastEntry[l] = e;
                        items[first[l + 1]++] = e;
                    }
                });
        first.pop_back();
    }
};

} // namespace

void Group(const HostLevels& levels, const std::vector<char>& wanted, std::vector<std::vector<int>>& groups)
{
    const int count = levels.Entries();
    const int planeCount = static_cast<int>(levels.samePlanes.size());
    std::vector<char> takes(count, 0);
    for (int e = 0; e < count; ++e)
        takes[e] = wanted[e] && levels.slabStart[e + 1] > levels.slabStart[e];
    const Lists bySlab(levels.slabCount, count, takes, [&](int e, auto add) {
        for (int i = levels.slabStart[e]; i < levels.slabStart[e + 1]; ++i)
            add(levels.slabs[i]);
    });
    const Lists byPlane(planeCount, count, takes, [&](int e, auto add) {
        if (levels.planeOf[e] >= 0)
            add(levels.planeOf[e]);
    });
    // A list once read has nothing left for a later seed: every entry in it is taken.
    std::vector<char> slabRead(levels.slabCount, 0), planeRead(planeCount, 0);
    // The seed that took each entry, -1 while none has.
    std::vector<int> takenBy(count, -1);
    std::vector<int> members;
    int seed = 0;
    auto take = [&](int e) {
        if (takenBy[e] < 0) {
            takenBy[e] = seed;
            members.push_back(e);
        }
    };
    auto takeAll = [&](const Lists& lists, std::vector<char>& read, int l) {
        if (read[l])
            return;
        read[l] = 1;
        for (int i = lists.first[l]; i < lists.first[l + 1]; ++i)
            take(lists.items[i]);
    };
    for (; seed < count; ++seed) {
        if (takenBy[seed] >= 0)
            continue;
        members.clear();
        if (takes[seed])
            take(seed);
        for (int i = levels.slabStart[seed]; i < levels.slabStart[seed + 1]; ++i)
            takeAll(bySlab, slabRead, levels.slabs[i]);
        if (levels.planeOf[seed] >= 0)
            for (int q : levels.samePlanes[levels.planeOf[seed]])
                takeAll(byPlane, planeRead, q);
        if (members.empty())
            continue;
        // Every entry before the seed was taken before it or takes nothing: a group of many
        // entries is listed by one pass over the marks from the seed on, in ascending order.
        if (members.size() * 16 < static_cast<std::size_t>(count - seed)) {
            std::sort(members.begin(), members.end());
        } else {
            const std::size_t size = members.size();
            members.clear();
            for (int e = seed; members.size() < size; ++e)
                if (takenBy[e] == seed)
                    members.push_back(e);
        }
        groups.push_back(members);
    }
}

} // namespace banjinlevels
