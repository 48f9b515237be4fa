// The haunch builder's build: one beam from the pick, or several beams each from its first column.
#include "beam/commands/LiangJYCom.h"

#include <cmath>
#include <initializer_list>
#include <vector>

#include "cad/AcDbPolyline.h"
#include "cad/AcedCommandLine.h"
#include "common/KvAcDbOpenAction.h"
#include "common/SureCrossing.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/base/KvCommon.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/geometry/AreaOpr.h"
#include "suite/geometry/GeDirections.h"
#include "suite/kernel/SLPubFun.h"

namespace {

constexpr const wchar_t* kSource = L"LiangJYCom";

// Gives the width and height back at the end of a beam: a zero that follows the beam follows
// each beam of an action in turn.
class CFollowBeamScope {
public:
    CFollowBeamScope(double& width, double& height) : m_width(width), m_height(height), m_w(width), m_h(height) {}
    ~CFollowBeamScope()
    {
        m_width = m_w;
        m_height = m_h;
    }
    CFollowBeamScope(const CFollowBeamScope&) = delete;
    CFollowBeamScope& operator=(const CFollowBeamScope&) = delete;

private:
    double& m_width;
    double& m_height;
    const double m_w, m_h;
};

// Crossings are found within this of both the beam line and the face.
constexpr double kCrossTol = 1.0;
// A sure crossing's point, from the sure test, lies this close to IntersectWith's at most; the
// nearer end is told from it only when the two distances differ by more than this and the
// comparison's own tolerance.
constexpr double kSureAt = 1e-3;

// The faces across the beam (CGeBorder::IsPerpTo within 1.0) the beam line crosses, as
// line.IntersectWith(face, count, pts, kCrossTol) finds them, up to three (more count as three);
// and where it crosses the first of them. Directions, when given, are those of the faces.
struct FaceCrossings {
    int count = 0;
    INT_PTR firstFace = -1;
    AcGePoint3d first;       // IntersectWith's first point when exact, else within kSureAt of it
    bool firstExact = false;
};

FaceCrossings CrossingsOf(const CGeBorder& line, const CArray<CGeBorder>& faces,
                          const std::vector<AcGeVector3d>* directions)
{
    FaceCrossings found;
    if (line.IsNull())
        return found;
    const AcGeVector3d along = line.GetVectorLCent();
    for (INT_PTR i = 0; i < faces.GetSize() && found.count < 3; ++i) {
        if (faces[i].IsNull())
            continue;
        const AcGeVector3d across = directions ? (*directions)[i] : faces[i].GetVectorLCent();
        if (!CLiangJYCom::IsAcross(across, along, CLiangJYCom::kAcross))
            continue;
        // Apart, IntersectWith finds no point before anything else.
        if (line.IsApartFrom(faces[i], kCrossTol))
            continue;
        AcGePoint3d at;
        bool exact = false;
        if (!CLiangJYCom::SurelyCrosses(line, faces[i], at)) {
            int count = 0;
            AcGePoint3dArray pts;
            if (line.IntersectWith(faces[i], count, pts, kCrossTol) <= 0)
                continue;
            at = pts[0];
            exact = true;
        }
        if (found.count++ == 0) {
            found.firstFace = i;
            found.first = at;
            found.firstExact = exact;
        }
    }
    return found;
}

// Whether the one crossing lies nearer the line's end than its begin (by more than the
// comparison's tolerance): from the sure point when that settles it, else from IntersectWith's.
bool NearerEnd(const CGeBorder& line, const CArray<CGeBorder>& faces, const FaceCrossings& crossing)
{
    const AcGePoint3d begin = line.GetPointBegin(), end = line.GetPointEnd();
    AcGePoint3d at = crossing.first;
    if (!crossing.firstExact) {
        const double toBegin = at.distanceTo(begin), toEnd = at.distanceTo(end);
        if (std::fabs(toBegin - toEnd) > kvcommon::kCompareTol + 2.0 * kSureAt)
            return toBegin > toEnd;
        int count = 0;
        AcGePoint3dArray pts;
        if (line.IntersectWith(faces[crossing.firstFace], count, pts, kCrossTol) > 0)
            at = pts[0];
    }
    return kvcommon::CompareDbl(at.distanceTo(begin), at.distanceTo(end)) > 0;
}

} // namespace

