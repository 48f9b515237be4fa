#include "FlushBehind.h"

#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace tessarel::files {
namespace {

// Starts the write-out of the range without waiting for it to reach the disk; where the system
// starts none for such a file, flushes the whole file instead. Answers the errno, 0 when none.
int startWriteOut(int fd, std::size_t from, std::size_t length)
{
    if (::sync_file_range(fd, static_cast<off_t>(from), static_cast<off_t>(length), SYNC_FILE_RANGE_WRITE) == 0)
        return 0;
    if (errno != EINVAL && errno != ESPIPE && errno != ENOSYS && errno != EOPNOTSUPP)
        return errno;
    return ::fdatasync(fd) == 0 ? 0 : errno;
}

} // namespace

void FlushBehind::written(std::size_t bytes)
{
    unflushed_ += bytes;
    if (unflushed_ < kStep || busy_.load(std::memory_order_acquire))
        return;
    if (flusher_.joinable())
        flusher_.join();
    const std::size_t from = started_, length = unflushed_;
    started_ += unflushed_;
    unflushed_ = 0;
    busy_.store(true, std::memory_order_release);
    try {
        // Starting a write-out waits while the disk's queue is full: not on the writing thread.
        flusher_ = std::thread([this, from, length] {
            if (const int error = startWriteOut(fd_, from, length)) {
                int none = 0;
                error_.compare_exchange_strong(none, error);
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
