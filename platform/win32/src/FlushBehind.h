#pragma once
// A file being written from its start in pieces has its write-out to the disk started behind the
// writing, so that the fsync that makes it durable, once the last piece is written, waits for
// little more than the write-out under way.
#include <atomic>
#include <cstddef>
#include <thread>

namespace tessarel::files {

class FlushBehind {
public:
    // Starts the write-out of what was written since the last start once this much more was
    // written, and none is being started.
    static constexpr std::size_t kStep = std::size_t{1} << 20;

    explicit FlushBehind(int fd) : fd_(fd) {}
    ~FlushBehind() { finish(); }
    FlushBehind(const FlushBehind&) = delete;
    FlushBehind& operator=(const FlushBehind&) = delete;

    // After bytes more were written to the file.
    void written(std::size_t bytes);
    // Waits for the start under way, before the file is closed; answers the errno of the first
    // start that failed, 0 when none did (the final fsync may not see that error again).
    int finish();

private:
    int fd_;
    std::size_t started_ = 0; // the bytes from the file's start whose write-out was asked for
    std::size_t unflushed_ = 0;
    std::thread flusher_;
    std::atomic<bool> busy_{false};
    std::atomic<int> error_{0};
};

} // namespace tessarel::files