bool CLiangJYCom::SurelyCrosses(const CGeBorder& line, const CGeBorder& face, AcGePoint3d& at)
{
    if (line.GetBulge() != 0.0 || face.GetBulge() != 0.0 || line.IsNull() || face.IsNull())
        return false;
    const AcGePoint3d p = line.GetPointBegin(), q = line.GetPointEnd();
    const AcGePoint3d a = face.GetPointBegin(), b = face.GetPointEnd();
    double pSide = 0.0, qSide = 0.0;
    if (!CommonLogic::SurelyCross(p.x, p.y, q.x, q.y, a.x, a.y, b.x, b.y, &pSide, &qSide))
        return false;
    const double t = pSide / (pSide - qSide);
    at = AcGePoint3d(p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t, p.z);
    return true;
}

bool CLiangJYCom::IsAcross(const AcGeVector3d& face, const AcGeVector3d& beam, const RightAngleBand& band)
{
    // The angle from the right angle is within the band when |cos| <= tan(band) |sin|: a
    // hundredth either side of that edge is far beyond the rounding of the products and of the
    // angle's own reckoning. Parallel directions (no cross product, some dot product) lie at 0 or
    // pi. Directions of no length, or not finite, ask the angle.
    const double dot = std::fabs(face.x * beam.x + face.y * beam.y + face.z * beam.z);
    const double cx = face.y * beam.z - face.z * beam.y, cy = face.z * beam.x - face.x * beam.z,
                 cz = face.x * beam.y - face.y * beam.x;
    const double cross = std::sqrt(cx * cx + cy * cy + cz * cz);
    if (std::isfinite(cross) && std::isfinite(dot) && (cross > 0.0 || dot > 0.0)) {
        if (dot <= 0.99 * band.tanTol * cross)
            return true;
        if (dot >= 1.01 * band.tanTol * cross)
            return false;
    }
    return tessarel::geo::isPerpendicular(face, beam, band.tol);
}

int CLiangJYCom::BuildJiaYeOnLiang()
{
    return BuildOn(Run::Single);
}

int CLiangJYCom::BuildJiaYeOnLiangs()
{
    for (int i = 0; i < m_arrLiang.length(); ++i) {
        m_idLiang = m_arrLiang[i];
        BuildOn(Run::OfSeveral);
    }
    return 1;
}

