#pragma once
// Rectangular regions, for window regions (SetWindowRgn). The GDI call lives here, beside the
// windows that take regions over, because nothing else of the platform uses regions.
#include "win32/WinTypes.h"

HRGN CreateRectRgn(int left, int top, int right, int bottom);

namespace tessarel::mfc {

// The rectangle of a live region; false for an unknown or deleted one.
bool regionRect(HRGN region, RECT& rect);

namespace detail {
void deleteRegion(HRGN region);
} // namespace detail

} // namespace tessarel::mfc
