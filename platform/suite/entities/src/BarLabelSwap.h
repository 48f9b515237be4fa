#pragma once
// The swap of a bar's two extension labels, for the kinds that have them.
#include "suite/entities/KvAcSteelBarEnt.h"

namespace tessarel::suite::entities {

// Each of the two labels takes the other's text; answers 1.
int swapLabelTexts(CKvAcSteelBarEnt& bar, const CString& left, const CString& right);

} // namespace tessarel::suite::entities