int CLiangJYCom::BuildOn(Run run)
{
    if (!KvFun::ent::IsObjectValid(m_idLiang))
        return 0;
    m_borderLiang = GetLiangLine(m_idLiang);
    AcDbObjectIdArray columns;
    if (!GetZhuOnLiang(m_idLiang, m_borderLiang, columns) || columns.isEmpty())
        return 0;
    int side = 0;
    if (run == Run::Single)
        GetPickSide(m_borderLiang, m_ptPick, side);
    else
        GetSideByZhu(m_borderLiang, columns[0], side);

    CFollowBeamScope follow(m_dYK, m_dYG);
    bool bore = false;
    {
        // One write open for the beam's size, its fit and all its haunches: nothing between them
        // reads the beam, and each write open ends in a modified notice to the drawing's index and
        // reactors.
        TKvAcDbOpenAcTion<CKvAcLiang> open;
        CKvAcLiang* liang = nullptr;
        if (open.Open(liang, m_idLiang, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
            return 0;
        // The beam is read for the fit checks once: its haunches' writes keep what they read.
        BeamFit fit;
        const BeamFit* fitRead = ReadBeamFit(*liang, fit) ? &fit : nullptr;
        if (kvcommon::CompareDbl(m_dYK, 0.0) == 0)
            m_dYK = liang->GetWidth();
        if (kvcommon::CompareDbl(m_dYG, 0.0) == 0)
            m_dYG = liang->GetHeight();
        for (int i = 0; i < columns.length(); ++i) {
            const bool bothSides = m_nJYType == JY_Horizontal && m_nTwoSide == 1;
            const int sides[2] = {bothSides ? 0 : side, 1};
            for (int k = 0; k < (bothSides ? 2 : 1); ++k)
                BuildAtZhu(*liang, columns[i], columns, sides[k], fitRead, bore);
        }
    }
    if (!bore)
        acutPrintf(m_nJYType == JY_Vertical ? L"\n未生成加腋!请检查加腋高度上是否脱离柱。"
                                            : L"\n未生成加腋!请检查加腋是否腋宽超出柱边或高度上脱离柱。");
    return 1;
}

CLiangJYCom::ColumnSeen& CLiangJYCom::SeenZhuPoint(AcDbObjectId column)
{
    TakeKeptColumns(column);
    auto [at, added] = m_columnsSeen.try_emplace(column);
    ColumnSeen& seen = at->second;
    if (added) {
        TKvAcDbOpenAcTion<CKvAcPole> open;
        CKvAcPole* pole = nullptr;
        if (open.Open(pole, column, AcDb::kForRead, false, kSource, __LINE__) == Acad::eOk) {
            seen.insertPt = pole->GetInsertPt();
            seen.isColumn = true;
        }
    }
    return seen;
}

const CLiangJYCom::ColumnSeen& CLiangJYCom::SeenZhu(AcDbObjectId column)
{
    ColumnSeen& seen = SeenZhuPoint(column);
    if (!seen.outlineRead) {
        seen.outlineRead = true;
        AcDbPolyline outline;
        if (SLPubFun::GetBound(column, outline)) {
            AreaOpr::GetBorderFrom(outline, m_facesRead);
            seen.faces = std::make_shared<CArray<CGeBorder>>();
            seen.faces->Copy(m_facesRead);
            seen.faceDirections.reserve(static_cast<std::size_t>(seen.faces->GetSize()));
            for (INT_PTR i = 0; i < seen.faces->GetSize(); ++i) {
                const CGeBorder& face = (*seen.faces)[i];
                seen.faceDirections.push_back(face.IsNull() ? AcGeVector3d() : face.GetVectorLCent());
            }
        }
    }
    return seen;
}

const CArray<CGeBorder>& CLiangJYCom::FacesOf(const ColumnSeen& seen, AcDbObjectId column, CArray<CGeBorder>& scratch)
{
    if (seen.faces)
        return *seen.faces;
    AcDbPolyline unkept;
    SLPubFun::GetBound(column, unkept);
    AreaOpr::GetBorderFrom(unkept, scratch);
    return scratch;
}

const CArray<CGeBorder>& CLiangJYCom::FacesOfZhu(AcDbObjectId column, CArray<CGeBorder>& scratch)
{
    return FacesOf(SeenZhu(column), column, scratch);
}

void CLiangJYCom::BuildAtZhu(CKvAcLiang& liang, AcDbObjectId column, const AcDbObjectIdArray& columns, int side,
                             const BeamFit* fit, bool& bore)
{
    const ColumnSeen& seen = SeenZhu(column);
    const AcGePoint3d insertPt = seen.insertPt; // the origin for a column that cannot be opened
    CArray<CGeBorder> unkept;
    const CArray<CGeBorder>& faces = FacesOf(seen, column, unkept);
    if (IsJiaYeOffZhu(m_nJYType, column, fit, m_borderLiang, side))
        return;
    bore = true;

    const FaceCrossings crossings = CrossingsOf(m_borderLiang, faces, seen.faces ? &seen.faceDirections : nullptr);
    if (crossings.count != 1 && crossings.count != 2)
        return;
    int startAllowed = 0, endAllowed = 0;
    GetJiaYeSidesAtZhu(column, columns, m_nJYForm, startAllowed, endAllowed);

    auto make = [&](int place) {
        int mark = 0;
        GetJiaYeMark(m_nJYType, place, side, mark);
        auto* haunch = new CJiaYeCommParm;
        haunch->SetJiaYeCommParm(mark, side, m_dYC, m_dYK, m_dYG, m_strJYGJ);
        liang.InsertJiaYeComm(column.handle(), insertPt, haunch);
    };
    if (crossings.count == 2) {
        if (startAllowed)
            make(Place_Start);
        if (endAllowed)
            make(Place_End);
    } else if (startAllowed || endAllowed) {
        make(NearerEnd(m_borderLiang, faces, crossings) ? Place_Start : Place_End);
    }
}
