#pragma once
// Copies of a beam's haunch records handed out on the heap (CJiaYeCommByZhu::GetJiaYeCommAry).
#include "mfc/CArray.h"

class CJiaYeCommParm;

// Deletes every record of the list and empties it.
void FreeJiaYeCommParms(CArray<CJiaYeCommParm*>& parms);
