#include "mfc/Region.h"

#include <map>

namespace tessarel::mfc {
namespace {

std::map<HRGN, RECT>& regions()
{
    static std::map<HRGN, RECT> live;
    return live;
}

} // namespace

bool regionRect(HRGN region, RECT& rect)
{
    auto it = regions().find(region);
    if (it == regions().end())
        return false;
    rect = it->second;
    return true;
}

void detail::deleteRegion(HRGN region)
{
    regions().erase(region);
}

} // namespace tessarel::mfc

HRGN CreateRectRgn(int left, int top, int right, int bottom)
{
    // Handles are never reused, so a deleted region cannot alias a new one.
    static ULONG_PTR next = 0x30000;
    auto region = reinterpret_cast<HRGN>(next++);
    tessarel::mfc::regions()[region] = RECT{left, top, right, bottom};
    return region;
}
