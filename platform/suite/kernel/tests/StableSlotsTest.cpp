// The block store answers as the deque it stands in for: each value at its place, made as T(),
// never moved by later appends, across the blocks' edges and after a clear.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "suite/kernel/StableSlots.h"

namespace {

using tessarel::suite::kernel::StableSlots;

struct Value {
    int number = 7;
    std::vector<int> held; // a value owning heap memory, as the kept readings do
};

template <unsigned kBits>
void answersAsADeque(std::size_t count)
{
    constexpr std::size_t block = StableSlots<Value, kBits>::kBlock;
    StableSlots<Value, kBits> slots;
    std::deque<Value> deque;
    std::vector<const Value*> places;
    for (int round = 0; round < 2; ++round) {
        for (std::size_t i = 0; i < count; ++i) {
            Value& made = slots.emplace_back();
            deque.emplace_back();
            ASSERT_EQ(made.number, deque.back().number) << "bits " << kBits << " at " << i;
            ASSERT_EQ(made.held, deque.back().held) << "bits " << kBits << " at " << i;
            ASSERT_EQ(&made, &slots[i]);
            made.number = static_cast<int>(i * 3 + 1);
            made.held.assign(i % 5, static_cast<int>(i));
            deque.back() = made;
            places.push_back(&made);
        }
        ASSERT_EQ(slots.size(), deque.size());
        const StableSlots<Value, kBits>& read = slots;
        for (std::size_t i = 0; i < count; ++i) {
            ASSERT_EQ(&read[i], places[i]) << "bits " << kBits << ", " << count << " values (blocks of " << block
                                           << "): value " << i << " moved";
            ASSERT_EQ(read[i].number, deque[i].number) << "value " << i;
            ASSERT_EQ(read[i].held, deque[i].held) << "value " << i;
        }
        // Emptied, the store fills afresh from place 0 with values as T().
        slots.clear();
        deque.clear();
        places.clear();
        ASSERT_EQ(slots.size(), 0u);
    }
}

TEST(StableSlots, AnswersAsADequeAcrossBlockEdges)
{
    for (std::size_t count : {std::size_t(0), std::size_t(1), std::size_t(255), std::size_t(256), std::size_t(257),
                              std::size_t(511), std::size_t(512), std::size_t(513), std::size_t(3 * 512 + 5)}) {
        answersAsADeque<8>(count);
        answersAsADeque<9>(count);
        answersAsADeque<1>(count);
    }
}

} // namespace
