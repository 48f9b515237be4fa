#pragma once
// Where a drawing text's next record starts: the first '{' that follows a line break with only
// blanks (spaces, tabs, carriage returns) between them. A text is looked through block by block;
// the scan carries what it saw at the end of one block into the next.
#include <cstddef>
#include <cstring>
#include <string_view>

namespace tessarel::cad {

class RecordStartScan {
public:
    static constexpr std::size_t kNone = ~std::size_t{0};

    // The offset in `block` of the first record start, kNone when the block holds none. After a
    // start is found the scan is not to be used again.
    std::size_t next(std::string_view block)
    {
        const char* const begin = block.data();
        const char* const end = begin + block.size();
        const char* at = begin;
        while (at < end) {
            if (!afterBreak_) {
                // Away from a break only the next break matters: the library's search skips the
                // rest of a line of thousands of characters many at a time.
                const void* found = std::memchr(at, '\n', static_cast<std::size_t>(end - at));
                if (!found)
                    break;
                at = static_cast<const char*>(found);
                afterBreak_ = true;
                breakAt_ = offset_ + static_cast<std::size_t>(at - begin);
                ++at;
                continue;
            }
            const char c = *at;
            if (c == '{')
                return static_cast<std::size_t>(at - begin);
            if (c == '\n')
                breakAt_ = offset_ + static_cast<std::size_t>(at - begin);
            else if (c != ' ' && c != '\t' && c != '\r')
                afterBreak_ = false;
            ++at;
        }
        offset_ += block.size();
        return kNone;
    }

    // The offset, from the first block's start, of the line break before the start found last.
    std::size_t breakOffset() const { return breakAt_; }

private:
    bool afterBreak_ = false;
    std::size_t breakAt_ = 0;
    std::size_t offset_ = 0; // of the block being looked through, from the first one's start
};

} // namespace tessarel::cad
