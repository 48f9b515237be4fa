#include "ops/QTJJWallCache.h"

#include <algorithm>
#include <cmath>

#include "cad/AcDbExtents.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"
#include "common/OperationKeys.h"
#include "export/TessarelOpExport.h"
#include "suite/base/KvCommon.h"
#include "suite/geometry/GeArea.h"
#include "suite/geometry/GeLineOpr.h"
#include "suite/kernel/GjOp.h"
#include "suite/kernel/RegistOpSingle.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/kernel/SpatialIndex.h"

namespace tessarel::ops {
namespace {

constexpr double kParallelTol = 0.08726646259971647; // 5 degrees
constexpr double kHalfSquare = 10.0;
constexpr double kMeetTol = 1e-6;

AcDbObjectIdArray ofTypes(AcDbDatabase* db, int key, std::initializer_list<int> types)
{
    AcDbObjectIdArray members, out;
    SLPubFun::GetObjsOfKey(db, key, members);
    AcArray<int> codes;
    for (int type : types)
        codes.append(type);
    SLPubFun::GetObjsOfComtype(members, codes, out);
    return out;
}

// A box holding the border: its ends, or the whole circle of an arc.
AcDbExtents extentsOf(const CGeBorder& border)
{
    AcDbExtents box;
    if (border.IsArc()) {
        const AcGePoint3d c = border.GetPointCent();
        const double r = border.GetRadius();
        box.addPoint(AcGePoint3d(c.x - r, c.y - r, 0.0));
        box.addPoint(AcGePoint3d(c.x + r, c.y + r, 0.0));
    } else {
        box.addPoint(border.GetPointBegin());
        box.addPoint(border.GetPointEnd());
    }
    return box;
}

CGeArea squareAbout(const AcGePoint3d& pt)
{
    AcDbPolyline poly;
    const double h = kHalfSquare;
    poly.addVertexAt(0, AcGePoint2d(pt.x - h, pt.y - h));
    poly.addVertexAt(1, AcGePoint2d(pt.x + h, pt.y - h));
    poly.addVertexAt(2, AcGePoint2d(pt.x + h, pt.y + h));
    poly.addVertexAt(3, AcGePoint2d(pt.x - h, pt.y + h));
    poly.setClosed(true);
    CGeArea square;
    square.ResignFrom(poly);
    return square;
}

bool claimedBy(int key, AcDbObjectId id)
{
    CGjOp* op = nullptr;
    return CRegistOpSingle::GetMe(key, op) && op && op->IsMyEnt(id);
}

} // namespace

CQTJJWallCache::~CQTJJWallCache() { FreeSupports(); }

void CQTJJWallCache::FreeSupports()
{
    for (INT_PTR i = 0; i < m_supports.GetSize(); ++i)
        delete m_supports[i];
    m_supports.RemoveAll();
}

void CQTJJWallCache::Rebuild(AcDbDatabase* db)
{
    m_columns = ofTypes(db, EOp_Zhu, {203, 201, 202});
    m_concreteWalls = ofTypes(db, EOp_Qiang, {303, 302, 308});
    const AcDbObjectIdArray masonry = ofTypes(db, EOp_Qiang, {305, 304});
    m_borders.RemoveAll();
    CGeLineOpr::Instance()->JoinQiang(masonry, m_borders);
    FreeSupports();
    m_index.Clear();
    for (INT_PTR i = 0; i < m_borders.GetSize(); ++i) {
        auto* supports = new QTJJZZList;
        m_supports.Add(supports);
        CTessarelOpExport::AnalyseQTJJZZ(m_borders[i], m_columns, m_concreteWalls, *supports);
        m_index.Insert(static_cast<int>(i), extentsOf(m_borders[i]));
    }
    Date(db);
    for (int i = 0; i < masonry.length(); ++i)
        m_members.insert(masonry[i].stub());
}

void CQTJJWallCache::Set(AcDbDatabase* db, const CArray<CGeBorder>& borders,
                         const std::vector<const QTJJZZList*>& supports, const AcDbObjectIdArray& concreteWalls,
                         const AcDbObjectIdArray& columns)
{
    m_borders.Copy(borders);
    m_concreteWalls = concreteWalls;
    m_columns = columns;
    FreeSupports();
    m_index.Clear();
    for (INT_PTR i = 0; i < m_borders.GetSize(); ++i) {
        auto* list = new QTJJZZList;
        if (static_cast<size_t>(i) < supports.size() && supports[i])
            list->Copy(*supports[i]);
        m_supports.Add(list);
        m_index.Insert(static_cast<int>(i), extentsOf(m_borders[i]));
    }
    Date(db);
    for (INT_PTR i = 0; i < m_borders.GetSize(); ++i)
        m_members.insert(m_borders[i].GetAttachObj().stub());
}

// Remembers the drawing's present state and the members the cache was made from.
void CQTJJWallCache::Date(AcDbDatabase* db)
{
    m_db = db;
    const suite::kernel::DrawingIndex* index = suite::kernel::DrawingIndex::of(db);
    m_seen = index ? index->generation() : 0;
    m_members.clear();
    for (int i = 0; i < m_concreteWalls.length(); ++i)
        m_members.insert(m_concreteWalls[i].stub());
    for (int i = 0; i < m_columns.length(); ++i)
        m_members.insert(m_columns[i].stub());
}

bool CQTJJWallCache::IsStale(AcDbDatabase* db)
{
    if (!db || db != m_db)
        return true;
    const suite::kernel::DrawingIndex* index = suite::kernel::DrawingIndex::of(db);
    if (!index)
        return true;
    // Only what changed since the last look is read, so refits one after another stay cheap.
    bool stale = false;
    for (const suite::kernel::IndexChange& change : index->changesSince(m_seen)) {
        if (m_members.count(change.id.stub()) || claimedBy(EOp_Qiang, change.id) || claimedBy(EOp_Zhu, change.id)) {
            stale = true;
            break;
        }
    }
    m_seen = index->generation();
    return stale;
}

int CQTJJWallCache::FindBorder(const AcGePoint3d& pt, const AcGeVector3d& dirX) const
{
    // The square meets a border within kMeetTol of it: the index is asked that much farther out.
    const double reach = kHalfSquare + kMeetTol;
    AcDbExtents near;
    near.addPoint(AcGePoint3d(pt.x - reach, pt.y - reach, 0.0));
    near.addPoint(AcGePoint3d(pt.x + reach, pt.y + reach, 0.0));
    const CGeArea square = squareAbout(pt);
    for (int i : m_index.Meeting(near)) {
        const CGeBorder& border = m_borders[i];
        const AcGeVector3d tangent = border.GetTanVct(border.GetClosestPoint(pt, 0));
        if (!kvcommon::IsParallel(tangent, dirX, kParallelTol))
            continue;
        int count = 0;
        AcGePoint3dArray pts;
        if (square.IntersectWith(border, count, pts, kMeetTol) > 0)
            return i;
    }
    return -1;
}

} // namespace tessarel::ops
