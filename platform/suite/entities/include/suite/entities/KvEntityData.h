#pragma once
// What a suite entity hands the calculation parameter made for it: its component, and the
// points of its line or outline with what the library keeps per edge.
#include <vector>

#include "cad/AcGeDoubleArray.h"
#include "cad/AcGePoint3dArray.h"

// A polyline with one value per edge. The stand-in keeps each edge's number along the outline
// as its value (the suite's edge kinds are its own).
class KvOdPLine {
public:
    AcGePoint3dArray pts;
    AcGeDoubleArray bulges;
    std::vector<int> edgeInfo;

    // Takes the other line's vertices, bulges and edge values; 1 when it had edges, else 0
    // (this line then stays as it was).
    int CopyEdgeInfoFrom(const KvOdPLine& other);
};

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
