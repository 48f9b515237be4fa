#include "beam/logic/LiangLogic_BeamEnds.h"

#include <cmath>
#include <span>

#include "cad/AcDbExtents.h"
#include "suite/kernel/SLPubFun_Bounds.h"

namespace {

// Off the box by more than PtInBound's reach (its tolerance and 1e-6 beyond) and far more than
// rounding reaches at the coordinates' size. Never for a point or box not finite.
bool plainlyOff(const AcDbExtents& box, const AcGePoint3d& pt)
{
    const AcGePoint3d lo = box.minPoint(), hi = box.maxPoint();
    const double margin = 1e-3 + 1e-9 * (std::fabs(pt.x) + std::fabs(pt.y) + std::fabs(lo.x) + std::fabs(lo.y) +
                                         std::fabs(hi.x) + std::fabs(hi.y));
    return pt.x < lo.x - margin || pt.x > hi.x + margin || pt.y < lo.y - margin || pt.y > hi.y + margin;
}

} // namespace

namespace liang_support {

void EndsInOutline(AcDbObjectId otherId, const AcDbExtents* outlineBox, const AcGePoint3d (&ends)[2],
                   const bool (&asked)[2], bool (&in)[2])
{
    bool ask[2] = {asked[0], asked[1]};
    if (outlineBox)
        for (int k = 0; k < 2; ++k)
            ask[k] = ask[k] && !plainlyOff(*outlineBox, ends[k]);
    int answer[2] = {-1, -1};
    if (ask[0] && ask[1]) {
        SLPubFun::PtInBound(otherId, ends, answer);
    } else if (ask[0] || ask[1]) {
        const int k = ask[0] ? 0 : 1;
        SLPubFun::PtInBound(otherId, std::span<const AcGePoint3d>(ends + k, 1), std::span<int>(answer + k, 1));
    }
    for (int k = 0; k < 2; ++k)
        in[k] = answer[k] == 1;
}

} // namespace liang_support
