#pragma once
// Tells the current document's input-point monitors of a point a prompt took.
#include "cad/AdsDefs.h"

namespace tessarel::cad {

void noticeInputPoint(const ads_point point, const ads_point base);

} // namespace tessarel::cad
