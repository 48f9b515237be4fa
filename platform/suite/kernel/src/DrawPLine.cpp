#include "suite/kernel/DrawPLine.h"

#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"
#include "cad/AdsDefs.h"
#include "suite/arxbase/KvFunCad.h"
#include "suite/geometry/KvPoly.h"
#include "suite/kernel/SLPubFun.h"

namespace {

// A corner is always asked from its first corner.
int GetPoint(const AcGePoint3d* base, const wchar_t* prompt, AcGePoint3d& pt, bool corner = false)
{
    if (corner)
        return KvFun::cad::KvAcedGetCorner(*base, prompt, pt);
    return base ? KvFun::cad::KvAcedGetPoint(*base, prompt, pt) : KvFun::cad::KvAcedGetPoint(prompt, pt);
}

void FillPolyline(const std::vector<AcGePoint3d>& points, AcDbPolyline& poly)
{
    for (unsigned i = 0; i < points.size(); ++i)
        poly.addVertexAt(i, AcGePoint2d(points[i].x, points[i].y));
}

} // namespace

CDrawPLine::CDrawPLine(int /*mode*/, int /*flags*/) {}

CDrawPLine::CDrawPLine(unsigned minPoints) : m_minPoints(minPoints) {}

int CDrawPLine::DoLxDraw()
{
    m_points.clear();
    AcGePoint3d pt;
    if (GetPoint(nullptr, L"\n 请输入起点:", pt) != RTNORM)
        return 0;
    m_points.push_back(pt);
    for (;;) {
        const int rc = GetPoint(&m_points.back(), L"\n 请输入下一点:", pt);
        if (rc == RTNONE)
            break;
        if (rc != RTNORM) {
            m_points.clear();
            return 0;
        }
        if (!m_canInterSelf) {
            std::vector<AcGePoint3d> tried = m_points;
            tried.push_back(pt);
            AcDbPolyline poly;
            FillPolyline(tried, poly);
            if (KvPoly::IsSelfIntersect(poly))
                continue;
        }
        m_points.push_back(pt);
    }
    if (m_points.size() < m_minPoints) {
        m_points.clear();
        return 0;
    }
    return 1;
}

int CDrawPLine::GetZxId(AcDbObjectId& id, int append)
{
    if (append && !m_points.empty()) {
        auto* poly = new AcDbPolyline;
        FillPolyline(m_points, *poly);
        AcDbObjectId added;
        if (!SLPubFun::AppendToDb(poly, added)) {
            delete poly;
            return 0;
        }
        m_id = added;
        m_points.clear();
    }
    if (m_id.isNull())
        return 0;
    id = m_id;
    return 1;
}

CDrawZx::CDrawZx() : CDrawPLine(3u) {}

int CDrawRec::DoDrawRec()
{
    m_drawn = false;
    if (GetPoint(nullptr, L"\n 请输入第一个角点:", m_first) != RTNORM)
        return 0;
    if (GetPoint(&m_first, L"\n 请输入对角点:", m_second, true) != RTNORM)
        return 0;
    // A rectangle needs extent in both directions.
    m_drawn = m_first.x != m_second.x && m_first.y != m_second.y;
    return m_drawn ? 1 : 0;
}

int CDrawRec::GetId(AcDbObjectId& id)
{
    if (!m_drawn)
        return 0;
    auto* poly = new AcDbPolyline;
    FillPolyline({m_first, AcGePoint3d(m_second.x, m_first.y, m_first.z), m_second,
                  AcGePoint3d(m_first.x, m_second.y, m_first.z)},
                 *poly);
    poly->setClosed(true);
    AcDbObjectId added;
    if (!SLPubFun::AppendToDb(poly, added)) {
        delete poly;
        return 0;
    }
    m_drawn = false;
    id = added;
    return 1;
}
