/*
 * Copies each run of bytes to the end of the newest block and answers a view of the copy, opening
 * another block when the run does not fit.
 */
#include "db/UndoValues.h"

#include <algorithm>
#include <cstring>

namespace tessarel::cad {

std::string_view UndoValues::keep(std::string_view bytes)
{
    if (bytes.empty())
        return {};
    if (bytes.size() > left_) {
        // With kBlock at 65,536, a 70,000-byte record gets a block of exactly 70,000 and leaves
        // left_ at 0.
        const std::size_t size = std::max(kBlock, bytes.size());
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(size));
        next_ = blocks_.back().get();
        left_ = size;
    }
    char* at = next_;
    std::memcpy(at, bytes.data(), bytes.size());
    next_ += bytes.size();
    left_ -= bytes.size();
    return std::string_view(at, bytes.size());
}

} // namespace tessarel::cad
