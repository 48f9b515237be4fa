#include "db/HandleTable.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using tessarel::cad::HandleTable;

// A table and the map it must answer as: for each handle the stub inserted last.
struct Filled {
    HandleTable table;
    std::map<std::uint64_t, AcDbStub*> model;

    void insert(std::uint64_t handle)
    {
        tessarel::cad::StubPtr stub = tessarel::cad::acquireStub();
        model[handle] = stub.get();
        table.insert(handle, std::move(stub));
    }
};

// Every handle found as the map holds it (and a few it does not hold as none), the count, and each
// stub handed out once by the walk: the blocks' in handle order, then the far ones in handle order.
void expectAnswersOfTheModel(Filled& filled, const std::vector<std::uint64_t>& farHandles)
{
    for (const auto& [handle, stub] : filled.model)
        EXPECT_EQ(filled.table.find(handle), stub) << handle;
    for (std::uint64_t absent : {std::uint64_t(0), std::uint64_t(999'999'999'999), std::uint64_t(1) << 40}) {
        if (!filled.model.count(absent)) {
            EXPECT_EQ(filled.table.find(absent), nullptr) << absent;
        }
    }
    EXPECT_EQ(filled.table.size(), filled.model.size());
    std::vector<std::pair<std::uint64_t, AcDbStub*>> walked;
    for (const auto& [handle, stub] : filled.table)
        walked.emplace_back(handle, stub.get());
    ASSERT_EQ(walked.size(), filled.model.size());
    std::map<std::uint64_t, AcDbStub*> seen(walked.begin(), walked.end());
    EXPECT_EQ(seen, filled.model);
    std::size_t descents = 0;
    for (std::size_t i = 1; i < walked.size(); ++i)
        descents += walked[i].first < walked[i - 1].first ? 1 : 0;
    EXPECT_LE(descents, 1u);
    // The handles known to be far come last.
    for (std::size_t i = 0; i < farHandles.size() && i < walked.size(); ++i) {
        const std::uint64_t handle = walked[walked.size() - farHandles.size() + i].first;
        EXPECT_EQ(handle, farHandles[i]);
    }
}

TEST(HandleTable, AnswersAsAMapOfTheLastStubInsertedOnEverySequence)
{
    {
        SCOPED_TRACE("consecutive from 1");
        Filled filled;
        for (std::uint64_t h = 1; h <= 3000; ++h)
            filled.insert(h);
        expectAnswersOfTheModel(filled, {});
    }
    {
        SCOPED_TRACE("inserted again");
        Filled filled;
        for (std::uint64_t h = 1; h <= 100; ++h)
            filled.insert(h);
        for (std::uint64_t h = 50; h <= 60; ++h)
            filled.insert(h);
        for (std::uint64_t h = 101; h <= 2100; ++h)
            filled.insert(h);
        filled.insert(1);
        expectAnswersOfTheModel(filled, {});
    }
    {
        SCOPED_TRACE("far handles, one later inside a made block, then inserted again");
        Filled filled;
        filled.insert(20'000);         // far: its block lies beyond the few made
        filled.insert(1'000'000'000);  // far for good
        for (std::uint64_t h = 1; h <= 21'000; ++h)
            if (h != 20'000)
                filled.insert(h);     // the block of 20,000 is made meanwhile
        expectAnswersOfTheModel(filled, {20'000, 1'000'000'000});
        filled.insert(20'000);         // held far: replaced there, not put in its block's slot
        filled.insert(1'000'000'000);
        filled.insert(1'000'000'001);
        expectAnswersOfTheModel(filled, {20'000, 1'000'000'000, 1'000'000'001});
    }
    {
        SCOPED_TRACE("near and far mixed, some inserted again");
        Filled filled;
        std::mt19937_64 random(51);
        std::uint64_t next = 1;
        for (int step = 0; step < 6000; ++step) {
            const auto pick = random() % 10;
            if (pick < 6)
                filled.insert(next++);
            else if (pick < 8 && next > 1)
                filled.insert(1 + random() % (next - 1));
            else if (pick < 9)
                filled.insert(next + 100 + random() % 50'000);
            else
                filled.insert((std::uint64_t(1) << 32) + random() % 1000);
        }
        expectAnswersOfTheModel(filled, {});
    }
}

} // namespace
