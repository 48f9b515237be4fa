/*
 * Sums signed corner terms around a piece's borders and takes the absolute value, making a
 * polyline only when some border is an arc.
 */
#include "slab/CheckBanJinOverSCSX_PieceArea.h"

#include <cmath>

#include "cad/AcDbPolyline.h"

namespace banjinpieces {

double PolylineArea(const CGeArea& piece)
{
    const int n = piece.GetBorderCount();
    for (int i = 0; i < n; ++i)
        if (piece.BorderAt(i).GetBulge() != 0.0) {
            AcDbPolyline poly;
            piece.GetPoly(poly);
            double area = 0.0;
            poly.getArea(area);
            return area;
        }
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        // The index wraps, so the last border closes on the first: corners (0,0), (2,0), (2,1),
        // (0,1) give 0 + 1 + 1 + 0 = 2.
        const AcGePoint3d p = piece.BorderAt(i).GetPointBegin(), q = piece.BorderAt((i + 1) % n).GetPointBegin();
        sum += 0.5 * (p.x * q.y - q.x * p.y);
    }
    return std::abs(sum);
}

} // namespace banjinpieces
