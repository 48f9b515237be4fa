// The floor-description reader: every check, and every floor drawn in memory. A description
// is either refused with a reason or drawn; nothing may escape as an exception or a fault.
#include "FuzzSupport.h"

#include "suite/builder/FloorDescription.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    tessarel::suite::checkFloorDescription(tessarel::fuzz::bytesOf(data, size));
    return 0;
}
