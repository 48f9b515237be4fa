#pragma once
// The portion of a beam line's sorted borders that lies under one span of its support object.
#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcGePoint3d.h"
#include "mfc/CArray.h"
#include "suite/geometry/GeBorder.h"

struct KuaBorderGroup {
    int m_nXTLX = 0;               // the span's cantilever type
    CArray<CGeBorder> m_aBorders;  // the portion, in line order
    int m_nKuaIndex = 0;           // the span's index; its values go to row m_nKuaIndex + 1

    // The first border's begin point and the last border's end point; the origin when empty.
    AcGePoint3d GetBeginPoint() const;
    AcGePoint3d GetEndPoint() const;
    // An empty border when there is none.
    CGeBorder GetFirstBorder() const;
    // The beams of the borders, later repeats dropped.
    AcDbObjectIdArray GetLiangIds() const;
};
