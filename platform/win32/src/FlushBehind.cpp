#include "FlushBehind.h"

#include <cerrno>
#include <system_error>
#include <unistd.h>

namespace tessarel::files {

void FlushBehind::written(std::size_t bytes)
{
    unflushed_ += bytes;
    if (unflushed_ < kStep || busy_.load(std::memory_order_acquire))
        return;
    if (flusher_.joinable())
        flusher_.join();
    unflushed_ = 0;
    busy_.store(true, std::memory_order_release);
    try {
        flusher_ = std::thread([this] {
            if (::fdatasync(fd_) != 0) {
                int none = 0;
                error_.compare_exchange_strong(none, errno);
            }
            busy_.store(false, std::memory_order_release);
        });
    } catch (const std::system_error&) {
        // No thread to be had: the fsync at the end flushes it all, as without this.
        busy_.store(false, std::memory_order_release);
    }
}

int FlushBehind::finish()
{
    if (flusher_.joinable())
        flusher_.join();
    return error_.load();
}

} // namespace tessarel::files
