#pragma once
// An axis-aligned box. A new box is empty (its minimum above its maximum) until a point is added.
#include "cad/AcGePoint3d.h"
#include "cad/AcadErrorStatus.h"

#include <algorithm>
#include <limits>

class AcGeMatrix3d;

// The members a box is built with are inline: every extents question of every library makes one.
class AcDbExtents {
public:
    AcDbExtents() : min_(kBig, kBig, kBig), max_(-kBig, -kBig, -kBig) {}
    AcDbExtents(const AcGePoint3d& min, const AcGePoint3d& max) : AcDbExtents()
    {
        addPoint(min);
        addPoint(max);
    }

    AcGePoint3d minPoint() const { return min_; }
    AcGePoint3d maxPoint() const { return max_; }
    // Sets the box; eInvalidExtents when min is above max on an axis.
    Acad::ErrorStatus set(const AcGePoint3d& min, const AcGePoint3d& max)
    {
        if (min.x > max.x || min.y > max.y || min.z > max.z)
            return Acad::eInvalidExtents;
        min_ = min;
        max_ = max;
        return Acad::eOk;
    }
    void addPoint(const AcGePoint3d& p)
    {
        min_ = AcGePoint3d(std::min(min_.x, p.x), std::min(min_.y, p.y), std::min(min_.z, p.z));
        max_ = AcGePoint3d(std::max(max_.x, p.x), std::max(max_.y, p.y), std::max(max_.z, p.z));
    }
    void addExt(const AcDbExtents& other)
    {
        if (other.isEmpty())
            return;
        addPoint(other.min_);
        addPoint(other.max_);
    }
    // The box of the transformed corners.
    void transformBy(const AcGeMatrix3d& matrix);
    bool isEmpty() const { return min_.x > max_.x || min_.y > max_.y || min_.z > max_.z; }

private:
    static constexpr double kBig = std::numeric_limits<double>::max();

    AcGePoint3d min_;
    AcGePoint3d max_;
};
