#pragma once
// An axis-aligned box. A new box is empty (its minimum above its maximum) until a point is added.
#include "cad/AcGePoint3d.h"
#include "cad/AcadErrorStatus.h"

class AcGeMatrix3d;

class AcDbExtents {
public:
    AcDbExtents();
    AcDbExtents(const AcGePoint3d& min, const AcGePoint3d& max);

    AcGePoint3d minPoint() const { return min_; }
    AcGePoint3d maxPoint() const { return max_; }
    // Sets the box; eInvalidExtents when min is above max on an axis.
    Acad::ErrorStatus set(const AcGePoint3d& min, const AcGePoint3d& max);
    void addPoint(const AcGePoint3d& point);
    void addExt(const AcDbExtents& other);
    // The box of the transformed corners.
    void transformBy(const AcGeMatrix3d& matrix);
    bool isEmpty() const { return min_.x > max_.x || min_.y > max_.y || min_.z > max_.z; }

private:
    AcGePoint3d min_;
    AcGePoint3d max_;
};
