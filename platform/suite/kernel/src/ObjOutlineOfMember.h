#pragma once
// A member's own bound as the outline tests read it: GetBound's polyline, closed. Members that
// hand out their outline's vertices are read without making that polyline; what they answer is
// what the polyline would.
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "ObjOutline.h"
#include "cad/AcDbPolyline.h"

class CKvAcEntity;

namespace tessarel::suite::kernel {

class MemberBound {
public:
    // False, and nothing kept, where the member has no bound (GetBound answers 0). The member
    // may be closed afterwards: the vertices are kept here.
    bool read(const CKvAcEntity& member);
    // boxAroundPoly and outlineOfPoly of the bound closed.
    AcDbExtents box() const;
    ObjOutline outline() const;

private:
    std::span<const AcDbPolyline::Vertex> vertices() const;

    // Most outlines are bands or boxes: their vertices stay here.
    static constexpr std::size_t kFew = 8;
    std::array<AcDbPolyline::Vertex, kFew> few_;
    std::vector<AcDbPolyline::Vertex> many_;
    std::size_t count_ = 0;
    double z_ = 0.0;
    // The bound of a member that makes its polyline its own way.
    std::optional<AcDbPolyline> poly_;
};

} // namespace tessarel::suite::kernel
