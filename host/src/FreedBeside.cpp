#include "FreedBeside.h"

#include <system_error>
#include <utility>

namespace tessarel::host {

FreedBeside::~FreedBeside()
{
    if (thread_.joinable())
        thread_.join();
}

void FreedBeside::free(std::function<void()> freeing)
{
    if (thread_.joinable())
        thread_.join();
    try {
        thread_ = start_(std::move(freeing));
    } catch (const std::system_error&) {
        // A thread that could not start has freed what it took with it; what it left is freed here.
        if (freeing)
            freeing();
    }
}

} // namespace tessarel::host
