#include "ObjOutlineOfMember.h"

#include <algorithm>
#include <cmath>

#include "suite/entities/KvAcEntity.h"
#include "suite/entities/KvOutline.h"

namespace tessarel::suite::kernel {

bool MemberBound::read(const CKvAcEntity& member)
{
    count_ = 0;
    many_.clear();
    poly_.reset();
    tessarel::suite::entities::OutlineView view;
    const int answered = member.GetBoundVertices(view);
    if (answered == 0)
        return false;
    if (answered < 0) {
        poly_.emplace();
        if (!member.GetBound(*poly_)) {
            poly_.reset();
            return false;
        }
        poly_->setClosed(true);
        return true;
    }
    // As KvOutline::toPolyline puts them: the plan points and bulges, at the first one's height.
    count_ = view.vertices.size();
    AcDbPolyline::Vertex* row = few_.data();
    if (count_ > kFew) {
        many_.resize(count_);
        row = many_.data();
    }
    for (std::size_t i = 0; i < count_; ++i) {
        const tessarel::suite::entities::KvVertex& v = view.vertices[i];
        row[i] = {AcGePoint2d(v.pt.x, v.pt.y), v.bulge, -1.0, -1.0};
    }
    z_ = count_ == 0 ? 0.0 : view.vertices.front().pt.z;
    return true;
}

std::span<const AcDbPolyline::Vertex> MemberBound::vertices() const
{
    return count_ > kFew ? std::span<const AcDbPolyline::Vertex>(many_)
                         : std::span<const AcDbPolyline::Vertex>(few_.data(), count_);
}

AcDbExtents MemberBound::box() const
{
    return poly_ ? boxAroundPoly(*poly_) : boxAroundVertices(vertices(), z_, true);
}

ObjOutline MemberBound::outline() const
{
    if (poly_)
        return outlineOfPoly(*poly_);
    if (ObjOutline o; exactOutlineOf(vertices(), z_, true, o))
        return o;
    // No area: the box of the polyline's own points stands, where it places them. The bound's
    // polyline is in the world's plane, so a finite vertex lies at its plan point and height, a
    // negative zero read as zero (the sums of the plane's axes add a zero to each coordinate).
    const std::span<const AcDbPolyline::Vertex> row = vertices();
    const bool finite = std::isfinite(z_) && std::all_of(row.begin(), row.end(), [](const AcDbPolyline::Vertex& v) {
        return std::isfinite(v.point.x) && std::isfinite(v.point.y);
    });
    if (finite) {
        AcDbExtents box;
        for (const AcDbPolyline::Vertex& v : row)
            box.addPoint(AcGePoint3d(v.point.x + 0.0, v.point.y + 0.0, z_ + 0.0));
        return outlineOfBox(box);
    }
    AcDbPolyline poly;
    poly.setVertices(vertices());
    poly.setElevation(z_);
    poly.setClosed(true);
    return outlineOfPolyPoints(poly);
}

} // namespace tessarel::suite::kernel
