#include "cad/AcDbExtents.h"

#include <algorithm>
#include <limits>

#include "cad/AcGeMatrix3d.h"

namespace {
constexpr double kBig = std::numeric_limits<double>::max();
}

AcDbExtents::AcDbExtents() : min_(kBig, kBig, kBig), max_(-kBig, -kBig, -kBig) {}

AcDbExtents::AcDbExtents(const AcGePoint3d& min, const AcGePoint3d& max) : AcDbExtents()
{
    addPoint(min);
    addPoint(max);
}

Acad::ErrorStatus AcDbExtents::set(const AcGePoint3d& min, const AcGePoint3d& max)
{
    if (min.x > max.x || min.y > max.y || min.z > max.z)
        return Acad::eInvalidExtents;
    min_ = min;
    max_ = max;
    return Acad::eOk;
}

void AcDbExtents::addPoint(const AcGePoint3d& p)
{
    min_ = AcGePoint3d(std::min(min_.x, p.x), std::min(min_.y, p.y), std::min(min_.z, p.z));
    max_ = AcGePoint3d(std::max(max_.x, p.x), std::max(max_.y, p.y), std::max(max_.z, p.z));
}

void AcDbExtents::addExt(const AcDbExtents& other)
{
    if (other.isEmpty())
        return;
    addPoint(other.min_);
    addPoint(other.max_);
}

void AcDbExtents::transformBy(const AcGeMatrix3d& matrix)
{
    if (isEmpty())
        return;
    AcDbExtents box;
    for (int i = 0; i < 8; ++i) {
        AcGePoint3d corner((i & 1) ? max_.x : min_.x, (i & 2) ? max_.y : min_.y, (i & 4) ? max_.z : min_.z);
        box.addPoint(corner.transformBy(matrix));
    }
    *this = box;
}
