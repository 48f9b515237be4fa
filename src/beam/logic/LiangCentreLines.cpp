/*
 * Hands out beam centre lines and judges whether two of them are parallel. Each living object puts
 * itself in front of a file-wide pointer and puts the previous one back when it goes, so nested
 * objects form a stack and lookups fill only the innermost map. Objects must therefore end in the
 * reverse order of their making.
 */
#include "beam/logic/LiangCentreLines.h"

#include "common/CommonLogic_Borders.h"
#include "suite/geometry/GeDirections.h"
#include "suite/geometry/GeLineOpr.h"

namespace {

CLiangCentreLines* g_kept = nullptr;
constexpr double kParallelAngle = 0.087;
constexpr double kParallelCentres = 1.0; // arcs: their centres' distance

} // namespace

CLiangCentreLines::CLiangCentreLines() : m_outer(g_kept)
{
    g_kept = this;
}

CLiangCentreLines::~CLiangCentreLines()
{
    g_kept = m_outer;
}

CGeBorder CLiangCentreLines::Of(AcDbObjectId beam)
{
    if (!g_kept)
        return Read(beam);
    // One lookup serves both cases: a new key gets a default border that is filled at once, a
    // known key skips the read.
    auto [at, added] = g_kept->m_lines.try_emplace(beam);
    if (added)
        at->second = Read(beam);
    return at->second;
}

CGeBorder CLiangCentreLines::Read(AcDbObjectId beam)
{
    AcGePoint3d begin, end;
    double bulge = 0.0;
    CommonLogic::GetBorderPtsAndBulge(beam, begin, end, bulge);
    return CGeBorder(begin, end, bulge, beam);
}

bool CLiangCentreLines::Parallel(const CGeBorder& a, const CGeBorder& b)
{
    return CGeLineOpr::Instance()->IsParallel(a, b, kParallelAngle, kParallelCentres);
}

CLiangCentreLines::Direction CLiangCentreLines::DirectionOf(const CGeBorder& line)
{
    if (line.IsNull() || line.IsArc())
        return {};
    return {true, line.GetVectorBegin()};
}

bool CLiangCentreLines::Parallel(const CGeBorder& a, const Direction& da, const CGeBorder& b, const Direction& db)
{
    // Begin directions settle only a pair of straight lines; with an arc or a null line on either
    // side the full rule decides, as it also takes the centre distance.
    if (da.straight && db.straight)
        return tessarel::geo::isParallel(da.begin, db.begin, kParallelAngle);
    return Parallel(a, b);
}
