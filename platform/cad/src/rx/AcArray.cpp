#include "cad/AcArray.h"

#include <atomic>

// One counter for the whole process: the module and every library share these stamps.
std::uint64_t acArrayNewStamp()
{
    static std::atomic<std::uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}
