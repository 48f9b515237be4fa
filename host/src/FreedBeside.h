#pragma once
// What a run gives up while it goes on, freed on a thread of its own: the tens of megabytes a
// floor's drawing holds take milliseconds to hand back that the run need not wait for.
#include <functional>
#include <memory>
#include <thread>

namespace tessarel::host {

class FreedBeside {
public:
    FreedBeside() = default;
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
    void free(std::function<void()> freeing);

    std::thread thread_;
};

} // namespace tessarel::host
