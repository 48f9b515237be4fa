#pragma once
// The pages of a room about to be filled, faulted in on a thread of their own while the caller
// fills it from the start: tens of megabytes of fresh memory are thousands of trips to the
// kernel, each made where the room is first written.
#include <atomic>
#include <cstddef>
#include <thread>

namespace tessarel::host {

class PagesFaultedAhead {
public:
    // Nothing is done when no thread is to be had or the system cannot fault pages in ahead. The
    // room's contents stay as they are: its pages are made present, never written.
    PagesFaultedAhead(const void* room, std::size_t bytes);
    // Stops at the next piece and waits for the thread.
    ~PagesFaultedAhead();
    // Waits until every page is faulted in.
    void wait();
    PagesFaultedAhead(const PagesFaultedAhead&) = delete;
    PagesFaultedAhead& operator=(const PagesFaultedAhead&) = delete;

private:
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

} // namespace tessarel::host
