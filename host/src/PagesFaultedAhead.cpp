#include "PagesFaultedAhead.h"

#include <algorithm>
#include <cstdint>
#include <sys/mman.h>
#include <system_error>
#include <unistd.h>

namespace tessarel::host {

PagesFaultedAhead::PagesFaultedAhead(const void* room, std::size_t bytes)
{
#ifdef MADV_POPULATE_WRITE
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(room);
    // Only the pages wholly inside the room: its first and last may hold other objects.
    const std::uintptr_t first = (start + page - 1) / page * page, end = (start + bytes) / page * page;
    if (page == 0 || end <= first)
        return;
    try {
        thread_ = std::thread([this, first, end] {
            // A piece at a time, so that the thread stops soon once asked.
            constexpr std::uintptr_t kPiece = 1 << 20;
            for (std::uintptr_t at = first; at < end && !stop_.load(std::memory_order_relaxed); at += kPiece) {
                const std::uintptr_t length = std::min(kPiece, end - at);
                if (::madvise(reinterpret_cast<void*>(at), length, MADV_POPULATE_WRITE) != 0)
                    return;
            }
        });
    } catch (const std::system_error&) {
    }
#else
    (void)room;
    (void)bytes;
#endif
}

PagesFaultedAhead::~PagesFaultedAhead()
{
    stop_.store(true, std::memory_order_relaxed);
    wait();
}

void PagesFaultedAhead::wait()
{
    if (thread_.joinable())
        thread_.join();
}

} // namespace tessarel::host
