#pragma once
// What KvFun::ent::HighLight left highlighted, for the host and tests: the headless display
// cannot show it.
#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"

namespace tessarel::arxbase {

bool isHighlighted(AcDbObjectId id);
// Every highlighted id, each once, in the order first highlighted.
AcDbObjectIdArray highlightedIds();
void clearHighlights();

} // namespace tessarel::arxbase
