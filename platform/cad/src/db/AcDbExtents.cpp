/*
 * Transforms an axis-aligned box by boxing its eight transformed corners, since a rotation can
 * make any corner the outermost; an empty box stays empty.
 */
#include "cad/AcDbExtents.h"

#include "cad/AcGeMatrix3d.h"

void AcDbExtents::transformBy(const AcGeMatrix3d& matrix)
{
    if (isEmpty())
        return;
    AcDbExtents box;
    // Bits 0, 1 and 2 of i choose max for x, y and z: 5 gives max x, min y, max z.
    for (int i = 0; i < 8; ++i) {
        AcGePoint3d corner((i & 1) ? max_.x : min_.x, (i & 2) ? max_.y : min_.y, (i & 4) ? max_.z : min_.z);
        box.addPoint(corner.transformBy(matrix));
    }
    *this = box;
}
