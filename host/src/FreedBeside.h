#pragma once
// What a run gives up while it goes on, freed on a thread of its own: the tens of megabytes a
// floor's drawing holds take milliseconds to hand back that the run need not wait for.
#include <functional>
#include <memory>
#include <thread>
#include <utility>

namespace tessarel::host {

class FreedBeside {
public:
    // Starts the thread a freeing runs on; it may throw std::system_error when no thread is to be
    // had, having kept what it was given or destroyed it.
    using StartThread = std::function<std::thread(std::function<void()>&&)>;

    explicit FreedBeside(StartThread start = startThread) : start_(std::move(start)) {}
    // Waits until what was given is freed.
    ~FreedBeside();
    FreedBeside(const FreedBeside&) = delete;
    FreedBeside& operator=(const FreedBeside&) = delete;

    // Frees the object beside the caller, after what was given before; where it is given when no
    // thread is to be had. It must not need what the caller changes meanwhile.
    template <class T>
    void give(std::unique_ptr<T> object)
    {
        if (object)
            free([owned = std::shared_ptr<T>(std::move(object))]() mutable { owned.reset(); });
    }

private:
    static std::thread startThread(std::function<void()>&& freeing) { return std::thread(std::move(freeing)); }
    void free(std::function<void()> freeing);

    StartThread start_;
    std::thread thread_;
};

} // namespace tessarel::host
