#pragma once
// The packed filed values of an undo group's records, each copied in whole once its filing is
// done, into blocks that never move: a record answers a view of its bytes for as long as the
// group lives, and keeping one takes no allocation of its own.
#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace tessarel::cad {

class UndoValues {
public:
    UndoValues() = default;
    // The values moved from keep nothing more in the blocks they gave away.
    UndoValues(UndoValues&& other) noexcept
        : blocks_(std::move(other.blocks_)), next_(std::exchange(other.next_, nullptr)),
          left_(std::exchange(other.left_, 0))
    {
    }
    UndoValues& operator=(UndoValues&& other) noexcept
    {
        blocks_ = std::move(other.blocks_);
        next_ = std::exchange(other.next_, nullptr);
        left_ = std::exchange(other.left_, 0);
        return *this;
    }

    std::string_view keep(std::string_view bytes);

private:
    // A block holds the records of a few hundred member entities; a larger record a block of its own size.
    static constexpr std::size_t kBlock = 64 * 1024;

    std::vector<std::unique_ptr<char[]>> blocks_;
    char* next_ = nullptr;
    std::size_t left_ = 0;
};

} // namespace tessarel::cad
