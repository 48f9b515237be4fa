#pragma once
// A file being written in pieces is flushed to the disk behind the writing, so that the fsync
// that makes it durable, once the last piece is written, waits for that last part only.
#include <atomic>
#include <cstddef>
#include <thread>

namespace tessarel::files {

class FlushBehind {
public:
    // Flushes once this much more was written, and none is under way.
    static constexpr std::size_t kStep = std::size_t{4} << 20;

    explicit FlushBehind(int fd) : fd_(fd) {}
    ~FlushBehind() { finish(); }
    FlushBehind(const FlushBehind&) = delete;
    FlushBehind& operator=(const FlushBehind&) = delete;

    // After bytes more were written to the file.
    void written(std::size_t bytes);
    // Waits for the flush under way, before the file is closed; answers the errno of the first
    // flush that failed, 0 when none did (the final fsync may not see that error again).
    int finish();

private:
    int fd_;
    std::size_t unflushed_ = 0;
    std::thread flusher_;
    std::atomic<bool> busy_{false};
    std::atomic<int> error_{0};
};

} // namespace tessarel::files
