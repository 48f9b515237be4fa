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
        thread_ = std::thread(std::move(freeing));
    } catch (const std::system_error&) {
        freeing();
    }
}

} // namespace tessarel::host
