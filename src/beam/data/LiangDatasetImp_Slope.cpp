// Lengths measured in plan on a curved span of a sloped beam, carried onto its slope.
#include <cmath>

#include "beam/data/LiangDatasetImp.h"
#include "cad/AcGeEllipArc3d.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/entities/EntBG.h"
#include "suite/entities/KvAcLineEnt.h"

namespace {

// Slope data is read from the beam behind a curved border and turned into a cosine or a true
// length. A beam with a straight slope has one factor along its whole length, while on a tilted
// plane the factor depends on the tangent and the length comes from a projected ellipse. Straight
// borders and beams that cannot be read give factor 1 or leave the length as it was.
constexpr const wchar_t* kSource = L"LiangDatasetImp_Slope";

// The elevation line of the beam a border came from, read while the beam is open.
struct BeamSlope {
    bool lean = false;
    bool eclipse = false;
    AcGeVector3d normal = AcGeVector3d::kZAxis;
    double startTop = 0.0, endTop = 0.0, length = 0.0;
};

bool slopeOf(const CGeBorder& border, BeamSlope& slope)
{
    if (!border.IsArc())
        return false;
    TKvAcDbOpenAcTion<CKvAcOneLineEnt> open;
    CKvAcOneLineEnt* beam = nullptr;
    if (open.Open(beam, border.GetAttachObj(), AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return false;
    const auto* line = dynamic_cast<const OdBGLine*>(beam->GetBGData());
    if (!line)
        return false;
    slope.lean = line->IsLean();
    slope.eclipse = line->IsEclipse();
    slope.normal = line->GetVectorDing();
    slope.startTop = line->GetStartDingBG();
    slope.endTop = line->GetEndDingBG();
    // The whole beam's length is taken, since the two top elevations belong to its ends and the
    // border may be only a portion of it.
    slope.length = beam->GetBorder().GetLength();
    return true;
}

double lineSlopeFactor(const BeamSlope& slope)
{
    if (slope.length <= 0.0)
        return 1.0;
    // A rise of 3000 over 4000 gives the cosine of atan(0.75), which is 0.8.
    return std::cos(std::atan(std::fabs(slope.startTop - slope.endTop) / slope.length));
}

// The tangent in plan lifted onto the tilted top plane: the cosine of its slope.
double curveSlopeFactor(const AcGeVector3d& tangent, const AcGeVector3d& normal)
{
    if (normal.isZeroLength() || std::fabs(normal.z) < 1e-9)
        return 1.0;
    const AcGeVector3d n = normal.normal();
    // The height is chosen so that the vector is perpendicular to the normal. Normal (-0.6, 0,
    // 0.8) with tangent (1, 0) gives z = 0.75 and a factor of 0.8; tangent (0, 1) stays level and
    // gives 1.
    const AcGeVector3d v(tangent.x, tangent.y, -(n.x * tangent.x + n.y * tangent.y) / n.z);
    if (v.isZeroLength())
        return 1.0;
    return std::cos(std::asin(v.z / v.length()));
}

} // namespace

double CLiangDatasetImp::GetSlopeFactorAtEnd(const CGeBorder& border, int atStart)
{
    BeamSlope slope;
    if (!slopeOf(border, slope) || !slope.lean)
        return 1.0;
    if (slope.eclipse)
        return curveSlopeFactor(atStart ? border.GetVectorBegin() : border.GetVectorEnd(), slope.normal);
    return lineSlopeFactor(slope);
}

void CLiangDatasetImp::CorrectArcKuaLength(const CGeBorder& border, double& length)
{
    BeamSlope slope;
    if (!slopeOf(border, slope))
        return;
    if (slope.eclipse) {
        // This replaces the incoming length with one computed from the border, whereas the
        // straight slope below scales it. If the projection fails, the length stays unchanged.
        ProjectEllipticKuaLength(border, length);
        return;
    }
    // Dividing by the cosine lengthens the plan value: 4000 at factor 0.8 becomes 5000.
    length /= lineSlopeFactor(slope);
}

bool CLiangDatasetImp::ProjectEllipticKuaLength(const CGeBorder& border, double& length)
{
    BeamSlope slope;
    AcGeEllipArc3d ellipse;
    if (!slopeOf(border, slope) || !slope.eclipse || !KvFun::ent::ProjectArcToEclipse(border, slope.normal, ellipse))
        return false;
    length = ellipse.length(ellipse.startAng(), ellipse.endAng());
    return true;
}
