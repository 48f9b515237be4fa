#pragma once
// Values appended one after another in blocks of a power-of-two count: a value never moves while
// others are added, as in a deque, but its place is found by a shift and a mask where a deque of
// entries whose size is no power of two divides at every look-up.
#include <cstddef>
#include <memory>
#include <vector>

namespace tessarel::suite::kernel {

template <class T, unsigned kBits>
class StableSlots {
public:
    static constexpr std::size_t kBlock = std::size_t(1) << kBits;

    std::size_t size() const { return count_; }
    void clear()
    {
        blocks_.clear();
        count_ = 0;
    }
    // A value made as T() at the end; the address holds until clear.
    T& emplace_back()
    {
        if ((count_ >> kBits) == blocks_.size())
            blocks_.push_back(std::make_unique<T[]>(kBlock));
        return (*this)[count_++];
    }
    T& operator[](std::size_t at) { return blocks_[at >> kBits][at & (kBlock - 1)]; }
    const T& operator[](std::size_t at) const { return blocks_[at >> kBits][at & (kBlock - 1)]; }

private:
    std::vector<std::unique_ptr<T[]>> blocks_;
    std::size_t count_ = 0;
};

} // namespace tessarel::suite::kernel
