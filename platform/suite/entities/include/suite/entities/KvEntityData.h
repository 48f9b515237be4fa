#pragma once
// What a suite entity hands the calculation parameter made for it: its component, and the
// points of its line or outline with what the library keeps per edge.
#include "cad/AcGeDoubleArray.h"
#include "cad/AcGePoint3dArray.h"
#include "suite/entities/KvOdPLine.h"

struct CKvEntityData {
    int comId = -1;
    int comType = 0;
    // A cross-span negative bar: its line points, its bulges and its four lengths (first
    // start-side, first end-side, second start-side, second end-side).
    AcGePoint3dArray pts;
    AcGeDoubleArray bulges;
    AcGeDoubleArray lengths;
    // A point member with an outline: the outline with its edge values.
    KvOdPLine edgeLine;
};
