// What a run gives up is freed beside it: on a thread other than the caller's, one object after
// another in the order given, and every one of them by the time the freeing ends.
#include <gtest/gtest.h>

#include <memory>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "../src/FreedBeside.h"

using tessarel::host::FreedBeside;

namespace {

// Tells, as it is destroyed, its number and the thread it is destroyed on.
struct Told {
    struct Record {
        std::mutex mutex;
        std::vector<int> order;
        std::vector<std::thread::id> threads;
    };
    Told(Record& record, int number) : record(record), number(number) {}
    ~Told()
    {
        std::lock_guard lock(record.mutex);
        record.order.push_back(number);
        record.threads.push_back(std::this_thread::get_id());
    }
    Record& record;
    int number;
};

} // namespace

TEST(HostFreedBesideTest, EachObjectGivenIsFreedInTurnOnAnotherThreadBeforeTheFreeingEnds)
{
    for (const int given : {0, 1, 2, 5}) {
        Told::Record record;
        {
            FreedBeside freeing;
            freeing.give(std::unique_ptr<Told>());
            for (int i = 0; i < given; ++i)
                freeing.give(std::make_unique<Told>(record, i));
        }
        std::vector<int> expected;
        for (int i = 0; i < given; ++i)
            expected.push_back(i);
        EXPECT_EQ(record.order, expected) << given << " given";
        for (const std::thread::id& thread : record.threads)
            EXPECT_NE(thread, std::this_thread::get_id()) << given << " given";
    }
}

// Where no thread is to be had, whether the failed start took the freeing with it or left it, each
// object is freed once, on the caller's thread, and the run goes on.
TEST(HostFreedBesideTest, WithoutAThreadEachObjectIsFreedOnceOnTheCaller)
{
    const struct {
        const char* what;
        bool startTakesTheFreeing;
    } cases[] = {{"the start takes it", true}, {"the start leaves it", false}};
    for (const auto& c : cases) {
        Told::Record record;
        {
            FreedBeside freeing([&](std::function<void()>&& given) -> std::thread {
                if (c.startTakesTheFreeing) {
                    const std::function<void()> taken = std::move(given); // destroyed here, as a failed start does
                }
                throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
            });
            EXPECT_NO_THROW(freeing.give(std::make_unique<Told>(record, 1))) << c.what;
            EXPECT_NO_THROW(freeing.give(std::make_unique<Told>(record, 2))) << c.what;
            EXPECT_EQ(record.order, (std::vector<int>{1, 2})) << c.what;
        }
        EXPECT_EQ(record.order, (std::vector<int>{1, 2})) << c.what;
        for (const std::thread::id& thread : record.threads)
            EXPECT_EQ(thread, std::this_thread::get_id()) << c.what;
    }
}
